// The burger meal's screens and hand-overs.
#include "lines/burger/meal_flow.h"

#include "cooking/steps.h"
#include "core/game_manager.h"

using engine::Sequence;
using engine::Wait;

// Moves the player between the burger meal's scenes and resets or reads the shared GameManager
// state on the way. The selection screen clears the machine and shape choices when it starts, then
// loads the scene of the pressed button. The hand-over reads the burger flag to decide whether its
// scene is played or passed by.
void Main_SelectionsFriedTamsor::Start() {
  GameManager::Instance()->_G_Machine = 0;
  GameManager::Instance()->Fri_Chick_Meat = 0;
}
void Main_SelectionsFriedTamsor::Selection_Btn(int n) {
  // With three scenes, n = 3 loads index 2, while 0 and 4 do nothing.
  if (n >= 1 && n <= int(Scene_Name.size())) engine::LoadScene(Scene_Name[n - 1]);
}

Sequence Next_BtnFriedTamsor16::Mini_Game() {
  meal::DestroyMealObjects();
  cooking::RequestGameEndAd();
  engine::LoadScene(Scene_Name);
  co_await Wait(0.1);
  // Only reached when this button's object survived the scene change.
  engine::LoadScene("LoadingScene");
}

void Next_Btn_DontDestroy_BurgerFriedTamsor15::Start() {
  // Parking comes before the check, so the object is parked even when the scene plays on.
  ParkAndKeep();
  // Forwards only a player whose burger is already done; otherwise the scene plays on.
  if (GameManager::Instance()->_G_Burger_Scene == 1) GoOnAfterMainPart();
}

// ---------------------------------------------------------------- registration

DINER_REGISTER(Main_SelectionFriedTamsor, "Main_SelectionFriedTamsor") {
  r.Base<MealScreen>();
}
DINER_REGISTER(Main_SelectionsFriedTamsor, "Main_SelectionsFriedTamsor") {
  r.Field("Scene_Name", &Main_SelectionsFriedTamsor::Scene_Name)
      .Method("Selection_Btn", &Main_SelectionsFriedTamsor::Selection_Btn);
}
DINER_REGISTER(Machine_SelectionFriedTamsor, "Machine_SelectionFriedTamsor") {
  r.Base<MachineChoice>();
}
DINER_REGISTER(Next_BtnFriedTamsor16, "Next_BtnFriedTamsor16") {
  r.Base<MealNextButton>().Method("Mini_Game", &Next_BtnFriedTamsor16::Mini_Game);
}
DINER_REGISTER(Next_Btn_BurgerFriedTamsor12, "Next_Btn_BurgerFriedTamsor12") {
  r.Base<MealNextButtonNoAd>();
}
DINER_REGISTER(Next_Btn_DontDestroy_BurgerFriedTamsor13, "Next_Btn_DontDestroy_BurgerFriedTamsor13") {
  r.Base<MainPartHandOver>();
}
DINER_REGISTER(Next_Btn_DontDestroy_BurgerFriedTamsor15, "Next_Btn_DontDestroy_BurgerFriedTamsor15") {
  r.Base<MealHandOver>();
}
