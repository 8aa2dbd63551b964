// Patty shaping and frying: the burger's main controllers (the steps are its stations).
#pragma once

#include "cooking/kitchen_mains.h"

/// Patty shaping: three dough portions pressed into patties and put on the plate.
class Dough_Making_BurgerFriedTamsor
    : public cooking::Published<Dough_Making_BurgerFriedTamsor, PattyShapingMain> {
 protected:
  void ResetPlateCount() override;
};

/// Frying: the stove knob, the oil bottle and three patties.
class Petty_Fry_Burger_MainFriedTamsor
    : public cooking::Published<Petty_Fry_Burger_MainFriedTamsor, FryingMain> {};
