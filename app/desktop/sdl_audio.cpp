// Mixes synthesised clips in the SDL audio callback; the main thread adds and stops voices
// under the device lock.
#include "app/desktop/sdl_audio.h"

#include <algorithm>

namespace desktop {

// If the subsystem or the device fails to open, device_ is left without a device and no callback
// ever runs. Passing 0 as the last argument of the open call allows no format changes, so Mix can
// rely on mono floats at kSampleRate. Devices open paused, hence the unpause.
SdlAudio::SdlAudio(const std::string& soundsJson) : SynthAudio(soundsJson) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
  SDL_AudioSpec want{}, have{};
  want.freq = kSampleRate;
  want.format = AUDIO_F32SYS;
  want.channels = 1;
  want.samples = 1024;
  want.callback = &SdlAudio::Callback;
  want.userdata = this;
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (device_ != 0) SDL_PauseAudioDevice(device_, 0);
}

// Closing the device ends the callback, which uses this object, before the members are destroyed.
SdlAudio::~SdlAudio() {
  if (device_ != 0) SDL_CloseAudioDevice(device_);
}

// Each clip is synthesised once and then shared. The cache is used without the lock, which works
// because Mix reads only voices_ and never cache_.
std::shared_ptr<const std::vector<float>> SdlAudio::Samples(const std::string& clip) {
  auto it = cache_.find(clip);
  if (it != cache_.end()) return it->second;
  auto samples = std::make_shared<const std::vector<float>>(Synthesised(clip));
  cache_[clip] = samples;
  return samples;
}

bool SdlAudio::StartVoice(uint64_t voice, const std::string& clip, float volume, bool loop) {
  Voice v{Samples(clip), 0, volume, loop};  // synthesised outside the lock
  SDL_LockAudioDevice(device_);
  // Starting a voice under a number already in use replaces the old one, from its first sample.
  voices_[voice] = std::move(v);
  SDL_UnlockAudioDevice(device_);
  return true;
}

void SdlAudio::StopVoice(uint64_t voice) {
  std::shared_ptr<const std::vector<float>> keep;  // freed outside the lock
  SDL_LockAudioDevice(device_);
  if (auto it = voices_.find(voice); it != voices_.end()) {
    keep = it->second.samples;
    voices_.erase(it);
  }
  SDL_UnlockAudioDevice(device_);
}

// Runs follow with the mixer held off, so several voice changes land in the same block of sound.
// Keep it short: the callback waits meanwhile.
void SdlAudio::HoldVoices(const std::function<void()>& follow) {
  SDL_LockAudioDevice(device_);
  follow();
  SDL_UnlockAudioDevice(device_);
}

// Takes no lock itself although Mix reads the volume on the audio thread, so call it from inside
// HoldVoices. An unknown voice is ignored.
void SdlAudio::SetVoiceVolume(uint64_t voice, float volume) {
  if (auto v = voices_.find(voice); v != voices_.end()) v->second.volume = volume;
}

void SdlAudio::SetMasterVolume(float volume) {
  if (device_ == 0) return void(master_ = volume);
  SDL_LockAudioDevice(device_);
  master_ = volume;
  SDL_UnlockAudioDevice(device_);
}

void SdlAudio::Callback(void* self, Uint8* stream, int bytes) {
  // One channel of 4-byte floats makes a sample a frame: 4096 bytes are 1024 frames.
  static_cast<SdlAudio*>(self)->Mix(reinterpret_cast<float*>(stream),
                                    bytes / static_cast<int>(sizeof(float)));
}

void SdlAudio::Mix(float* out, int frames) {
  std::fill(out, out + frames, 0.0f);
  for (auto it = voices_.begin(); it != voices_.end();) {
    Voice& v = it->second;
    const std::vector<float>& s = *v.samples;
    bool done = s.empty();
    for (int i = 0; i < frames && !done; ++i) {
      // Checked before each read, so a looping clip of 3 samples fills 5 frames as 0, 1, 2, 0, 1.
      // A clip that ends exactly with the block is erased in the next call.
      if (v.pos >= s.size()) {
        if (!v.loop) {
          done = true;
          break;
        }
        v.pos = 0;
      }
      out[i] += s[v.pos++] * v.volume;
    }
    // The voice's samples outlive it in the cache, so erasing here frees nothing big.
    it = done ? voices_.erase(it) : std::next(it);
  }
  // Scaling follows the summing: two full-scale voices at master 1 give 1.6, clamped to 1, while
  // one alone peaks at 0.8.
  for (int i = 0; i < frames; ++i) out[i] = std::clamp(out[i] * master_ * 0.8f, -1.0f, 1.0f);
}

}  // namespace desktop
