// Voices started, stopped and kept at their sources' volume, the same for every output.
#include "app/desktop/synth_audio.h"

namespace desktop {

SynthAudio::SynthAudio(const std::string& soundsJson) : table_(LoadSoundTable(soundsJson, &problems_)) {}

std::vector<float> SynthAudio::Synthesised(const std::string& clip) const {
  auto t = table_.find(clip);
  return Synthesise(t != table_.end() ? t->second : UnknownClip());
}

float SynthAudio::ClipLength(const std::string& clip) const {
  auto t = table_.find(clip);
  return t != table_.end() ? t->second.Length() : UnknownClip().Length();
}

void SynthAudio::Play(const engine::AudioSource& src, const std::string& clip, float volume, bool loop,
                      uint64_t voice) {
  if (!CanPlay() || !StartVoice(voice, clip, volume, loop)) return;
  // The scale keeps the ratio between this voice and its source: played at 0.25 from a source at
  // 0.5, it is 0.5, so raising the source to 1 later gives 0.5. A silent source gets scale 1 to
  // avoid dividing by zero.
  followed_[voice] = {&src, src.volume > 0 && volume != src.volume ? volume / src.volume : 1.0f, volume};
}

void SynthAudio::Stop(uint64_t voice) {
  if (!CanPlay()) return;
  followed_.erase(voice);
  StopVoice(voice);
}

void SynthAudio::FollowSources(const std::unordered_set<const engine::AudioSource*>& live) {
  if (!CanPlay() || followed_.empty()) return;
  // The walk runs inside HoldVoices so that the voices do not change between the playing check and
  // the volume change.
  HoldVoices([&] {
    for (auto it = followed_.begin(); it != followed_.end();) {
      if (!VoicePlaying(it->first)) {  // finished: nothing more to follow
        it = followed_.erase(it);
        continue;
      }
      Followed& f = it->second;
      // The source pointer may outlive its object, so it is looked up in live before anything is
      // read through it.
      if (live.count(f.source)) {
        const float v = f.source->mute ? 0.0f : f.source->volume * f.scale;
        if (v != f.volume) {
          f.volume = v;
          SetVoiceVolume(it->first, v);
        }
      }
      ++it;
    }
  });
}

}  // namespace desktop
