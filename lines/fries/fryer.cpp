// Frying: fryer and tray contacts.
#include "lines/fries/fryer.h"

#include "cooking/hint_hand.h"
#include "cooking/steps.h"

using engine::Sequence;
using engine::Wait;

// Runs the frying scene as two drops, each accepted when the names of both touching objects match.
// The first starts a timed frying sequence, which ends by making the item in the fryer touchable
// and showing the tray's contact object. The second shows the fries on the tray and then the Next
// button, which it reaches through the main controller's static inst.
engine::CRef<Fries_Making_2_MainFriesMakeTamsor> Fries_Making_2_MainFriesMakeTamsor::inst;

void Fries_Making_2_MainFriesMakeTamsor::Start() {
  // The first controller to start takes the slot; a later one does not replace it while inst is
  // still set.
  if (!inst) inst = this;
}

namespace {
/// Takes a dropped item and its target out of play (the drag returns it unseen).
void TakeOutOfPlay(engine::GameObject* item, engine::GameObject* target) {
  // The item is shrunk, not deactivated, because its own controller starts a timed sequence right
  // after this call. An item or target without a collider skips just the collider steps.
  if (item->collider) item->collider->SetEnabled(false);
  item->SetLocalScale({0, 0, 0});
  if (target->collider) {
    target->collider->SetSize({0, 0, 0});
    target->collider->SetEnabled(false);
  }
}
}  // namespace

void Fry_Fries_CollFriesMakeTamsor::Awake() {
  cooking::Hint(Current_Indication).Drag(gameObject(), engine::RT().Find(Col_Game_Object));
}

void Fry_Fries_CollFriesMakeTamsor::OnContactBegin(engine::GameObject* other) {
  // Contact with any other object ends here without effect. Game_Object has to equal this object's
  // own name, or no drop is ever accepted.
  if (gameObject()->name != Game_Object || other->name != Col_Game_Object) return;
  cooking::Hide(Current_Indication);
  TakeOutOfPlay(gameObject(), other);
  cooking::Show(Active_Item);
  cooking::Show(Loading_Bar_Panel);
  cooking::Show(Loading_Bar_Front);
  cooking::ReplayAnimation(Loading_Bar_Front);  // the bar's fill is this animation
  cooking::PlaySound(Drag_s);
  cooking::PlaySound(Fry_S);
  StartSequence(Frying());
}

Sequence Fry_Fries_CollFriesMakeTamsor::Frying() {
  // The fries animation appears at 2.65 s and the bar goes 4.65 s later, at 7.3 s. These waits
  // alone set the pace: nothing here asks how far the bar's animation has got.
  co_await Wait(2.65);
  cooking::Show(Fries_Anim);
  co_await Wait(4.65);
  cooking::StopSound(Fry_S);
  cooking::Show(Next_Indication);
  cooking::Hide(Loading_Bar_Panel);
  cooking::Show(Ready_Trey_Coll);
  // Active_Item has been visible since the drop, but this sequence switches its collider on only
  // now, when frying is over.
  if (Active_Item && Active_Item->collider) {
    Active_Item->collider->SetEnabled(true);
    Active_Item->collider->SetSize({4.07f, 1.77f, 1});
  }
  cooking::PlaySound(Vo_Fries_In_Trey);
}

void Ready_Fries_CollFriesMakeTamsor::Awake() {
  cooking::Hint(Current_Indication).Drag(gameObject(), engine::RT().Find(Col_Game_Object));
}

void Ready_Fries_CollFriesMakeTamsor::OnContactBegin(engine::GameObject* other) {
  if (gameObject()->name != Game_Object || other->name != Col_Game_Object) return;
  cooking::PlaySound(Drag_s);
  cooking::Hide(Current_Indication);
  TakeOutOfPlay(gameObject(), other);
  cooking::Show(Active_Item);
  StartSequence(OnTray());
}

Sequence Ready_Fries_CollFriesMakeTamsor::OnTray() {
  co_await Wait(0.5);
  // Without a main controller only the button is left out; the sound and the particles still come.
  if (auto* main = Fries_Making_2_MainFriesMakeTamsor::inst.get()) cooking::Show(main->Next_Btn);
  cooking::WinningSound();
  cooking::PraiseParticles();
}

DINER_REGISTER(Fries_Making_2_MainFriesMakeTamsor, "Fries_Making_2_MainFriesMakeTamsor") {
  r.Field("Next_Btn", &Fries_Making_2_MainFriesMakeTamsor::Next_Btn)
      .Static("inst", &Fries_Making_2_MainFriesMakeTamsor::inst);
}
DINER_REGISTER(Fry_Fries_CollFriesMakeTamsor, "Fry_Fries_CollFriesMakeTamsor") {
  using C = Fry_Fries_CollFriesMakeTamsor;
  r.Field("Game_Object", &C::Game_Object)
      .Field("Col_Game_Object", &C::Col_Game_Object)
      .Field("Active_Item", &C::Active_Item)
      .Field("Fries_Anim", &C::Fries_Anim)
      .Field("Current_Indication", &C::Current_Indication)
      .Field("Next_Indication", &C::Next_Indication)
      .Field("Loading_Bar_Panel", &C::Loading_Bar_Panel)
      .Field("Loading_Bar_Front", &C::Loading_Bar_Front)
      .Field("Ready_Trey_Coll", &C::Ready_Trey_Coll)
      .Field("Fry_S", &C::Fry_S)
      .Field("Drag_s", &C::Drag_s)
      .Field("Vo_Fries_In_Trey", &C::Vo_Fries_In_Trey);
}
DINER_REGISTER(Ready_Fries_CollFriesMakeTamsor, "Ready_Fries_CollFriesMakeTamsor") {
  using C = Ready_Fries_CollFriesMakeTamsor;
  // The strings are names separate from the members, so renaming a member changes the pointer here
  // but not the registered name.
  r.Field("Game_Object", &C::Game_Object)
      .Field("Col_Game_Object", &C::Col_Game_Object)
      .Field("Active_Item", &C::Active_Item)
      .Field("Current_Indication", &C::Current_Indication)
      .Field("Next_Btn", &C::Next_Btn)
      .Field("Drag_s", &C::Drag_s);
}
