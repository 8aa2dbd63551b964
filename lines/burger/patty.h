// Patty shaping and frying: the scenes' main controllers (the steps are the toolkit's stations).
#pragma once

#include "engine/engine.h"

/// Patty shaping: three dough portions pressed into patties and put on the plate.
class Dough_Making_BurgerFriedTamsor : public engine::Controller {
 public:
  engine::ObjRef Bowl_Indi, Petty_Btn_Indi, Petty_Plate_Indi, Next_Btn;
  engine::ObjRef Vo_Put_Petty_In_Trey, Vo_Click_On_Petty;
  static engine::CRef<Dough_Making_BurgerFriedTamsor> _inst;
  void Start() override;
};

/// Frying: the stove knob, the oil bottle and three patties.
class Petty_Fry_Burger_MainFriedTamsor : public engine::Controller {
 public:
  engine::ObjRef On_Btn, Off_Btn;  ///< stove knob pictures
  engine::ObjRef Oil_Bottle, Fire, Indication_Stove_Btn, Indication_Oil_Bottle, Fire_s, Next_Btn;
  engine::ObjRef Vo_Add_Oil, Vo_Put_Petty_Frying, Vo_Change_The_Petty_Side, Vo_Putt_Petty_in_Plate;
  static engine::CRef<Petty_Fry_Burger_MainFriedTamsor> _inst;
  void Start() override;
  engine::Sequence Stove_Btn();  ///< lights the stove and brings the oil bottle in
};
