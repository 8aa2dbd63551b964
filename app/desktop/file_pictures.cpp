// PNG files from the data folder as textures, checked before decoding and reloaded on change.
#include "app/desktop/file_pictures.h"

#include <SDL_image.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>
#include <utility>

namespace desktop {
namespace {

uint32_t Be32(const std::string& s, size_t at) {
  return uint32_t(uint8_t(s[at])) << 24 | uint32_t(uint8_t(s[at + 1])) << 16 |
         uint32_t(uint8_t(s[at + 2])) << 8 | uint32_t(uint8_t(s[at + 3]));
}

/// Empty when the bytes start as a PNG of a drawable size; else why not. Read before decoding,
/// so a small file that claims a huge picture never reaches the decoder.
std::string Precheck(const std::string& bytes) {
  static const std::string kSignature("\x89PNG\r\n\x1a\n", 8);
  if (bytes.size() < 33 || bytes.compare(0, 8, kSignature) != 0 || bytes.compare(12, 4, "IHDR") != 0)
    return "not a PNG";
  const uint32_t width = Be32(bytes, 16), height = Be32(bytes, 20);
  if (width == 0 || height == 0 || width > FilePictures::kMaxSide || height > FilePictures::kMaxSide)
    return "picture of " + std::to_string(width) + " x " + std::to_string(height) + " pixels (at most " +
           std::to_string(FilePictures::kMaxSide) + " a side)";
  return {};
}

}  // namespace

FilePictures::FilePictures(SDL_Renderer* renderer, std::string folder,
                           std::function<void(const std::string&)> log)
    : renderer_(renderer), folder_(std::move(folder)), log_(std::move(log)) {}

FilePictures::~FilePictures() {
  for (auto& [name, e] : entries_)
    if (e.texture) SDL_DestroyTexture(e.texture);
}

bool FilePictures::IsFileName(const std::string& name) {
  if (name.size() < 5 || name.size() > 128 || name.front() == '.') return false;
  if (name.compare(name.size() - 4, 4, ".png") != 0) return false;
  for (char c : name) {
    const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                       c == '_' || c == '-' || c == '.';
    if (!plain) return false;  // no separators, so the name never leaves the folder
  }
  return name.find("..") == std::string::npos;
}

SDL_Texture* FilePictures::Get(const std::string& name) {
  if (folder_.empty() || !IsFileName(name)) return nullptr;
  const std::string path = folder_ + "/" + name;
  struct stat st {};
  const bool there = ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
  Entry& e = entries_[name];
  const long long modified =
      there ? static_cast<long long>(st.st_mtim.tv_sec) * 1'000'000'000LL + st.st_mtim.tv_nsec : 0;
  const long long bytes = there ? static_cast<long long>(st.st_size) : -1;
  if (e.modified == modified && e.bytes == bytes) return e.texture;
  // The file is new, changed or gone: what was loaded before no longer stands for it.
  if (e.texture) SDL_DestroyTexture(e.texture);
  e = {nullptr, modified, bytes};
  if (there) e.texture = Load(path, name);
  return e.texture;
}

SDL_Texture* FilePictures::Load(const std::string& path, const std::string& name) {
  const auto refuse = [&](const std::string& why) -> SDL_Texture* {
    if (log_) log_("picture file " + name + " not drawn: " + why);
    return nullptr;
  };
  std::ifstream in(path, std::ios::binary);
  std::string bytes(kMaxBytes + 1, '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  bytes.resize(static_cast<size_t>(in.gcount()));
  if (bytes.size() > kMaxBytes) return refuse("larger than " + std::to_string(kMaxBytes) + " bytes");
  if (const std::string why = Precheck(bytes); !why.empty()) return refuse(why);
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
