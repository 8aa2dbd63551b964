// The interstitial frequency cap: an interval of real time and a finished step between two ads.
#include "ads/networks/frequency_cap.h"

#include "platform/services.h"

namespace ad_networks {

bool FrequencyCap::Allows(int scene_load, double real_seconds) const {
  // Real time that went backwards belongs to a new run of the game: nothing was shown in it yet.
  if (!shown_ || real_seconds < shown_at_) return true;
  const int interval = platform::Get().Remote().GetInt(kIntervalSetting, kDefaultIntervalSeconds);
  if (interval <= 0) return true;  // the cap is switched off
  return scene_load != shown_in_ && real_seconds - shown_at_ >= interval;
}

void FrequencyCap::Shown(int scene_load, double real_seconds) {
  shown_ = true;
  shown_at_ = real_seconds;
  shown_in_ = scene_load;
}

FrequencyCap& FrequencyCap::ForInterstitials() {
  static FrequencyCap cap;
  return cap;
}

}  // namespace ad_networks
