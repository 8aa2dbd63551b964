// The burger's topping scene.
#include "lines/burger/topping.h"

#include "cooking/hint_hand.h"
#include "cooking/steps.h"
#include "core/game_manager.h"
#include "lines/burger/pickers.h"
#include "restaurant/packing.h"

using engine::Ease;
using engine::Sequence;
using engine::Wait;

// Runs the burger's topping scene from the bun choice to packing. Start publishes the controller,
// queues the hints and slides the bun picker in; the hints then follow the player's choices
// through flags. Confirming gathers the toppings and top buns under the chosen bottom bun, and a
// delayed second step hands that bun over and compares the stamped pieces with the order held by
// GameManager.
engine::CRef<Burger_Topping_MainFriedTamsor> Burger_Topping_MainFriedTamsor::_inst;

void Burger_Topping_MainFriedTamsor::Start() {
  IsOrder = true;
  // An instance that is already published stays; a later one does not replace it.
  if (!_inst) _inst = this;
  Hints();
  ChoiceHints();
  StartSequence(BunPickerIn());
}

void Burger_Topping_MainFriedTamsor::ChoiceHints() {
  // hints: the bun the order asks for, Next to the toppings, then the ordered topping (the one
  // whose picture is the order's decoration)
  GameManager* gm = GameManager::Instance();
  // MainItemCount starts at 0 and buttons at 1, so an order of 2 points at button 3.
  cooking::Hint(Choice_Hand).Tap(ChoiceButton("Burger_Btn", gm->MainItemCount + 1)).Until([this] {
    return bunChosen_;
  });
  cooking::Hint(Choice_Hand).Tap(Next_Btn_1).When([this] { return bunChosen_; }).Until([this] {
    return toppingsOpened_;
  });
  // Button 1 is the fallback when no picture matches; with duplicates the last match wins, since
  // the loop does not stop.
  int ordered = 1;
  for (int i = 0; i < int(Change_Sprite.size()); ++i)
    if (Change_Sprite[i] && cooking::PictureOf(Change_Sprite[i].get()) == gm->ChilItem) ordered = i + 1;
  ChoiceHint(ChoiceButton("Change_Sprite_Btn", ordered), [this] { return toppingChosen_; });
}

Sequence Burger_Topping_MainFriedTamsor::BunPickerIn() {
  co_await Wait(0.1);
  if (Burger_Grid) cooking::SlideX(Burger_Grid.get(), 0, 1.5f).SetEase(Ease::OutBounce);
  // Matches the 1.5 s slide, so scrolling and the voice start only once the grid has settled.
  co_await Wait(1.5);
  cooking::EnableControllerIn<Scroll_Item_Move_VerticleFriedTamsor>(Burger_Grid);
  cooking::PlaySound(vo_Select_Burger);
}

void Burger_Topping_MainFriedTamsor::OnCheckNextbtn() {
  engine::GameObject* bun = At(Burger_Bottom, botomvalue);
  if (bun) {
    if (auto* source = Template_generatorFriedTamsor::instance.get(); source && source->All_Burger)
      source->All_Burger->SetParent(bun, true);
    // The top bun goes into the box with the rest of the burger.
    for (const auto& top : Burger_Top)
      if (top) top->SetParent(bun, true);
    // Moved last, so that everything just parented to the bun travels with it.
    bun->SetLocalPosition({0, 8, 0});
  }
  cooking::Show(packing);
  HideSceneButtons();
  cooking::WinningSound();
  cooking::PraiseParticles();
  // The method is given by name, so this string must match the registered "wait".
  Invoke("wait", 0.2);
}

void Burger_Topping_MainFriedTamsor::wait() {
  gameObject()->SetActive(false);
  packing::HandToPacking(At(Burger_Bottom, botomvalue));
  auto* source = Template_generatorFriedTamsor::instance.get();
  if (!source) return;
  GameManager* gm = GameManager::Instance();
  // Stops at the first piece with the ordered picture: if the second of three matches, the flag
  // goes false, then true, and the third is not looked at. Pieces without a sprite are skipped,
  // and an empty list leaves the flag unchanged.
  for (const auto& piece : source->templates_List) {
    if (!piece || !piece->sprite) continue;
    if (piece->sprite->picture == gm->ChilItem) {
      gm->IsDecoItemCheck = true;
      IsOrder = false;
      break;
    }
    gm->IsDecoItemCheck = false;
  }
}

// ---------------------------------------------------------------- registration

DINER_REGISTER(Burger_Topping_MainFriedTamsor, "Burger_Topping_MainFriedTamsor") {
  using C = Burger_Topping_MainFriedTamsor;
  r.Base<ToppingScene>()
      .Method("OnCheckNextbtn", &C::OnCheckNextbtn)
      .Method("wait", &C::wait)
      .Static("_inst", &C::_inst);
}
DINER_REGISTER(Topping_Collider_BurgerFriedTamsor, "Topping_Collider_BurgerFriedTamsor") {
  r.Static("instance", &Topping_Collider_BurgerFriedTamsor::instance);
}
