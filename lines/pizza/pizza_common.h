// The pizza line's shared pieces: its two drags, the slide-in item, and the pizza stations'
// own verbs (tweens worded as the recipe cards say them, the jelly wobble, the pulse effects).
#pragma once

#include <string>
#include <vector>

#include "cooking/drag_skeleton.h"
#include "cooking/steps.h"
#include "engine/engine.h"

/// The pizza line's plain returning drag: pick-up stores the start, release puts it back.
class DragRovanPizza : public DragController {};

/// A returning drag that holds the object's own tweens still while it is carried.
class Drag_Rovan : public DragController {
 protected:
  void OnPickUp() override;
  void OnReleased() override;
};

/// An item that slides in when its scene starts; once it has arrived its hint hand taps it.
class Move_ItemRovanPizza : public engine::Controller {
 public:
  float item_pos_x = 0, item_pos_y = 0;  ///< local target, world units
  engine::ObjRef hand;                   ///< hint: tap the item
  void Start() override;
  /// The item has arrived: its hint comes.
  void Move_Hand();
};

namespace pizza {

/// Shape chosen in the shape scene as an index into per-shape lists (0 when none yet).
int Shape();
/// Element `Shape()` of a per-shape list (null when the list is shorter).
template <class T>
auto* PerShape(const std::vector<T>& list) {
  int s = Shape();
  return s < int(list.size()) ? &list[s] : nullptr;
}

/// Linear (or `ease`) local move to (x, y), z kept; seconds.
engine::TweenHandle MoveXY(engine::GameObject* o, float x, float y, float seconds,
                           engine::Ease ease = engine::Ease::Linear);
/// Local scale to (x, y), z kept; seconds.
engine::TweenHandle ScaleXY(engine::GameObject* o, float x, float y, float seconds,
                            engine::Ease ease = engine::Ease::Linear);
/// Local rotation about z to `degrees`; seconds.
engine::TweenHandle TurnZ(engine::GameObject* o, float degrees, float seconds,
                          engine::Ease ease = engine::Ease::Linear);

/// Switches the jelly wobble of a sauce or dough picture on or off.
void Jelly(engine::GameObject* o, bool on);
/// Stops a pulsing item: its own effect controllers off and its tweens killed.
void StopTweenController(engine::GameObject* o);
/// Switches the effect controllers of an object (pulse, glow) back on.
void StartTweenController(engine::GameObject* o);

}  // namespace pizza
