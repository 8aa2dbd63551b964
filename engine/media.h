// Media: sound voices, animation clips and particle bursts of scene objects.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/handle.h"

namespace engine {

class GameObject;
class Runtime;
struct AudioSource;

/// Sound output; the desktop player plays the clips, headless runs need none.
class AudioOut {
 public:
  virtual ~AudioOut() = default;
  virtual void Play(const AudioSource& src, const std::string& clip, float volume, bool loop,
                    uint64_t voice) = 0;
  virtual void Stop(uint64_t voice) = 0;
  virtual void SetMasterVolume(float volume) = 0;
};

class Media {
 public:
  explicit Media(Runtime& rt) : rt_(rt) {}
  Media(const Media&) = delete;
  Media& operator=(const Media&) = delete;

  // --- sound ---
  void SetAudioOut(AudioOut* out) { audioOut_ = out; }
  /// Clip lengths in seconds (from the sound table); unknown clips last 1 s.
  std::function<float(const std::string&)> clipLength = [](const std::string&) { return 1.0f; };
  float masterVolume() const { return masterVolume_; }
  void SetMasterVolume(float v);
  void Play(GameObject* o);
  void PlayOneShot(GameObject* o, const std::string& clip, float volume = 1);
  void StopSound(GameObject* o);
  bool IsPlaying(const GameObject* o) const;
  /// Silences the object's looping voice (it is being destroyed).
  void Forget(const GameObject* o);

  // --- animation and particles ---
  void PlayAnimation(GameObject* o, const std::string& clip);
  void SetTrigger(GameObject* o, const std::string& trigger);
  void Rebind(GameObject* o);
  void PlayParticles(GameObject* o);
  void StopParticles(GameObject* o);
  bool ParticlesPlaying(const GameObject* o) const;
  /// Advances the clips and particles of the frame's animated objects.
  void Step(const std::vector<ObjectId>& withAnimation);

 private:
  Runtime& rt_;
  AudioOut* audioOut_ = nullptr;
  float masterVolume_ = 1;
  uint64_t nextVoice_ = 1;
  std::map<uint32_t, uint64_t> voices_;  ///< object slot -> looping voice
};

}  // namespace engine
