// Which network shows an ad: the interstitial path and the rewarded-video request and show steps.
#include "ads/networks/ad_router.h"

#include "ads/analytics/ad_analytics.h"
#include "ads/networks/ad_ids.h"
#include "ads/networks/ad_start_up.h"
#include "ads/networks/connection_check.h"
#include "ads/networks/frequency_cap.h"
#include "ads/networks/primary_network.h"
#include "ads/networks/secondary_network.h"
#include "ads/rewarded_video.h"
#include "platform/services.h"

namespace {

/// Above this ping the primary network is not asked, milliseconds.
constexpr int kPrimaryPingBoundMs = 159;

bool Online() {
  return platform::Get().Dev().Online();
}
void Toast(const char* text) {
  platform::Get().Sys().Toast(text);
}

/// Family builds use the primary network only when the remote setting allows ads.
bool FamilyBlocksPrimary() {
  // Outside family builds the setting is never read. A family build without a "showAds" value gets
  // the false default and so stays off the primary network.
  return ad_networks::Ids().IsForFamily && !platform::Get().Remote().GetBool("showAds", false);
}

// The wrappers are made first because the check lives on the same object. If there is still no
// check afterwards, `answer` is dropped without being called.
void CheckConnection(CheckInternetConnectivity_VK::Answer answer) {
  ad_networks::EnsureNetworks();
  if (CheckInternetConnectivity_VK* check = CheckInternetConnectivity_VK::instance.get())
    check->CheckInternetConnection(std::move(answer));
}

/// True when an interstitial went on screen.
bool SecondaryInterstitial(const std::string& placement) {
  IntitializeAdmobAds_VK* s = IntitializeAdmobAds_VK::instance.get();
  // False covers both a missing wrapper and an ad that is not loaded, so the caller never counts
  // an ad that did not appear.
  if (!s || !s->IsInterstitialReady()) return false;
  s->ShowInterstitial(placement);
  return true;
}

// The labels trace the fall-back in order. With the primary not ready and the secondary ready they
// read MaxRequested, MaxFailed, AdmobShow, and the result is true.
bool PrimaryInterstitial(const std::string& placement) {
  ad_analytics::NetworkLabel(AdType::Interstitial, "MaxRequested");
  IntiizeLovin_VK* primary = IntiizeLovin_VK::instance.get();
  if (primary && primary->IsInterstitialReady()) {
    primary->ShowInterstitial(
        AssignAdIds_VK::instance ? AssignAdIds_VK::instance->adCaller.object() : engine::ObjRef(), placement);
    ad_analytics::NetworkLabel(AdType::Interstitial, "MaxShow");
    return true;
  }
  ad_analytics::NetworkLabel(AdType::Interstitial, "MaxFailed");
  if (SecondaryInterstitial(placement)) {
    ad_analytics::NetworkLabel(AdType::Interstitial, "AdmobShow");
    return true;
  }
  ad_analytics::NetworkLabel(AdType::Interstitial, "AdmobFailed");
  return false;
}

/// The secondary network's video, or the failure and "Sorry,No Video Available".
void SecondaryRewardedOrFail(std::function<void()> watched, std::function<void()> failed) {
  IntitializeAdmobAds_VK* secondary = IntitializeAdmobAds_VK::instance.get();
  if (secondary && secondary->IsRewardedReady()) {
    secondary->ShowRewardedAd(std::move(watched), std::move(failed));
    return;
  }
  // An empty std::function throws when called, hence the test before each call of `failed`.
  if (failed) failed();
  Toast("Sorry,No Video Available");
}

}  // namespace

void RoutedAdNetworks::RequestInterstitial(Adspref placement) {
  // Offline, nothing is recorded at all: the request event is sent from the check's answer.
  if (!Online()) return;
  // Kept as a string of its own because the answer runs after this call has returned.
  const std::string where = AdsprefName(placement);
  CheckConnection([where](bool ok, int pingMs) {
    // The request is counted either way; the cap only decides whether an ad covers the game.
    ad_networks::FrequencyCap& cap = ad_networks::FrequencyCap::ForInterstitials();
    // Scene and time are taken when the answer arrives, and the same pair goes to both cap calls.
    // With the default 60 seconds and an ad shown at 100 s, the next is refused at 150 s and
    // allowed at 160 s, provided the scene has changed.
    const int scene = engine::RT().sceneLoads();
    const double now = engine::RT().realTime();
    if (cap.Allows(scene, now)) {
      // A failed check still tries the secondary network; a 130 ms ping, for example, comes back
      // as not ok and skips the primary.
      const bool shown = (!ok || FamilyBlocksPrimary() || pingMs > kPrimaryPingBoundMs)
                             ? SecondaryInterstitial(where)
                             : PrimaryInterstitial(where);
      // Recorded only after a real show, so a request that found no ad does not start a new
      // interval.
      if (shown) cap.Shown(scene, now);
    }
    ad_analytics::AdEvent(AdAction::Request, AdType::Interstitial);
  });
}

void RoutedAdNetworks::RequestRewarded(std::function<void()> watched, std::function<void()> failed) {
  // A test build skips the ping and goes straight to the show step, without the request event.
  if (ad_networks::Ids().TestingInEditor) {
    ShowRewarded(std::move(watched), std::move(failed));
    return;
  }
  if (!Online()) {
    if (failed) failed();
    Toast("Sorry,No Internet Connection");
    return;
  }
  // Both functions are moved in to outlive this call. The lambda is not mutable, so they are const
  // inside it and each branch hands on a copy.
  CheckConnection([watched = std::move(watched), failed = std::move(failed)](bool ok, int) {
    if (!ok || FamilyBlocksPrimary()) {
      SecondaryRewardedOrFail(watched, failed);
    } else {
      ShowRewarded(watched, failed);
    }
    ad_analytics::AdEvent(AdAction::Request, AdType::RewardedVideo);
  });
}

void RoutedAdNetworks::ShowRewarded(std::function<void()> watched, std::function<void()> failed) {
  // Tested again because the connection can drop during the ping, and a test build arrives here
  // with no earlier test.
  if (!Online()) {
    if (failed) failed();
    Toast("Sorry,No Internet Connection");
    return;
  }
  ad_networks::EnsureNetworks();
  ad_analytics::NetworkLabel(AdType::RewardedVideo, "MaxRewardedRequested");
  IntiizeLovin_VK* primary = IntiizeLovin_VK::instance.get();
  if (primary && primary->IsRewardedReady()) {
    // Moving the functions is allowed here because this branch returns; the fall-back below still
    // holds them when the primary is not ready.
    primary->ShowRewardedAd(WatchRewardedVideoAd_VK::callBackObject, std::move(watched), std::move(failed));
    ad_analytics::NetworkLabel(AdType::RewardedVideo, "MaxRewardedShow");
    return;
  }
  ad_analytics::NetworkLabel(AdType::RewardedVideo, "MaxRewardedFailed");
  IntitializeAdmobAds_VK* secondary = IntitializeAdmobAds_VK::instance.get();
  if (secondary && secondary->IsRewardedReady()) {
    secondary->ShowRewardedAd(std::move(watched), std::move(failed));
    ad_analytics::NetworkLabel(AdType::RewardedVideo, "AdmobRewardedShow");
    return;
  }
  ad_analytics::NetworkLabel(AdType::RewardedVideo, "AdmobRewardedFailed");
  if (failed) failed();
  Toast("Sorry,No Video Available");
}

void RoutedAdNetworks::ShowBanner() {
  ad_networks::EnsureNetworks();
  IntitializeAdmobAds_VK* secondary = IntitializeAdmobAds_VK::instance.get();
  if (!secondary) return;
  // The first call requests a banner whatever `showBanner` says; the setting matters only once a
  // banner view exists.
  if (!secondary->hasBannerView) {
    secondary->RequestBanner();
  } else if (ad_networks::Ids().showBanner == 1) {
    secondary->ShowBanner();
  } else {
    secondary->DestroyBanner();
  }
}

void RoutedAdNetworks::HideBanner() {
  IntitializeAdmobAds_VK* secondary = IntitializeAdmobAds_VK::instance.get();
  if (secondary && secondary->hasBannerView) {
    // With `showBanner` at 1 the view is hidden and kept for the next show. Any other value
    // destroys it, so the next show has to request a new one.
    if (ad_networks::Ids().showBanner == 1)
      secondary->HideBanner();
    else
      secondary->DestroyBanner();
  }
  // The fall-back banner goes with it, so a screen that hides the banner shows none.
  if (IntiizeLovin_VK* primary = IntiizeLovin_VK::instance.get(); primary && primary->hasBanner)
    primary->HideBanner();
}

namespace {
// Must stay above `kInstalled`: statics of one source file are initialised in order, so the object
// exists before its address is handed over.
RoutedAdNetworks routed;
// The facade asks these networks for every ad from program start.
const bool kInstalled = (AdNetworks::Install(&routed), true);
}  // namespace
