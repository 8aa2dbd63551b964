// The drag skeleton: pick up, follow, release; and the rectangle clamp of bounded drags.
#include "cooking/drag_skeleton.h"

#include "core/game_manager.h"

int DragEvent::Add(std::function<void()> fn) {
  listeners_[next_] = std::move(fn);
  return next_++;
}
void DragEvent::Remove(int id) {
  listeners_.erase(id);
}
void DragEvent::Raise() {
  auto copy = listeners_;  // a listener may remove itself
  for (auto& [id, fn] : copy) fn();
}

void DragController::OnTouchDown() {
  engine::GameObject* o = gameObject();
  engine::Vec3 p = o->position();
  engine::Vec3 w = engine::PointerWorld();
  w.z = screenPoint.z;
  offset = p - w;
  if (Returns()) GameManager::Instance()->is_old_position = p;
  held_ = true;
  ActionDownEvent.Raise();
  OnPickUp();
}

void DragController::OnTouchDrag() {
  engine::Vec3 w = engine::PointerWorld();
  w.z = screenPoint.z;
  gameObject()->SetPosition(w + offset);
  ActionMoveEvent.Raise();
  OnFollowBeforeClamp();
  Clamp();
  OnFollow();
}

void DragController::OnTouchUp() {
  held_ = false;
  auto backToStart = [this] { gameObject()->SetPosition(GameManager::Instance()->is_old_position); };
  if (Returns() && !ReturnsLast()) {
    // Back at once, in the release frame, whether or not a station took the object.
    backToStart();
    ActionUpEvent.Raise();
    OnReleased();
    return;
  }
  ActionUpEvent.Raise();
  OnReleaseBeforeClamp();
  Clamp();
  OnReleased();
  if (ReturnsLast()) backToStart();
}

void BoundedDragController::Clamp() {
  engine::GameObject* o = gameObject();
  bool local = Space() == DragSpace::Local;
  engine::Vec3 p = local ? o->localPosition : o->position();
  auto write = [&] {
    p.z = 0;
    if (local)
      o->SetLocalPosition(p);
    else
      o->SetPosition(p);
  };
  // In this order, so an upside-down rectangle (max_y below min_y) ends at min_y.
  if (p.y > max_y) p.y = max_y, write();
  if (p.y < min_y) p.y = min_y, write();
  if (p.x > max_x) p.x = max_x, write();
  if (p.x < min_x) p.x = min_x, write();
}

DINER_REGISTER(DragController, "Cooking.DragController") {}
DINER_REGISTER(BoundedDragController, "Cooking.BoundedDragController") {
  r.Base<DragController>()
      .Field("max_x", &BoundedDragController::max_x)
      .Field("min_x", &BoundedDragController::min_x)
      .Field("max_y", &BoundedDragController::max_y)
      .Field("min_y", &BoundedDragController::min_y);
}
