// Media: sound voices, animation clips with their events, and particle bursts.
#include "engine/media.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/reflect.h"
#include "engine/runtime.h"

namespace engine {

void Media::SetMasterVolume(float v) {
  masterVolume_ = Clamp01(v);
  if (audioOut_) audioOut_->SetMasterVolume(masterVolume_);
}

void Media::Play(GameObject* o) {
  if (!o || !o->audio) return;
  AudioSource& a = *o->audio;
  // voices_ has room for one voice per object, so the old one is stopped before its number is
  // overwritten and can no longer be reached.
  StopSound(o);
  // Set even when the source is muted or there is no output, so IsPlaying follows the clock and
  // not the device.
  a.playing = true;
  a.startedAt = rt_.realTime();
  if (audioOut_ && !a.mute && !a.clip.empty()) {
    uint64_t v = nextVoice_++;
    voices_[o->id().index] = v;
    audioOut_->Play(a, a.clip, a.volume, a.loop, v);
  }
}

void Media::PlayOneShot(GameObject* o, const std::string& clip, float volume) {
  if (!o || !o->audio || clip.empty()) return;
  // The voice number is not stored, so StopSound does not reach a one-shot, and IsPlaying ignores
  // it. Volumes multiply: 0.5 on the source and 0.5 here play at 0.25.
  if (audioOut_ && !o->audio->mute)
    audioOut_->Play(*o->audio, clip, o->audio->volume * volume, false, nextVoice_++);
}

void Media::StopSound(GameObject* o) {
  if (!o || !o->audio) return;
  o->audio->playing = false;
  auto it = voices_.find(o->id().index);
  if (it != voices_.end()) {
    if (audioOut_) audioOut_->Stop(it->second);
    voices_.erase(it);
  }
}

bool Media::IsPlaying(const GameObject* o) const {
  if (!o || !o->audio || !o->audio->playing) return false;
  const AudioSource& a = *o->audio;
  // `playing` is not cleared when a clip runs out; the end is worked out from the time. Started at
  // 10 with a length of 2.5, it plays until 12.5. Without clipLength a clip counts as one second.
  return a.loop || rt_.realTime() - a.startedAt < (clipLength ? clipLength(a.clip) : 1.0f);
}

void Media::PlayAnimation(GameObject* o, const std::string& clip) {
  if (!o || !o->animation) return;
  Animation& an = *o->animation;
  auto it = std::find_if(an.clips.begin(), an.clips.end(), [&](const AnimClip& c) { return c.name == clip; });
  if (it == an.clips.end()) {
    rt_.Error("animation on " + o->Path() + " has no clip \"" + clip + "\"");
    return;
  }
  an.current = clip;
  // Step fires only events later than the previous time, so those at 0 would be missed if they
  // were not sent below.
  an.time = 0;
  an.playing = true;
  // Events at time 0 fire as the clip starts.
  for (const auto& ev : it->events)
    if (ev.time <= 0) SendMessage(o, ev.method, ev.arg);
  if (!it->frames.empty() && o->sprite) o->sprite->picture = it->frames.front();
}

void Media::SetTrigger(GameObject* o, const std::string& trigger) {
  if (!o || !o->animation) return;
  auto it = o->animation->triggers.find(trigger);
  if (it == o->animation->triggers.end()) return;  // a trigger nothing listens to is harmless
  PlayAnimation(o, it->second);
}

void Media::Rebind(GameObject* o) {
  if (!o || !o->animation) return;
  Animation& an = *o->animation;
  an.time = 0;
  an.playing = false;
  // Without a default clip the animation stays stopped and the picture is left as it was.
  if (!an.defaultClip.empty()) PlayAnimation(o, an.defaultClip);
}

void Media::Step(const std::vector<ObjectId>& withAnimation) {
  for (ObjectId id : withAnimation) {
    // Looked up again for each id, since handlers run for earlier entries may have destroyed this
    // object.
    GameObject* o = rt_.Get(id);
    if (!o || !o->activeInHierarchy()) continue;
    if (o->particles && o->particles->playing) {
      o->particles->elapsed += rt_.deltaTime();
      if (!o->particles->loop && o->particles->elapsed >= o->particles->duration)
        o->particles->playing = false;
    }
    if (!o->animation || !o->animation->playing || !o->animation->enabled) continue;
    Animation& an = *o->animation;
    auto it = std::find_if(an.clips.begin(), an.clips.end(),
                           [&](const AnimClip& c) { return c.name == an.current; });
    if (it == an.clips.end()) {
      // The current clip is no longer in the list, so playback stops.
      an.playing = false;
      continue;
    }
    // An event's handler may change the clips: a clip with events is read from a copy (a
    // clip without events runs no game code, so it is read in place and nothing is allocated).
    const bool hasEvents = !it->events.empty();
    std::optional<AnimClip> snapshot;
    std::string current;
    if (hasEvents) {
      snapshot = *it;
      current = an.current;
    }
    const AnimClip& clip = hasEvents ? *snapshot : *it;
    float before = an.time;
    float after = before + rt_.deltaTime() * an.speed;
    // A tiny minimum keeps a clip of zero length from dividing by zero in the fmod and the frame
    // choice.
    float len = std::max(clip.length, 1e-4f);
    if (hasEvents) {
      // Covers times after `before` up to and including `after`, so an event on a step's edge
      // fires once. With length 1 and a step from 0.95 to 1.05, an event at 1.0 fires here.
      for (const auto& ev : clip.events)
        if (ev.time > before && ev.time <= std::min(after, len)) SendMessage(o, ev.method, ev.arg);
      // A handler may have destroyed the object, switched clips or moved the time. Its change
      // stands, and this step's result is dropped.
      o = rt_.Get(id);
      if (!o || !o->animation || o->animation->current != current || o->animation->time != before) continue;
    }
    Animation& a2 = *o->animation;
    if (after >= len) {
      if (clip.loop) {
        // The overshoot carries into the next round: 1.05 of length 1 becomes 0.05, and events up
        // to 0.05 fire now.
        a2.time = std::fmod(after, len);
        for (const auto& ev : clip.events)
          if (ev.time <= a2.time) SendMessage(o, ev.method, ev.arg);
      } else {
        a2.time = len;
        a2.playing = false;
      }
    } else {
      a2.time = after;
    }
    if (o->sprite && !clip.frames.empty()) {
      // With 4 frames and length 1, time 0.6 gives 2.4, so frame 2. At the very end the product is
      // 4, which the cap turns into the last frame, 3.
      size_t f = std::min(clip.frames.size() - 1, size_t(a2.time / len * clip.frames.size()));
      o->sprite->picture = clip.frames[f];
    }
  }
}

void Media::PlayParticles(GameObject* o) {
  if (!o || !o->particles) return;
  o->particles->playing = true;
  o->particles->elapsed = 0;
}
void Media::StopParticles(GameObject* o) {
  if (o && o->particles) o->particles->playing = false;
}
bool Media::ParticlesPlaying(const GameObject* o) const {
  return o && o->particles && o->particles->playing;
}

void Media::Forget(const GameObject* o) {
  // Unlike the methods above, this one needs a non-null object.
  if (!o->audio || !audioOut_) return;
  auto it = voices_.find(o->id().index);
  if (it != voices_.end()) {
    audioOut_->Stop(it->second);
    voices_.erase(it);
  }
}

}  // namespace engine
