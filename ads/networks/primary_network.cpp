// The primary network wrapper: loading with doubling retries, showing, callbacks and revenue.
#include "ads/networks/primary_network.h"

#include <utility>

#include "ads/ad_facade.h"
#include "ads/analytics/ad_analytics.h"
#include "ads/networks/ad_ids.h"
#include "ads/networks/load_retry.h"
#include "ads/networks/secondary_network.h"
#include "platform/services.h"

using platform::AdKind;

// The first wrapper to wake takes this slot and only that one clears it, so destroying a duplicate
// leaves the working wrapper reachable.
engine::CRef<IntiizeLovin_VK> IntiizeLovin_VK::instance;
bool IntiizeLovin_VK::isEarly = false;

namespace {
platform::AdNetwork& Net() {
  return platform::Get().Ads(platform::AdNetworkId::Primary);
}

IntitializeAdmobAds_VK* Secondary() {
  return IntitializeAdmobAds_VK::instance.get();
}
void BlockAppOpen() {
  // Without a secondary wrapper there is nothing to hold back, so this and the matching release do
  // nothing.
  if (auto* s = Secondary()) s->BlockAppOpen();
}
void AllowAppOpenAfter(double seconds) {
  if (auto* s = Secondary()) s->AllowAppOpenAfter(seconds);
}

// Every callback of the SDK first checks that the wrapper is still there.
template <class F>
auto Guarded(IntiizeLovin_VK* self, F f) {
  // The lambda holds a checked reference instead of a raw pointer, because the SDK may answer
  // after the wrapper was destroyed; such an answer is ignored. `f` receives the live wrapper
  // first, then the SDK's own arguments.
  return [ref = engine::CRef<IntiizeLovin_VK>(self), f](auto&&... args) {
    if (IntiizeLovin_VK* w = ref.get()) f(*w, args...);
  };
}
}  // namespace

void IntiizeLovin_VK::Awake() {
  if (!instance) instance = this;
}

void IntiizeLovin_VK::OnDestroy() {
  if (instance.get() == this) instance = nullptr;
}

void IntiizeLovin_VK::CallAds() {
  // Makes a repeated start harmless: no second initialisation and no extra pair of loads.
  if (IsInitialized) return;
  Net().Initialise(AssignAdIds_VK::lovinid);
  // The SDK is ready once Initialise returns; set up both kinds and load one of each.
  IsInitialized = true;
  LoadInterstitialAd();
  LoadRewardedAd();
}

void IntiizeLovin_VK::LoadInterstitialAd() {
  // Copied so that revenue is reported under the unit this ad was loaded with, even if the
  // configuration changes later.
  const std::string unit = ad_networks::Ids().LovinInter;
  platform::AdCallbacks cb;
  cb.loaded = Guarded(this, [](IntiizeLovin_VK& w) {
    // A success ends the run of failures, so the next failure waits 2 seconds again.
    w.interstitialRetryAttempt = 0;
    ad_analytics::AdEvent(AdAction::Loaded, AdType::Interstitial);
  });
  cb.load_failed = Guarded(this, [](IntiizeLovin_VK& w, const std::string&) {
    // Invoke finds the method by this string, so renaming the method means changing it here too.
    // The counter rises before the wait is computed: three failures in a row wait 2, 4 and 8
    // seconds.
    w.Invoke("LoadInterstitialAd", ad_networks::NextRetryDelay(w.interstitialRetryAttempt));
  });
  cb.shown = Guarded(this, [](IntiizeLovin_VK&) {
    BlockAppOpen();
    ad_analytics::AdEvent(AdAction::Show, AdType::Interstitial);
  });
  cb.show_failed = Guarded(this, [](IntiizeLovin_VK& w, const std::string& error) {
    engine::Log("Interstitial failed to show: " + error);
    w.LoadInterstitialAd();
    ad_analytics::AdEvent(AdAction::FailedShow, AdType::Interstitial);
  });
  cb.closed = Guarded(this, [](IntiizeLovin_VK& w) { w.OnInterstitialClosed(); });
  // Needs only the unit, not the wrapper, so it is not guarded and revenue still counts after the
  // wrapper is gone.
  cb.paid = [unit](double value, const std::string&, const std::string& source) {
    ad_analytics::Revenue(source, unit, "INTER", value);
  };
  Net().Load(AdKind::Interstitial, unit, std::move(cb));
}

void IntiizeLovin_VK::OnInterstitialClosed() {
  ad_analytics::AdEventFirstServiceOnly(AdAction::Show, AdType::Interstitial, ad_analytics::kPrimaryNetwork,
                                        ad_analytics::kPrimaryTag);
  // An interstitial serves one showing, so the next is loaded as soon as this one closes.
  LoadInterstitialAd();
  // With "OpenAppads" on, app-open ads are released with a delay of 0; otherwise they stay held
  // for another half second.
  if (platform::Get().Remote().GetBool("OpenAppads", false)) {
    AllowAppOpenAfter(0);
  } else {
    AllowAppOpenAfter(0.5);
  }
}

void IntiizeLovin_VK::LoadRewardedAd() {
  const std::string unit = ad_networks::Ids().LovinRewarded;
  platform::AdCallbacks cb;
  cb.loaded = Guarded(this, [](IntiizeLovin_VK& w) {
    w.rewardedRetryAttempt = 0;
    ad_analytics::AdEvent(AdAction::Loaded, AdType::RewardedVideo);
  });
  cb.load_failed = Guarded(this, [](IntiizeLovin_VK& w, const std::string&) {
    // Counts separately from the interstitial, so failures of one kind do not lengthen the wait of
    // the other.
    w.Invoke("LoadRewardedAd", ad_networks::NextRetryDelay(w.rewardedRetryAttempt));
  });
  cb.shown = Guarded(this, [](IntiizeLovin_VK& w) {
    w.LoadRewardedAd();
    BlockAppOpen();
    ad_analytics::AdEvent(AdAction::Show, AdType::RewardedVideo);
  });
  cb.show_failed = Guarded(this, [](IntiizeLovin_VK& w, const std::string& error) {
    engine::Log("Rewarded video failed to show: " + error);
    w.LoadRewardedAd();
    ad_analytics::AdEvent(AdAction::FailedShow, AdType::RewardedVideo);
    // The asker still hears how its video ended.
    if (auto failed = std::exchange(w.failed_, nullptr)) failed();
    w.watched_ = nullptr;
  });
  cb.closed = Guarded(this, [](IntiizeLovin_VK& w) {
    w.LoadRewardedAd();
    // Closed before the end: the asker hears nothing.
    w.watched_ = nullptr;
    // Both functions are dropped so that the next video cannot call those of this one. It also
    // means the reward has to be reported before the close to reach the asker.
    w.failed_ = nullptr;
  });
  cb.rewarded = Guarded(this, [](IntiizeLovin_VK& w) {
    if (auto watched = std::exchange(w.watched_, nullptr)) watched();
    // Once the reward is given the failure function goes too, so a request ends in one outcome at
    // most.
    w.failed_ = nullptr;
    ad_analytics::AdEvent(AdAction::RewardReceived, AdType::RewardedVideo);
    AllowAppOpenAfter(0.5);
  });
  cb.paid = [unit](double value, const std::string&, const std::string& source) {
    ad_analytics::Revenue(source, unit, "REWARDED", value);
  };
  Net().Load(AdKind::Rewarded, unit, std::move(cb));
}

bool IntiizeLovin_VK::IsInterstitialReady() const {
  // `IsInitialized` is tested first, so the SDK is not asked about ads before it was initialised.
  return IsInitialized && Net().IsReady(AdKind::Interstitial);
}
bool IntiizeLovin_VK::IsRewardedReady() const {
  return IsInitialized && Net().IsReady(AdKind::Rewarded);
}

void IntiizeLovin_VK::ShowInterstitial(engine::ObjRef caller, const std::string& placement) {
  if (!IsInterstitialReady()) {
    engine::Log("Ad not ready");
    return;
  }
  InterstitialCallBackObj = caller;
  BlockAppOpen();
  Net().Show(AdKind::Interstitial, placement);
}

void IntiizeLovin_VK::ShowRewardedAd(engine::ObjRef caller, std::function<void()> watched,
                                     std::function<void()> failed) {
  // Neither function is called on this path, so a caller that needs an outcome checks
  // `IsRewardedReady` first, as the router does.
  if (!IsRewardedReady()) {
    engine::Log("Ad not ready");
    return;
  }
  RewardedCallBackObj = caller;
  // Stored before Show, so the callbacks find them however soon the SDK answers.
  watched_ = std::move(watched);
  failed_ = std::move(failed);
  BlockAppOpen();
  Net().Show(AdKind::Rewarded, "Rewarded");
}

void IntiizeLovin_VK::CreateBanner() {
  if (hasBanner) {
    ShowBanner();
    return;
  }
  // Set when the load is requested, not when it finishes, so a second call during loading goes to
  // `ShowBanner` and does not load twice.
  hasBanner = true;
  isBannerShowing = true;
  const std::string unit = ad_networks::Ids().BannerAdUnitId;
  platform::AdCallbacks cb;
  // Top centre, black background: the placement the simulated SDK has no say in.
  cb.loaded = Guarded(this, [](IntiizeLovin_VK& w) {
    // The banner may have been hidden or destroyed while it loaded; it then stays off the screen.
    if (w.hasBanner && w.isBannerShowing) Net().Show(AdKind::Banner, "");
  });
  cb.paid = [unit](double value, const std::string&, const std::string& source) {
    ad_analytics::Revenue(source, unit, "BANNER", value);
  };
  Net().Load(AdKind::Banner, unit, std::move(cb));
}

void IntiizeLovin_VK::ShowBanner() {
  if (!hasBanner) return;
  // Records the wish even when no banner is ready yet; the loaded callback then puts it on screen.
  isBannerShowing = true;
  if (Net().IsReady(AdKind::Banner)) Net().Show(AdKind::Banner, "");
}

void IntiizeLovin_VK::HideBanner() {
  if (!hasBanner) return;
  isBannerShowing = false;
  Net().HideBanner();
}

void IntiizeLovin_VK::DestroyBanner() {
  if (!hasBanner) return;
  // The SDK is only told to hide the banner. Clearing `hasBanner` is what makes the next
  // `CreateBanner` load afresh.
  Net().HideBanner();
  hasBanner = false;
  isBannerShowing = false;
}

void IntiizeLovin_VK::ToggleBannerVisibility() {
  // Follows the wished state, which may be ahead of the screen while a load runs. Without a banner
  // the flag is false and `ShowBanner` returns at once, so nothing happens.
  if (isBannerShowing)
    HideBanner();
  else
    ShowBanner();
}

DINER_REGISTER(IntiizeLovin_VK, "IntiizeLovin_VK") {
  using L = IntiizeLovin_VK;
  // The two load methods are registered under the same strings the retries pass to Invoke; keep
  // them in step.
  r.Field("IsInitialized", &L::IsInitialized)
      .Field("interstitialRetryAttempt", &L::interstitialRetryAttempt)
      .Field("rewardedRetryAttempt", &L::rewardedRetryAttempt)
      .Field("InterstitialCallBackObj", &L::InterstitialCallBackObj)
      .Field("RewardedCallBackObj", &L::RewardedCallBackObj)
      .Field("isBannerShowing", &L::isBannerShowing)
      .Field("hasBanner", &L::hasBanner)
      .Method("CallAds", &L::CallAds)
      .Method("LoadInterstitialAd", &L::LoadInterstitialAd)
      .Method("LoadRewardedAd", &L::LoadRewardedAd)
      .Method("CreateBanner", &L::CreateBanner)
      .Method("ShowBanner", &L::ShowBanner)
      .Method("HideBanner", &L::HideBanner)
      .Method("DestroyBanner", &L::DestroyBanner)
      .Method("ToggleBannerVisibility", &L::ToggleBannerVisibility)
      .Static("instance", &L::instance)
      .Static("isEarly", &L::isEarly);
}
