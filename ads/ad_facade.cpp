// The ad facade: interstitial requests, banner calls and the game's links.
#include "ads/ad_facade.h"

#include "ads/ad_networks.h"
#include "platform/services.h"

// Holds the live ad id holder and passes the screens' ad calls to whichever `AdNetworks` is
// current. Interstitial requests go through the holder's `adCaller` when there is one, so that
// requester remembers the last placement; without it they go straight to the networks. The banner
// calls are static and work before a holder exists, while the link getters then return empty
// texts. The small controllers below tie banner visibility to popups and scene starts, and the
// registrations at the end expose fields and methods by name.
engine::CRef<AssignAdIds_VK> AssignAdIds_VK::instance;
std::string AssignAdIds_VK::lovinid;
engine::CRef<PopUp_Handler> PopUp_Handler::instance;

// Runs on each activation, not just the first, so switching the object off and on asks again. The
// skip flag is read from the holder and stops these automatic requests only; the explicit calls
// below do not look at it.
void AdsCaller_VK::OnEnable() {
  if (isSplash) return;
  if (AssignAdIds_VK::instance && AssignAdIds_VK::instance->wantToSkipFirstAd) return;
  if (!platform::Get().Dev().Online()) return;
  AdNetworks::Current().RequestInterstitial(AdsType);
}

void AdsCaller_VK::CallingAdsThroughAssignIds(Adspref placement) {
  // The placement is kept, so a later activation repeats the last one asked for instead of the
  // configured one.
  AdsType = placement;
  AdNetworks::Current().RequestInterstitial(placement);
}

void AdsCaller_VK::CallingAdsThroughAssignIdsNumber(int placement) {
  // The number is cast without a range check; `AdsprefName` later turns a value outside the table,
  // such as 9, into an empty name.
  CallingAdsThroughAssignIds(static_cast<Adspref>(placement));
}

void AssignAdIds_VK::Awake() {
  // One holder per run: a later copy (the first scene loaded again) removes itself.
  if (instance && instance.get() != this) {
    // The copy goes at once and returns before touching the statics, so the first holder's
    // configuration stays in force.
    engine::DestroyImmediate(gameObject());
    return;
  }
  instance = this;
  // An empty `LovinID` leaves the static key as it was.
  if (!LovinID.empty()) lovinid = LovinID;
  engine::RT().DontDestroyOnLoad(gameObject());
}

void AssignAdIds_VK::OnDestroy() {
  // A duplicate destroyed in `Awake` is not the registered holder, so its end must not clear the
  // reference to the one that stays.
  if (instance.get() == this) instance = nullptr;
}

void AssignAdIds_VK::CallInterstitialAd(Adspref placement) {
  if (instance && instance->adCaller) {
    // Going through the requester also updates its `AdsType`, which the direct request below does
    // not do.
    instance->adCaller->CallingAdsThroughAssignIds(placement);
    return;
  }
  // No requester in this run (a test scene): the request still goes out and is recorded.
  AdNetworks::Current().RequestInterstitial(placement);
}

void AssignAdIds_VK::ShowBanner() {
  AdNetworks::Current().ShowBanner();
}
void AssignAdIds_VK::HideBanner() {
  AdNetworks::Current().HideBanner();
}

std::string AssignAdIds_VK::MoreGamesLink() {
  return instance ? instance->moreGames : std::string();
}
std::string AssignAdIds_VK::RateLink() {
  return instance ? instance->rates_us : std::string();
}
std::string AssignAdIds_VK::PrivacyLink() {
  return instance ? instance->privacypolicy : std::string();
}

// Activation and deactivation work as a pair. The calls are not counted: with two such popups up,
// closing the first already shows the banner again.
void PoupBanner::OnEnable() {
  AssignAdIds_VK::HideBanner();
}
void PoupBanner::OnDisable() {
  AssignAdIds_VK::ShowBanner();
}

void Show_BannerViewCustomize::Start() {
  // The method is named by text, so this string and the name registered below have to change
  // together.
  Invoke("ShowNow", 1.0);
}
void Show_BannerViewCustomize::ShowNow() {
  AssignAdIds_VK::ShowBanner();
}

void LoadScreenWithNativeAd_VK::Start() {
  gameObject()->SetActive(false);
}

void PopUp_Handler::Awake() {
  // The newest handler takes over without a check, unlike the ad id holder, where the first one
  // stays.
  instance = this;
}
void PopUp_Handler::OnDestroy() {
  // Clears the reference only if it is still this handler's, since another may have registered
  // before this one is destroyed.
  if (instance.get() == this) instance = nullptr;
}

DINER_REGISTER(AdsCaller_VK, "AdsCaller_VK") {
  r.Field("AdsType", &AdsCaller_VK::AdsType)
      .Field("isSplash", &AdsCaller_VK::isSplash)
      .Method("CallingAdsThroughAssignIds", &AdsCaller_VK::CallingAdsThroughAssignIdsNumber);
}

DINER_REGISTER(AssignAdIds_VK, "AssignAdIds_VK") {
  using A = AssignAdIds_VK;
  r.Field("TestingInEditor", &A::TestingInEditor)
      .Field("IsForFamily", &A::IsForFamily)
      .Field("AdmobTestIds", &A::AdmobTestIds)
      .Field("SetLowEndDevices", &A::SetLowEndDevices)
      .Field("adCaller", &A::adCaller)
      .Field("LovinID", &A::LovinID)
      .Field("BannerAdUnitId", &A::BannerAdUnitId)
      .Field("LovinInter", &A::LovinInter)
      .Field("LovinRewarded", &A::LovinRewarded)
      .Field("admobAppID", &A::admobAppID)
      .Field("admobBanner", &A::admobBanner)
      .Field("admobInterstial", &A::admobInterstial)
      .Field("admobRewarded", &A::admobRewarded)
      .Field("admobAppOpen", &A::admobAppOpen)
      .Field("admobBigBanner", &A::admobBigBanner)
      .Field("AppOpenIDs", &A::AppOpenIDs)
      .Field("BannerIds", &A::BannerIds)
      .Field("InterIDs", &A::InterIDs)
      .Field("RewardedIDs", &A::RewardedIDs)
      .Field("BigBannerIDs", &A::BigBannerIDs)
      .Field("adsPosition", &A::adsPosition)
      .Field("bannerType", &A::bannerType)
      .Field("showBanner", &A::showBanner)
      .Field("wantToSkipFirstAd", &A::wantToSkipFirstAd)
      .Field("moreGames", &A::moreGames)
      .Field("ratesusIOS", &A::ratesusIOS)
      .Field("ratesusAndroid", &A::ratesusAndroid)
      .Field("privacypolicy", &A::privacypolicy)
      .Field("rates_us", &A::rates_us)
      .Field("gifAdsDropboxLink", &A::gifAdsDropboxLink)
      .Field("textToShare", &A::textToShare)
      .Field("oldDate", &A::oldDate)
      .Field("currentDate", &A::currentDate)
      .Field("lastNotify", &A::lastNotify)
      .Static("instance", &A::instance)
      .Static("lovinid", &A::lovinid);
}

DINER_REGISTER(PoupBanner, "PoupBanner") {}
DINER_REGISTER(Show_BannerViewCustomize, "Show_BannerViewCustomize") {
  r.Method("ShowNow", &Show_BannerViewCustomize::ShowNow);
}
DINER_REGISTER(LoadScreenWithNativeAd_VK, "LoadScreenWithNativeAd_VK") {}
DINER_REGISTER(PopUp_Handler, "PopUp_Handler") {
  r.Field("UnlockCoinPopUp", &PopUp_Handler::UnlockCoinPopUp)
      .Field("WatchVideoPopup", &PopUp_Handler::WatchVideoPopup)
      .Field("BuyBtn", &PopUp_Handler::BuyBtn)
      .Field("PriceText", &PopUp_Handler::PriceText)
      .Static("instance", &PopUp_Handler::instance);
}
