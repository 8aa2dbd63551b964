// The meal of three parts: screens, Next buttons and hand-overs.
#include "cooking/meal_parts.h"

#include "cooking/hint_hand.h"
#include "cooking/steps.h"
#include "core/game_manager.h"
#include "core/prefs_store.h"

using engine::Sequence;
using engine::Wait;

namespace meal {
// Adds one twentieth to the stored fill that MealScreen::Start shows on its bars: from 0, three
// meals give about 0.15 and twenty about 1. A key not stored yet counts as 0.
void FinishMeal() {
  PrefsStore::SetFloat("SpriteFillAmount", PrefsStore::GetFloat("SpriteFillAmount", 0) + 0.05f);
  engine::LoadScene("Final_Scene");
}
// Objects kept across scene loads do not go away with their scene, so they are destroyed by name.
// A name that is not found is skipped.
void DestroyMealObjects() {
  for (const char* name : {"All_Burger", "Boxes_Active", "Glass_Active"})
    if (engine::GameObject* o = engine::RT().Find(name)) engine::Destroy(o);
}
}  // namespace meal

// ---------------------------------------------------------------- meal screen and machine choice

void MealScreen::Start() {
  // A new meal begins with no part done. The hand-overs set these flags to 1 one by one and choose
  // the next scene from them.
  GameManager* gm = GameManager::Instance();
  gm->_G_Burger_Scene = gm->_G_Fries_Scene = gm->_G_Juice_Scene = 0;
  // Kept in a static because the fries and juice hand-overs run in later scenes, where this screen
  // no longer exists to be asked for its main part.
  MealHandOver::mainPartScene = MainPartScene();
  float fill = PrefsStore::GetFloat("SpriteFillAmount", 0);
  for (engine::ObjRef* bar : {&Burger_Fill, &Loading_Bar_Front_Image})
    if (*bar && (*bar)->image) (*bar)->image->fillAmount = fill;
  // hint: the meal starts with its main part
  cooking::Hint(Choice_Hand).Tap(cooking::ButtonCalling("Burger_Btn", {}, gameObject()));
}
void MealScreen::Burger_Btn() {
  engine::LoadScene(MainPartScene());
}
void MealScreen::Fries_Btn() {
  engine::LoadScene("1_Fries_Making");
}
// When MarksDrinkAtOnce() holds, the drink counts as done on entering its scene; otherwise the
// flag waits for Next_Btn_Dont_Destroy_Juice.
void MealScreen::Juice_Btn() {
  if (MarksDrinkAtOnce()) GameManager::Instance()->_G_Juice_Scene = 1;
  engine::LoadScene("Coke_Making_1");
}

// Every choice button calls the same method, so the number 1 picks out the first machine's button,
// and gameObject() limits the search to calls on this controller.
void MachineChoice::Start() {
  cooking::Hint(Choice_Hand).Tap(cooking::ButtonCalling("Machine_Btn", 1, gameObject()));
}
// The number must be stored before the load: GrindingMain::Start reads it to show the button
// machine (1) or the handle machine (2).
void MachineChoice::Machine_Btn(int n) {
  GameManager::Instance()->_G_Machine = n;
  engine::LoadScene(MixingScene());
}

// ---------------------------------------------------------------- Next buttons

void MealNextButton::Next_Btn_() {
  engine::LoadScene(Scene_Name);
  if (WithAd()) cooking::RequestGameEndAd();
}
Sequence MealNextButton::_Next_Btn_Add_Coin() {
  co_await Wait(0.1);
}
Sequence MealNextButton::Next_Btn_Topping() {
  co_await Wait(0.0001);
}

// Clears the meal's objects first, so they are not carried into the next scene.
void MealNextButtonNoAd::Mini_Game() {
  meal::DestroyMealObjects();
  engine::LoadScene(Scene_Name);
}

// ---------------------------------------------------------------- hand-overs

void MealHandOver::ParkAndKeep() {
  engine::GameObject* o = Dont_Destroy_Obj.get();
  if (!o) return;
  // Must come before the move: once the object is a root, its local position is its world
  // position, so it ends at y 15. Under its old parent the same numbers would be an offset from
  // that parent.
  engine::RT().DontDestroyOnLoad(o);  // a surviving object is a root
  o->SetLocalPosition({0, 15, 0});
}

// Takes the first part still missing, fries before juice, and finishes the meal when both are
// done. With fries 1 and juice 0 it loads the drink scene.
void MealHandOver::GoOnAfterMainPart() {
  GameManager* gm = GameManager::Instance();
  if (gm->_G_Fries_Scene == 0)
    engine::LoadScene("1_Fries_Making");
  else if (gm->_G_Juice_Scene == 0)
    engine::LoadScene("Coke_Making_1");
  else
    meal::FinishMeal();
}

void MainPartHandOver::Next_Btn_Dont_Destroy_Burger() {
  ParkAndKeep();
  if (Dont_Destroy_Obj && Dont_Destroy_Obj->collider) Dont_Destroy_Obj->collider->SetSize({6, 5.7f, 10});
  // GoOnAfterMainPart does not read this flag; the fries and juice hand-overs do, to tell whether
  // the main part is still to come.
  GameManager::Instance()->_G_Burger_Scene = 1;
  GoOnAfterMainPart();
}

Sequence MealHandOver::Next_Btn_Dont_Destroy_Fries() {
  co_await Wait(0.1);
  ParkAndKeep();
  // Only the depth changes: a collider of 2 by 3 by 1 becomes 2 by 3 by 10.
  for (engine::GameObject* f : engine::RT().FindAllWithTag("Fries"))
    if (f->collider) f->collider->SetSize({f->collider->size.x, f->collider->size.y, 10});
  GameManager* gm = GameManager::Instance();
  gm->_G_Fries_Scene = 1;
  // Twenty waits of 0.01 s and the 1.2 s after them, with the 0.1 s at the start, hold the scene
  // for at least about 1.5 s before the next one loads. The flag is already set by then.
  for (int i = 0; i < 20; ++i) co_await Wait(0.01);
  co_await Wait(1.2);
  // The main part comes first here, then the drink. mainPartScene is the name MealScreen::Start
  // stored, so that screen must have run earlier.
  if (gm->_G_Burger_Scene == 0)
    engine::LoadScene(mainPartScene);
  else if (gm->_G_Juice_Scene == 0)
    engine::LoadScene("Coke_Making_1");
  else
    meal::FinishMeal();
}

Sequence MealHandOver::Next_Btn_Dont_Destroy_Juice() {
  co_await Wait(0.1);
  GameManager* gm = GameManager::Instance();
  gm->_G_Juice_Scene = 1;
  ParkAndKeep();
  for (int i = 0; i < 20; ++i) co_await Wait(0.01);
  co_await Wait(1.2);
  if (gm->_G_Burger_Scene == 1 && gm->_G_Fries_Scene == 1)
    meal::FinishMeal();
  else
    engine::LoadScene(mainPartScene);
}

// Goes to the fixed Scene_Name and leaves the three part flags alone, unlike the hand-overs above.
Sequence MealHandOver::Next_Btn_Dont_Destroy() {
  co_await Wait(0.1);
  if (Dont_Destroy_Obj) Dont_Destroy_Obj->SetLocalPosition({0, 15, 0});
  engine::LoadScene(Scene_Name);
}

// ---------------------------------------------------------------- registration

DINER_REGISTER(MealScreen, "Cooking.MealScreen") {
  // MealScreen::Start finds its button by the name "Burger_Btn", so that text and the registered
  // name must change together.
  r.Field("Burger_Fill", &MealScreen::Burger_Fill)
      .Field("Loading_Bar_Front_Image", &MealScreen::Loading_Bar_Front_Image)
      .Field("Choice_Hand", &MealScreen::Choice_Hand)
      .Method("Burger_Btn", &MealScreen::Burger_Btn)
      .Method("Fries_Btn", &MealScreen::Fries_Btn)
      .Method("Juice_Btn", &MealScreen::Juice_Btn);
}
DINER_REGISTER(MachineChoice, "Cooking.MachineChoice") {
  // The hint in Start looks for this same method name, with the number 1.
  r.Field("Choice_Hand", &MachineChoice::Choice_Hand).Method("Machine_Btn", &MachineChoice::Machine_Btn);
}
DINER_REGISTER(MealNextButton, "Cooking.MealNextButton") {
  r.Field("Scene_Name", &MealNextButton::Scene_Name)
      .Method("Next_Btn_", &MealNextButton::Next_Btn_)
      .Method("_Next_Btn_Add_Coin", &MealNextButton::_Next_Btn_Add_Coin)
      .Method("Next_Btn_Topping", &MealNextButton::Next_Btn_Topping);
}
DINER_REGISTER(MealNextButtonNoAd, "Cooking.MealNextButtonNoAd") {
  // Base brings in what MealNextButton registers, so Scene_Name, which Mini_Game loads, is not
  // listed again.
  r.Base<MealNextButton>().Method("Mini_Game", &MealNextButtonNoAd::Mini_Game);
}
DINER_REGISTER(MealHandOver, "Cooking.MealHandOver") {
  // mainPartScene is registered as a static: one value shared by all hand-overs, not a field of
  // each object.
  r.Field("Scene_Name", &MealHandOver::Scene_Name)
      .Field("Dont_Destroy_Obj", &MealHandOver::Dont_Destroy_Obj)
      .Method("Next_Btn_Dont_Destroy_Fries", &MealHandOver::Next_Btn_Dont_Destroy_Fries)
      .Method("Next_Btn_Dont_Destroy_Juice", &MealHandOver::Next_Btn_Dont_Destroy_Juice)
      .Method("Next_Btn_Dont_Destroy", &MealHandOver::Next_Btn_Dont_Destroy)
      .Static("mainPartScene", &MealHandOver::mainPartScene);
}
DINER_REGISTER(MainPartHandOver, "Cooking.MainPartHandOver") {
  r.Base<MealHandOver>().Method("Next_Btn_Dont_Destroy_Burger",
                                &MainPartHandOver::Next_Btn_Dont_Destroy_Burger);
}
