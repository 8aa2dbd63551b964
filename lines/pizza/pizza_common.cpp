// The pizza line's drags, slide-in item and shared verbs.
#include "lines/pizza/pizza_common.h"

#include <algorithm>
#include <cctype>
#include <typeinfo>

#include "cooking/hint_hand.h"
#include "effects/looping_effects.h"
#include "lines/pizza/shape.h"

using engine::Ease;
using engine::GameObject;
namespace tween = engine::tween;

// Pausing keeps the tweens alive with their progress, so the drag and a running tween don't both
// write the position. OnReleased must resume them, or the object stays still after its first
// carry.
void Drag_Rovan::OnPickUp() {
  tween::Pause(gameObject());
}
void Drag_Rovan::OnReleased() {
  tween::Resume(gameObject());
}

void Move_ItemRovanPizza::Start() {
  // hint: a tap on the item, once it has arrived
  cooking::Hint(hand).Tap(gameObject());
  // The callback runs a second later, so it holds a reference it can test instead of a bare this.
  engine::CRef<Move_ItemRovanPizza> self = this;
  pizza::MoveXY(gameObject(), item_pos_x, item_pos_y, 1, Ease::InOutBounce).OnComplete([self] {
    if (self) self->Move_Hand();
  });
}
void Move_ItemRovanPizza::Move_Hand() {
  cooking::Show(hand.get());
}

DINER_REGISTER(DragRovanPizza, "DragRovanPizza") {
  r.Base<DragController>();
}
DINER_REGISTER(Drag_Rovan, "Drag_Rovan") {
  r.Base<DragController>();
}
DINER_REGISTER(Move_ItemRovanPizza, "Move_ItemRovanPizza") {
  r.Field("item_pos_x", &Move_ItemRovanPizza::item_pos_x)
      .Field("item_pos_y", &Move_ItemRovanPizza::item_pos_y)
      .Field("hand", &Move_ItemRovanPizza::hand)
      .Method("Move_Hand", &Move_ItemRovanPizza::Move_Hand);
}

namespace pizza {

// select_value counts from 1 and 0 means no choice: 3 gives index 2, while both 1 and 0 give index
// 0.
int Shape() {
  return std::max(0, SelectRovanPizza::select_value - 1);
}

engine::TweenHandle MoveXY(GameObject* o, float x, float y, float seconds, Ease ease) {
  return tween::LocalMove(o, {x, y, o->localPosition.z}, seconds).SetEase(ease);
}
engine::TweenHandle ScaleXY(GameObject* o, float x, float y, float seconds, Ease ease) {
  return tween::Scale(o, engine::Vec3{x, y, o->localScale.z}, seconds).SetEase(ease);
}
// The x and y angles are read once, at the call, and passed back as targets, so only z turns.
engine::TweenHandle TurnZ(GameObject* o, float degrees, float seconds, Ease ease) {
  engine::Vec3 r = o->localRotation;
  return tween::LocalRotate(o, {r.x, r.y, degrees}, seconds).SetEase(ease);
}

namespace {
// Matches on the lower-cased class name, so a controller takes part in the pulse switches just by
// having "effect" in its name, in any case. Renaming a class can drop it out.
bool IsEffect(const engine::Controller& c) {
  std::string n = c.className();
  std::transform(n.begin(), n.end(), n.begin(), [](unsigned char ch) { return std::tolower(ch); });
  return n.find("effect") != std::string::npos;
}
}  // namespace

// Prefers a jelly controller and falls back to the sprite's own wobble flag only when the object
// has neither kind. Null is ignored.
void Jelly(GameObject* o, bool on) {
  if (!o) return;
  bool found = false;
  for (auto& c : o->controllers()) {
    engine::Controller& controller = *c;
    // typeid on a reference gives the object's real type, so a class derived from either one would
    // not match.
    if (typeid(controller) == typeid(jellyeffectRovanPizza) ||
        typeid(controller) == typeid(jellyeffectRovan)) {
      controller.SetEnabled(on);
      found = true;
    }
  }
  if (!found && o->sprite) o->sprite->wobble = on;
}

// The kill takes in every tween on the object, moves included, and StartTweenController only
// re-enables controllers; it does not bring a killed tween back itself.
void StopTweenController(GameObject* o) {
  if (!o) return;
  for (auto& c : o->controllers())
    if (IsEffect(*c)) c->SetEnabled(false);
  tween::Kill(o);
}
void StartTweenController(GameObject* o) {
  if (!o) return;
  for (auto& c : o->controllers())
    if (IsEffect(*c)) c->SetEnabled(true);
}

}  // namespace pizza
