// "5-pouring": base, sauce and cheese spreading over the mask grid.
#include "lines/pizza/spreading.h"

#include "cooking/hint_hand.h"
#include "lines/pizza/pizza_common.h"

using engine::GameObject;

// Runs the spreading steps of the pizza in order: cheese, then the shaped base, then sauce. Cheese
// and sauce each count contacts up to a limit and switch off the grid masks they touch on the way.
// Finishing the cheese restores the grid and enables the base; the base's contact with a mask
// shows the chosen shape's dough and sauce and moves the bowl. These steps share the scene's
// objects through inst, so the main controller's Start has to run before them.
engine::CRef<pouring_scriptRovanPizza> pouring_scriptRovanPizza::inst;

namespace pizza {
// The collider goes off together with the mask, so an uncovered cell stays out of play until
// Activating_next_task turns both back on.
void UncoverMask(GameObject* m) {
  if (m->spriteMask) m->spriteMask->enabled = false;
  cooking::EnableCollider(m, false);
}
}  // namespace pizza

// Lifts the mask rule from a finished layer, so it also shows in cells that were never rubbed.
static void DrawWhole(GameObject* layer) {
  if (layer && layer->sprite) layer->sprite->mask = engine::MaskInteraction::None;
}

void pouring_scriptRovanPizza::Start() {
  inst = this;
  for (auto& d : dougs) cooking::Hide(d.get());
  for (auto& s : souces) cooking::Hide(s.get());
  if (auto* p = pizza::PerShape(pizza_drag_sprites)) cooking::SetPicture(pizza_drag.get(), *p);
  // hints: rub the cheese over the board, lay the base on it, then rub the sauce once the base is on
  GameObject* board = engine::Find("Table");
  // The hint's condition runs after Start has returned, so it captures this local reference by
  // value.
  engine::ObjRef base = pizza_drag;
  cooking::Hint(chess_hand).Drag(engine::Find("chess_drag"), board);
  cooking::Hint(pizza_hand).Drag(pizza_drag, board);
  // chess_hand serves two hints; this one waits until the base has switched itself off in its
  // OnContactBegin.
  cooking::Hint(chess_hand).Drag(engine::RT().Find("Bowl_Rail/Sauce_Bowl/sopne"), board).When([base] {
    return base && !base->activeSelf();
  });
}

void pouring_scriptRovanPizza::Next() {
  engine::LoadScene("Baking");
  cooking::RequestGameEndAd();
}

// ---------------------------------------------------------------- the base

void pizza_drag_scriptRovanPizza::OnContactBegin(GameObject* other) {
  if (other->tag != "mask") return;
  auto& in = *pouring_scriptRovanPizza::inst.operator->();
  if (auto* d = pizza::PerShape(in.dougs)) cooking::Show(d->get());
  if (auto* s = pizza::PerShape(in.souces)) cooking::Show(s->get());
  engine::tween::LocalMove(in.bowl.get(), {460, 0, 0}, 2);
  // The shown dough takes the place of the dragged base, and the base being inactive is what the
  // sauce hint waits for.
  gameObject()->SetActive(false);
  Invoke("Active_chess_hand", 0.5);
}

void pizza_drag_scriptRovanPizza::Active_chess_hand() {
  cooking::ShowSprite(pouring_scriptRovanPizza::inst->chess_hand.get(), true);
  cooking::Praise();
}

// ---------------------------------------------------------------- sauce

void souce_pouring_sciptRovanPizza::OnContactBegin(GameObject* other) {
  if (other->tag == "mask") {
    pizza::UncoverMask(other);
    cooking::Play(gameObject());
  }
  // Every contact counts, so rubbing over uncovered places also gets the sauce done.
  ++count;
  // Contacts 1 to 149 only raise the count; Finish starts from the 150th.
  if (count >= 150) StartSequence(Finish());
}

engine::Sequence souce_pouring_sciptRovanPizza::Finish() {
  if (auto* s = pizza::PerShape(pouring_scriptRovanPizza::inst->souces)) DrawWhole(s->get());
  // Collider and drag go before the wait, so the spoon cannot be rubbed on while the bowl leaves.
  cooking::EnableCollider(sopne.get(), false);
  cooking::RemoveDrag(sopne.get());
  sopne->SetLocalPosition({50, 109, 0});
  co_await engine::Wait(1);
  engine::tween::LocalMove(bowl.get(), {1300, 0, 0}, 1);
  cooking::Show(next.get());
  engine::RT().PlayParticles(win.get());
  cooking::Hide(sopne.get());
  cooking::WinningSound();
}

// ---------------------------------------------------------------- cheese

void chess_drag_scriptRovanPizza::OnContactBegin(GameObject* other) {
  if (other->tag == "mask") pizza::UncoverMask(other);
  ++chess_count;
  if (chess_count < 200) return;
  GameObject* self = gameObject();
  // Must come before Activating_next_task turns the masks back on a second later, or they would
  // cut holes in the finished cheese.
  DrawWhole(chess_layer.get());
  cooking::EnableCollider(self, false);
  cooking::RemoveDrag(self);
  engine::tween::LocalMove(self, {-12, 27, 0}, 0.5f);
  Invoke("Activating_next_task", 1);
  cooking::Praise();
  self->SetActive(false);
}

void chess_drag_scriptRovanPizza::Activating_next_task() {
  auto& in = *pouring_scriptRovanPizza::inst.operator->();
  engine::tween::LocalMove(in.chess_plate.get(), {2000, 0, 0}, 1);
  // The grid is whole again for the next layer.
  for (auto& m : in.mask) {
    cooking::EnableCollider(m.get(), true);
    if (m->spriteMask) m->spriteMask->enabled = true;
  }
  cooking::Show(in.pizza_hand.get());
  // The base becomes touchable only after the grid is restored, because laying it down needs a
  // contact with a mask.
  cooking::EnableCollider(in.pizza_drag.get(), true);
}

// ---------------------------------------------------------------- registration

DINER_REGISTER(pouring_scriptRovanPizza, "pouring_scriptRovanPizza") {
  using M = pouring_scriptRovanPizza;
  r.Field("bowl", &M::bowl)
      .Field("dougs", &M::dougs)
      .Field("souces", &M::souces)
      .Field("chess_hand", &M::chess_hand)
      .Field("chess_plate", &M::chess_plate)
      .Field("mask", &M::mask)
      .Field("pizza_drag", &M::pizza_drag)
      .Field("pizza_drag_sprites", &M::pizza_drag_sprites)
      .Field("pizza_hand", &M::pizza_hand)
      .Method("Next", &M::Next)
      .Static("inst", &M::inst);
}
// Invoke finds its target by this string, so the registered name and the one in OnContactBegin
// have to stay equal.
DINER_REGISTER(pizza_drag_scriptRovanPizza, "pizza_drag_scriptRovanPizza") {
  r.Method("Active_chess_hand", &pizza_drag_scriptRovanPizza::Active_chess_hand);
}
DINER_REGISTER(souce_pouring_sciptRovanPizza, "souce_pouring_sciptRovanPizza") {
  using M = souce_pouring_sciptRovanPizza;
  r.Field("count", &M::count)
      .Field("sopne", &M::sopne)
      .Field("bowl", &M::bowl)
      .Field("next", &M::next)
      .Field("souces", &M::souces)
      .Field("win", &M::win)
      .Method("Finish", &M::Finish);
}
DINER_REGISTER(chess_drag_scriptRovanPizza, "chess_drag_scriptRovanPizza") {
  using M = chess_drag_scriptRovanPizza;
  r.Field("chess_count", &M::chess_count)
      .Field("chess_layer", &M::chess_layer)
      .Method("Activating_next_task", &M::Activating_next_task);
}
