// Grinding and seasoning: the burger's named controllers, and the press-and-release relay.
#include "lines/burger/meat_mixing.h"

// Relays a held button to its target as two messages, one on press and one on release, and
// registers the grinding and mixing controllers by name. A button component that is not
// interactable blocks the press, and pressed_ carries an accepted press over to the release.
void Press_Release_RelayFriedTamsor::OnTouchDown() {
  if (gameObject()->button && !gameObject()->button->interactable) return;
  pressed_ = true;
  if (Target && !Down_Method.empty()) engine::SendMessage(Target.get(), Down_Method);
}
void Press_Release_RelayFriedTamsor::OnTouchUp() {
  // A release without an accepted press is dropped. After an accepted one it goes through even if
  // the button was disabled meanwhile, so the target still gets its Up_Method.
  if (!pressed_) return;
  pressed_ = false;
  if (Target && !Up_Method.empty()) engine::SendMessage(Target.get(), Up_Method);
}

// ---------------------------------------------------------------- registration

DINER_REGISTER(Meat_Mixing_Burger_MainFriedTamsor, "Meat_Mixing_Burger_MainFriedTamsor") {
  r.Base<GrindingMain>().Static("_inst", &Meat_Mixing_Burger_MainFriedTamsor::_inst);
}
DINER_REGISTER(Machine_meat_Complete_AnimFriedTamsor, "Machine_meat_Complete_AnimFriedTamsor") {
  r.Base<GrindingAnimEnd>();
}
DINER_REGISTER(Machine_Handle_RotateFriedTamsor, "Machine_Handle_RotateFriedTamsor") {}
DINER_REGISTER(Meat_Mixing_Spoon_MainFriedTamsor, "Meat_Mixing_Spoon_MainFriedTamsor") {
  r.Base<SeasoningMain>().Static("_inst", &Meat_Mixing_Spoon_MainFriedTamsor::_inst);
}
DINER_REGISTER(Meat_Anim_CmpFriedTamsor, "Meat_Anim_CmpFriedTamsor") {
  r.Base<MixingAnimEnd>();
}
DINER_REGISTER(Press_Release_RelayFriedTamsor, "Press_Release_RelayFriedTamsor") {
  r.Field("Target", &Press_Release_RelayFriedTamsor::Target)
      .Field("Down_Method", &Press_Release_RelayFriedTamsor::Down_Method)
      .Field("Up_Method", &Press_Release_RelayFriedTamsor::Up_Method);
}
