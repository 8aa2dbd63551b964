// The contact-station and tap-station mechanism.
#include "cooking/station.h"

#include "cooking/drag_skeleton.h"
#include "cooking/hint_hand.h"

void ContactStation::Awake() {
  Hints();
}

void ContactStation::Hints() {
  HintDrag(Current_Indication);
}

void ContactStation::HintDrag(cooking::Target hand, cooking::Target other) {
  if (!hand) return;
  engine::GameObject* self = gameObject();
  engine::GameObject* named = other ? other.o : engine::RT().Find(_Col_Game_Object);
  if (!named) return;
  // The one with a drag controller is the one the child carries.
  bool selfCarried = false;
  for (const auto& c : self->controllers())
    if (dynamic_cast<DragController*>(c.get())) selfCarried = true;
  if (selfCarried)
    cooking::Hint(hand).Drag(self, named);
  else
    cooking::Hint(hand).Drag(named, self);
}

void ContactStation::OnContactBegin(engine::GameObject* other) {
  if (!Matches(other)) return;
  // One sequence per contact; its first steps (the acceptance) run in this frame.
  StartSequence(Accepted(engine::ObjRef(other)));
}

void ContactStation::OnContactEnd(engine::GameObject* other) {
  if (Matches(other)) Left(other);
}

bool ContactStation::Matches(engine::GameObject* other) const {
  return gameObject()->name == _Game_Object && other->name == _Col_Game_Object;
}

engine::Sequence ContactStation::Accepted(engine::ObjRef /*other*/) {
  co_return;
}

void ContactStation::Accept(cooking::Target hint) {
  cooking::Hide(hint);
  cooking::EnableCollider(gameObject(), false);
  cooking::ShrinkToZero(gameObject());
}

void ContactStation::HandOver(cooking::Target nextCollider, cooking::Target nextHint) {
  cooking::EnableCollider(nextCollider);
  cooking::Show(nextHint);
  cooking::Praise();
}

void ContactStation::FinishStep(cooking::Target nextButton, cooking::HubOperation burst) {
  cooking::Show(nextButton);
  cooking::Hub(burst);
  cooking::WinningSound();
}

void TapStation::OnTouchUp() {
  // Interface buttons call the operation through their click binding; a world object is
  // tapped when the finger lifts over it.
  engine::GameObject* o = gameObject();
  if (o->IsUI()) return;
  if (o->button && !o->button->interactable) return;
  if (engine::RT().HitTest(engine::PointerWorld()) != o) return;
  StartSequence(Tapped());
}

engine::Sequence TapStation::Tapped() {
  co_return;
}

DINER_REGISTER(ContactStation, "Cooking.ContactStation") {
  r.Field("_Game_Object", &ContactStation::_Game_Object)
      .Field("_Col_Game_Object", &ContactStation::_Col_Game_Object)
      .Field("Current_Indication", &ContactStation::Current_Indication);
}
DINER_REGISTER(TapStation, "Cooking.TapStation") {}
