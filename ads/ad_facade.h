// The ad facade the screens call: the interstitial requester, the ad id holder with the
// banner calls and the game's links, and the banner helpers for popups.
#pragma once

#include <string>
#include <vector>

#include "ads/adspref.h"
#include "engine/engine.h"

/// Requests interstitials. Each time its object is activated it asks for one for `AdsType`
/// (unless `isSplash`, the skip flag, or no internet).
class AdsCaller_VK : public engine::Controller {
 public:
  Adspref AdsType = Adspref::GameEnd;  ///< placement of the automatic request
  bool isSplash = false;               ///< no automatic interstitial on activation
  void OnEnable() override;
  /// Stores the placement and requests an interstitial; returns at once.
  void CallingAdsThroughAssignIds(Adspref placement);
  /// Button form: the placement by its number.
  void CallingAdsThroughAssignIdsNumber(int placement);
};

/// The ad id holder: one per run, survives scene loads; its values are configuration.
class AssignAdIds_VK : public engine::Controller {
 public:
  static engine::CRef<AssignAdIds_VK> instance;
  static std::string lovinid;  ///< primary network SDK key used at initialisation

  bool TestingInEditor = false, IsForFamily = false, AdmobTestIds = false, SetLowEndDevices = false;
  engine::CRef<AdsCaller_VK> adCaller;  ///< the interstitial requester game code uses
  std::string LovinID, BannerAdUnitId, LovinInter, LovinRewarded;
  std::string admobAppID, admobBanner, admobInterstial, admobRewarded, admobAppOpen, admobBigBanner;
  std::vector<std::string> AppOpenIDs, BannerIds, InterIDs, RewardedIDs, BigBannerIDs;
  int adsPosition = 0, bannerType = 0;
  int showBanner = 1;              ///< 1: the banner is shown and hidden; other: destroyed
  bool wantToSkipFirstAd = false;  ///< no automatic interstitial when a caller is activated
  std::string moreGames, ratesusIOS, ratesusAndroid, privacypolicy, rates_us, gifAdsDropboxLink, textToShare;
  std::string oldDate, currentDate, lastNotify;

  void Awake() override;
  void OnDestroy() override;
  /// Forwards to `adCaller.CallingAdsThroughAssignIds`.
  static void CallInterstitialAd(Adspref placement);
  static void ShowBanner();
  static void HideBanner();
  /// The store page of the maker, of this app, and the privacy page ("" before the holder exists).
  static std::string MoreGamesLink();
  static std::string RateLink();
  static std::string PrivacyLink();
};

/// On a popup: hides the banner while the popup is up, shows it again when it goes.
class PoupBanner : public engine::Controller {
 public:
  void OnEnable() override;
  void OnDisable() override;
};

/// Shows the banner 1 s after its scene starts.
class Show_BannerViewCustomize : public engine::Controller {
 public:
  void Start() override;
  void ShowNow();
};

/// A place for a native ad on a loading screen that is not used: hides its own object.
class LoadScreenWithNativeAd_VK : public engine::Controller {
 public:
  void Start() override;
};

/// The two popups the unlock buttons switch between, and the price popup's parts.
class PopUp_Handler : public engine::Controller {
 public:
  static engine::CRef<PopUp_Handler> instance;
  engine::ObjRef UnlockCoinPopUp;         ///< the price popup
  engine::ObjRef WatchVideoPopup;         ///< offer to watch a video for coins
  engine::ObjRef BuyBtn;                  ///< the price popup's buy button
  std::vector<engine::ObjRef> PriceText;  ///< price labels, entry itemID - 1 per lock
  void Awake() override;
  void OnDestroy() override;
};
