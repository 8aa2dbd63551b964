// Every draggable ingredient and tool of the burger and sandwich lines, each a difference on
// the drag skeleton; the sandwich twins are thin subclasses of the same base.
#pragma once

#include "cooking/drag_skeleton.h"

// ---------------------------------------------------------------- basic returning drags

/// Meat pieces: the skeleton alone.
class Meat_Drag_BurgerFriedTamsor : public DragController {};
/// Bottles: the skeleton alone.
class Bottle_Drag_BurgerFriedTamsor : public DragController {};
/// The sandwich's plain returning drag.
class DragTamsorSandwich : public DragController {};

// ---------------------------------------------------------------- turning drag

/// Returning drag that turns clockwise by 1 degree every follow frame.
class RotateDrag : public DragController {
 public:
  bool down = false;  ///< true while held

 protected:
  void OnPickUp() override { down = true; }
  void OnFollow() override;
  void OnReleased() override { down = false; }
};
class Drag_RotateFriedTamsor : public RotateDrag {};

// ---------------------------------------------------------------- dough and patties

/// Dough portions: while held, an object tagged "drag_meat" is drawn on top at half size.
class DoughDrag : public DragController {
 protected:
  void OnPickUp() override;
  void OnReleased() override;
};
class Dough_Making_Burger_DragFriedTamsor : public DoughDrag {};

/// The frying spoon / patties: an object tagged "ready" is drawn on top while held.
class PettyFryDrag : public DragController {
 protected:
  void OnPickUp() override;
  void OnReleased() override;
};
class Petty_Fry_Burger_DragFriedTamsor : public PettyFryDrag {};

// ---------------------------------------------------------------- beater and bun top

/// The mixing beater: stays where it is let go, inside a world rectangle; every follow frame
/// runs the mixing animation, bar and sound, release pauses them.
class BeaterDrag : public BoundedDragController {
 public:
  engine::ObjRef Hand_Beater, Current_Indi, Current_Meat, Meat_Anim, Bitter_Sound, Bar_Panel_Front, Mix_s;

 protected:
  void OnPickUp() override;
  void OnFollow() override;
  void OnReleased() override;
};
class Drag_Generic_BeaterFriedTamsor : public BeaterDrag {};

/// The top bun: stays, inside a world rectangle; hides its hint at pick-up.
class TopBunDrag : public BoundedDragController {
 public:
  engine::ObjRef Hand_Burger;

 protected:
  void OnPickUp() override;
};
class Drag_Generic_Burger_TopFriedTamsor : public TopBunDrag {};

// ---------------------------------------------------------------- generated items

/// A generated item: stays where it is let go; `Drag` tells others it is held. `_inst` is
/// the first instance created in the scene (each twin has its own).
template <class Self>
class GenerateItemDrag : public DragController {
 public:
  bool Drag = false;  ///< true while held
  static inline engine::CRef<Self> _inst;
  void Awake() override {
    if (!_inst) _inst = static_cast<Self*>(this);
  }

 protected:
  bool Returns() const override { return false; }
  void OnPickUp() override { Drag = true; }
  void OnReleased() override { Drag = false; }
};
class Generate_Item_DragFriedTamsor : public GenerateItemDrag<Generate_Item_DragFriedTamsor> {};

// ---------------------------------------------------------------- the crank

/// The machine's crank handle: the object does not move; turning it (while touched) points
/// it at the finger and fills `LoadingBar` by `LoadingTime` per second, only on frames in
/// which it actually turned. When full: completes once and switches itself off.
class CrankDrag : public engine::Controller {
 public:
  engine::ObjRef Meat_Anim, Rotate_s, Rotate_s_2, Rotate_Indication, LoadingBar, Loading_Bar_All_Item;
  std::vector<engine::ObjRef> Active_Meat;
  float LoadingTime = 0.2f;  ///< bar fill per second of turning
  engine::ObjRef Next_Btn;   ///< the scene's Next button, brought in at completion

  void Start() override;
  void Update() override;
  void OnTouchDown() override;
  void OnTouchUp() override;

 protected:
  /// Burger: slides the Next button in; the sandwich twin activates it.
  virtual void BringNextIn();
  float _sensitivity = 0;
  engine::Vec3 _rotation;
  engine::Vec3 rotate_drag;  ///< rotation of the previous frame, degrees
  bool _isRotating = false;
};
class rotation_DragFriedTamsor : public CrankDrag {};

/// A drag placeholder that does nothing.
class Own_drag_SCriptFriedTamsor : public engine::Controller {};

// ---------------------------------------------------------------- sandwich twins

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
