// Pictures that are PNG files in the data folder (the downloaded promotion icons), loaded through
// SDL2_image into textures and loaded again when the file changes.
#pragma once

#include <functional>
#include <map>
#include <string>

#include <SDL.h>

namespace desktop {

class FilePictures {
 public:
  /// Bounds on a file picture: larger files or sides are refused before any decoding.
  static constexpr size_t kMaxBytes = 4 * 1024 * 1024;
  static constexpr int kMaxSide = 2048;

  /// `folder`: where the files are (the data folder); `log` gets one line per file that fails.
  FilePictures(SDL_Renderer* renderer, std::string folder, std::function<void(const std::string&)> log);
  ~FilePictures();
  FilePictures(const FilePictures&) = delete;
  FilePictures& operator=(const FilePictures&) = delete;

  /// True for a name that may be a file picture: one plain file name ending in ".png".
  static bool IsFileName(const std::string& name);

  /// The texture of `name`'s file, or null when it is missing, not a PNG, too large or broken
  /// (the caller then draws its usual stand-in). Checks the file's time and size on each call.
  SDL_Texture* Get(const std::string& name);

 private:
  struct Entry {
    SDL_Texture* texture = nullptr;  ///< null: the file as it stands does not load
    long long modified = 0, bytes = -1;
  };
  SDL_Texture* Load(const std::string& path, const std::string& name);

  SDL_Renderer* renderer_;
  std::string folder_;
  std::function<void(const std::string&)> log_;
  std::map<std::string, Entry> entries_;
};

}  // namespace desktop
