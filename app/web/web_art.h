// The sprite table's pictures for the page: rasterised by the desktop's picture code, emoji from
// the browser's own colour emoji, each kept as a canvas on the page (an id) per size class.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "app/desktop/picture_art.h"
#include "app/web/web_file_pictures.h"

namespace web {

class WebArt {
 public:
  explicit WebArt(const std::string& spritesJson);

  /// Pictures named like a PNG file ("SelfCrossPromo_0.png") without an entry of their own are
  /// drawn from that file in `folder` (the data folder) once the browser has decoded it; a missing
  /// or broken file draws as an unknown picture. `log` gets one line per file that does not load.
  void SetFileFolder(const std::string& folder, std::function<void(const std::string&)> log);

  /// The picture's canvas for drawing at about `width` x `height` pixels (0: none, or a file still
  /// being decoded); without its own label when `withLabel` is false (the scene writes a text on it).
  int Picture(const std::string& name, float width, float height, bool withLabel = true);
  /// A soft white four-pointed sparkle (particles).
  int Sparkle();
  const std::vector<std::string>& problems() const { return problems_; }
  int rasterised() const { return rasterised_; }

 private:
  const desktop::Pixels* Glyph(const std::string& text);
  bool DrawsEmoji(const desktop::PictureArt& art);

  std::vector<std::string> problems_;
  std::map<std::string, desktop::PictureArt> table_;
  std::unique_ptr<WebFilePictures> files_;
  struct Made {
    int id = 0;
    int longSide = 0;
    size_t bytes = 0;
  };
  std::map<std::tuple<std::string, int, bool>, Made> pictures_;
  size_t bytes_ = 0;
  int rasterised_ = 0, sparkle_ = 0;
  std::map<std::string, std::optional<desktop::Pixels>> glyphs_;
};

}  // namespace web
