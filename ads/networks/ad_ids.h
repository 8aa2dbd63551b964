// The ad id holder's configuration as the networks read it, with defaults before it exists.
#pragma once

#include "ads/ad_facade.h"

namespace ad_networks {

/// The run's `AssignAdIds_VK`, or a holder with default values when none was loaded.
inline const AssignAdIds_VK& Ids() {
  static const AssignAdIds_VK defaults;
  if (AssignAdIds_VK* holder = AssignAdIds_VK::instance.get()) return *holder;
  return defaults;
}

}  // namespace ad_networks
