// The little cars of the rewards road: a button swaps which car drives, and a turn point at each
// end of the road sends a car back the other way with its wheels spinning to match.
#pragma once

#include <vector>

#include "engine/engine.h"

/// Two cars taking turns: `Car2` drives first, each tap shows the other one.
class Car_Controller : public engine::Controller {
 public:
  engine::ObjRef Car1, Car2;
  int CarCount = 0;  ///< 0: `Car2` is shown, 1: `Car1`
  void Start() override;
  /// The swap button.
  void OnclickCarControll();
};

/// A turn point (3D box): a car (tag "Player") driving into it turns to the y angle `Sppeed`,
/// its two wheels spin at `TyrePos`, and its box rests for 3 s so it drives clear before it can
/// turn or be tapped again.
class Car_ContrllerTrigger : public engine::Controller {
 public:
  float Sppeed = 0;                   ///< the car's y angle after turning here, degrees (0 or 180)
  float TyrePos = 200;                ///< the wheels' spin rate after turning here, degrees per second
  static constexpr double kRest = 3;  ///< seconds the car's box stays off

  void OnContactBegin(engine::GameObject* other) override;
  void OnDisable() override;

 private:
  engine::Sequence WakeUp(engine::ObjectId car);
  /// Cars whose box is resting, so leaving the scene early never leaves one off for good.
  std::vector<engine::ObjectId> resting_;
  void Wake(engine::ObjectId car);
};
