// The networks behind the ad facade: the connection check decides which network shows.
#pragma once

#include "ads/ad_networks.h"

/// Interstitials and rewarded videos over the primary and secondary networks, with the
/// connection check, the family-build rule, the network labels and the toasts; the banner on
/// the secondary network with the primary as fall-back. Installed for the whole program.
class RoutedAdNetworks : public AdNetworks {
 public:
  void RequestInterstitial(Adspref placement) override;
  void ShowBanner() override;
  void HideBanner() override;
  void RequestRewarded(std::function<void()> watched, std::function<void()> failed) override;

  /// The show step of a rewarded video (also straight from a test build).
  static void ShowRewarded(std::function<void()> watched, std::function<void()> failed);
};
