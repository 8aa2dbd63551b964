// The sandwich line's named drags: thin subclasses of the meat-line drags, the crank that
// activates its Next button, and the bread-slice drags of the toaster.
#pragma once

#include "cooking/drags.h"

/// The sandwich's plain returning drag.
class DragTamsorSandwich : public DragController {};

namespace Sandwich {
class Meat_Drag_SWTamsorSandwich : public DragController {};
class Bottle_Drag_SWTamsorSandwich : public DragController {};
class Drag_Rotate_SWTamsorSandwich : public RotateDrag {};
class Dough_Making_SW_DragTamsorSandwich : public DoughDrag {};
class Petty_Fry_SW_DragTamsorSandwich : public PettyFryDrag {};
class Drag_Generic_Beater_SWTamsorSandwich : public BeaterDrag {};
class Drag_Generic_SW_TopTamsorSandwich : public TopBunDrag {};
class Generate_Item_Drag_SWTamsorSandwich : public GenerateItemDrag<Generate_Item_Drag_SWTamsorSandwich> {};
class Own_Drag_Script_SWTamsorSandwich : public engine::Controller {};

/// The crank twin: brings the Next button in by activating it.
class Rotation_Drag_SWTamsorSandwich : public CrankDrag {
 protected:
  void BringNextIn() override;
};

/// A bread slice: shows the toaster's picture while held, its own picture again at release.
class Drag_Toaster_SWTamsorSandwich : public DragController {
 public:
  engine::ObjRef Toaster_Change, Current_Sprite;  ///< sprite holders

 protected:
  void OnPickUp() override;
  void OnReleased() override;
};

/// A toast: shows the toasted picture of the chosen bread while held, drawn on top.
class Drag_Ready_Toaster_SWTamsorSandwich : public DragController {
 public:
  engine::ObjRef Toaster_Change, Toaster_Change_Brown, Current_Sprite, Current_Sprite_Brown;
  int Order_layer_down = 0;  ///< drawing order after release

 protected:
  void OnPickUp() override;
  void OnReleased() override;
};
}  // namespace Sandwich
