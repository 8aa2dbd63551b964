// Pictures that are PNG files in the page's data folder (the downloaded promotion icons), decoded
// by the browser (createImageBitmap) into canvases of the page, and again when the file changes.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>

#include "app/draw/picture_files.h"

namespace web {

class WebFilePictures {
 public:
  WebFilePictures(std::string folder, std::function<void(const std::string&)> log)
      : files_(std::move(folder), std::move(log)) {}
  ~WebFilePictures();
  WebFilePictures(const WebFilePictures&) = delete;
  WebFilePictures& operator=(const WebFilePictures&) = delete;

  /// What stands for a name's file this frame.
  struct Found {
    int id = 0;            ///< the decoded picture's canvas (0: none)
    bool pending = false;  ///< the browser is still decoding it: draw nothing yet
  };
  /// The decoded picture of `name`'s file; neither id nor pending when the file is missing, not
  /// a PNG, too large or broken (the caller then draws its usual stand-in).
  Found Get(const std::string& name);

 private:
  drawing::PictureFiles files_;
  std::map<std::string, int> ids_;  ///< the browser's picture of each file (0: none)
};

}  // namespace web
