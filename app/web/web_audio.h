// The page's sound: the sound table's clips synthesised as on the desktop and played through Web
// Audio, one source per voice under a master gain.
#pragma once

#include <map>
#include <string>

#include "app/desktop/synth_audio.h"

namespace web {

class WebAudio final : public desktop::SynthAudio {
 public:
  explicit WebAudio(const std::string& soundsJson) : SynthAudio(soundsJson) {}

  void SetMasterVolume(float volume) override;

 private:
  bool StartVoice(uint64_t voice, const std::string& clip, float volume, bool loop) override;
  void StopVoice(uint64_t voice) override;
  bool VoicePlaying(uint64_t voice) const override;
  void SetVoiceVolume(uint64_t voice, float volume) override;
  /// The page's buffer of a clip, made on first use (0: the clip has no samples).
  int Clip(const std::string& clip);

  std::map<std::string, int> clips_;  ///< clip name -> the page's buffer
};

}  // namespace web
