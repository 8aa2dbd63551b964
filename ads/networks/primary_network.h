// The primary ad network (the mediation SDK): keeps one interstitial and one rewarded video
// loaded, shows them, reports their events and revenue, and holds the fall-back banner.
#pragma once

#include <functional>

#include "engine/engine.h"

/// Wrapper of the primary network. Lives for the whole run on the ad networks object.
class IntiizeLovin_VK : public engine::Controller {
 public:
  static engine::CRef<IntiizeLovin_VK> instance;
  static bool isEarly;

  bool IsInitialized = false;
  int interstitialRetryAttempt = 0;  ///< failed loads in a row; the next wait is 2^(this + 1) s
  int rewardedRetryAttempt = 0;
  engine::ObjRef InterstitialCallBackObj;  ///< the object that asked for the interstitial shown last
  engine::ObjRef RewardedCallBackObj;      ///< the object that asked for the video shown last
  bool isBannerShowing = false;
  bool hasBanner = false;  ///< the fall-back banner was created

  void Awake() override;
  void OnDestroy() override;

  /// Starts the SDK with the key `AssignAdIds_VK.lovinid`, then loads one ad of each kind.
  void CallAds();
  void LoadInterstitialAd();
  void LoadRewardedAd();
  bool IsInterstitialReady() const;
  bool IsRewardedReady() const;
  /// Shows the loaded interstitial for `caller` ("Ad not ready" and nothing else when none is).
  void ShowInterstitial(engine::ObjRef caller, const std::string& placement);
  /// Shows the loaded rewarded video; `watched` runs when the reward is earned, `failed` when
  /// the video could not be shown.
  void ShowRewardedAd(engine::ObjRef caller, std::function<void()> watched, std::function<void()> failed);

  /// The banner at the top centre on a black background, made when the secondary one fails.
  void CreateBanner();
  void ShowBanner();
  void HideBanner();
  void DestroyBanner();
  void ToggleBannerVisibility();

 private:
  void OnInterstitialClosed();
  std::function<void()> watched_, failed_;
};
