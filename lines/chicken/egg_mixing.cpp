// The egg bowl: cracking, pouring with the egg button, and stirring.
#include "lines/chicken/egg_mixing.h"

using engine::GameObject;
using engine::Sequence;
using engine::Wait;
namespace tween = engine::tween;

// Runs the egg scene from cracking to stirring. An egg that hits the rim plays its crack and
// raises `on_rim`; the button takes one from that count and pours it, which shows an egg in the
// bowl and unlocks the next one on the plate. After the third, the plate slides off and the spoon
// slides in. The spoon's arrival shows the mix and its waiting bar, and the end event of the
// mixing sends the spoon away and brings the Next button. The controllers meet through the scene
// controller's `inst` and the static `on_rim`.
engine::CRef<Egg_Mixing_Main_FCTamsorBurger> Egg_Mixing_Main_FCTamsorBurger::inst;
// Eggs cracked but not yet poured: raised by the egg's controller, lowered by the button.
int Egg_Btn_ScriptTamsorBurger::on_rim = 0;

void Egg_Mixing_Main_FCTamsorBurger::Start() {
  chicken::ShowBanner();
  if (!inst) inst = this;
}

// ---------------------------------------------------------------- an egg on the rim

void Collider_Script_Egg_Donut_Making_2_LPTamsorBurger::OnContactBegin(GameObject* other) {
  // An early way out for an egg already used; contacts that come before the flag is set are sorted
  // out in `Crack`.
  if (cracked_) return;
  StartSequence(Crack(other));
}

Sequence Collider_Script_Egg_Donut_Making_2_LPTamsorBurger::Crack(engine::ObjRef other) {
  co_await Wait(0.01);
  GameObject* egg = gameObject();
  // Tested again because two contacts within the wait both get past the first check. The flag is
  // set below only once the names match, so a touch on something else doesn't use up the egg.
  if (cracked_ || egg->name != Game_Object || !other || other->name != Col_Game_Object) co_return;
  cracked_ = true;
  cooking::Play(egg_break_s);
  cooking::EnableCollider(egg, false);
  cooking::RemoveDrag(egg);
  cooking::Hide(Hand);
  cooking::ShrinkToZero(egg);
  if (GameObject* crack = Anim_item.get()) {
    // The animation is moved to this egg's own x before it is shown, then restarted so that it
    // plays from the beginning.
    crack->SetLocalPositionX(x_pos);
    cooking::Show(crack);
    cooking::RestartAnimation(crack);
  }
  // Raised before the wait, so the button already works while its hint is still 0.7 seconds away.
  ++Egg_Btn_ScriptTamsorBurger::on_rim;
  co_await Wait(0.7);
  cooking::Show(Hand_Egg_Btn);
}

// ---------------------------------------------------------------- the egg button

void Egg_Btn_ScriptTamsorBurger::Start() {
  count = 0;
  // The static would otherwise carry an unpoured egg over from an earlier visit to the scene.
  on_rim = 0;
}

void Egg_Btn_ScriptTamsorBurger::Egg_Btn() {
  // Only an egg cracked on the rim can be poured; three eggs fill the bowl.
  if (on_rim <= 0 || count >= 3) return;
  // Taken at the tap and not in `Pour`, which waits first. With one egg on the rim, a quick second
  // tap finds 0 and does nothing.
  --on_rim;
  StartSequence(Pour());
}

// Pours one egg and prepares the next step. `count` goes up part way through, and the lines after
// it rely on the new value.
Sequence Egg_Btn_ScriptTamsorBurger::Pour() {
  co_await Wait(0.1);
  cooking::Play(egg_break_s);
  cooking::Hide(Egg_Anim_1);
  cooking::Show(Egg_Anim_2);
  cooking::RestartAnimation(Egg_Anim_2);
  cooking::SpokenPraise();
  cooking::Hide(Hand_Egg_Btn);
  cooking::Hub(&SoundEffect_Rovan::Click_s);
  ++count;
  co_await Wait(0.01);
  // `count` is already raised, so the egg just poured has index `count - 1`: the first pour shows
  // entry 0. The size test allows a shorter list.
  if (count <= 3 && count - 1 < int(Egg_in_bowl.size())) cooking::Show(Egg_in_bowl[count - 1]);
  co_await Wait(0.01);
  cooking::Show(Hand_Main);
  // Here `count` itself is the index of the next egg: after the first pour entry 1 can be taken,
  // after the second entry 2. Entry 0 is not enabled here, and after the third pour there is none
  // left.
  if (count <= 2 && count < int(Egg_in_plate.size())) cooking::EnableCollider(Egg_in_plate[count]);
  if (count == 3) co_await SpoonIn();
}

// Clears the plate for one second, then brings the spoon in for 1.5, each wait matching its tween.
// The hand that `Pour` has just shown is hidden meanwhile and returns when the spoon is in place.
Sequence Egg_Btn_ScriptTamsorBurger::SpoonIn() {
  if (GameObject* plate = Egg_Main_Plate.get()) tween::LocalMoveX(plate, 10, 1);
  cooking::Hide(Hand_Main);
  co_await Wait(1);
  auto* main = Egg_Mixing_Main_FCTamsorBurger::inst.get();
  // Without a scene controller the spoon and the voice are left out, but the timing and the hint
  // stay the same.
  if (GameObject* spoon = main ? main->Spoon_coll.get() : nullptr) tween::LocalMoveX(spoon, 4.36f, 1.5f);
  co_await Wait(1.5);
  if (main) cooking::Play(main->VO_Mix_egg);
  cooking::Show(Hand_Main);
}

// ---------------------------------------------------------------- spoon and stirring

void Spoon_ColliderTamsorBurger::Arrived() {
  auto* main = Egg_Mixing_Main_FCTamsorBurger::inst.get();
  if (!main) return;
  cooking::Show(main->Egg_Anim);
  cooking::EnableAnimation(main->Egg_Anim, false);  // it mixes while the spoon is stirred
  chicken::ShowWaitingBar(main->Loading_Panel.get(), main->Front_Bar_Loading.get());
}

// Ties the spoon's sound to the contact: it plays on true and stops on false.
void Spoon_ColliderTamsorBurger::Touching(bool on) {
  auto* main = Egg_Mixing_Main_FCTamsorBurger::inst.get();
  if (!main) return;
  if (on)
    cooking::Play(main->spoon_s);
  else
    cooking::Stop(main->spoon_s);
}

// Recognises this scene's stirring drag by type, including classes derived from it; other
// controllers give false.
bool Spoon_ColliderTamsorBurger::IsStirring(const engine::Controller& c) const {
  return dynamic_cast<const Drag_GenericTamsorBurger*>(&c) != nullptr;
}

// The pair is the mixing animation and the bar's front, in that order, or two nulls without a
// scene controller.
std::pair<GameObject*, GameObject*> Drag_GenericTamsorBurger::Stirred() const {
  auto* main = Egg_Mixing_Main_FCTamsorBurger::inst.get();
  if (!main) return {nullptr, nullptr};
  return {main->Egg_Anim.get(), main->Front_Bar_Loading.get()};
}

// Ends the stirring. Without a scene controller nothing happens; without a spoon the button and
// the praise still come.
void Anim_Egg_Mixing_CmpTamsorBurger::On_Cmp_Mixing() {
  auto* main = Egg_Mixing_Main_FCTamsorBurger::inst.get();
  if (!main) return;
  if (GameObject* spoon = main->Spoon_coll.get()) {
    // The drag goes first, since the player may still be holding the spoon when the mixing ends.
    cooking::RemoveDrag(spoon);
    tween::LocalMoveY(spoon, 20, 1);  // it leaves upwards
  }
  cooking::Show(main->Next_Btn);
  cooking::Hide(main->Loading_Panel);
  cooking::ShrinkToZero(main->Loading_Panel);
  cooking::WinningSound();
  cooking::PraiseParticles();
  cooking::Hub(&SoundEffect_Rovan::New_P_Confetty);
}

// ---------------------------------------------------------------- registration

DINER_REGISTER(Egg_Mixing_Main_FCTamsorBurger, "Egg_Mixing_Main_FCTamsorBurger") {
  using C = Egg_Mixing_Main_FCTamsorBurger;
  r.Field("spoon_s", &C::spoon_s)
      .Field("VO_Mix_egg", &C::VO_Mix_egg)
      .Field("Spoon_coll", &C::Spoon_coll)
      .Field("Egg_Anim", &C::Egg_Anim)
      .Field("Next_Btn", &C::Next_Btn)
      .Field("Loading_Panel", &C::Loading_Panel)
      .Field("Front_Bar_Loading", &C::Front_Bar_Loading)
      .Static("inst", &C::inst);
}
DINER_REGISTER(Drag_Item_Egg_Mixing_FCTamsorBurger, "Drag_Item_Egg_Mixing_FCTamsorBurger") {
  r.Base<LiftingDrag>();
}
DINER_REGISTER(Collider_Script_Egg_Donut_Making_2_LPTamsorBurger,
               "Collider_Script_Egg_Donut_Making_2_LPTamsorBurger") {
  using C = Collider_Script_Egg_Donut_Making_2_LPTamsorBurger;
  // `cracked_` is left out as running state of one egg.
  r.Field("Game_Object", &C::Game_Object)
      .Field("Col_Game_Object", &C::Col_Game_Object)
      .Field("Hand", &C::Hand)
      .Field("Anim_item", &C::Anim_item)
      .Field("Hand_Egg_Btn", &C::Hand_Egg_Btn)
      .Field("egg_break_s", &C::egg_break_s)
      .Field("x_pos", &C::x_pos);
}
DINER_REGISTER(Egg_Btn_ScriptTamsorBurger, "Egg_Btn_ScriptTamsorBurger") {
  using C = Egg_Btn_ScriptTamsorBurger;
  // `count` belongs to the button object and is a field, while `on_rim` is shared with the eggs
  // and so is a static.
  r.Field("egg_break_s", &C::egg_break_s)
      .Field("Egg_Anim_1", &C::Egg_Anim_1)
      .Field("Egg_Anim_2", &C::Egg_Anim_2)
      .Field("Hand_Egg_Btn", &C::Hand_Egg_Btn)
      .Field("Hand_Main", &C::Hand_Main)
      .Field("Egg_Main_Plate", &C::Egg_Main_Plate)
      .Field("Egg_in_bowl", &C::Egg_in_bowl)
      .Field("Egg_in_plate", &C::Egg_in_plate)
      .Field("count", &C::count)
      .Method("Egg_Btn", &C::Egg_Btn)
      .Static("on_rim", &C::on_rim);
}
DINER_REGISTER(Spoon_ColliderTamsorBurger, "Spoon_ColliderTamsorBurger") {
  r.Base<SpoonInBowl>();
}
DINER_REGISTER(Drag_GenericTamsorBurger, "Drag_GenericTamsorBurger") {
  r.Base<HeldStirDrag>();
}
DINER_REGISTER(Anim_Egg_Mixing_CmpTamsorBurger, "Anim_Egg_Mixing_CmpTamsorBurger") {
  r.Method("On_Cmp_Mixing", &Anim_Egg_Mixing_CmpTamsorBurger::On_Cmp_Mixing);
}
