// The sandwich line's meat stations: the station templates instantiated for the sandwich, and
// their game names.
#include "lines/sandwich/stations.h"

#include "cooking/stations_impl.h"
#include "cooking/stations_register.h"

using namespace cooking::station_fields;

// Each of these lines makes the compiler generate all members of one template for the sandwich.
// The member definitions must be visible at this point, so the includes have to come first. The
// arguments must match the base classes in stations.h exactly, or code is generated for a type
// that no station uses.
template class BeaterBowlStation<SandwichLine>;
template class BeaterLayerStation<SandwichLine>;
// Templates that take the station class as first argument give each station a base type of its
// own, and so separate static members.
template class MeatJugStation<Sandwich::Meat_Collider_SWTamsorSandwich, SandwichLine>;
template class BottleStation<Sandwich::Bottle_Coll_SWTamsorSandwich, SandwichLine>;
template class OnionStation<SandwichLine>;
template class OilBottleStation<Sandwich::Oil_Bottle_Coll_SWTamsorSandwich, SandwichLine>;
template class PattyPanStation<SandwichLine>;
template class SpoonTurnStation<SandwichLine>;
template class PattyPlateStation<Sandwich::Plate_Petty_Coll_SWTamsorSandwich, SandwichLine>;
template class DoughTrayStation<SandwichLine>;
// The plate's `count`, which Dough_Making_SWTamsorSandwich resets, is inherited from this base.
template class ShapedPattyPlateStation<Sandwich::Ready_Dough_Plate_Coll_SWTamsorSandwich, SandwichLine>;
template class PattyPressTap<SandwichLine>;
// The flag makes two distinct types: true is the base of Cap_Close_Btn_SWTamsorSandwich, false
// that of the Machine_Btn variant. Both need their own line.
template class CapCloseTap<SandwichLine, true>;
template class CapCloseTap<SandwichLine, false>;
template class CapOpenTap<SandwichLine>;
template class CapOpenMachineTap<SandwichLine>;

DINER_REGISTER(Sandwich::Bitter_Coll_SWTamsorSandwich, "Sandwich.Bitter_Coll_SWTamsorSandwich") {
  BeaterBowl(r);
}
// This form takes no body, so no field list is given for the layer station.
DINER_PLAIN_STATION(Sandwich::Bitter_Up_Layer_SWTamsorSandwich, "Sandwich.Bitter_Up_Layer_SWTamsorSandwich")
DINER_REGISTER(Sandwich::Meat_Collider_SWTamsorSandwich, "Sandwich.Meat_Collider_SWTamsorSandwich") {
  MeatJug(r);
}
DINER_REGISTER(Sandwich::Bottle_Coll_SWTamsorSandwich, "Sandwich.Bottle_Coll_SWTamsorSandwich") {
  Bottle(r);
}
DINER_REGISTER(Sandwich::Onion_Coll_SWTamsorSandwich, "Sandwich.Onion_Coll_SWTamsorSandwich") {
  Onion(r);
}
DINER_REGISTER(Sandwich::Oil_Bottle_Coll_SWTamsorSandwich, "Sandwich.Oil_Bottle_Coll_SWTamsorSandwich") {
  OilBottle(r);
}
DINER_REGISTER(Sandwich::Petty_Coll_SWTamsorSandwich, "Sandwich.Petty_Coll_SWTamsorSandwich") {
  PattyPan(r);
}
DINER_REGISTER(Sandwich::Spoon_Petty_Coll_SWTamsorSandwich, "Sandwich.Spoon_Petty_Coll_SWTamsorSandwich") {
  SpoonTurn(r);
}
DINER_REGISTER(Sandwich::Plate_Petty_Coll_SWTamsorSandwich, "Sandwich.Plate_Petty_Coll_SWTamsorSandwich") {
  PattyPlate(r);
}
DINER_REGISTER(Sandwich::Dough_Making_Trey_Coll_SWTamsorSandwich,
               "Sandwich.Dough_Making_Trey_Coll_SWTamsorSandwich") {
  DoughTray(r);
}
DINER_REGISTER(Sandwich::Ready_Dough_Plate_Coll_SWTamsorSandwich,
               "Sandwich.Ready_Dough_Plate_Coll_SWTamsorSandwich") {
  ShapedPattyPlate(r);
}
DINER_REGISTER(Sandwich::Trey_Petty_Btn_SWTamsorSandwich, "Sandwich.Trey_Petty_Btn_SWTamsorSandwich") {
  PattyPress(r);
}
DINER_REGISTER(Sandwich::Cap_Close_Btn_SWTamsorSandwich, "Sandwich.Cap_Close_Btn_SWTamsorSandwich") {
  CapClose(r);
}
// Uses the same CapClose helper as the button above, although the two have different base types.
DINER_REGISTER(Sandwich::Cap_Close_Btn_Machine_Btn_SWTamsorSandwich,
               "Sandwich.Cap_Close_Btn_Machine_Btn_SWTamsorSandwich") {
  CapClose(r);
}
DINER_REGISTER(Sandwich::Cap_Open_Btn_SWTamsorSandwich, "Sandwich.Cap_Open_Btn_SWTamsorSandwich") {
  CapOpen(r);
}
// The trailing 11 belongs to the class name in stations.h, and the registered string repeats it;
// keep the two alike.
DINER_REGISTER(Sandwich::Cap_Open_Btn_Machine_Btn_SWTamsorSandwich11,
               "Sandwich.Cap_Open_Btn_Machine_Btn_SWTamsorSandwich11") {
  CapOpenMachine(r);
}
