// The burger meal's screens and hand-overs.
#include "lines/burger/meal_flow.h"

#include "cooking/meal_feedback.h"
#include "core/game_manager.h"
#include "core/prefs_store.h"

using engine::Sequence;
using engine::Wait;

namespace burger {
void FinishMeal() {
  PrefsStore::SetFloat("SpriteFillAmount", PrefsStore::GetFloat("SpriteFillAmount", 0) + 0.05f);
  engine::LoadScene("Final_Scene");
}
void DestroyMealObjects() {
  for (const char* name : {"All_Burger", "Boxes_Active", "Glass_Active"})
    if (engine::GameObject* o = engine::RT().Find(name)) engine::Destroy(o);
}
}  // namespace burger

// ---------------------------------------------------------------- meal screen

void Main_SelectionFriedTamsor::Start() {
  GameManager* gm = GameManager::Instance();
  gm->_G_Burger_Scene = gm->_G_Fries_Scene = gm->_G_Juice_Scene = 0;
  float fill = PrefsStore::GetFloat("SpriteFillAmount", 0);
  for (engine::ObjRef* bar : {&Burger_Fill, &Loading_Bar_Front_Image})
    if (*bar && (*bar)->image) (*bar)->image->fillAmount = fill;
}
void Main_SelectionFriedTamsor::Burger_Btn() {
  engine::LoadScene("1_Machine_Selection");
}
void Main_SelectionFriedTamsor::Fries_Btn() {
  engine::LoadScene("1_Fries_Making");
}
void Main_SelectionFriedTamsor::Juice_Btn() {
  if (MarksDrinkAtOnce()) GameManager::Instance()->_G_Juice_Scene = 1;
  engine::LoadScene("Coke_Making_1");
}

void Main_SelectionsFriedTamsor::Start() {
  GameManager::Instance()->_G_Machine = 0;
  GameManager::Instance()->Fri_Chick_Meat = 0;
}
void Main_SelectionsFriedTamsor::Selection_Btn(int n) {
  if (n >= 1 && n <= int(Scene_Name.size())) engine::LoadScene(Scene_Name[n - 1]);
}

void Machine_SelectionFriedTamsor::Machine_Btn(int n) {
  GameManager::Instance()->_G_Machine = n;
  engine::LoadScene(MixingScene());
}

// ---------------------------------------------------------------- Next buttons

void MealNextButton::Next_Btn_() {
  engine::LoadScene(Scene_Name);
  if (WithAd()) meal::RequestGameEndAd();
}
Sequence MealNextButton::_Next_Btn_Add_Coin() {
  co_await Wait(0.1);
}
Sequence MealNextButton::Next_Btn_Topping() {
  co_await Wait(0.0001);
}

Sequence Next_BtnFriedTamsor16::Mini_Game() {
  burger::DestroyMealObjects();
  meal::RequestGameEndAd();
  engine::LoadScene(Scene_Name);
  co_await Wait(0.1);
  // Only reached when this button's object survived the scene change.
  engine::LoadScene("LoadingScene");
}

void Next_Btn_BurgerFriedTamsor12::Mini_Game() {
  burger::DestroyMealObjects();
  engine::LoadScene(Scene_Name);
}

// ---------------------------------------------------------------- hand-overs

void MealHandOver::ParkAndKeep() {
  engine::GameObject* o = Dont_Destroy_Obj.get();
  if (!o) return;
  engine::RT().DontDestroyOnLoad(o);  // a surviving object is a root
  o->localPosition = {0, 15, 0};
}

void MealHandOver::GoOnAfterBurger() {
  GameManager* gm = GameManager::Instance();
  if (gm->_G_Fries_Scene == 0)
    engine::LoadScene("1_Fries_Making");
  else if (gm->_G_Juice_Scene == 0)
    engine::LoadScene("Coke_Making_1");
  else
    burger::FinishMeal();
}

void Next_Btn_DontDestroy_BurgerFriedTamsor13::Next_Btn_Dont_Destroy_Burger() {
  ParkAndKeep();
  if (Dont_Destroy_Obj && Dont_Destroy_Obj->collider) Dont_Destroy_Obj->collider->size = {6, 5.7f, 10};
  GameManager::Instance()->_G_Burger_Scene = 1;
  GoOnAfterBurger();
}

void Next_Btn_DontDestroy_BurgerFriedTamsor15::Start() {
  ParkAndKeep();
  // Forwards only a player whose burger is already done; otherwise the scene plays on.
  if (GameManager::Instance()->_G_Burger_Scene == 1) GoOnAfterBurger();
}

Sequence MealHandOver::Next_Btn_Dont_Destroy_Fries() {
  co_await Wait(0.1);
  ParkAndKeep();
  for (engine::GameObject* f : engine::RT().FindAllWithTag("Fries"))
    if (f->collider) f->collider->size.z = 10;
  GameManager* gm = GameManager::Instance();
  gm->_G_Fries_Scene = 1;
  for (int i = 0; i < 20; ++i) co_await Wait(0.01);
  co_await Wait(1.2);
  if (gm->_G_Burger_Scene == 0)
    engine::LoadScene("1_Machine_Selection");
  else if (gm->_G_Juice_Scene == 0)
    engine::LoadScene("Coke_Making_1");
  else
    burger::FinishMeal();
}

Sequence MealHandOver::Next_Btn_Dont_Destroy_Juice() {
  co_await Wait(0.1);
  GameManager* gm = GameManager::Instance();
  gm->_G_Juice_Scene = 1;
  ParkAndKeep();
  for (int i = 0; i < 20; ++i) co_await Wait(0.01);
  co_await Wait(1.2);
  if (gm->_G_Burger_Scene == 1 && gm->_G_Fries_Scene == 1)
    burger::FinishMeal();
  else
    engine::LoadScene("1_Machine_Selection");
}

Sequence MealHandOver::Next_Btn_Dont_Destroy() {
  co_await Wait(0.1);
  if (Dont_Destroy_Obj) Dont_Destroy_Obj->localPosition = {0, 15, 0};
  engine::LoadScene(Scene_Name);
}

// ---------------------------------------------------------------- registration

DINER_REGISTER(Main_SelectionFriedTamsor, "Main_SelectionFriedTamsor") {
  r.Field("Burger_Fill", &Main_SelectionFriedTamsor::Burger_Fill)
      .Field("Loading_Bar_Front_Image", &Main_SelectionFriedTamsor::Loading_Bar_Front_Image)
      .Method("Burger_Btn", &Main_SelectionFriedTamsor::Burger_Btn)
      .Method("Fries_Btn", &Main_SelectionFriedTamsor::Fries_Btn)
      .Method("Juice_Btn", &Main_SelectionFriedTamsor::Juice_Btn);
}
DINER_REGISTER(Main_SelectionsFriedTamsor, "Main_SelectionsFriedTamsor") {
  r.Field("Scene_Name", &Main_SelectionsFriedTamsor::Scene_Name)
      .Method("Selection_Btn", &Main_SelectionsFriedTamsor::Selection_Btn);
}
DINER_REGISTER(Machine_SelectionFriedTamsor, "Machine_SelectionFriedTamsor") {
  r.Method("Machine_Btn", &Machine_SelectionFriedTamsor::Machine_Btn);
}

template <class T>
static void DescribeNext(engine::ClassBuilder<T>& r) {
  r.Field("Scene_Name", &MealNextButton::Scene_Name)
      .Method("Next_Btn_", &MealNextButton::Next_Btn_)
      .Method("_Next_Btn_Add_Coin", &MealNextButton::_Next_Btn_Add_Coin)
      .Method("Next_Btn_Topping", &MealNextButton::Next_Btn_Topping)
      .Method("Mini_Game", &T::Mini_Game);
}
DINER_REGISTER(Next_BtnFriedTamsor16, "Next_BtnFriedTamsor16") {
  DescribeNext(r);
}
DINER_REGISTER(Next_Btn_BurgerFriedTamsor12, "Next_Btn_BurgerFriedTamsor12") {
  DescribeNext(r);
}

template <class T>
static void DescribeHandOver(engine::ClassBuilder<T>& r) {
  r.Field("Scene_Name", &MealHandOver::Scene_Name)
      .Field("Dont_Destroy_Obj", &MealHandOver::Dont_Destroy_Obj)
      .Method("Next_Btn_Dont_Destroy_Fries", &MealHandOver::Next_Btn_Dont_Destroy_Fries)
      .Method("Next_Btn_Dont_Destroy_Juice", &MealHandOver::Next_Btn_Dont_Destroy_Juice)
      .Method("Next_Btn_Dont_Destroy", &MealHandOver::Next_Btn_Dont_Destroy);
}
DINER_REGISTER(Next_Btn_DontDestroy_BurgerFriedTamsor13, "Next_Btn_DontDestroy_BurgerFriedTamsor13") {
  DescribeHandOver(r);
  r.Method("Next_Btn_Dont_Destroy_Burger",
           &Next_Btn_DontDestroy_BurgerFriedTamsor13::Next_Btn_Dont_Destroy_Burger);
}
DINER_REGISTER(Next_Btn_DontDestroy_BurgerFriedTamsor15, "Next_Btn_DontDestroy_BurgerFriedTamsor15") {
  DescribeHandOver(r);
}
