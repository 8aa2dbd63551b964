// The draggable ingredients and tools of the meat lines, each a difference on the drag
// skeleton; a line's named drags are thin subclasses (in lines/<line>/drags.h).
#pragma once

#include "cooking/drag_skeleton.h"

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

// ---------------------------------------------------------------- dough and patties

/// Dough portions: while held, an object tagged "drag_meat" is drawn on top at half size.
class DoughDrag : public DragController {
 protected:
  void OnPickUp() override;
  void OnReleased() override;
};

/// The frying spoon / patties: an object tagged "ready" is drawn on top while held.
class PettyFryDrag : public DragController {
 protected:
  void OnPickUp() override;
  void OnReleased() override;
};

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

/// The top bun: stays, inside a world rectangle; hides its hint at pick-up.
class TopBunDrag : public BoundedDragController {
 public:
  engine::ObjRef Hand_Burger;

 protected:
  void OnPickUp() override;
};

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
