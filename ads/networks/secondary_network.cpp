// The secondary network wrapper: fall-back full-screen ads, the banner and the app-open flag.
#include "ads/networks/secondary_network.h"

#include <utility>

#include "ads/networks/ad_ids.h"
#include "ads/networks/load_retry.h"
#include "ads/networks/primary_network.h"
#include "platform/services.h"

using platform::AdKind;

// Drives the fall-back ad network through load, show and close, and keeps the flag that says
// whether an app-open ad may appear. Init starts the network and loads one full-screen ad of each
// kind. The handlers passed to Load keep the cycle going: they retry after a failed load and load
// again after a close or a failed show. Showing an ad clears the app-open flag, and closing it
// sets the flag again half a second later. The banner runs on three flags of its own, and a failed
// banner load hands over to the primary network.
engine::CRef<IntitializeAdmobAds_VK> IntitializeAdmobAds_VK::instance;

namespace {
platform::AdNetwork& Net() {
  return platform::Get().Ads(platform::AdNetworkId::Secondary);
}

// The network's public test units, used when the holder asks for them.
constexpr const char* kTestInterstitial = "test-interstitial";
constexpr const char* kTestRewarded = "test-rewarded";
constexpr const char* kTestBanner = "test-banner";

std::string Unit(const std::string& configured, const char* test) {
  return ad_networks::Ids().AdmobTestIds ? std::string(test) : configured;
}

// Wraps a handler so that it looks the wrapper up through a CRef on each call: an event that
// arrives once that reference is empty is dropped instead of reaching a dead object. The handler
// gets the wrapper first, then whatever the event carries.
template <class F>
auto Guarded(IntitializeAdmobAds_VK* self, F f) {
  return [ref = engine::CRef<IntitializeAdmobAds_VK>(self), f](auto&&... args) {
    if (IntitializeAdmobAds_VK* w = ref.get()) f(*w, args...);
  };
}
}  // namespace

void IntitializeAdmobAds_VK::Awake() {
  if (!instance) instance = this;
}

void IntitializeAdmobAds_VK::OnDestroy() {
  if (instance.get() == this) instance = nullptr;
}

void IntitializeAdmobAds_VK::Init() {
  // A repeated call ends here, so the network is not started again and no second pair of loads
  // goes out.
  if (IsInitialized) return;
  Net().Initialise(ad_networks::Ids().admobAppID);
  IsInitialized = true;
  LoadInterstitialAd();
  LoadRewardedAd();
}

void IntitializeAdmobAds_VK::LoadInterstitialAd() {
  platform::AdCallbacks cb;
  cb.loaded = Guarded(this, [](IntitializeAdmobAds_VK& w) { w.interstitialRetryAttempt = 0; });
  cb.load_failed = Guarded(this, [](IntitializeAdmobAds_VK& w, const std::string&) {
    // The retry is called by name, so this string must match the name registered below. The
    // counter feeds the wait and returns to 0 once an ad loads.
    w.Invoke("LoadInterstitialAd", ad_networks::NextRetryDelay(w.interstitialRetryAttempt));
  });
  cb.shown = Guarded(this, [](IntitializeAdmobAds_VK& w) { w.BlockAppOpen(); });
  cb.show_failed =
      Guarded(this, [](IntitializeAdmobAds_VK& w, const std::string&) { w.LoadInterstitialAd(); });
  cb.closed = Guarded(this, [](IntitializeAdmobAds_VK& w) {
    w.LoadInterstitialAd();
    w.AllowAppOpenAfter(0.5);
  });
  Net().Load(AdKind::Interstitial, Unit(ad_networks::Ids().admobInterstial, kTestInterstitial),
             std::move(cb));
}

void IntitializeAdmobAds_VK::LoadRewardedAd() {
  platform::AdCallbacks cb;
  cb.loaded = Guarded(this, [](IntitializeAdmobAds_VK& w) { w.rewardedRetryAttempt = 0; });
  cb.load_failed = Guarded(this, [](IntitializeAdmobAds_VK& w, const std::string&) {
    w.Invoke("LoadRewardedAd", ad_networks::NextRetryDelay(w.rewardedRetryAttempt));
  });
  cb.shown = Guarded(this, [](IntitializeAdmobAds_VK& w) { w.BlockAppOpen(); });
  cb.show_failed = Guarded(this, [](IntitializeAdmobAds_VK& w, const std::string&) {
    w.LoadRewardedAd();
    // The callback leaves its slot before it runs, so a repeated event finds the slot empty and
    // cannot report the same failure twice.
    if (auto failed = std::exchange(w.failed_, nullptr)) failed();
    w.watched_ = nullptr;
  });
  cb.rewarded = Guarded(this, [](IntitializeAdmobAds_VK& w) {
    // Emptying the slot first means a second reward event for the same video pays nothing. The
    // failure callback goes too, since this video has earned its reward.
    if (auto watched = std::exchange(w.watched_, nullptr)) watched();
    w.failed_ = nullptr;
  });
  cb.closed = Guarded(this, [](IntitializeAdmobAds_VK& w) {
    // A video closed before its reward was earned runs neither callback; both are dropped so that
    // they cannot fire for a later video.
    w.watched_ = nullptr;
    w.failed_ = nullptr;
    w.LoadRewardedAd();
    w.AllowAppOpenAfter(0.5);
  });
  Net().Load(AdKind::Rewarded, Unit(ad_networks::Ids().admobRewarded, kTestRewarded), std::move(cb));
}

bool IntitializeAdmobAds_VK::IsInterstitialReady() const {
  return IsInitialized && Net().IsReady(AdKind::Interstitial);
}
bool IntitializeAdmobAds_VK::IsRewardedReady() const {
  return IsInitialized && Net().IsReady(AdKind::Rewarded);
}

void IntitializeAdmobAds_VK::ShowInterstitial(const std::string& placement) {
  if (!IsInterstitialReady()) return;
  BlockAppOpen();
  Net().Show(AdKind::Interstitial, placement);
}

void IntitializeAdmobAds_VK::ShowRewardedAd(std::function<void()> watched, std::function<void()> failed) {
  // With no video ready neither callback runs, so a caller that needs an answer must ask
  // IsRewardedReady first. The callbacks are stored before Show because the event handlers read
  // them from the members.
  if (!IsRewardedReady()) return;
  watched_ = std::move(watched);
  failed_ = std::move(failed);
  BlockAppOpen();
  Net().Show(AdKind::Rewarded, "Rewarded");
}

void IntitializeAdmobAds_VK::RequestBanner() {
  hasBannerView = true;
  bannerLoaded = false;
  // A new banner is wanted from the start. HideBanner during the load withdraws the wish, and the
  // loaded handler then records the banner without showing it.
  bannerWanted = true;
  platform::AdCallbacks cb;
  cb.loaded = Guarded(this, [](IntitializeAdmobAds_VK& w) {
    // DestroyBanner may have run while the load was under way; the late banner is then ignored.
    if (!w.hasBannerView) return;
    w.bannerLoaded = true;
    // One banner on screen: a fall-back banner from an earlier failure goes.
    if (IntiizeLovin_VK* primary = IntiizeLovin_VK::instance.get()) primary->DestroyBanner();
    if (w.bannerWanted) Net().Show(AdKind::Banner, "");
  });
  cb.load_failed = Guarded(this, [](IntitializeAdmobAds_VK& w, const std::string&) {
    // No banner from this network: the primary network's banner takes the place.
    const bool wanted = w.bannerWanted;
    w.hasBannerView = false;
    w.bannerLoaded = false;
    if (IntiizeLovin_VK* primary = IntiizeLovin_VK::instance.get()) {
      primary->CreateBanner();
      // The replacement follows the last wish: if HideBanner came during the load, it is created
      // but hidden at once.
      if (!wanted) primary->HideBanner();
    }
  });
  Net().Load(AdKind::Banner, Unit(ad_networks::Ids().admobBanner, kTestBanner), std::move(cb));
}

void IntitializeAdmobAds_VK::ShowBanner() {
  bannerWanted = true;
  // Until the load ends only the wish is recorded, and the loaded handler acts on it.
  if (bannerLoaded) Net().Show(AdKind::Banner, "");
}

void IntitializeAdmobAds_VK::HideBanner() {
  bannerWanted = false;
  Net().HideBanner();
}

void IntitializeAdmobAds_VK::DestroyBanner() {
  if (!hasBannerView) return;
  Net().HideBanner();
  hasBannerView = false;
  bannerLoaded = false;
  bannerWanted = false;
}

void IntitializeAdmobAds_VK::BlockAppOpen() {
  isAppOpenAllowed = false;
}

void IntitializeAdmobAds_VK::AllowAppOpenAfter(double realSeconds) {
  // Zero or a negative wait sets the flag before returning, without starting a sequence.
  if (realSeconds <= 0) {
    isAppOpenAllowed = true;
    return;
  }
  StartSequence(AllowAppOpenLater(realSeconds));
}

engine::Sequence IntitializeAdmobAds_VK::AllowAppOpenLater(double realSeconds) {
  // Real time, so the flag comes back even while the game's own time is stopped.
  co_await engine::WaitRealtime(realSeconds);
  isAppOpenAllowed = true;
}

DINER_REGISTER(IntitializeAdmobAds_VK, "IntitializeAdmobAds_VK") {
  using A = IntitializeAdmobAds_VK;
  r.Field("IsInitialized", &A::IsInitialized)
      .Field("interstitialRetryAttempt", &A::interstitialRetryAttempt)
      .Field("rewardedRetryAttempt", &A::rewardedRetryAttempt)
      .Field("isAppOpenAllowed", &A::isAppOpenAllowed)
      .Field("hasBannerView", &A::hasBannerView)
      .Field("bannerLoaded", &A::bannerLoaded)
      .Field("bannerWanted", &A::bannerWanted)
      .Method("Init", &A::Init)
      .Method("LoadInterstitialAd", &A::LoadInterstitialAd)
      .Method("LoadRewardedAd", &A::LoadRewardedAd)
      .Method("RequestBanner", &A::RequestBanner)
      .Method("ShowBanner", &A::ShowBanner)
      .Method("HideBanner", &A::HideBanner)
      .Method("DestroyBanner", &A::DestroyBanner)
      .Static("instance", &A::instance);
}
