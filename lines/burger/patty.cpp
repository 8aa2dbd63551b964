// Patty shaping and frying: main controllers.
#include "lines/burger/patty.h"

#include "cooking/meal_feedback.h"
#include "lines/burger/stations.h"

using engine::Sequence;
using engine::Wait;

engine::CRef<Dough_Making_BurgerFriedTamsor> Dough_Making_BurgerFriedTamsor::_inst;
engine::CRef<Petty_Fry_Burger_MainFriedTamsor> Petty_Fry_Burger_MainFriedTamsor::_inst;

void Dough_Making_BurgerFriedTamsor::Start() {
  if (!_inst) _inst = this;
  Ready_Dough_Plate_CollFriedTamsor::count = 0;
}

void Petty_Fry_Burger_MainFriedTamsor::Start() {
  if (!_inst) _inst = this;
}

Sequence Petty_Fry_Burger_MainFriedTamsor::Stove_Btn() {
  co_await Wait(0.01);
  meal::Show(Off_Btn, false);
  meal::Show(On_Btn);
  meal::Show(Indication_Stove_Btn, false);
  if (Oil_Bottle) engine::tween::LocalMove(Oil_Bottle.get(), {4.6f, 1.52f, 0}, 1);
  meal::Show(Fire);
  meal::PlaySound(Fire_s);
  co_await Wait(1);
  meal::Show(Indication_Oil_Bottle);
  meal::PlaySound(Vo_Add_Oil);
}

DINER_REGISTER(Dough_Making_BurgerFriedTamsor, "Dough_Making_BurgerFriedTamsor") {
  using C = Dough_Making_BurgerFriedTamsor;
  r.Field("Bowl_Indi", &C::Bowl_Indi)
      .Field("Petty_Btn_Indi", &C::Petty_Btn_Indi)
      .Field("Petty_Plate_Indi", &C::Petty_Plate_Indi)
      .Field("Next_Btn", &C::Next_Btn)
      .Field("Vo_Put_Petty_In_Trey", &C::Vo_Put_Petty_In_Trey)
      .Field("Vo_Click_On_Petty", &C::Vo_Click_On_Petty)
      .Static("_inst", &C::_inst);
}
DINER_REGISTER(Petty_Fry_Burger_MainFriedTamsor, "Petty_Fry_Burger_MainFriedTamsor") {
  using C = Petty_Fry_Burger_MainFriedTamsor;
  r.Field("On_Btn", &C::On_Btn)
      .Field("Off_Btn", &C::Off_Btn)
      .Field("Oil_Bottle", &C::Oil_Bottle)
      .Field("Fire", &C::Fire)
      .Field("Indication_Stove_Btn", &C::Indication_Stove_Btn)
      .Field("Indication_Oil_Bottle", &C::Indication_Oil_Bottle)
      .Field("Fire_s", &C::Fire_s)
      .Field("Next_Btn", &C::Next_Btn)
      .Field("Vo_Add_Oil", &C::Vo_Add_Oil)
      .Field("Vo_Put_Petty_Frying", &C::Vo_Put_Petty_Frying)
      .Field("Vo_Change_The_Petty_Side", &C::Vo_Change_The_Petty_Side)
      .Field("Vo_Putt_Petty_in_Plate", &C::Vo_Putt_Petty_in_Plate)
      .Method("Stove_Btn", &C::Stove_Btn)
      .Static("_inst", &C::_inst);
}
