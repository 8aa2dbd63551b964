// The state of one tween (internal to the tween runner and tween.cpp).
#pragma once

#include <functional>

#include "engine/handle.h"
#include "engine/tween.h"

namespace engine {

struct TweenData {
  uint32_t id = 0;
  ObjectId owner;
  float duration = 0, delay = 0, elapsed = 0;
  Ease ease = Ease::Default;
  int loops = 1;  ///< -1: forever
  int loopsDone = 0;
  LoopType loopType = LoopType::Restart;
  bool unscaled = false, paused = false, started = false, killed = false, relative = false;
  bool completeNow = false;  ///< duration 0: applied at creation, completes on the next step
  /// Captures the start value (at the first step after the delay).
  std::function<void(GameObject*)> capture;
  /// Applies eased progress 0..1 (and the raw loop fraction for jumps).
  std::function<void(GameObject*, float eased, float raw)> apply;
  std::function<void()> onComplete, onUpdate;
};

}  // namespace engine
