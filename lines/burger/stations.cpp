// The burger line's meat stations: the station templates instantiated for the burger, and
// their game names.
#include "lines/burger/stations.h"

#include "cooking/stations_impl.h"
#include "cooking/stations_register.h"

using namespace cooking::station_fields;

// Instantiates the station templates with the burger's traits and registers the resulting named
// classes. BurgerLine tells the templates which main controllers to reach, so the stations here
// differ from their templates only by those traits and their own arguments. Each class derives
// from one of these instantiations, and its registration passes the registrar to a helper shared
// by stations of that kind.
template class BeaterBowlStation<BurgerLine>;
template class BeaterLayerStation<BurgerLine>;
// The station class is passed to its own base, which gives the base a distinct type for each
// station and keeps any static members separate.
template class MeatJugStation<Meat_ColliderFriedTamsor, BurgerLine>;
template class BottleStation<Bottle_CollFriedTamsor, BurgerLine>;
template class OnionStation<BurgerLine>;
template class OilBottleStation<Oil_Bottle_CollFriedTamsor, BurgerLine>;
template class PattyPanStation<BurgerLine>;
template class SpoonTurnStation<BurgerLine>;
template class PattyPlateStation<Plate_Petty_CollFriedTamsor, BurgerLine>;
template class DoughTrayStation<BurgerLine>;
// This plate's static count is the one Dough_Making_BurgerFriedTamsor::ResetPlateCount sets to
// zero.
template class ShapedPattyPlateStation<Ready_Dough_Plate_CollFriedTamsor, BurgerLine>;
template class PattyPressTap<BurgerLine>;
// The flag makes two separate base types: true for Cap_Close_BtnFriedTamsor, false for the Machine
// variant, so both need instantiating.
template class CapCloseTap<BurgerLine, true>;
template class CapCloseTap<BurgerLine, false>;
template class CapOpenTap<BurgerLine>;
template class CapOpenMachineTap<BurgerLine>;

DINER_REGISTER(Bitter_CollFriedTamsor, "Bitter_CollFriedTamsor") {
  BeaterBowl(r);
}
// Registered by name alone, with no helper call to add fields.
DINER_PLAIN_STATION(Bitter_Up_LayerFriedTamsor, "Bitter_Up_LayerFriedTamsor")
DINER_REGISTER(Meat_ColliderFriedTamsor, "Meat_ColliderFriedTamsor") {
  MeatJug(r);
}
DINER_REGISTER(Bottle_CollFriedTamsor, "Bottle_CollFriedTamsor") {
  Bottle(r);
}
DINER_REGISTER(Onion_CollFriedTamsor, "Onion_CollFriedTamsor") {
  Onion(r);
}
DINER_REGISTER(Oil_Bottle_CollFriedTamsor, "Oil_Bottle_CollFriedTamsor") {
  OilBottle(r);
}
DINER_REGISTER(Petty_CollFriedTamsor, "Petty_CollFriedTamsor") {
  PattyPan(r);
}
DINER_REGISTER(Spoon_Petty_CollFriedTamsor, "Spoon_Petty_CollFriedTamsor") {
  SpoonTurn(r);
}
DINER_REGISTER(Plate_Petty_CollFriedTamsor, "Plate_Petty_CollFriedTamsor") {
  PattyPlate(r);
}
DINER_REGISTER(Dough_Making_Trey_CollFriedTamsor, "Dough_Making_Trey_CollFriedTamsor") {
  DoughTray(r);
}
DINER_REGISTER(Ready_Dough_Plate_CollFriedTamsor, "Ready_Dough_Plate_CollFriedTamsor") {
  ShapedPattyPlate(r);
}
DINER_REGISTER(Trey_Petty_BtnFriedTamsor, "Trey_Petty_BtnFriedTamsor") {
  PattyPress(r);
}
DINER_REGISTER(Cap_Close_BtnFriedTamsor, "Cap_Close_BtnFriedTamsor") {
  CapClose(r);
}
DINER_REGISTER(Cap_Close_Btn_Machine_BtnFriedTamsor, "Cap_Close_Btn_Machine_BtnFriedTamsor") {
  // The same helper serves both values of the template flag.
  CapClose(r);
}
DINER_REGISTER(Cap_Open_BtnFriedTamsor, "Cap_Open_BtnFriedTamsor") {
  CapOpen(r);
}
DINER_REGISTER(Cap_Open_Btn_Machine_BtnFriedTamsor, "Cap_Open_Btn_Machine_BtnFriedTamsor") {
  CapOpenMachine(r);
}
