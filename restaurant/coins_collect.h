// The tap-to-pop bonus: its tappable items, its next button and its spawn points.
#pragma once

#include <vector>

#include "engine/engine.h"

/// A tappable item of the tap-to-pop bonus.
class Template_particle : public engine::Controller {
 public:
  std::vector<engine::ObjRef> hit;  ///< particle effects
  engine::ObjRef audio;             ///< sound
  static int main_value;            ///< taps over the whole run

  void OnTouchDown() override;
  void OnContactBegin(engine::GameObject* other) override;
};

/// The bonus scene's next button.
class Mian_script : public engine::Controller {
 public:
  static engine::CRef<Mian_script> instance;
  engine::ObjRef nextbtn;
  /// Taps that show the next button.
  static constexpr int kTapsToNext = 10;
  void Start() override;
  void OnClicNextbtn();
};

/// Spawns bonus items at its position every 1 to 3 s.
class Instantiate_point : public engine::Controller {
 public:
  std::vector<engine::ObjRef> obj;  ///< templates
  float time = 0;                   ///< the current wait, seconds
  void Start() override;
  engine::Sequence Spawn();
};
