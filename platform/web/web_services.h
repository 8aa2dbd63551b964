// The web platform: prefs in the browser's storage, fetch for downloads and pings, the browser's
// clock, the page's own placeholder ad, files in the page's file system kept in the browser between
// visits (web_data_folder.js).
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/services.h"

namespace platform {

class WebServices : public Services {
 public:
  /// `data_folder` is a folder of the page's file system; remote settings are read from
  /// `data_folder`/remote.json (the page fetches it next to itself before the game starts).
  /// Interstitial placeholders cover the page only with `interstitials` (as the desktop's --ads);
  /// rewarded videos, which a child chooses for coins, always show theirs.
  static std::unique_ptr<WebServices> Create(const std::string& data_folder,
                                             const PrefsRules& prefs_rules = {}, bool interstitials = false);

  /// Reads the last drawn frame for CaptureScreen.
  virtual void SetScreenReader(std::function<Image()> reader) = 0;
  /// True while the placeholder ad covers the page (the game waits, as behind a phone's ad; the
  /// page's back key and close button end it).
  virtual bool AdShowing() const = 0;
};

}  // namespace platform
