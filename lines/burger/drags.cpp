// The burger line's drags, by their game names.
#include "lines/burger/drags.h"

#include "cooking/drags_register.h"

using namespace cooking::drag_fields;

// Registers the burger line's drag classes under strings equal to their C++ names. Each body
// describes its class to the registrar r, either by naming a base directly or by passing r to a
// helper for that kind of drag. The entries don't depend on one another.
DINER_REGISTER(Meat_Drag_BurgerFriedTamsor, "Meat_Drag_BurgerFriedTamsor") {
  r.Base<DragController>();
}
DINER_REGISTER(Bottle_Drag_BurgerFriedTamsor, "Bottle_Drag_BurgerFriedTamsor") {
  r.Base<DragController>();
}
DINER_REGISTER(Drag_RotateFriedTamsor, "Drag_RotateFriedTamsor") {
  Rotate(r);
}
DINER_REGISTER(Dough_Making_Burger_DragFriedTamsor, "Dough_Making_Burger_DragFriedTamsor") {
  r.Base<DragController>();
}
DINER_REGISTER(Petty_Fry_Burger_DragFriedTamsor, "Petty_Fry_Burger_DragFriedTamsor") {
  r.Base<DragController>();
}
DINER_REGISTER(Drag_Generic_BeaterFriedTamsor, "Drag_Generic_BeaterFriedTamsor") {
  Beater(r);
}
DINER_REGISTER(Drag_Generic_Burger_TopFriedTamsor, "Drag_Generic_Burger_TopFriedTamsor") {
  TopBun(r);
}
DINER_REGISTER(Generate_Item_DragFriedTamsor, "Generate_Item_DragFriedTamsor") {
  GenerateItem(r);
}
DINER_REGISTER(rotation_DragFriedTamsor, "rotation_DragFriedTamsor") {
  r.Base<CrankDrag>();
}
// The empty body adds no base, field or method; the name alone is registered.
DINER_REGISTER(Own_drag_SCriptFriedTamsor, "Own_drag_SCriptFriedTamsor") {}
