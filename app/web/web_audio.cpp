// Clips synthesised once and kept as Web Audio buffers; voices started, stopped and faded on the page.
#include "app/web/web_audio.h"

#include "app/web/canvas_calls.h"

namespace web {

WebAudio::WebAudio(const std::string& soundsJson) : table_(desktop::LoadSoundTable(soundsJson, &problems_)) {}

int WebAudio::Clip(const std::string& clip) {
  if (auto it = clips_.find(clip); it != clips_.end()) return it->second;
  auto t = table_.find(clip);
  std::vector<float> samples = desktop::Synthesise(t != table_.end() ? t->second : desktop::UnknownClip());
  int id = samples.empty()
               ? 0
               : da_clip_new(samples.data(), static_cast<int>(samples.size()), desktop::kSampleRate);
  clips_[clip] = id;
  return id;
}

float WebAudio::ClipLength(const std::string& clip) const {
  auto t = table_.find(clip);
  return t != table_.end() ? t->second.Length() : desktop::UnknownClip().Length();
}

void WebAudio::Play(const engine::AudioSource& src, const std::string& clip, float volume, bool loop,
                    uint64_t voice) {
  int id = Clip(clip);
  if (!id) return;
  followed_[voice] = {&src, src.volume > 0 && volume != src.volume ? volume / src.volume : 1.0f, volume};
  da_play(static_cast<double>(voice), id, volume, loop ? 1 : 0);
}

void WebAudio::Stop(uint64_t voice) {
  followed_.erase(voice);
  da_stop(static_cast<double>(voice));
}

void WebAudio::SetMasterVolume(float volume) {
  da_master(volume);
}

void WebAudio::FollowSources(const std::unordered_set<const engine::AudioSource*>& live) {
  for (auto it = followed_.begin(); it != followed_.end();) {
    if (!da_playing(static_cast<double>(it->first))) {  // finished: nothing more to follow
      it = followed_.erase(it);
      continue;
    }
    if (live.count(it->second.source)) {
      float v = it->second.source->mute ? 0.0f : it->second.source->volume * it->second.scale;
      if (v != it->second.volume) {
        it->second.volume = v;
        da_volume(static_cast<double>(it->first), v);
      }
    }
    ++it;
  }
}

}  // namespace web
