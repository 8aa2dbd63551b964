// The desktop platform: SQLite prefs and real files in the data folder, libcurl, JSON-lines
// analytics, remote.json, simulated ad networks with an optional placeholder ad screen.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/services.h"
#include "platform/simulated_ads.h"

namespace platform {

class DesktopServices : public Services {
 public:
  static std::unique_ptr<DesktopServices> Create(const std::string& data_folder,
                                                 const PrefsRules& prefs_rules = {});

  /// Full-screen ads are shown through `presenter` (the app's placeholder ad screen); without
  /// one they "run" for a short simulated time.
  virtual void SetAdPresenter(AdPresenter presenter) = 0;
  /// Reads the last drawn frame for CaptureScreen; without one the capture is blank 1280 x 720.
  virtual void SetScreenReader(std::function<Image()> reader) = 0;
};

/// True for an http:// or https:// address: the only kind handed to the browser.
bool IsWebUrl(const std::string& url);

/// True for a host name or address that can be put into a URL as it is.
bool IsPlainHost(const std::string& host);

}  // namespace platform
