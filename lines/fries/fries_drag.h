// The fries line's press-follow-return drag rule, shared by every drag controller of the line.
#pragma once

#include <functional>
#include <vector>

#include "engine/engine.h"

/// Pick-up stores the touch offset and the start position, follow keeps the offset, release
/// puts the object back at once. Each step raises its notification afterwards.
class FriesDragRule : public engine::Controller {
 public:
  float screenPoint_x = 0, screenPoint_y = 0, screenPoint_z = 0;  ///< depth of the touch: always 0
  float offset_x = 0, offset_y = 0, offset_z = 0;                 ///< object minus touch, world units
  std::vector<std::function<void()>> ActionDownEvent, ActionMoveEvent, ActionUpEvent;

 protected:
  void PickUp();
  void Follow();
  void Return();
  static void Raise(const std::vector<std::function<void()>>& event);
  engine::Vec3 TouchWorld() const;
};

/// A plain returning drag (the frying scene's items).
class Fries_DragFriesMakeTamsor : public FriesDragRule {
 public:
  void OnTouchDown() override { PickUp(); }
  void OnTouchDrag() override { Follow(); }
  void OnTouchUp() override { Return(); }
};

/// Its identical twin.
class DragTamsorSelfFriesMakeTamsor : public Fries_DragFriesMakeTamsor {};
