// Clips synthesised once and kept as Web Audio buffers; voices started, stopped and faded on the page.
#include "app/web/web_audio.h"

#include "app/web/canvas_calls.h"

namespace web {

// Passes voice control to the page's Web Audio calls, synthesising each clip on first use. An
// empty clip is stored as 0, so it is not synthesised again, and StartVoice then reports false
// without playing anything.
int WebAudio::Clip(const std::string& clip) {
  if (auto it = clips_.find(clip); it != clips_.end()) return it->second;
  std::vector<float> samples = Synthesised(clip);
  int id = samples.empty()
               ? 0
               : da_clip_new(samples.data(), static_cast<int>(samples.size()), desktop::kSampleRate);
  clips_[clip] = id;
  return id;
}

bool WebAudio::StartVoice(uint64_t voice, const std::string& clip, float volume, bool loop) {
  const int id = Clip(clip);
  if (id) da_play(static_cast<double>(voice), id, volume, loop ? 1 : 0);
  return id != 0;
}

void WebAudio::StopVoice(uint64_t voice) {
  // Voice numbers cross to the page as doubles, which are exact up to 2^53; each call must convert
  // the same way to reach the same voice.
  da_stop(static_cast<double>(voice));
}

bool WebAudio::VoicePlaying(uint64_t voice) const {
  return da_playing(static_cast<double>(voice)) != 0;
}

void WebAudio::SetVoiceVolume(uint64_t voice, float volume) {
  da_volume(static_cast<double>(voice), volume);
}

void WebAudio::SetMasterVolume(float volume) {
  da_master(volume);
}

}  // namespace web
