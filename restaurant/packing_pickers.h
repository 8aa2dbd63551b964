// Swipe-out pickers: swiping an item out of a scrolling list in the configured direction makes a
// copy that follows the finger; dropped inside the target area it is placed, else it falls away.
#pragma once

#include <string>

#include "engine/engine.h"

/// What both pickers share; `Drag_ItemUlo` and `Drag_ItemRovan` differ only in their hooks.
class SwipeOutPicker : public engine::Controller {
 public:
  engine::ObjRef srct;                                         ///< the scrolling list
  engine::ObjRef templateInst;                                 ///< template of the item
  engine::ObjRef move;                                         ///< the copy being dragged
  bool up = false, down = false, left = false, right = false;  ///< direction that makes a copy
  bool objGen = false, objDrag = false, inst = false;
  engine::Vec2 firstPressPos, secondPressPos, currentSwip;  ///< pixels
  engine::Vec3 pos, scl{1, 1, 1};                           ///< local position and scale of an accepted copy
  engine::ObjRef obj;                                       ///< parent of an accepted copy
  float xG = 0, xL = 0, yG = 0, yL = 0;                     ///< drop area, world units (open bounds)
  int i_layer = 0;                                          ///< drawing order of an accepted copy

  void OnTouchDown() override;
  void OnTouchDrag() override;
  void OnTouchUp() override;

  enum class Swipe { None, Down, Up, Left, Right };
  /// The configured direction a swipe `d` (pixels) on a screen of `w` x `h` pixels passes.
  Swipe SwipePasses(engine::Vec2 d, int w, int h) const;
  /// True when a world position lies strictly inside the drop area.
  bool InsideDropArea(engine::Vec3 p) const;

 protected:
  /// A copy made by a swipe to the right (the other directions scale it to `scl`).
  virtual void OnRightCopy(engine::GameObject*) {}
  /// Before an accepted copy is placed under `obj`.
  virtual void BeforePlace(engine::GameObject*) {}
  /// After it was placed.
  virtual void AfterPlace(engine::GameObject*) {}
  /// A dropped copy falls for this long, seconds.
  virtual float FallSeconds() const = 0;
  virtual void OnMissed() {}

 private:
  void EnableList(bool on);
  bool listHorizontal_ = true, listVertical_ = false, listSaved_ = false;
};

class Drag_ItemUlo : public SwipeOutPicker {
 public:
  engine::ObjRef particl;  ///< played when a copy is placed

 protected:
  void AfterPlace(engine::GameObject*) override;
  float FallSeconds() const override { return 1; }
};

class Drag_ItemRovan : public SwipeOutPicker {
 public:
  std::string myItemLocation, myItemLocation1;  ///< pictures of the copy: dragged, and placed with "bagVal"

 protected:
  void OnRightCopy(engine::GameObject* copy) override;
  void BeforePlace(engine::GameObject* copy) override;
  float FallSeconds() const override { return 2; }
  void OnMissed() override;
};
