// The secondary ad network: the fall-back interstitials and rewarded videos, the banner, and
// the app-open flag that the ads clear while they are up.
#pragma once

#include <functional>
#include <string>

#include "engine/engine.h"

/// Wrapper of the secondary network. Lives for the whole run on the ad networks object.
class IntitializeAdmobAds_VK : public engine::Controller {
 public:
  static engine::CRef<IntitializeAdmobAds_VK> instance;

  bool IsInitialized = false;
  int interstitialRetryAttempt = 0;
  int rewardedRetryAttempt = 0;
  /// The app-open flag: false while an ad is up, so coming back from it shows no app-open ad.
  bool isAppOpenAllowed = true;
  bool hasBannerView = false;  ///< a banner was requested and not destroyed
  bool bannerLoaded = false;
  bool bannerWanted = false;  ///< show the banner once it has loaded

  void Awake() override;
  void OnDestroy() override;

  /// Starts the SDK and loads one interstitial and one rewarded video.
  void Init();
  void LoadInterstitialAd();
  void LoadRewardedAd();
  bool IsInterstitialReady() const;
  bool IsRewardedReady() const;
  void ShowInterstitial(const std::string& placement);
  /// `watched` runs when the reward is earned, `failed` when the video could not be shown.
  void ShowRewardedAd(std::function<void()> watched, std::function<void()> failed);

  /// Requests a banner view; it shows once loaded. When it fails to load, the primary
  /// network's banner takes its place.
  void RequestBanner();
  void ShowBanner();
  void HideBanner();
  void DestroyBanner();

  /// Sets the app-open flag after `realSeconds` of real time.
  void AllowAppOpenAfter(double realSeconds);
  /// Clears the app-open flag (an ad is going up).
  void BlockAppOpen();

 private:
  engine::Sequence AllowAppOpenLater(double realSeconds);
  std::function<void()> watched_, failed_;
};
