// Pictures that are PNG files in the data folder (the downloaded promotion icons), for the window
// and the page alike: which names may be files, the bounds a file must keep, and each file read
// again when it changes. The window decodes the bytes with SDL2_image, the page with the browser.
#pragma once

#include <functional>
#include <map>
#include <string>

namespace drawing {

class PictureFiles {
 public:
  /// Bounds on a picture file: larger files or sides are refused before any decoding.
  static constexpr size_t kMaxBytes = 4 * 1024 * 1024;
  static constexpr int kMaxSide = 2048;

  /// `folder`: where the files are (the data folder; empty: none); `log` gets one line per file
  /// that is refused or fails to decode.
  PictureFiles(std::string folder, std::function<void(const std::string&)> log);

  /// True for a name that may be a file picture: one plain file name ending in ".png".
  static bool IsFileName(const std::string& name);

  /// Empty when the bytes start as a PNG of a drawable size; else why not. Read before decoding,
  /// so a small file that claims a huge picture never reaches the decoder.
  static std::string Precheck(const std::string& bytes);

  /// True when `name`'s file is new, rewritten or gone since the last call for that name (the
  /// first call for a file that is there counts as new). Then `bytes` holds the file when it is
  /// a PNG within the bounds, else it is empty (a refusal is logged). Checks the file's time and
  /// size on each call.
  bool Changed(const std::string& name, std::string& bytes);

  /// Logs that `name` is not drawn, and why (a decoder's failure).
  void Refuse(const std::string& name, const std::string& why) const;

 private:
  struct Stamp {
    long long modified = 0, bytes = -1;  ///< bytes -1: no file
  };
  std::string folder_;
  std::function<void(const std::string&)> log_;
  std::map<std::string, Stamp> stamps_;
};

}  // namespace drawing
