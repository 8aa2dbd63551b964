// The sandwich's grinding, seasoning, patty shaping, frying and eating controllers.
#include "lines/sandwich/kitchen.h"

#include "effects/vibration.h"
#include "lines/sandwich/stations.h"

namespace Sandwich {

namespace {
// The sandwich machine's buzzing; it needs no scene object of its own.
LoopVibration_SWTamsorSandwich& Buzz() {
  // Built on the first call and then kept, so the grinding main and the animation-end controller,
  // two separate objects, get the same buzz. That is how one can stop what the other started; a
  // buzz per class would keep running.
  static LoopVibration_SWTamsorSandwich buzz;
  return buzz;
}
}  // namespace

void Meat_Mixing_SW_MainTamsorSandwich::StartVibration() {
  Buzz().LoopVibration_F();
}
void Meat_Mixing_SW_MainTamsorSandwich::StopVibration() {
  Buzz().StopVib();
}
// Ends the buzz begun by the grinding main's StartVibration, without needing a reference to that
// main.
void Machine_Meat_Complete_Anim_SWTamsorSandwich::StopVibration() {
  Buzz().StopVib();
}

// The counter is a static member, so it outlives the plate object. Without this reset, a count
// left from an earlier round of patty shaping would carry over into the next.
void Dough_Making_SWTamsorSandwich::ResetPlateCount() {
  Ready_Dough_Plate_Coll_SWTamsorSandwich::count = 0;
}

}  // namespace Sandwich

// ---------------------------------------------------------------- registration

DINER_REGISTER(Sandwich::Meat_Mixing_SW_MainTamsorSandwich, "Sandwich.Meat_Mixing_SW_MainTamsorSandwich") {
  // The class declares no `_inst` of its own; it inherits the one registered here.
  r.Base<GrindingMain>().Static("_inst", &Sandwich::Meat_Mixing_SW_MainTamsorSandwich::_inst);
}
DINER_REGISTER(Sandwich::Machine_Meat_Complete_Anim_SWTamsorSandwich,
               "Sandwich.Machine_Meat_Complete_Anim_SWTamsorSandwich") {
  r.Base<GrindingAnimEnd>();
}
// The body stays empty because the class adds no fields or methods to register.
DINER_REGISTER(Sandwich::Machine_Handle_Rotate_SWTamsorSandwich,
               "Sandwich.Machine_Handle_Rotate_SWTamsorSandwich") {}
DINER_REGISTER(Sandwich::Meat_Mixing_Spoon_Main_SWTamsorSandwich,
               "Sandwich.Meat_Mixing_Spoon_Main_SWTamsorSandwich") {
  r.Base<SeasoningMain>().Static("_inst", &Sandwich::Meat_Mixing_Spoon_Main_SWTamsorSandwich::_inst);
}
DINER_REGISTER(Sandwich::Meat_Anim_Cmp_SWTamsorSandwich, "Sandwich.Meat_Anim_Cmp_SWTamsorSandwich") {
  r.Base<MixingAnimEnd>();
}
DINER_REGISTER(Sandwich::Dough_Making_SWTamsorSandwich, "Sandwich.Dough_Making_SWTamsorSandwich") {
  r.Base<PattyShapingMain>().Static("_inst", &Sandwich::Dough_Making_SWTamsorSandwich::_inst);
}
DINER_REGISTER(Sandwich::Petty_Fry_SW_MainTamsorSandwich, "Sandwich.Petty_Fry_SW_MainTamsorSandwich") {
  r.Base<FryingMain>().Static("_inst", &Sandwich::Petty_Fry_SW_MainTamsorSandwich::_inst);
}
DINER_REGISTER(Sandwich::Eating_Scripts_SWTamsorSandwich, "Sandwich.Eating_Scripts_SWTamsorSandwich") {
  r.Base<BiteEater>();
}
