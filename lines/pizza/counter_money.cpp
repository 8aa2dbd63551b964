// The pizza counter's money drop and the tap points of pizza shaping.
#include "lines/pizza/counter_money.h"

#include "cooking/steps.h"
#include "lines/pizza/pizza_common.h"
#include "lines/pizza/shape.h"

// ---------------------------------------------------------------- pizza counter money

void Money_TransferRovanpizza::OnContactBegin(engine::GameObject* other) {
  if (!other || other->tag != "Player") return;
  cooking::ShowPicture(engine::Find("indicatior"), false);
  if (engine::GameObject* burst = engine::Find("Hit_03")) {
    burst->SetPosition(gameObject()->position());
    engine::RT().PlayParticles(burst);
  }
  // The money stays where it was dropped: its drag is switched off for good.
  if (auto* drag = other->Get<DragRovanPizza>()) drag->SetEnabled(false);
  other->SetPosition(gameObject()->position());
  if (other->sprite) other->sprite->order = 3;
  other->SetLocalScale({0.8f, 0.8f, 0.8f});
  Invoke("Next", 1);
}
void Money_TransferRovanpizza::Next() {
  if (engine::GameObject* next = engine::Find("nxt.png2"))
    engine::tween::LocalMoveX(next, -5.584f, 1).SetEase(engine::Ease::InOutBounce);
}

// ---------------------------------------------------------------- shaping tap points

void points_counterRovanPizza::Count() {
  if (Shape_itemTriggerRovanPizza::ins) Shape_itemTriggerRovanPizza::ins->count_click += 1;
  cooking::EnableCollider(gameObject(), false);
}
void points_counterRovanPizza::Click_fun() {
  Count();
  engine::GameObject* self = gameObject();
  if (self->childCount() > 0) cooking::ShowPicture(self->GetChild(0), true);
  // The point's pulse stops: its tweens go and its other controllers are switched off.
  engine::tween::Kill(self);
  for (const auto& c : self->controllers())
    if (c.get() != this) c->SetEnabled(false);
  cooking::Show(next_point);
}
void points_counterRovanPizza::Click_last() {
  Count();
  engine::GameObject* self = gameObject();
  if (self->childCount() > 0) cooking::ShowPicture(self->GetChild(0), true);
}

DINER_REGISTER(Money_TransferRovanpizza, "Money_TransferRovanpizza") {
  r.Method("Next", &Money_TransferRovanpizza::Next);
}
DINER_REGISTER(points_counterRovanPizza, "points_counterRovanPizza") {
  r.Field("next_point", &points_counterRovanPizza::next_point)
      .Method("Click_fun", &points_counterRovanPizza::Click_fun)
      .Method("Click_last", &points_counterRovanPizza::Click_last);
}
