// The toaster scene: two bread slices go into the toaster, pop up as toast, and are laid on the
// plate one on the other. Plain or brown bread, as chosen before.
#pragma once

#include <string>
#include <vector>

#include "cooking/station.h"
#include "engine/engine.h"

namespace Sandwich {

/// The toaster scene's main controller: with brown bread chosen, every bread picture of the
/// scene turns brown when the scene starts.
class Toaster_Making_Main_SWTamsorSandwich : public engine::Controller {
 public:
  engine::ObjRef Next_Btn;
  std::vector<engine::ObjRef> Current_Toast;     ///< every object that shows a bread picture
  std::vector<std::string> Change_Toast_Sprite;  ///< the brown picture of each, same order
  static engine::CRef<Toaster_Making_Main_SWTamsorSandwich> _inst;
  void Start() override;
};

/// A raw slice dropped into the toaster ("Toaster_Collider"): it sinks into its slot, toasts
/// for 3 s behind a bar, and the toast `In_Item` pops up ready to be picked up.
class Toaster_Coll_Before_ToastTamsorSandwich : public ContactStation {
 public:
  std::string _Game_Obj;                           ///< this slice's own name
  float pose_x_game_obj = 0, pose_y_game_obj = 0;  ///< its slot in the toaster, world units
  engine::ObjRef Anim_Obj;                         ///< the toasting animation
  engine::ObjRef In_Item;                          ///< the toast that pops up
  float In_Item_Pose = 0;                          ///< the toast's raised local y
  engine::ObjRef Loading_Bar_Item, Front_Bar, Smoke_Particle, Next_Indication, Vo_Ready_Toast;
  static inline int count = 0;  ///< toasts popped up this visit
  void Start() override { count = 0; }

 protected:
  void Hints() override { HintDrag(Current_Indication, engine::RT().Find("Toaster_Collider")); }
  bool Matches(engine::GameObject* other) const override;
  engine::Sequence Accepted(engine::ObjRef other) override;
};

/// A toast put on the plate ("Ready_Plate_Collider"): the first lies flat, the second on top
/// of it, and then the scene's Next button comes.
class Toaster_Coll_After_ToastTamsorSandwich : public ContactStation {
 public:
  std::string _Game_Obj;                ///< this toast's own name
  static inline int count = 0;          ///< toasts on the plate this visit
  static inline int Sorting_Layer = 5;  ///< drawing order of the newest toast on the plate
  void Start() override {
    count = 0;
    Sorting_Layer = 5;
  }

 protected:
  void Hints() override { HintDrag(Current_Indication, engine::RT().Find("Ready_Plate_Collider")); }
  bool Matches(engine::GameObject* other) const override;
  engine::Sequence Accepted(engine::ObjRef other) override;
};

}  // namespace Sandwich
