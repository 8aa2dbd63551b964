// The page's sound: the sound table's clips synthesised as on the desktop and played through Web
// Audio, one source per voice under a master gain.
#pragma once

#include <map>
#include <string>
#include <unordered_set>
#include <vector>

#include "app/desktop/sound_synth.h"
#include "engine/runtime.h"

namespace web {

class WebAudio : public engine::AudioOut {
 public:
  explicit WebAudio(const std::string& soundsJson);

  void Play(const engine::AudioSource& src, const std::string& clip, float volume, bool loop,
            uint64_t voice) override;
  void Stop(uint64_t voice) override;
  void SetMasterVolume(float volume) override;

  /// Voices follow their source's volume and mute as the game changes them; `live` holds the
  /// sources that still exist.
  void FollowSources(const std::unordered_set<const engine::AudioSource*>& live);
  /// Seconds a clip lasts (unknown clips: the blip's length).
  float ClipLength(const std::string& clip) const;
  const std::vector<std::string>& problems() const { return problems_; }

 private:
  int Clip(const std::string& clip);

  std::vector<std::string> problems_;
  std::map<std::string, desktop::ClipSound> table_;
  std::map<std::string, int> clips_;  ///< clip name -> the page's buffer
  struct Followed {
    const engine::AudioSource* source;  // compared with the live sources only, never read unchecked
    float scale;                        // the voice's volume over the source's
    float volume;                       // as last set
  };
  std::map<uint64_t, Followed> followed_;
};

}  // namespace web
