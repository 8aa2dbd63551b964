// The meal's drink.
#include "lines/burger/drink.h"

#include "cooking/hint_hand.h"
#include "cooking/steps.h"

using engine::Sequence;
using engine::Wait;

// Runs the drink step: one tap fills the glass, then the lid and the straw are put on. Fill_Glass
// enables the lid once pouring ends, and each accepted piece hands over to the next. The stations
// share a static count and reach the main controller through _inst to finish the step.
engine::CRef<Juice_Making_MainFriedTamsor> Juice_Making_MainFriedTamsor::_inst;
int Juice_Glass_CollFriedTamsor::count = 0;

void Juice_Making_MainFriedTamsor::Start() {
  // The first instance to start keeps the slot while the reference holds.
  if (!_inst) _inst = this;
  filled_ = false;
  // hint: tap the dispenser (the lid's and straw's hands are their stations')
  cooking::Hint(Tap_Indi).Tap(cooking::TouchButtonSending(gameObject(), "Fill_Glass"));
}

Sequence Juice_Making_MainFriedTamsor::Fill_Glass() {
  if (filled_) co_return;  // one glass per visit
  // Set before the first wait, so a second tap during pouring ends at once.
  filled_ = true;
  cooking::Hide(Tap_Indi);
  cooking::Show(Pour_Stream);
  cooking::PlaySound(Fill_s);
  if (Liquid) {
    Liquid->SetActive(true);
    // The full scale must be read before the height is flattened to 0, as it is the tween's
    // target.
    engine::Vec3 full = Liquid->localScale;
    Liquid->SetLocalScale({full.x, 0, full.z});
    engine::tween::Scale(Liquid.get(), full, Fill_Time);
  }
  // Waits as long as the tween runs, so stream and sound stop when the glass is full.
  co_await Wait(Fill_Time);
  cooking::Hide(Pour_Stream);
  cooking::StopSound(Fill_s);
  cooking::Praise();
  cooking::EnableCollider(Lid);
  cooking::Show(Lid_Indi);
}

Sequence Juice_Glass_CollFriedTamsor::Accepted(engine::ObjRef /*other*/) {
  Accept();
  cooking::Show(Active_Item);
  co_await Wait(0.3);
  HandOver(Next_item_BoxCollider.get(), Next_Indication.get());
  // The first piece makes count 1, the second makes it 2, which resets it and finishes the step if
  // a main controller is set.
  if (++count == 2) {
    count = 0;
    if (auto* main = Juice_Making_MainFriedTamsor::_inst.get()) FinishStep(main->Next_Btn.get());
  }
}

DINER_REGISTER(Juice_Making_MainFriedTamsor, "Juice_Making_MainFriedTamsor") {
  using C = Juice_Making_MainFriedTamsor;
  // The "Fill_Glass" string must match the one Start passes for the hint.
  r.Field("Liquid", &C::Liquid)
      .Field("Pour_Stream", &C::Pour_Stream)
      .Field("Tap_Indi", &C::Tap_Indi)
      .Field("Fill_s", &C::Fill_s)
      .Field("Lid", &C::Lid)
      .Field("Lid_Indi", &C::Lid_Indi)
      .Field("Next_Btn", &C::Next_Btn)
      .Field("Fill_Time", &C::Fill_Time)
      .Method("Fill_Glass", &C::Fill_Glass)
      .Static("_inst", &C::_inst);
}
DINER_REGISTER(Juice_Glass_CollFriedTamsor, "Juice_Glass_CollFriedTamsor") {
  r.Base<ContactStation>()
      .Field("Active_Item", &Juice_Glass_CollFriedTamsor::Active_Item)
      .Field("Next_item_BoxCollider", &Juice_Glass_CollFriedTamsor::Next_item_BoxCollider)
      .Field("Next_Indication", &Juice_Glass_CollFriedTamsor::Next_Indication)
      .Static("count", &Juice_Glass_CollFriedTamsor::count);
}
