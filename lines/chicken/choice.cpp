// The chicken choice.
#include "lines/chicken/choice.h"

#include "cooking/hint_hand.h"
#include "core/game_manager.h"
#include "lines/chicken/chicken_common.h"

void Fried_SelectionTamsorBurger::Start() {
  chicken::ShowBanner();
  // hint: the shape the order asks for (the first when it names none), until one is chosen
  engine::GameObject* ordered =
      cooking::ButtonCalling("Meat_Selection", GameManager::Instance()->MainItemCount + 1, gameObject());
  if (!ordered) ordered = cooking::ButtonCalling("Meat_Selection", 1, gameObject());
  cooking::Hint(Choice_Hand).Tap(ordered).Until([this] { return chosen_; });
}

void Fried_SelectionTamsorBurger::Meat_Selection(int btn) {
  GameManager* gm = GameManager::Instance();
  gm->Fri_Chick_Meat = btn;
  chosen_ = true;
  engine::LoadScene("1_Egg_Mixing");
  gm->IsMainItemCheck = btn == gm->MainItemCount + 1;
}

DINER_REGISTER(Fried_SelectionTamsorBurger, "Fried_SelectionTamsorBurger") {
  r.Field("Choice_Hand", &Fried_SelectionTamsorBurger::Choice_Hand)
      .Method("Meat_Selection", &Fried_SelectionTamsorBurger::Meat_Selection);
}
