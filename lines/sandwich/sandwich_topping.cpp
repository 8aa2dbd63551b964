// The sandwich's topping scene.
#include "lines/sandwich/sandwich_topping.h"

#include "cooking/steps.h"
#include "core/game_manager.h"

namespace Sandwich {

engine::CRef<SW_Topping_MainTamsorSandwich> SW_Topping_MainTamsorSandwich::_inst;

void SW_Topping_MainTamsorSandwich::Start() {
  // The first instance stays published; another one starting while it is set does not replace it.
  if (!_inst) _inst = this;
  Hints();
  // hints: the meat the order asks for (its main item), then its cheese (its decoration)
  GameManager* gm = GameManager::Instance();
  // The order counts its items from 0 while the buttons count from 1, hence the + 1: with
  // MainItemCount 2 the hint looks for the button that calls Meat_Active_F with 3. The lambda lets
  // the hint ask later whether a meat has been chosen.
  ChoiceHint(ChoiceButton("Meat_Active_F", gm->MainItemCount + 1), [this] { return meatChosen_; });
  ChoiceHint(ChoiceButton("Cheese_Active_F", gm->DecoItemCount + 1), [this] { return cheeseChosen_; });
  // Bread 2 is the brown one. For other values the halves keep the pictures they have in the
  // scene.
  if (GameManager::Instance()->_G_Bread == 2) {
    if (Simple_Sandwich_Bottom && Simple_Sandwich_Bottom->sprite)
      Simple_Sandwich_Bottom->sprite->picture = Brown_Sandwich_Bottom;
    if (Simple_Sandwich_Top && Simple_Sandwich_Top->sprite)
      Simple_Sandwich_Top->sprite->picture = Brown_Sandwich_Top;
  }
  Invoke("Second_Topping_Grid_Scroll", 1.5);
}

// Lays one item on the sandwich for all four categories. The objects in c.items serve as
// templates: they are hidden, and a copy of the chosen one is shown, so the same item can be laid
// several times. The number n counts from 1, so the lists are read at n - 1.
void SW_Topping_MainTamsorSandwich::AddItem(Category c, int n) {
  cooking::Praise();
  // Starts at 5, so the first item is drawn at 6 and the second at 7. RemoveLastItem does not
  // lower it; that leaves gaps in the numbers, but a newer item still gets a higher one than those
  // before it.
  topping_count += 1;
  HideAll(c.items);
  engine::GameObject* chosen = At(c.items, n - 1);
  if (chosen) {
    // The order is set on the template before copying, since the copy is given none of its own.
    cooking::SetOrder(chosen, topping_count);
    engine::GameObject* copy = engine::Instantiate(chosen, chosen->parent());
    copy->SetLocalPosition(chosen->localPosition);
    // The template was hidden by HideAll above, so the copy is switched on explicitly.
    copy->SetActive(true);
    Topping_List.push_back(copy);
    // A long session cannot pile up items without end: the oldest goes.
    if (int(Topping_List.size()) >= kMostItems) {
      // The check runs after the push, so the item that brings the list to 200 removes the oldest
      // and leaves 199. An entry whose object is already gone is still dropped from the list.
      if (Topping_List.front()) engine::Destroy(Topping_List.front().get());
      Topping_List.erase(Topping_List.begin());
    }
  }
  cooking::Show(Del_Btn);
  cooking::Show(Ok_Btn);
  // Clear the whole category first, then mark button n; the other way round the new highlight
  // would be wiped as well.
  ResetButtons(c.buttons);
  HideAll(c.glows);
  cooking::Show(At(c.glows, n - 1));
  if (engine::GameObject* button = At(c.buttons, n - 1)) SetPulse(button, true);
}

void SW_Topping_MainTamsorSandwich::Meat_Active_F(int n) {
  AddItem({Meat_Array, Meat_Array_Btn, Meat_Array_Glow}, n);
  meatChosen_ = true;
  GameManager* gm = GameManager::Instance();
  // With MainItemCount 2 only n = 3 sets the flag. Choosing meat 1 afterwards leaves it set.
  if (!gm->IsMainItemCheck) gm->IsMainItemCheck = n == gm->MainItemCount + 1;  // once true, stays true
}
// Vegetables and sauces touch no order flag; only meat and cheese are compared with the order.
void SW_Topping_MainTamsorSandwich::Vegetable_Active_F(int n) {
  AddItem({Vegetable_Array, Vegetable_Array_Btn, Vegetable_Array_Glow}, n);
}
void SW_Topping_MainTamsorSandwich::Cheese_Active_F(int n) {
  AddItem({Cheese_Array, Cheese_Array_Btn, Cheese_Array_Glow}, n);
  cheeseChosen_ = true;
  GameManager* gm = GameManager::Instance();
  // Works as for the meat, against the order's decoration: DecoItemCount 0 is met by cheese 1.
  if (!gm->IsDecoItemCheck) gm->IsDecoItemCheck = n == gm->DecoItemCount + 1;
}
void SW_Topping_MainTamsorSandwich::Souce_Active_F(int n) {
  AddItem({Souce_Array, Souce_Array_Btn, Souce_Array_Glow}, n);
}

// Undoes the newest item first, whatever its category. The order flags stay as they are, and the
// highlights are cleared even when nothing was left to remove.
void SW_Topping_MainTamsorSandwich::RemoveLastItem() {
  if (!Topping_List.empty()) {
    if (Topping_List.back()) engine::Destroy(Topping_List.back().get());
    Topping_List.pop_back();
  }
  HideAll(Glow_Array);
  ResetToppingButtons();
}

void SW_Topping_MainTamsorSandwich::Burger_Btn(int n) {
  // Hiding all of them first leaves a single bottom showing, however often the choice changes.
  HideAll(Burger_Bottom);
  cooking::Play(Click_1);
  cooking::Show(At(Burger_Bottom, n - 1));
  cooking::Show(Next_Btn_1);
}

// The base class handles the press; the voice line is added only for buttons 1 to 4.
void SW_Topping_MainTamsorSandwich::Toping_Btn(int n) {
  ToppingScene::Toping_Btn(n);
  if (n >= 1 && n <= 4) cooking::Play(Vo_Select_Topping);
}

void SW_Topping_MainTamsorSandwich::CheerToppings() {
  cooking::WinningSound();
}

void SW_Topping_MainTamsorSandwich::OnCheckNextBtn() {
  cooking::Show(packing);
  HideSceneButtons();
  // The laid items go under the sandwich before the sandwich goes under the packing, so the whole
  // stack moves as one.
  if (item && sandwich) item->SetParent(sandwich.get(), true);
  if (sandwich) {
    if (packing) sandwich->SetParent(packing.get(), true);
    // Set after the change of parent, because a local position is measured from the parent: inside
    // the packing when there is one.
    sandwich->SetLocalPosition({0, 8, 0});
  }
  gameObject()->SetActive(false);
}

}  // namespace Sandwich

DINER_REGISTER(Sandwich::SW_Topping_MainTamsorSandwich, "Sandwich.SW_Topping_MainTamsorSandwich") {
  using C = Sandwich::SW_Topping_MainTamsorSandwich;
  // Ok_Btn_Topping is inherited, not declared in this class. The Meat_Active_F and Cheese_Active_F
  // names must stay the same as the strings Start passes to ChoiceButton.
  r.Base<ToppingScene>()
      .Field("Meat_Array", &C::Meat_Array)
      .Field("Vegetable_Array", &C::Vegetable_Array)
      .Field("Cheese_Array", &C::Cheese_Array)
      .Field("Souce_Array", &C::Souce_Array)
      .Field("Meat_Array_Btn", &C::Meat_Array_Btn)
      .Field("Vegetable_Array_Btn", &C::Vegetable_Array_Btn)
      .Field("Cheese_Array_Btn", &C::Cheese_Array_Btn)
      .Field("Souce_Array_Btn", &C::Souce_Array_Btn)
      .Field("Meat_Array_Glow", &C::Meat_Array_Glow)
      .Field("Vegetable_Array_Glow", &C::Vegetable_Array_Glow)
      .Field("Cheese_Array_Glow", &C::Cheese_Array_Glow)
      .Field("Souce_Array_Glow", &C::Souce_Array_Glow)
      .Field("Topping_List", &C::Topping_List)
      .Field("Simple_Sandwich_Top", &C::Simple_Sandwich_Top)
      .Field("Simple_Sandwich_Bottom", &C::Simple_Sandwich_Bottom)
      .Field("Brown_Sandwich_Top", &C::Brown_Sandwich_Top)
      .Field("Brown_Sandwich_Bottom", &C::Brown_Sandwich_Bottom)
      .Field("Vo_Select_Topping", &C::Vo_Select_Topping)
      .Field("item", &C::item)
      .Field("sandwich", &C::sandwich)
      .Method("Meat_Active_F", &C::Meat_Active_F)
      .Method("Vegetable_Active_F", &C::Vegetable_Active_F)
      .Method("Cheese_Active_F", &C::Cheese_Active_F)
      .Method("Souce_Active_F", &C::Souce_Active_F)
      .Method("RemoveLastItem", &C::RemoveLastItem)
      .Method("Burger_Btn", &C::Burger_Btn)
      .Method("Toping_Btn", &C::Toping_Btn)
      .Method("Ok_Btn_Topping", &C::Ok_Btn_Topping)
      .Method("OnCheckNextBtn", &C::OnCheckNextBtn)
      .Static("_inst", &C::_inst);
}
DINER_REGISTER(Sandwich::Topping_Collider_SWTamsorSandwich, "Sandwich.Topping_Collider_SWTamsorSandwich") {
  r.Static("instance", &Sandwich::Topping_Collider_SWTamsorSandwich::instance);
}
