// The chicken choice.
#include "lines/chicken/choice.h"

#include "core/game_manager.h"
#include "lines/chicken/chicken_common.h"

void Fried_SelectionTamsorBurger::Start() {
  chicken::ShowBanner();
}

void Fried_SelectionTamsorBurger::Meat_Selection(int btn) {
  GameManager* gm = GameManager::Instance();
  gm->Fri_Chick_Meat = btn;
  engine::LoadScene("1_Egg_Mixing");
  gm->IsMainItemCheck = btn == gm->MainItemCount + 1;
}

DINER_REGISTER(Fried_SelectionTamsorBurger, "Fried_SelectionTamsorBurger") {
  r.Method("Meat_Selection", &Fried_SelectionTamsorBurger::Meat_Selection);
}
