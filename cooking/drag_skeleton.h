// The drag skeleton every draggable ingredient and tool shares: pick up, follow the finger,
// release (return to the start, stay, or stay clamped to a rectangle).
//
// A food line makes its own drag in a few lines: derive from `DragController` (or
// `BoundedDragController` for a rectangle), override the hooks it needs, register it with
// `r.Base<DragController>()` first:
//
//   // lines/pizza/spoon_drag.h
//   class Spoon_DragRovanPizza : public DragController {
//    public:
//     engine::ObjRef Hint;
//    protected:
//     void OnPickUp() override { cooking::Hide(Hint); }
//     void OnReleased() override { cooking::Show(Hint); }
//   };
//   // lines/pizza/spoon_drag.cpp
//   DINER_REGISTER(Spoon_DragRovanPizza, "Spoon_DragRovanPizza") {
//     r.Base<DragController>().Field("Hint", &Spoon_DragRovanPizza::Hint);
//   }
//
// A staying drag overrides `Returns()` to false; a bounded one derives from
// `BoundedDragController` and picks `Space()` (world or local). The order of a release is
// fixed by the skeleton (see `Release`); the hooks fill in the differences.
#pragma once

#include <functional>
#include <map>

#include "engine/engine.h"

/// A parameterless notification with add and remove; raised by the skeleton, heard by
/// whoever subscribes (nothing in the game does yet; an extension hook).
class DragEvent {
 public:
  /// Adds a listener; returns its id for Remove.
  int Add(std::function<void()> fn);
  void Remove(int id);
  void Raise();

 private:
  std::map<int, std::function<void()>> listeners_;
  int next_ = 1;
};

/// Where a drag's rectangle is measured.
enum class DragSpace { World, Local };

/// The skeleton: a returning drag by default. Touch down stores the start position in
/// `GameManager::is_old_position`; every held frame moves the object to the finger (plus
/// the pick-up offset, keeping its depth); release puts a returning object back at once.
class DragController : public engine::Controller {
 public:
  DragEvent ActionDownEvent;  ///< raised at pick-up
  DragEvent ActionMoveEvent;  ///< raised at each follow step
  DragEvent ActionUpEvent;    ///< raised at release

  void OnTouchDown() override;
  void OnTouchDrag() override;
  void OnTouchUp() override;

  /// True between touch down and release.
  bool held() const { return held_; }

 protected:
  /// Returning drags go back to the stored start at release; staying drags stay.
  virtual bool Returns() const { return true; }
  /// Drag_Generic's order: clamp, hook, then return last (instead of returning first).
  virtual bool ReturnsLast() const { return false; }
  /// Pick-up effect, after the start position is stored and ActionDownEvent raised.
  virtual void OnPickUp() {}
  /// Follow effect run before the clamp (bounded drags only clamp).
  virtual void OnFollowBeforeClamp() {}
  /// Follow effect, after the move (and the clamp).
  virtual void OnFollow() {}
  /// Release effect run before the clamp of a staying or return-last drag.
  virtual void OnReleaseBeforeClamp() {}
  /// Release effect: for a returning drag the moment it is back at its start; for a staying
  /// drag, after the last clamp; for a return-last drag, just before it goes back.
  virtual void OnReleased() {}
  /// Pulls the object back into its rectangle; nothing for unbounded drags.
  virtual void Clamp() {}

  engine::Vec3 screenPoint;  ///< depth of the touch point; never set, so always 0
  engine::Vec3 offset;       ///< object position minus touch point at pick-up, world units

 private:
  bool held_ = false;
};

/// A drag held inside a rectangle (`max_x`, `min_x`, `max_y`, `min_y`, world units) on every
/// follow frame and at release. The tests run y-max, y-min, x-max, x-min in turn, each
/// correction writing z = 0, so a rectangle with `max_y` below `min_y` ends at `min_y`.
class BoundedDragController : public DragController {
 public:
  float max_x = 0, min_x = 0, max_y = 0, min_y = 0;

 protected:
  bool Returns() const override { return false; }
  virtual DragSpace Space() const { return DragSpace::World; }
  void Clamp() override;
};
