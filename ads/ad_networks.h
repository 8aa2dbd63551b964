// The one seam between the ad facade and the networks behind it. The facade asks for ads
// here; the networks layer installs its own implementation at start-up.
#pragma once

#include <functional>

#include "ads/adspref.h"

/// What the ad facade needs from the networks. Every call returns at once; outcomes arrive
/// on a later frame through the callbacks.
class AdNetworks {
 public:
  virtual ~AdNetworks() = default;
  /// Requests an interstitial for `placement`; nothing is reported back.
  virtual void RequestInterstitial(Adspref placement) = 0;
  /// Shows the banner (requests one first when none is loaded).
  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;
  /// Requests a rewarded video. Exactly one of `watched` (the video ran to its end) or
  /// `failed` runs, or neither when the player closes the video early.
  virtual void RequestRewarded(std::function<void()> watched, std::function<void()> failed) = 0;

  /// The networks in use: the installed ones, else the plain simulated path.
  static AdNetworks& Current();
  /// Installs the networks (null: back to the plain path). The caller keeps ownership.
  static void Install(AdNetworks* networks);
};

/// The plain path: straight to the platform's primary network, no fall-back, no analytics.
class DirectAdNetworks : public AdNetworks {
 public:
  void RequestInterstitial(Adspref placement) override;
  void ShowBanner() override;
  void HideBanner() override;
  void RequestRewarded(std::function<void()> watched, std::function<void()> failed) override;

 private:
  bool bannerLoaded_ = false;
};
