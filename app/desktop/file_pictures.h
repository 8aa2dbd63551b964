// Pictures that are PNG files in the data folder (the downloaded promotion icons), decoded through
// SDL2_image into textures and again when the file changes (the files: app/draw/picture_files.h).
#pragma once

#include <functional>
#include <map>
#include <string>

#include <SDL.h>

#include "app/draw/picture_files.h"

namespace desktop {

class FilePictures {
 public:
  static constexpr size_t kMaxBytes = drawing::PictureFiles::kMaxBytes;
  static constexpr int kMaxSide = drawing::PictureFiles::kMaxSide;

  /// `folder`: where the files are (the data folder); `log` gets one line per file that fails.
  FilePictures(SDL_Renderer* renderer, std::string folder, std::function<void(const std::string&)> log);
  ~FilePictures();
  FilePictures(const FilePictures&) = delete;
  FilePictures& operator=(const FilePictures&) = delete;

  /// True for a name that may be a file picture: one plain file name ending in ".png".
  static bool IsFileName(const std::string& name) { return drawing::PictureFiles::IsFileName(name); }

  /// The texture of `name`'s file, or null when it is missing, not a PNG, too large or broken
  /// (the caller then draws its usual stand-in). Checks the file's time and size on each call.
  SDL_Texture* Get(const std::string& name);

 private:
  SDL_Texture* Decode(const std::string& bytes, const std::string& name);

  SDL_Renderer* renderer_;
  drawing::PictureFiles files_;
  std::map<std::string, SDL_Texture*> textures_;  ///< null: the file as it stands does not load
};

}  // namespace desktop
