// Mixes synthesised clips in the SDL audio callback; the main thread adds and stops voices
// under the device lock.
#include "app/desktop/sdl_audio.h"

#include <algorithm>

namespace desktop {

SdlAudio::SdlAudio(const std::string& soundsJson) : table_(LoadSoundTable(soundsJson, &problems_)) {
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

SdlAudio::~SdlAudio() {
  if (device_ != 0) SDL_CloseAudioDevice(device_);
}

std::shared_ptr<const std::vector<float>> SdlAudio::Samples(const std::string& clip) {
  auto it = cache_.find(clip);
  if (it != cache_.end()) return it->second;
  auto t = table_.find(clip);
  auto samples =
      std::make_shared<const std::vector<float>>(Synthesise(t != table_.end() ? t->second : UnknownClip()));
  cache_[clip] = samples;
  return samples;
}

float SdlAudio::ClipLength(const std::string& clip) const {
  auto t = table_.find(clip);
  return t != table_.end() ? t->second.Length() : UnknownClip().Length();
}

void SdlAudio::Play(const engine::AudioSource& src, const std::string& clip, float volume, bool loop,
                    uint64_t voice) {
  if (device_ == 0) return;
  followed_[voice] = {&src, src.volume > 0 && volume != src.volume ? volume / src.volume : 1.0f};
  Voice v{Samples(clip), 0, volume, loop};  // synthesised outside the lock
  SDL_LockAudioDevice(device_);
  voices_[voice] = std::move(v);
  SDL_UnlockAudioDevice(device_);
}

void SdlAudio::Stop(uint64_t voice) {
  if (device_ == 0) return;
  followed_.erase(voice);
  std::shared_ptr<const std::vector<float>> keep;  // freed outside the lock
  SDL_LockAudioDevice(device_);
  if (auto it = voices_.find(voice); it != voices_.end()) {
    keep = it->second.samples;
    voices_.erase(it);
  }
  SDL_UnlockAudioDevice(device_);
}

void SdlAudio::FollowSources(const std::unordered_set<const engine::AudioSource*>& live) {
  if (device_ == 0 || followed_.empty()) return;
  SDL_LockAudioDevice(device_);
  for (auto it = followed_.begin(); it != followed_.end();) {
    auto v = voices_.find(it->first);
    if (v == voices_.end()) {  // finished: nothing more to follow
      it = followed_.erase(it);
      continue;
    }
    if (live.count(it->second.source))
      v->second.volume = it->second.source->mute ? 0.0f : it->second.source->volume * it->second.scale;
    ++it;
  }
  SDL_UnlockAudioDevice(device_);
}

void SdlAudio::SetMasterVolume(float volume) {
  if (device_ == 0) return void(master_ = volume);
  SDL_LockAudioDevice(device_);
  master_ = volume;
  SDL_UnlockAudioDevice(device_);
}

void SdlAudio::Callback(void* self, Uint8* stream, int bytes) {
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
  for (int i = 0; i < frames; ++i) out[i] = std::clamp(out[i] * master_ * 0.8f, -1.0f, 1.0f);
}

}  // namespace desktop
