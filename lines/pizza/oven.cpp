// "OvenScene": heat dial, timer, closing and the hand-over to packing.
#include "lines/pizza/oven.h"

#include "cooking/hint_hand.h"
#include "lines/pizza/pizza_common.h"
#include "lines/pizza/toppings.h"
#include "restaurant/packing.h"

using engine::GameObject;

// Runs the baking: On starts the timer, the two heat buttons turn the dial, and the timer advances
// only while the heat is sufficient. `meter_value` is the dial angle and decides everything:
// larger means cooler, smaller means hotter, while `fair_value` only follows the flame's height.
// Too much heat leads through stoping, Reset_Machine and MeterRunFun back to the On button. When
// baking ends, the second controller here cooks the toppings and drives Closing and then
// Show_pizza through `Ins`; OnClickDestroy and Next_scene pass the pizza on to packing.
engine::CRef<Oven_controlerRovanPizza> Oven_controlerRovanPizza::Ins;

void Oven_controlerRovanPizza::Start() {
  // hints: the On button, then less or more heat
  cooking::Hint(hand).Tap(on_btn);
  cooking::Hint(mins_hand).Tap(mins_btn);
  cooking::Hint(plus_hand).Tap(plus_btn);
  cooking::Show(hand.get());
  btn_count = false;
  active_btn = false;
  fair_value = 0;
  Ins = this;
  // The pizza is looked up by name rather than created here; if there is none, placing it is
  // skipped.
  pizza = engine::Find("dont_destroy");
  if (GameObject* p = pizza.get()) {
    p->SetLocalPosition({-0.4f, -0.7f, 0});
    p->SetLocalScale({0.58f, 0.58f, 1});
  }
  cooking::Hide(Next.get());
  cooking::Hide(shine.get());
  // The oven stands idle until On: the baking timer does not run yet.
  Timer(false);
}

void Oven_controlerRovanPizza::Timer(bool running) {
  cooking::EnableAnimation(timer_bar.get(), running);
}
// Does nothing when the sound object or its audio is absent, so callers need not check.
void Oven_controlerRovanPizza::FireVolume(float v) {
  if (GameObject* s = fireSound.get(); s && s->audio) s->audio->volume = v;
}

void Oven_controlerRovanPizza::OvenOnBtn() {
  Timer(true);
  cooking::Hide(hand.get());
  // Empties the bar, so a new run after overheating does not begin with the old fill.
  if (timer_wait && timer_wait->image) timer_wait->image->fillAmount = 0;
  cooking::Show(timer_bar.get());
  // The needle's opening turn happens on the first On only. Reset_Machine leaves `btn_count` set,
  // because it turns the needle back itself.
  if (!btn_count) {
    engine::tween::Rotate(Meter.get(), {0, 0, 0}, 3);
    btn_count = true;
  }
}

void Oven_controlerRovanPizza::Btn_functionalty() {
  cooking::Show(mins_hand.get());
  // Starts the timer only if the dial is at 0 or hotter. At 8 or more it is held until a heat
  // button decides again.
  Timer(meter_value <= 0);
  active_btn = true;
  cooking::EnableButton(mins_btn.get(), true);
  cooking::EnableButton(plus_btn.get(), true);
  cooking::ShowPicture(fire.get(), true);
  cooking::Play(fireSound.get());
}

void Oven_controlerRovanPizza::Decress_fire() {
  GameObject* f = fire.get();
  // The limit is checked against the flame's real height, but the new height comes from
  // `fair_value`, so the two must agree. After a reset to 25 the steps of 2 run down to 3, where
  // this check stops them, and up to 49 in Incress_fire.
  if (f->localPosition.y >= 4 && f->localPosition.y <= 50) {
    fair_value -= 2;
    f->SetLocalPosition({4.76f, fair_value, 0});
  }
  // Each press turns the dial by 8, up to 104. From 0 the values are 8, 16, 24, 32, so the fourth
  // press is the first to exceed 30 and stop the timer.
  if (meter_value >= -104 && meter_value < 104) {
    meter_value += 8;
    pizza::TurnZ(Meter.get(), meter_value, 0.5f, engine::Ease::Default);
    FireVolume(0.7f);
  }
  if (meter_value > 30) {  // too cool: the timer stops until the heat comes back
    Timer(false);
    cooking::Hide(mins_hand.get());
    cooking::Show(plus_hand.get());
    active_btn = false;
    FireVolume(0.5f);
  } else {
    Timer(true);
    active_btn = true;
  }
}

void Oven_controlerRovanPizza::Incress_fire() {
  GameObject* f = fire.get();
  if (f->localPosition.y >= 2 && f->localPosition.y <= 48) {
    fair_value += 2;
    f->SetLocalPosition({4.76f, fair_value, 0});
  }
  // The lower limit lets one step pass the overheating mark: from -88 a press still goes to -96,
  // and stoping reacts to that.
  if (meter_value > -90 && meter_value <= 104) {
    meter_value -= 8;
    pizza::TurnZ(Meter.get(), meter_value, 0.5f, engine::Ease::Default);
    FireVolume(0.7f);
  }
  // Heating up from 40 gives 32, which restarts the timer, although cooling down to 32 stops it.
  // From 48 the result is 40 and the timer stays stopped.
  if (meter_value < 40) {
    Timer(true);
    FireVolume(1);
  }
  // From 0, the fifth press reaches -40 and the hint changes to the button for less heat.
  if (meter_value < -32) {
    cooking::Show(mins_hand.get());
    cooking::Hide(plus_hand.get());
    FireVolume(1);
  }
  // Must come last: at -96 the branches above have just started the timer and shown a hand, and
  // stoping has to undo both.
  stoping();
}

void Oven_controlerRovanPizza::stoping() {
  // From 0 this takes twelve presses: the eleventh gives -88, which is still allowed, the twelfth
  // -96.
  if (meter_value > -90) return;
  // Overheated: everything stops and the oven winds back to its start.
  Timer(false);
  cooking::EnableButton(mins_btn.get(), false);
  cooking::EnableButton(plus_btn.get(), false);
  active_btn = false;
  cooking::Hide(mins_hand.get());
  cooking::Hide(plus_hand.get());
  // The dial stays locked during the two-second pause and through the reset; Btn_functionalty is
  // what enables its buttons again.
  Invoke("Reset_Machine", 2);
}

void Oven_controlerRovanPizza::Reset_Machine() {
  // The stored values jump to their start at once, while needle and flame take 6 seconds to
  // follow. `fair_value` and the flame's target are both 25 so that later steps continue from the
  // same height.
  fair_value = 25;
  meter_value = 0;
  pizza::TurnZ(Meter.get(), 0, 6, engine::Ease::Default);
  engine::tween::LocalMoveY(fire.get(), 25, 6);
  engine::RT().Rebind(timer_wait.get());
  cooking::EnableAnimation(timer_wait.get(), true);
  cooking::Show(timer_bar.get());
  // On and its hint come back after 1 second, 3 seconds after overheating and before the needle
  // has finished turning.
  Invoke("MeterRunFun", 1);
  FireVolume(1);
}

void Oven_controlerRovanPizza::MeterRunFun() {
  cooking::EnableButton(on_btn.get(), true);
  cooking::Show(hand.get());
}

void Oven_controlerRovanPizza::Closing() {
  cooking::EnableButton(mins_btn.get(), false);
  cooking::EnableButton(plus_btn.get(), false);
  cooking::EnableButton(on_btn.get(), false);
  // `Shine` and `shine` are two different objects: this picture is shown at closing, the
  // lower-case one behind the pizza in Show_pizza.
  cooking::ShowPicture(Shine.get(), true);
  cooking::Play(baloons.get());
  cooking::Hide(timer_bar.get());
  cooking::Hide(mins_hand.get());
  cooking::Hide(plus_hand.get());
  cooking::Hide(hand.get());
  cooking::Stop(fireSound.get());
  cooking::WinningSound();
  cooking::PraiseParticles();
}

void Oven_controlerRovanPizza::Show_pizza() {
  // Grows the pizza from the 0.58 set in Start to full size.
  engine::tween::Scale(pizza.get(), 1.0f, 1);
  cooking::ShowPicture(fire.get(), false);
  cooking::Show(shine.get());
  cooking::Hide(dor.get());
  cooking::Show(Next.get());
}

void Oven_controlerRovanPizza::OnClickDestroy() {
  // The packing comes over the oven: the glow behind the baked pizza and the oven's buttons go,
  // so none shows through the packing nor is pressed under it.
  for (const engine::ObjRef* o : {&shine, &Shine, &Next, &on_btn, &mins_btn, &plus_btn})
    cooking::Hide(o->get());
  if (GameObject* p = pizza.get()) {
    p->SetLocalPosition({0, 8, 0});
    cooking::Show(PackingScene.get());
    // The pizza moves under the packing scene, so it stays visible when Next_scene switches the
    // oven object off.
    p->SetParent(PackingScene.get());
  }
  Invoke("Next_scene", 0.2);
}

void Oven_controlerRovanPizza::Next_scene() {
  // Runs 0.2 seconds after the packing scene was shown. The hand-over is skipped if no packing
  // controller is registered by then.
  if (auto* packing = Packing_Controller::instance.get()) packing->MainObject = pizza.get();
  gameObject()->SetActive(false);
  cooking::RequestGameEndAd();
}

void Oven_controlerRovanPizza::OnCheckHome() {
  engine::LoadScene("Selection");
  // The pizza is removed explicitly, since Start takes whatever object has that name and a
  // leftover one could turn up in the next round.
  if (GameObject* p = pizza.get()) engine::Destroy(p);
}

// ---------------------------------------------------------------- end of the timer

void changing_spritesRovanPizza::ChangIng_the_sprite() {
  // End of baking: locks the heat buttons first, so the dial cannot change the timer any more,
  // then cooks the toppings and closes the oven. Each part is optional; without an oven or a
  // topping placer the rest still runs.
  Oven_controlerRovanPizza* oven = Oven_controlerRovanPizza::Ins.get();
  if (oven) {
    cooking::EnableButton(oven->mins_btn.get(), false);
    cooking::EnableButton(oven->plus_btn.get(), false);
  }
  if (GameObject* wc = engine::Find("wc")) cooking::ShowSprite(wc, true);
  if (auto* placer = topping_placingRovanPizza::instance.get()) placer->CookAll();
  if (oven) oven->Closing();
  Invoke("Show_pizza", 1);
}

void changing_spritesRovanPizza::Show_pizza() {
  // `Ins` is fetched again instead of kept, because a second has passed and the oven may be gone.
  if (auto* oven = Oven_controlerRovanPizza::Ins.get()) oven->Show_pizza();
}

// ---------------------------------------------------------------- registration

DINER_REGISTER(Oven_controlerRovanPizza, "Oven_controlerRovanPizza") {
  using M = Oven_controlerRovanPizza;
  // Several methods here are also started by name through Invoke: "Reset_Machine", "MeterRunFun"
  // and "Next_scene". Their keys must match those strings.
  r.Field("fair_value", &M::fair_value)
      .Field("meter_value", &M::meter_value)
      .Field("btn_count", &M::btn_count)
      .Field("active_btn", &M::active_btn)
      .Field("hand", &M::hand)
      .Field("pizza", &M::pizza)
      .Field("Next", &M::Next)
      .Field("shine", &M::shine)
      .Field("Shine", &M::Shine)
      .Field("dor", &M::dor)
      .Field("timer_bar", &M::timer_bar)
      .Field("timer_wait", &M::timer_wait)
      .Field("Meter", &M::Meter)
      .Field("mins_hand", &M::mins_hand)
      .Field("plus_hand", &M::plus_hand)
      .Field("fire", &M::fire)
      .Field("mins_btn", &M::mins_btn)
      .Field("plus_btn", &M::plus_btn)
      .Field("on_btn", &M::on_btn)
      .Field("fireSound", &M::fireSound)
      .Field("baloons", &M::baloons)
      .Field("PackingScene", &M::PackingScene)
      .Method("OvenOnBtn", &M::OvenOnBtn)
      .Method("Btn_functionalty", &M::Btn_functionalty)
      .Method("Decress_fire", &M::Decress_fire)
      .Method("Incress_fire", &M::Incress_fire)
      .Method("stoping", &M::stoping)
      .Method("Reset_Machine", &M::Reset_Machine)
      .Method("MeterRunFun", &M::MeterRunFun)
      .Method("Closing", &M::Closing)
      .Method("Show_pizza", &M::Show_pizza)
      .Method("OnClickDestroy", &M::OnClickDestroy)
      .Method("Next_scene", &M::Next_scene)
      .Method("OnCheckHome", &M::OnCheckHome)
      .Static("Ins", &M::Ins);
}
DINER_REGISTER(changing_spritesRovanPizza, "changing_spritesRovanPizza") {
  // "Show_pizza" here is this controller's own method, the one its Invoke names; it only forwards
  // to the oven's method of the same name.
  r.Method("ChangIng_the_sprite", &changing_spritesRovanPizza::ChangIng_the_sprite)
      .Method("Show_pizza", &changing_spritesRovanPizza::Show_pizza);
}
