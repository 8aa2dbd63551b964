// The hot-dog line's bounded drags: the batter spoon and the bun knife, both held inside a
// rectangle in their parent's space; the knife ends each stroke with the bun-cutting hook.
#pragma once

#include "cooking/drag_skeleton.h"

/// The batter spoon: stays inside a local rectangle; while moved it runs the bowl's mixing
/// animation, its own sound and the batter's wobble.
class Drag_Generic_for_mixing : public BoundedDragController {
 public:
  engine::ObjRef bowl;  ///< the bowl whose animation runs while stirring
  engine::ObjRef str;   ///< the batter sprite that wobbles

 protected:
  DragSpace Space() const override { return DragSpace::Local; }
  void OnFollowBeforeClamp() override;
  void OnReleaseBeforeClamp() override;
  void OnReleased() override;
};

/// The bun knife: local rectangle; release clamps, runs the bun-cutting hook of the scene's
/// `bunCutting` controller, and returns to the start last.
class Drag_Generic : public BoundedDragController {
 protected:
  DragSpace Space() const override { return DragSpace::Local; }
  bool Returns() const override { return true; }
  bool ReturnsLast() const override { return true; }
  void OnPickUp() override;
  void OnReleased() override;
};

/// The second knife: its default rectangle lies upside down (`max_y` below `min_y`), so it
/// always ends at y = `min_y`.
class Drag_Generic1 : public Drag_Generic {
 public:
  Drag_Generic1() {
    max_x = 300;
    min_x = -296;
    max_y = -900;
    min_y = -100;
  }
};
