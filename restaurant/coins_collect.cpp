// The tap-to-pop bonus, the pizza counter's money drop and the shaping tap points.
#include "restaurant/coins_collect.h"

#include "lines/pizza/shape.h"
#include "restaurant/counter_calls.h"

using engine::Sequence;
using engine::Wait;

int Template_particle::main_value = 0;
engine::CRef<Mian_script> Mian_script::instance;

// ---------------------------------------------------------------- tap-to-pop bonus

void Template_particle::OnTouchDown() {
  if (!hit.empty()) {
    engine::ObjRef effect = hit[size_t(engine::RandomRange(0, int(hit.size())))];
    if (effect) {
      effect->SetPosition(gameObject()->position());
      engine::RT().PlayParticles(effect.get());
    }
  }
  counter::ShowPicture(gameObject(), false);
  counter::PlaySound(audio);
  main_value += 1;
  if (Mian_script::instance) Mian_script::instance->OnClicNextbtn();
}
void Template_particle::OnContactBegin(engine::GameObject* other) {
  if (other && other->tag == "Player") engine::Destroy(other);
}

void Mian_script::Start() {
  instance = this;
}
void Mian_script::OnClicNextbtn() {
  if (Template_particle::main_value == kTapsToNext) counter::Show(nextbtn, true);
}

void Instantiate_point::Start() {
  StartSequence(Spawn());
}
Sequence Instantiate_point::Spawn() {
  for (;;) {
    time = engine::RandomRange(1.0f, 3.0f);
    co_await Wait(time);
    if (!obj.empty()) {
      engine::ObjRef t = obj[size_t(engine::RandomRange(0, int(obj.size())))];
      if (t) {
        engine::GameObject* copy = engine::Instantiate(t.get());
        if (copy) {
          copy->SetPosition(gameObject()->position());
          copy->SetActive(true);
        }
      }
    }
    co_await Wait(time);
  }
}

// ---------------------------------------------------------------- pizza counter money

void Money_TransferRovanpizza::OnContactBegin(engine::GameObject* other) {
  if (!other || other->tag != "Player") return;
  counter::ShowPicture(engine::Find("indicatior"), false);
  if (engine::GameObject* burst = engine::Find("Hit_03")) {
    burst->SetPosition(gameObject()->position());
    engine::RT().PlayParticles(burst);
  }
  // The money stays where it was dropped: its drag is switched off for good.
  if (engine::Controller* drag = other->GetByClass("DragRovanPizza")) drag->SetEnabled(false);
  other->SetPosition(gameObject()->position());
  if (other->sprite) other->sprite->order = 3;
  other->localScale = {0.8f, 0.8f, 0.8f};
  Invoke("Next", 1);
}
void Money_TransferRovanpizza::Next() {
  if (engine::GameObject* next = engine::Find("nxt.png2"))
    engine::tween::LocalMoveX(next, -5.584f, 1).SetEase(engine::Ease::InOutBounce);
}

// ---------------------------------------------------------------- shaping tap points

void points_counterRovanPizza::Count() {
  if (Shape_itemTriggerRovanPizza::ins) Shape_itemTriggerRovanPizza::ins->count_click += 1;
  counter::EnableCollider(gameObject(), false);
}
void points_counterRovanPizza::Click_fun() {
  Count();
  engine::GameObject* self = gameObject();
  if (self->childCount() > 0) counter::ShowPicture(self->GetChild(0), true);
  // The point's pulse stops: its tweens go and its other controllers are switched off.
  engine::tween::Kill(self);
  for (const auto& c : self->controllers())
    if (c.get() != this) c->SetEnabled(false);
  counter::Show(next_point, true);
}
void points_counterRovanPizza::Click_last() {
  Count();
  engine::GameObject* self = gameObject();
  if (self->childCount() > 0) counter::ShowPicture(self->GetChild(0), true);
}

DINER_REGISTER(Template_particle, "Template_particle") {
  r.Field("hit", &Template_particle::hit)
      .Field("audio", &Template_particle::audio)
      .Static("main_value", &Template_particle::main_value);
}
DINER_REGISTER(Mian_script, "Mian_script") {
  r.Field("nextbtn", &Mian_script::nextbtn)
      .Method("OnClicNextbtn", &Mian_script::OnClicNextbtn)
      .Static("instance", &Mian_script::instance);
}
DINER_REGISTER(Instantiate_point, "Instantiate_point") {
  r.Field("obj", &Instantiate_point::obj).Field("time", &Instantiate_point::time);
}
DINER_REGISTER(Money_TransferRovanpizza, "Money_TransferRovanpizza") {
  r.Method("Next", &Money_TransferRovanpizza::Next);
}
DINER_REGISTER(points_counterRovanPizza, "points_counterRovanPizza") {
  r.Field("next_point", &points_counterRovanPizza::next_point)
      .Method("Click_fun", &points_counterRovanPizza::Click_fun)
      .Method("Click_last", &points_counterRovanPizza::Click_last);
}
