// The player's sound output: one SDL audio callback mixing the voices the runtime starts.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>

#include "app/desktop/synth_audio.h"

namespace desktop {

class SdlAudio final : public SynthAudio {
 public:
  /// Loads the sound table; opens the default audio device (silent when there is none).
  explicit SdlAudio(const std::string& soundsJson);
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  void SetMasterVolume(float volume) override;
  bool deviceOpen() const { return device_ != 0; }

 private:
  struct Voice {
    std::shared_ptr<const std::vector<float>> samples;
    size_t pos = 0;
    float volume = 1;
    bool loop = false;
  };
  bool CanPlay() const override { return device_ != 0; }
  bool StartVoice(uint64_t voice, const std::string& clip, float volume, bool loop) override;
  void StopVoice(uint64_t voice) override;
  void HoldVoices(const std::function<void()>& follow) override;
  bool VoicePlaying(uint64_t voice) const override { return voices_.count(voice) != 0; }
  void SetVoiceVolume(uint64_t voice, float volume) override;

  static void Callback(void* self, Uint8* stream, int bytes);
  void Mix(float* out, int frames);
  std::shared_ptr<const std::vector<float>> Samples(const std::string& clip);

  std::map<std::string, std::shared_ptr<const std::vector<float>>> cache_;
  std::map<uint64_t, Voice> voices_;  // guarded by the audio device lock
  float master_ = 1;
  SDL_AudioDeviceID device_ = 0;
};

}  // namespace desktop
