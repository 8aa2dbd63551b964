// Patty shaping and frying: the burger's named main controllers.
#include "lines/burger/patty.h"

#include "lines/burger/stations.h"

// Sets the plate station's static count back to zero, so shaping does not start from an earlier
// total, and registers the shaping and frying main controllers.
void Dough_Making_BurgerFriedTamsor::ResetPlateCount() {
  Ready_Dough_Plate_CollFriedTamsor::count = 0;
}

DINER_REGISTER(Dough_Making_BurgerFriedTamsor, "Dough_Making_BurgerFriedTamsor") {
  r.Base<PattyShapingMain>().Static("_inst", &Dough_Making_BurgerFriedTamsor::_inst);
}
DINER_REGISTER(Petty_Fry_Burger_MainFriedTamsor, "Petty_Fry_Burger_MainFriedTamsor") {
  r.Base<FryingMain>().Static("_inst", &Petty_Fry_Burger_MainFriedTamsor::_inst);
}
