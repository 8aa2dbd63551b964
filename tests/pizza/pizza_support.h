// A fixture over the game's real pizza scenes, with a few pointer helpers for rubbing and holding.
#pragma once

#include <string>

#include "game_fixture.h"

namespace pizza_tests {

class PizzaFixture : public testing_support::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    Boot();
  }
  template <class T>
  T* Ctl(const std::string& object) {
    engine::GameObject* o = Obj(object);
    EXPECT_NE(o, nullptr) << object;
    return o ? o->Get<T>() : nullptr;
  }
  /// Presses at `from`, moves in `steps` frames to `to`, holds `hold` seconds, releases.
  void PressMove(engine::Vec3 from, engine::Vec3 to, int steps = 10, double hold = 0) {
    rt->PointerDown(from);
    Frames(1);
    for (int i = 1; i <= steps; ++i) {
      rt->PointerMove(engine::Vec3::Lerp(from, to, float(i) / steps));
      Frames(1);
    }
    if (hold > 0) Wait(hold);
    rt->PointerUp();
    Frames(1);
  }
  bool Click(const std::string& button) { return rt->Click(Obj(button)); }
};

}  // namespace pizza_tests
