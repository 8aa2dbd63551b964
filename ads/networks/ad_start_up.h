// Starting the ad networks: by the device's free memory, once the device is online, as the
// remote settings say.
#pragma once

#include <string>

#include "engine/engine.h"

/// The device's memory as the ad start-up sees it.
struct raminfo {
  static bool ADs_Init;        ///< enough memory for ads at all (350 MB or more)
  static bool onlyAdmob;       ///< enough for the secondary network only (below 800 MB)
  static std::string InfoRam;  ///< available memory in MB, as text
  /// Reads the available memory and sets the three values; logs "Could not get Memory Info"
  /// and keeps them when the device cannot tell.
  static void MyStart();
};

/// On a scene object of the first scenes: starts the networks once, when its object starts.
class AdsInitilizer : public engine::Controller {
 public:
  bool personalizedAds = true;  ///< the consent flag passed to the networks; cleared at start-up

  void Start() override;
  /// Memory, then wait for the connection, then the networks the settings allow.
  engine::Sequence CallAdsNow();
};

namespace ad_networks {
/// The persistent object that carries the network wrappers and the connection check, made
/// when first needed in this run; it carries an initialiser too when no scene has one.
void EnsureNetworks();
}  // namespace ad_networks
