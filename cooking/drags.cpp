// The burger and sandwich drags: their pick-up, follow and release effects, and their names.
#include "cooking/drags.h"

#include <cmath>

#include "cooking/steps.h"
#include "core/game_manager.h"

using cooking::Hide;
using cooking::Show;

// ---------------------------------------------------------------- effects

void RotateDrag::OnFollow() {
  gameObject()->localRotation.z -= 1;
}

void DoughDrag::OnPickUp() {
  if (gameObject()->tag != "drag_meat") return;
  cooking::SetOrder(gameObject(), 16);
  engine::tween::Scale(gameObject(), engine::Vec3{0.5f, 0.5f, 0}, 0.001f);
}
void DoughDrag::OnReleased() {
  if (gameObject()->tag != "drag_meat") return;
  cooking::SetOrder(gameObject(), 10);
  engine::tween::Scale(gameObject(), engine::Vec3{0.9f, 0.8f, 0}, 0.001f);
}

void PettyFryDrag::OnPickUp() {
  if (gameObject()->tag == "ready") cooking::SetOrder(gameObject(), 30);
}
void PettyFryDrag::OnReleased() {
  if (gameObject()->tag == "ready") cooking::SetOrder(gameObject(), 12);
}

void BeaterDrag::OnPickUp() {
  Hide(Hand_Beater);
  engine::tween::LocalRotate(gameObject(), {0, 0, 36}, 0.7f);
}
void BeaterDrag::OnFollow() {
  // Mixing runs on every frame the beater moves, and restarts its sound each time.
  cooking::MixingOn(Current_Indi, Current_Meat, Meat_Anim, Bitter_Sound, Bar_Panel_Front, Mix_s);
}
void BeaterDrag::OnReleased() {
  cooking::MixingOff(Meat_Anim, Bitter_Sound, Bar_Panel_Front, Mix_s);
}

void TopBunDrag::OnPickUp() {
  Hide(Hand_Burger);
}

// ---------------------------------------------------------------- the crank

void CrankDrag::Start() {
  _sensitivity = 0.4f;
  _rotation = {};
  rotate_drag = gameObject()->rotation();
}

void CrankDrag::OnTouchDown() {
  _isRotating = true;
  cooking::EnableAnimation(Meat_Anim);
  Show(Rotate_s);
}

void CrankDrag::OnTouchUp() {
  _isRotating = false;
  Hide(Rotate_s);
  cooking::EnableAnimation(Meat_Anim, false);
}

void CrankDrag::Update() {
  if (!_isRotating) return;
  engine::GameObject* handle = gameObject();
  engine::Vec3 d = engine::PointerWorld() - handle->position();
  float len = std::sqrt(d.x * d.x + d.y * d.y);
  if (len > 0) d = d * (1 / len);
  handle->SetRotation({0, 0, std::atan2(d.y, d.x) * 57.29578f - 45});
  engine::Vec3 now = handle->rotation();
  // The bar fills only on frames in which the handle actually turned.
  if (!(now == rotate_drag)) {
    for (auto& m : Active_Meat) Hide(m);
    Show(Meat_Anim);
    Hide(Rotate_Indication);
    engine::GameObject* bar = LoadingBar.get();
    if (bar && bar->image && bar->image->fillAmount < 1) {
      bar->image->fillAmount = std::min(1.0f, bar->image->fillAmount + LoadingTime * engine::DeltaTime());
    } else {
      Hide(Loading_Bar_All_Item);
      SetEnabled(false);
      BringNextIn();
      Hide(Rotate_s);
      Hide(Rotate_s_2);
      cooking::Hub("P_Winning_Star");
      cooking::WinningSound();
    }
  }
  rotate_drag = now;
}

void CrankDrag::BringNextIn() {
  if (Next_Btn) engine::tween::AnchorMoveX(Next_Btn.get(), -30, 1.5f).SetEase(engine::Ease::OutBounce);
}

void Sandwich::Rotation_Drag_SWTamsorSandwich::BringNextIn() {
  Show(Next_Btn);
}

// ---------------------------------------------------------------- toaster

namespace {
void CopySprite(engine::GameObject* to, const engine::ObjRef& from) {
  if (to && to->sprite && from && from->sprite) to->sprite->picture = from->sprite->picture;
}
}  // namespace

void Sandwich::Drag_Toaster_SWTamsorSandwich::OnPickUp() {
  CopySprite(gameObject(), Toaster_Change);
}
void Sandwich::Drag_Toaster_SWTamsorSandwich::OnReleased() {
  CopySprite(gameObject(), Current_Sprite);
}

void Sandwich::Drag_Ready_Toaster_SWTamsorSandwich::OnPickUp() {
  int bread = GameManager::Instance()->_G_Bread;
  if (bread == 1) CopySprite(gameObject(), Toaster_Change);
  if (bread == 2) CopySprite(gameObject(), Toaster_Change_Brown);
  cooking::SetOrder(gameObject(), 20);
}
void Sandwich::Drag_Ready_Toaster_SWTamsorSandwich::OnReleased() {
  int bread = GameManager::Instance()->_G_Bread;
  if (bread == 1) CopySprite(gameObject(), Current_Sprite);
  if (bread == 2) CopySprite(gameObject(), Current_Sprite_Brown);
  cooking::SetOrder(gameObject(), Order_layer_down);
}

// ---------------------------------------------------------------- registration

namespace {
template <class T>
void Beater(engine::ClassBuilder<T>& r) {
  r.template Base<BoundedDragController>()
      .Field("Hand_Beater", &T::Hand_Beater)
      .Field("Current_Indi", &T::Current_Indi)
      .Field("Current_Meat", &T::Current_Meat)
      .Field("Meat_Anim", &T::Meat_Anim)
      .Field("Bitter_Sound", &T::Bitter_Sound)
      .Field("Bar_Panel_Front", &T::Bar_Panel_Front)
      .Field("Mix_s", &T::Mix_s);
}
template <class T>
void TopBun(engine::ClassBuilder<T>& r) {
  r.template Base<BoundedDragController>().Field("Hand_Burger", &T::Hand_Burger);
}
template <class T>
void Rotate(engine::ClassBuilder<T>& r) {
  r.template Base<DragController>().Field("down", &T::down);
}
template <class T>
void GenerateItem(engine::ClassBuilder<T>& r) {
  r.template Base<DragController>().Field("Drag", &T::Drag).Static("_inst", &T::_inst);
}
template <class T>
void Crank(engine::ClassBuilder<T>& r) {
  r.Field("Meat_Anim", &T::Meat_Anim)
      .Field("Rotate_s", &T::Rotate_s)
      .Field("Rotate_s_2", &T::Rotate_s_2)
      .Field("Rotate_Indication", &T::Rotate_Indication)
      .Field("LoadingBar", &T::LoadingBar)
      .Field("Loading_Bar_All_Item", &T::Loading_Bar_All_Item)
      .Field("Active_Meat", &T::Active_Meat)
      .Field("LoadingTime", &T::LoadingTime)
      .Field("Next_Btn", &T::Next_Btn);
}
}  // namespace

DINER_REGISTER(Meat_Drag_BurgerFriedTamsor, "Meat_Drag_BurgerFriedTamsor") {
  r.Base<DragController>();
}
DINER_REGISTER(Bottle_Drag_BurgerFriedTamsor, "Bottle_Drag_BurgerFriedTamsor") {
  r.Base<DragController>();
}
DINER_REGISTER(DragTamsorSandwich, "DragTamsorSandwich") {
  r.Base<DragController>();
}
DINER_REGISTER(Sandwich::Meat_Drag_SWTamsorSandwich, "Sandwich.Meat_Drag_SWTamsorSandwich") {
  r.Base<DragController>();
}
DINER_REGISTER(Sandwich::Bottle_Drag_SWTamsorSandwich, "Sandwich.Bottle_Drag_SWTamsorSandwich") {
  r.Base<DragController>();
}

DINER_REGISTER(Drag_RotateFriedTamsor, "Drag_RotateFriedTamsor") {
  Rotate(r);
}
DINER_REGISTER(Sandwich::Drag_Rotate_SWTamsorSandwich, "Sandwich.Drag_Rotate_SWTamsorSandwich") {
  Rotate(r);
}

DINER_REGISTER(Dough_Making_Burger_DragFriedTamsor, "Dough_Making_Burger_DragFriedTamsor") {
  r.Base<DragController>();
}
DINER_REGISTER(Sandwich::Dough_Making_SW_DragTamsorSandwich, "Sandwich.Dough_Making_SW_DragTamsorSandwich") {
  r.Base<DragController>();
}
DINER_REGISTER(Petty_Fry_Burger_DragFriedTamsor, "Petty_Fry_Burger_DragFriedTamsor") {
  r.Base<DragController>();
}
DINER_REGISTER(Sandwich::Petty_Fry_SW_DragTamsorSandwich, "Sandwich.Petty_Fry_SW_DragTamsorSandwich") {
  r.Base<DragController>();
}

DINER_REGISTER(Drag_Generic_BeaterFriedTamsor, "Drag_Generic_BeaterFriedTamsor") {
  Beater(r);
}
DINER_REGISTER(Sandwich::Drag_Generic_Beater_SWTamsorSandwich,
               "Sandwich.Drag_Generic_Beater_SWTamsorSandwich") {
  Beater(r);
}
DINER_REGISTER(Drag_Generic_Burger_TopFriedTamsor, "Drag_Generic_Burger_TopFriedTamsor") {
  TopBun(r);
}
DINER_REGISTER(Sandwich::Drag_Generic_SW_TopTamsorSandwich, "Sandwich.Drag_Generic_SW_TopTamsorSandwich") {
  TopBun(r);
}

DINER_REGISTER(Generate_Item_DragFriedTamsor, "Generate_Item_DragFriedTamsor") {
  GenerateItem(r);
}
DINER_REGISTER(Sandwich::Generate_Item_Drag_SWTamsorSandwich,
               "Sandwich.Generate_Item_Drag_SWTamsorSandwich") {
  GenerateItem(r);
}

DINER_REGISTER(CrankDrag, "Cooking.CrankDrag") {
  Crank(r);
}
DINER_REGISTER(rotation_DragFriedTamsor, "rotation_DragFriedTamsor") {
  r.Base<CrankDrag>();
}
DINER_REGISTER(Sandwich::Rotation_Drag_SWTamsorSandwich, "Sandwich.Rotation_Drag_SWTamsorSandwich") {
  r.Base<CrankDrag>();
}

DINER_REGISTER(Own_drag_SCriptFriedTamsor, "Own_drag_SCriptFriedTamsor") {}
DINER_REGISTER(Sandwich::Own_Drag_Script_SWTamsorSandwich, "Sandwich.Own_Drag_Script_SWTamsorSandwich") {}

DINER_REGISTER(Sandwich::Drag_Toaster_SWTamsorSandwich, "Sandwich.Drag_Toaster_SWTamsorSandwich") {
  r.Base<DragController>()
      .Field("Toaster_Change", &Sandwich::Drag_Toaster_SWTamsorSandwich::Toaster_Change)
      .Field("Current_Sprite", &Sandwich::Drag_Toaster_SWTamsorSandwich::Current_Sprite);
}
DINER_REGISTER(Sandwich::Drag_Ready_Toaster_SWTamsorSandwich,
               "Sandwich.Drag_Ready_Toaster_SWTamsorSandwich") {
  using T = Sandwich::Drag_Ready_Toaster_SWTamsorSandwich;
  r.Base<DragController>()
      .Field("Toaster_Change", &T::Toaster_Change)
      .Field("Toaster_Change_Brown", &T::Toaster_Change_Brown)
      .Field("Current_Sprite", &T::Current_Sprite)
      .Field("Current_Sprite_Brown", &T::Current_Sprite_Brown)
      .Field("Order_layer_down", &T::Order_layer_down);
}
