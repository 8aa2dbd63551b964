// PNG files from the data folder as textures, decoded by SDL2_image's PNG decoder.
#include "app/desktop/file_pictures.h"

#include <SDL_image.h>

#include <utility>

namespace desktop {

FilePictures::FilePictures(SDL_Renderer* renderer, std::string folder,
                           std::function<void(const std::string&)> log)
    : renderer_(renderer), files_(std::move(folder), std::move(log)) {}

FilePictures::~FilePictures() {
  for (auto& [name, t] : textures_)
    if (t) SDL_DestroyTexture(t);
}

SDL_Texture* FilePictures::Get(const std::string& name) {
  std::string bytes;
  if (!files_.Changed(name, bytes)) {
    auto it = textures_.find(name);
    return it == textures_.end() ? nullptr : it->second;
  }
  // The file is new, changed or gone: what was decoded before no longer stands for it.
  SDL_Texture*& t = textures_[name];
  if (t) SDL_DestroyTexture(t);
  t = bytes.empty() ? nullptr : Decode(bytes, name);
  return t;
}

SDL_Texture* FilePictures::Decode(const std::string& bytes, const std::string& name) {
  const auto refuse = [&](const std::string& why) -> SDL_Texture* {
    files_.Refuse(name, why);
    return nullptr;
  };
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SDL_Surface* surface = rw ? IMG_LoadPNG_RW(rw) : nullptr;  // the PNG decoder only, whatever the bytes
  if (rw) SDL_RWclose(rw);
  if (!surface) return refuse(std::string("broken PNG (") + IMG_GetError() + ")");
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
  SDL_FreeSurface(surface);
  if (!texture) return refuse(std::string("no texture (") + SDL_GetError() + ")");
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  return texture;
}

}  // namespace desktop
