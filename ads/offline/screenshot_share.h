// Sharing a screenshot: the screen read at the end of the frame, saved as a PNG named after the
// moment, and handed to the share sheet with the game's share text.
#pragma once

#include <string>

#include "engine/engine.h"
#include "platform/services.h"

/// The screenshot sharer: one per run, on a persistent object made when first needed.
class GeneralScript : public engine::Controller {
 public:
  static engine::CRef<GeneralScript> instance;
  /// Folder under the data folder that keeps the shared pictures.
  static constexpr const char* kImagesFolder = "images";

  std::string fileName;        ///< the last picture's name, from the local date and time
  std::string imageFinalPath;  ///< full path of the last saved PNG

  /// The run's sharer (made on a persistent object the first time).
  static GeneralScript& Get();
  /// The name for a picture taken at `now`: year month day "_" hour minute second, no
  /// separators, no leading zeros (7 May 2024 09:03:05 gives "202457_935").
  static std::string NameFor(const platform::LocalDateTime& now);

  void Awake() override;
  void OnDestroy() override;
  /// Captures the screen at the end of this frame and shares it as images/<name>.png.
  void ShareScreenShot();

 private:
  engine::Sequence CaptureAndShare(std::string name);
};

/// A share button: calls the screenshot sharer.
class ShareScreenScript_VK : public engine::Controller {
 public:
  void ShareScreenShot();
};

namespace screenshots {
/// Reads the screen at the end of this frame; the picture is done at the end of the next.
engine::Sequence Capture(platform::Image& out);
/// Writes `image` as a PNG under the data-folder-relative `name`, replacing an older file.
/// False (and a log line) when it could not be written.
bool SavePng(const std::string& name, const platform::Image& image);
/// The full path of a data-folder-relative name.
std::string FullPath(const std::string& name);
}  // namespace screenshots
