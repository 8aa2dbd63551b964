// The last button of the fries line.
#include "lines/fries/fries_finish.h"

#include "cooking/steps.h"
#include "restaurant/order_menu.h"
#include "restaurant/selection.h"

void Fries_Next_BtnFriesMakeTamsor::Next_Btn_() {
  if (Selection_Ulo::Ordered() == order_menu::kFries) {
    engine::LoadScene(Finish_Scene);
    cooking::RequestGameEndAd();
    return;
  }
  // Part of a meal: the box is carried along and the meal goes on.
  if (Meal_Hand_Over) engine::SendMessage(Meal_Hand_Over.get(), "Next_Btn_Dont_Destroy_Fries");
}

DINER_REGISTER(Fries_Next_BtnFriesMakeTamsor, "Fries_Next_BtnFriesMakeTamsor") {
  r.Field("Meal_Hand_Over", &Fries_Next_BtnFriesMakeTamsor::Meal_Hand_Over)
      .Field("Finish_Scene", &Fries_Next_BtnFriesMakeTamsor::Finish_Scene)
      .Method("Next_Btn_", &Fries_Next_BtnFriesMakeTamsor::Next_Btn_);
}
