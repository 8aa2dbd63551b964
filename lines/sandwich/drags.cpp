// The sandwich line's drags: the crank's Next button, the toaster's bread slices, and their
// game names.
#include "lines/sandwich/drags.h"

#include "cooking/drags_register.h"
#include "cooking/steps.h"
#include "core/game_manager.h"

using namespace cooking::drag_fields;

// Gives the sandwich line's drags their few behaviours of their own and registers each class under
// the name the game uses. The crank shows its Next button, while the two toaster drags swap their
// picture at pick-up and again at release by copying it from holder objects. The other classes add
// nothing to their bases and are only registered, some through shared helpers such as Rotate and
// Beater.
void Sandwich::Rotation_Drag_SWTamsorSandwich::BringNextIn() {
  cooking::Show(Next_Btn);
}

// ---------------------------------------------------------------- toaster

namespace {
// Copies only the picture, not the drawing order or other sprite settings. If either side is
// missing or has no sprite, the current picture stays.
void CopySprite(engine::GameObject* to, const engine::ObjRef& from) {
  if (to && to->sprite && from && from->sprite) to->sprite->picture = from->sprite->picture;
}
}  // namespace

void Sandwich::Drag_Toaster_SWTamsorSandwich::OnPickUp() {
  CopySprite(gameObject(), Toaster_Change);
}
// The picture shown before pick-up is not saved, so Current_Sprite has to hold the one the slice
// returns to.
void Sandwich::Drag_Toaster_SWTamsorSandwich::OnReleased() {
  CopySprite(gameObject(), Current_Sprite);
}

// Bread 1 uses the plain holders and bread 2 the brown ones. With any other value the picture
// stays and only the drawing order changes.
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
  // Sets the configured order, not the one the toast had before pick-up; unless the scene sets the
  // field, that is 0.
  cooking::SetOrder(gameObject(), Order_layer_down);
}

// ---------------------------------------------------------------- registration

DINER_REGISTER(DragTamsorSandwich, "DragTamsorSandwich") {
  r.Base<DragController>();
}
// The registered name writes the C++ namespace with a dot, so Sandwich::X becomes "Sandwich.X".
// DragTamsorSandwich lies outside the namespace and has no prefix.
DINER_REGISTER(Sandwich::Meat_Drag_SWTamsorSandwich, "Sandwich.Meat_Drag_SWTamsorSandwich") {
  r.Base<DragController>();
}
DINER_REGISTER(Sandwich::Bottle_Drag_SWTamsorSandwich, "Sandwich.Bottle_Drag_SWTamsorSandwich") {
  r.Base<DragController>();
}

DINER_REGISTER(Sandwich::Drag_Rotate_SWTamsorSandwich, "Sandwich.Drag_Rotate_SWTamsorSandwich") {
  Rotate(r);
}

DINER_REGISTER(Sandwich::Dough_Making_SW_DragTamsorSandwich, "Sandwich.Dough_Making_SW_DragTamsorSandwich") {
  r.Base<DragController>();
}
DINER_REGISTER(Sandwich::Petty_Fry_SW_DragTamsorSandwich, "Sandwich.Petty_Fry_SW_DragTamsorSandwich") {
  r.Base<DragController>();
}

DINER_REGISTER(Sandwich::Drag_Generic_Beater_SWTamsorSandwich,
               "Sandwich.Drag_Generic_Beater_SWTamsorSandwich") {
  Beater(r);
}
DINER_REGISTER(Sandwich::Drag_Generic_SW_TopTamsorSandwich, "Sandwich.Drag_Generic_SW_TopTamsorSandwich") {
  TopBun(r);
}

DINER_REGISTER(Sandwich::Generate_Item_Drag_SWTamsorSandwich,
               "Sandwich.Generate_Item_Drag_SWTamsorSandwich") {
  GenerateItem(r);
}

// Next_Btn is inherited, so naming CrankDrag as the base is enough here.
DINER_REGISTER(Sandwich::Rotation_Drag_SWTamsorSandwich, "Sandwich.Rotation_Drag_SWTamsorSandwich") {
  r.Base<CrankDrag>();
}

// The class has no fields or methods of its own, so only its name is registered.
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
