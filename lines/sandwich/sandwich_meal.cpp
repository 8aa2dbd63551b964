// The sandwich meal's screens and hand-overs.
#include "lines/sandwich/sandwich_meal.h"

#include "cooking/hint_hand.h"
#include "core/game_manager.h"

namespace Sandwich {

void Bread_Selection_SWTamsorSandwich::Start() {
  // Points the hand at the button that calls Bread_Selection with 1, the plain bread. The method
  // is given by name as a string, so renaming it means changing this text and the registration
  // too.
  cooking::Hint(Choice_Hand).Tap(cooking::ButtonCalling("Bread_Selection", 1, gameObject()));
}
void Bread_Selection_SWTamsorSandwich::Bread_Selection(int n) {
  // Stored before the scene changes, because the toaster's Start reads it to pick the pictures,
  // and the topping scene reads it again later. Only 2 turns the bread brown; the number is not
  // checked here.
  GameManager::Instance()->_G_Bread = n;
  engine::LoadScene(kToasterScene);
}

}  // namespace Sandwich

DINER_REGISTER(Sandwich::Main_SelectionTamsorSandwich, "Sandwich.Main_SelectionTamsorSandwich") {
  r.Base<MealScreen>();
}
DINER_REGISTER(Sandwich::Bread_Selection_SWTamsorSandwich, "Sandwich.Bread_Selection_SWTamsorSandwich") {
  r.Field("Choice_Hand", &Sandwich::Bread_Selection_SWTamsorSandwich::Choice_Hand)
      .Method("Bread_Selection", &Sandwich::Bread_Selection_SWTamsorSandwich::Bread_Selection);
}
DINER_REGISTER(Sandwich::Machine_Selection_SWTamsorSandwich, "Sandwich.Machine_Selection_SWTamsorSandwich") {
  r.Base<MachineChoice>();
}
DINER_REGISTER(Sandwich::Next_BtnTamsorSandwichTamsorSandwich,
               "Sandwich.Next_BtnTamsorSandwichTamsorSandwich") {
  r.Base<MealNextButtonNoAd>();
}
DINER_REGISTER(Sandwich::Next_Btn_DontDestroyTamsorSandwich, "Sandwich.Next_Btn_DontDestroyTamsorSandwich") {
  r.Base<MainPartHandOver>();
}
