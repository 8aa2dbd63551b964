// The wait before loading an ad again after a failed load: 2, 4, 8, ... seconds, without limit.
#pragma once

#include <cmath>

namespace ad_networks {

/// Counts one more failed load in `attempt` and returns the seconds to wait: 2 to its power.
inline double NextRetryDelay(int& attempt) {
  ++attempt;
  return std::pow(2.0, attempt);
}

}  // namespace ad_networks
