// Single-purpose helpers: tap-to-play animations, the moving car and the spinning wheels.
#pragma once

#include "engine/engine.h"

/// Touch down plays the object's animation for 2 s, then back to its first frame.
class Animation_play : public engine::Controller {
 public:
  void OnTouchDown() override;
  void wait();
};

/// Starts its animation; the animation's end event stops it with a winning sound and sparkle.
class stop_animRovan : public engine::Controller {
 public:
  void AnimationStart();
  void stop_anim_fun();
};

/// A wheel: turns clockwise at `multiple` degrees per second.
class ZRovanPizza : public engine::Controller {
 public:
  float speed = 0;       ///< current angle, degrees
  float multiple = 200;  ///< degrees per second
  void Update() override;
};
class ZUloSelf : public ZRovanPizza {};

/// A car driving along its own x axis; a tap turns it round.
class Translate : public engine::Controller {
 public:
  float CarSpeed = 1;  ///< world units per second
  void Update() override;
  void OnTouchDown() override;
};
