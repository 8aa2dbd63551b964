// The burger line's named drags: thin subclasses of the meat-line drags.
#pragma once

#include "cooking/drags.h"

/// Meat pieces: the skeleton alone.
class Meat_Drag_BurgerFriedTamsor : public DragController {};
/// Bottles: the skeleton alone.
class Bottle_Drag_BurgerFriedTamsor : public DragController {};
class Drag_RotateFriedTamsor : public RotateDrag {};
class Dough_Making_Burger_DragFriedTamsor : public DoughDrag {};
class Petty_Fry_Burger_DragFriedTamsor : public PettyFryDrag {};
class Drag_Generic_BeaterFriedTamsor : public BeaterDrag {};
class Drag_Generic_Burger_TopFriedTamsor : public TopBunDrag {};
class Generate_Item_DragFriedTamsor : public GenerateItemDrag<Generate_Item_DragFriedTamsor> {};
class rotation_DragFriedTamsor : public CrankDrag {};
/// A drag placeholder that does nothing.
class Own_drag_SCriptFriedTamsor : public engine::Controller {};
