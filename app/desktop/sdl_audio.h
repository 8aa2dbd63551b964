// The player's sound output: one SDL audio callback mixing the voices the runtime starts.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include <SDL.h>

#include "app/desktop/sound_synth.h"
#include "engine/runtime.h"

namespace desktop {

class SdlAudio : public engine::AudioOut {
 public:
  /// Loads the sound table; opens the default audio device (silent when there is none).
  explicit SdlAudio(const std::string& soundsJson);
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  void Play(const engine::AudioSource& src, const std::string& clip, float volume, bool loop,
            uint64_t voice) override;
  void Stop(uint64_t voice) override;
  void SetMasterVolume(float volume) override;

  /// Voices follow their source's volume and mute as the game changes them (fades, the oven's
  /// fire). `live` holds the sources that still exist; voices of other sources keep their volume.
  void FollowSources(const std::unordered_set<const engine::AudioSource*>& live);
  /// Seconds a clip lasts (unknown clips: the blip's length).
  float ClipLength(const std::string& clip) const;
  bool deviceOpen() const { return device_ != 0; }
  /// Problems found in the sound table (logged once by the player).
  const std::vector<std::string>& problems() const { return problems_; }

 private:
  struct Voice {
    std::shared_ptr<const std::vector<float>> samples;
    size_t pos = 0;
    float volume = 1;
    bool loop = false;
  };
  static void Callback(void* self, Uint8* stream, int bytes);
  void Mix(float* out, int frames);
  std::shared_ptr<const std::vector<float>> Samples(const std::string& clip);

  std::vector<std::string> problems_;  // before table_: loading the table fills it
  std::map<std::string, ClipSound> table_;
  std::map<std::string, std::shared_ptr<const std::vector<float>>> cache_;
  std::map<uint64_t, Voice> voices_;  // guarded by the audio device lock
  struct Followed {
    const engine::AudioSource* source;  // compared with the live sources only, never read unchecked
    float scale;                        // the voice's volume over the source's (one-shots are scaled)
  };
  std::map<uint64_t, Followed> followed_;  // main thread only
  float master_ = 1;
  SDL_AudioDeviceID device_ = 0;
};

}  // namespace desktop
