// Starts the analytics service that takes the ad events, when its scene starts.
#pragma once

#include "engine/engine.h"

/// On a scene object of the first scenes; starting twice in a run does nothing more.
class StartGameAnalytics : public engine::Controller {
 public:
  static bool isInitialized;  ///< the service was started in this run
  void Start() override;
};
