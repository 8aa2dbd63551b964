// What the window's and the page's sound outputs share: the sound table's clips synthesised, the
// voices that follow their sources' volume and mute, clip lengths. Each output names only how it
// starts, stops and turns a voice (the window's SDL mixer, the page's Web Audio). No SDL here.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <unordered_set>
#include <vector>

#include "app/desktop/sound_synth.h"
#include "engine/components.h"
#include "engine/media.h"

namespace desktop {

class SynthAudio : public engine::AudioOut {
 public:
  void Play(const engine::AudioSource& src, const std::string& clip, float volume, bool loop,
            uint64_t voice) final;
  void Stop(uint64_t voice) final;

  /// Voices follow their source's volume and mute as the game changes them (fades, the oven's
  /// fire). `live` holds the sources that still exist; voices of other sources keep their volume.
  void FollowSources(const std::unordered_set<const engine::AudioSource*>& live);
  /// Seconds a clip lasts (unknown clips: the blip's length).
  float ClipLength(const std::string& clip) const;
  /// Problems found in the sound table (logged once by the player).
  const std::vector<std::string>& problems() const { return problems_; }

 protected:
  /// Loads the sound table.
  explicit SynthAudio(const std::string& soundsJson);
  /// A clip's samples, freshly synthesised (unknown clips: the blip); the output keeps what it needs.
  std::vector<float> Synthesised(const std::string& clip) const;

  // How one output plays its voices.
  /// False when there is nowhere to play (no audio device): nothing starts or stops.
  virtual bool CanPlay() const { return true; }
  /// Starts a voice; false when it did not start (nothing to hear).
  virtual bool StartVoice(uint64_t voice, const std::string& clip, float volume, bool loop) = 0;
  virtual void StopVoice(uint64_t voice) = 0;
  /// Runs `follow` with the voices held still (the mixer's lock, where the mixer runs apart).
  virtual void HoldVoices(const std::function<void()>& follow) { follow(); }
  /// False once a voice has played to its end or was stopped.
  virtual bool VoicePlaying(uint64_t voice) const = 0;
  virtual void SetVoiceVolume(uint64_t voice, float volume) = 0;

 private:
  std::vector<std::string> problems_;  // before table_: loading the table fills it
  std::map<std::string, ClipSound> table_;
  struct Followed {
    const engine::AudioSource* source;  // compared with the live sources only, never read unchecked
    float scale;                        // the voice's volume over the source's (one-shots are scaled)
    float volume;                       // as last set
  };
  std::map<uint64_t, Followed> followed_;  // main thread only
};

}  // namespace desktop
