// A topping scene of the meal lines.
#include "cooking/topping_scene.h"

#include "cooking/hint_hand.h"
#include "cooking/pickers.h"
#include "cooking/steps.h"
#include "core/game_manager.h"

using engine::Ease;
using engine::Sequence;
using engine::Wait;

namespace {
// The pulse effects a topping button may carry.
constexpr const char* kPulseEffects[] = {"Jelly_Effect_Topping_Items_BurgerFriedTamsor",
                                         "jellyeffect_BurgerFriedTamsor", "ScaleBtnEffect_BurgerFriedTamsor"};

}  // namespace

// Effects are matched by registered class name, so their headers are not needed here. The button
// must not be null; both callers in this class check that first.
void ToppingScene::SetPulse(engine::GameObject* button, bool on) {
  for (const auto& c : button->controllers())
    for (const char* effect : kPulseEffects)
      if (c->classInfo() && c->classInfo()->IsA(effect)) c->SetEnabled(on);
}

// Button numbers start at 1 and callers pass `n - 1`, so 0 becomes -1 and yields null, as does a
// number past the end. An empty entry also yields null.
engine::GameObject* ToppingScene::At(const std::vector<engine::ObjRef>& list, int index) {
  return index >= 0 && index < int(list.size()) ? list[index].get() : nullptr;
}

void ToppingScene::HideAll(const std::vector<engine::ObjRef>& list) {
  for (const auto& o : list) cooking::Hide(o);
}

void ToppingScene::HideSceneButtons() {
  for (const engine::ObjRef* b : {&Ok_Btn, &Next_Btn, &Next_Btn_1, &Del_Btn}) cooking::Hide(*b);
}

void ToppingScene::ResetButtons(const std::vector<engine::ObjRef>& buttons) {
  for (const auto& b : buttons) {
    if (!b) continue;
    // The pulse is switched off and the tweens are killed before the scale is set; a tween still
    // running could overwrite the 1 on a later frame.
    SetPulse(b.get(), false);
    engine::tween::Kill(b.get());
    b->SetLocalScale({1, 1, 1});
  }
}

void ToppingScene::Burger_Btn(int n) {
  // Hiding all the buns first leaves at most one visible, whichever was picked before.
  HideAll(Burger_Bottom);
  cooking::SpokenPraise();
  botomvalue = n - 1;
  bunChosen_ = true;
  if (engine::GameObject* bun = At(Burger_Bottom, n - 1)) bun->SetActive(true);
  cooking::Show(Next_Btn_1);
  GameManager* gm = GameManager::Instance();
  // Buttons count from 1 and the order from 0: with MainItemCount 2, button 3 sets true, and a
  // later press of button 1 sets it back to false.
  gm->IsMainItemCheck = n == gm->MainItemCount + 1;  // the last press counts
}

void ToppingScene::_Next_Btn_1() {
  cooking::PlaySound(Click_2);
  cooking::Hide(Burger_Grid);
  cooking::Show(Next_Btn_1);
  toppingsOpened_ = true;
  cooking::Show(Second_Topping_Grid);
  // The method is given by name, so this string has to stay the same as the one in the
  // registration below.
  Invoke("Second_Topping_Grid_Scroll", 2);
}

// Switches off only the grid's animation, at the point it has reached; the grid itself stays
// visible.
void ToppingScene::Second_Topping_Grid_Scroll() {
  cooking::ContinueAnimation(Second_Topping_Grid, false);
}

// Opens category n from list entry `n - 1` and clears the highlights. The chosen topping, the
// template and `_Generate` are untouched, so browsing categories does not cancel an earlier
// choice.
void ToppingScene::Toping_Btn(int n) {
  HideAll(All_Pop_Ups);
  if (engine::GameObject* popUp = At(All_Pop_Ups, n - 1)) popUp->SetActive(true);
  HideAll(Glow_Array);
  ResetToppingButtons();
  cooking::PlaySound(Click_3);
  cooking::Hide(Burger_Press_Indication);
}

void ToppingScene::Cross_Btn_Pop_Up() {
  cooking::PlaySound(Click_1);
  HideAll(All_Pop_Ups);
  cooking::Show(Second_Topping_Grid);
  cooking::Hide(Burger_Press_Indication);
}

void ToppingScene::Change_Sprite_Btn(int n) {
  cooking::PlaySound(Click_2);
  HideAll(Change_Sprite);
  // Grows on every press, even for the same topping. From the default 10, the first choice gets
  // order 11 and the second 12, so pieces of a later choice get a higher drawing order than
  // earlier ones.
  count_Layer += 1;
  Topping_Count = n;
  toppingChosen_ = true;
  engine::GameObject* picture = At(Change_Sprite, n - 1);
  if (picture) picture->SetActive(true);
  // From now on every stamped piece shows this topping, at the topping's own size (its picture's
  // sprite size; the stamping scales it per topping), so each kind reads on the food.
  if (Template_Object && Template_Object->sprite) {
    Template_Object->sprite->order = count_Layer;
    // When the number has no picture, the template keeps its previous picture and size, though its
    // order has already changed.
    if (picture) Template_Object->sprite->picture = cooking::PictureOf(picture);
    if (picture && picture->sprite) Template_Object->sprite->size = picture->sprite->size;
  }
  if (n == 20) HideAll(All_Pop_Ups);
  cooking::Show(Del_Btn);
  // Opens the gate for creating pieces; Ok_Btn_Topping closes it again.
  GameManager::Instance()->_Generate = 1;
  cooking::Show(Burger_Press_Indication);
  cooking::PlaySound(Vo_Click_On_The_Burger);
  HideAll(Glow_Array);
  if (engine::GameObject* glow = At(Glow_Array, n - 1)) glow->SetActive(true);
  // Must come before the pulse is switched on below, because it stops every button in
  // Scale_Effect, including the chosen one.
  ResetToppingButtons();
  if (engine::GameObject* button = At(Scale_Effect, n - 1)) SetPulse(button, true);
}

// Subclasses override this to change the cheer; Ok_Btn_Topping calls it before anything else.
void ToppingScene::CheerToppings() {
  cooking::Praise();
}

void ToppingScene::Ok_Btn_Topping() {
  CheerToppings();
  GameManager::Instance()->_Generate = 0;
  cooking::Show(Next_Btn);
  cooking::Show(Ok_Btn);
  cooking::Hide(Del_Btn);
  cooking::Hide(Second_Topping_Grid);
  HideAll(All_Pop_Ups);
  // All top pieces go to the same local point, each relative to its own parent; empty entries are
  // skipped.
  for (const auto& top : Burger_Top)  // the top bun or bread drops on
    if (top) engine::tween::LocalMove(top.get(), {0.25f, 0.94f, 0}, 1).SetEase(Ease::OutBounce);
  cooking::Show(Hand_Burger);
  cooking::Hide(Burger_Press_Indication);
  cooking::Hub(&SoundEffect_Rovan::P_Confetty);
}

void ToppingScene::Hints() {
  if (auto* source = engine::RT().FindObjectOfType<ToppingSource>(true))
    cooking::Hint(Burger_Press_Indication).Tap(source->gameObject());
  // The reference is copied so that the condition does not capture `this` and can be evaluated
  // independently of the scene controller. With no packing set, it never becomes true.
  engine::ObjRef box = packing;
  for (const auto& top : Burger_Top)
    cooking::Hint(Hand_Burger).Tap(top).Until([box] { return box && box->activeInHierarchy(); });
}

engine::GameObject* ToppingScene::ChoiceButton(const std::string& method, int n) const {
  // The cast is needed because this method is const while `gameObject()` is called on a non-const
  // object; nothing is modified through it.
  engine::GameObject* self = const_cast<ToppingScene*>(this)->gameObject();
  if (engine::GameObject* b = cooking::ButtonCalling(method, n, self)) return b;
  return cooking::ButtonCalling(method, 1, self);
}

void ToppingScene::ChoiceHint(engine::GameObject* choice, std::function<bool()> done) {
  cooking::Hint(Choice_Hand).Tap(choice).Until(done);
  int popUp = -1;
  // Walks from the choice up through its parents to find the pop-up that contains it, and stops at
  // the first pop-up that matches. A null choice has no parents to walk, so the index stays -1 and
  // no category hint is made.
  for (int i = 0; i < int(All_Pop_Ups.size()) && popUp < 0; ++i)
    for (engine::GameObject* o = choice; o; o = o->parent())
      if (o == All_Pop_Ups[i].get()) popUp = i;
  if (popUp < 0) return;
  // Toping_Btn numbers start at 1, so a choice inside `All_Pop_Ups[2]` leads to the buttons that
  // call it with 3.
  for (engine::GameObject* category : cooking::ButtonsCalling("Toping_Btn", popUp + 1, gameObject()))
    cooking::Hint(Choice_Hand).Tap(category).Until(done);
}

// ---------------------------------------------------------------- registration

DINER_REGISTER(ToppingScene, "Cooking.ToppingScene") {
  using C = ToppingScene;
  // These strings are the names used for lookup. "Second_Topping_Grid_Scroll" is also passed to
  // Invoke and "Toping_Btn" to ButtonsCalling, so those must change together.
  r.Field("Burger_Bottom", &C::Burger_Bottom)
      .Field("Burger_Top", &C::Burger_Top)
      .Field("Burger_Grid", &C::Burger_Grid)
      .Field("Second_Topping_Grid", &C::Second_Topping_Grid)
      .Field("All_Pop_Ups", &C::All_Pop_Ups)
      .Field("Change_Sprite", &C::Change_Sprite)
      .Field("Glow_Array", &C::Glow_Array)
      .Field("Scale_Effect", &C::Scale_Effect)
      .Field("Template_Object", &C::Template_Object)
      .Field("Next_Btn_1", &C::Next_Btn_1)
      .Field("Ok_Btn", &C::Ok_Btn)
      .Field("Next_Btn", &C::Next_Btn)
      .Field("Del_Btn", &C::Del_Btn)
      .Field("Hand_Burger", &C::Hand_Burger)
      .Field("Burger_Press_Indication", &C::Burger_Press_Indication)
      .Field("packing", &C::packing)
      .Field("Click_1", &C::Click_1)
      .Field("Click_2", &C::Click_2)
      .Field("Click_3", &C::Click_3)
      .Field("vo_Select_Burger", &C::vo_Select_Burger)
      .Field("Vo_Click_On_The_Burger", &C::Vo_Click_On_The_Burger)
      .Field("Choice_Hand", &C::Choice_Hand)
      .Field("botomvalue", &C::botomvalue)
      .Field("Topping_Count", &C::Topping_Count)
      .Field("count_Layer", &C::count_Layer)
      .Field("IsOrder", &C::IsOrder)
      .Method("Burger_Btn", &C::Burger_Btn)
      .Method("_Next_Btn_1", &C::_Next_Btn_1)
      .Method("Second_Topping_Grid_Scroll", &C::Second_Topping_Grid_Scroll)
      .Method("Toping_Btn", &C::Toping_Btn)
      .Method("Cross_Btn_Pop_Up", &C::Cross_Btn_Pop_Up)
      .Method("Change_Sprite_Btn", &C::Change_Sprite_Btn)
      .Method("Ok_Btn_Topping", &C::Ok_Btn_Topping);
}
