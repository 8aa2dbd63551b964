// The fries line's drag rule.
#include "lines/fries/fries_drag.h"

#include "core/game_manager.h"

// Moves an object with the pointer and puts it back on release. PickUp has to run first: it stores
// the offset that Follow adds to each new touch point, and the start position, held in the
// GameManager, that Return restores.
engine::Vec3 FriesDragRule::TouchWorld() const {
  engine::Vec3 w = engine::PointerWorld();
  w.z = screenPoint_z;
  return w;
}

void FriesDragRule::Raise(const std::vector<std::function<void()>>& event) {
  for (const auto& fn : event)
    if (fn) fn();
}

void FriesDragRule::PickUp() {
  engine::Vec3 p = gameObject()->position(), w = TouchWorld();
  offset_x = p.x - w.x;
  offset_y = p.y - w.y;
  // TouchWorld fixes z at screenPoint_z, so with that at 0 an object at z -2 gets offset_z -2 and
  // Follow leaves it at -2.
  offset_z = p.z - w.z;
  GameManager::Instance()->is_old_position = p;
  Raise(ActionDownEvent);
}

void FriesDragRule::Follow() {
  engine::Vec3 w = TouchWorld();
  gameObject()->SetPosition({w.x + offset_x, w.y + offset_y, w.z + offset_z});
  Raise(ActionMoveEvent);
}

void FriesDragRule::Return() {
  gameObject()->SetPosition(GameManager::Instance()->is_old_position);
  Raise(ActionUpEvent);
}

DINER_REGISTER(Fries_DragFriesMakeTamsor, "Fries_DragFriesMakeTamsor") {}
DINER_REGISTER(DragTamsorSelfFriesMakeTamsor, "DragTamsorSelfFriesMakeTamsor") {}
