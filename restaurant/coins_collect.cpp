// The tap-to-pop bonus.
#include "restaurant/coins_collect.h"

#include "cooking/steps.h"

using engine::Sequence;
using engine::Wait;

// Counts taps on bonus items and shows the next button at the tenth. Each tap raises the static
// main_value, which all items share, and then asks Mian_script, found through its own static
// instance, to check the count. Instantiate_point supplies copies of its templates independently,
// in a loop that has no end of its own.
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
  cooking::ShowPicture(gameObject(), false);
  cooking::PlaySound(audio);
  // Raised before the call below, which compares the new value.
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
  // An exact match is enough because the count rises by one per tap and is checked after each
  // rise.
  if (Template_particle::main_value == kTapsToNext) cooking::Show(nextbtn);
}

void Instantiate_point::Start() {
  StartSequence(Spawn());
}
Sequence Instantiate_point::Spawn() {
  for (;;) {
    // One draw is waited both before and after the spawn. Draws of 1.5 and then 2.5 spawn at 1.5 s
    // and 5.5 s, a gap of 4 s.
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
