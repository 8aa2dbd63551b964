// The stove's two variants by their game names: rolls, buns and meat (one object per slot)
// and fried chicken (one object per slot and chicken shape, picked by `Fri_Chick_Meat`).
#pragma once

#include <vector>

#include "lines/frying/stove.h"

// ---- rolls, buns and meat ("4_fry_rolls", "BunFray_", "Fray_Meat")
class Glaze_Donut_Making_4_Main_LPRovan;
class Drag_Glaze_Donut_4_LPRovan : public frying::StoveDrag<Glaze_Donut_Making_4_Main_LPRovan> {};
class Glaze_Donut_4_Collider_LPRovan : public frying::StoveContact<Glaze_Donut_Making_4_Main_LPRovan, 0> {};
class Glaze_Donut2_4_Collider_LPRovan : public frying::StoveContact<Glaze_Donut_Making_4_Main_LPRovan, 1> {};
class Glaze_donut_4_Loading_bar_complete_AnimRovan
    : public frying::StoveBar<Glaze_Donut_Making_4_Main_LPRovan> {};

class Glaze_Donut_Making_4_Main_LPRovan
    : public frying::StoveMainOf<Glaze_Donut_Making_4_Main_LPRovan, Drag_Glaze_Donut_4_LPRovan> {
 public:
  float donut_pos_x = 0, donut_pos_y = 0, donut_pos_z = 0;  ///< fresh raw item of slot 1 (world)
  float donut_pos_2_x = 0, donut_pos_2_y = 0, donut_pos_2_z = 0;
  engine::ObjRef Donut_1_Simple_in_trey, Donut_2_Simple_in_trey;
  engine::ObjRef Donut_Main_1_in_Stove, Donut_Main_2_in_Stove;
  engine::ObjRef Donut_Bake_1_in_Stove, Donut_Bake_2_in_Stove;
  engine::ObjRef Donut_Burn_1_in_Stove, Donut_Burn_2_in_Stove;

  const frying::StoveTraits& traits() const override { return frying::kRollsBunsMeat; }
  frying::StoveSlot Slot(int s) const override;
  /// The Next button: the next scene of the hot-dog product being made.
  void Next_scene();
  /// The scene Next leads to for product `sceneValue` from scene `from` ("" for none).
  static std::string NextSceneFor(int sceneValue, const std::string& from);
};

// ---- fried chicken
class Glaze_Donut_Making_4_Main_LPTamsorBurger;
class Drag_Glaze_Donut_4_LPTamsorBurger : public frying::StoveDrag<Glaze_Donut_Making_4_Main_LPTamsorBurger> {
};
class Glaze_Donut_4_Collider_LPTamsorBurger
    : public frying::StoveContact<Glaze_Donut_Making_4_Main_LPTamsorBurger, 0> {};
class Glaze_Donut2_4_Collider_LPTamsorBurger
    : public frying::StoveContact<Glaze_Donut_Making_4_Main_LPTamsorBurger, 1> {};
class Glaze_donut_4_Loading_bar_complete_AnimTamsorBurger
    : public frying::StoveBar<Glaze_Donut_Making_4_Main_LPTamsorBurger> {};

class Glaze_Donut_Making_4_Main_LPTamsorBurger
    : public frying::StoveMainOf<Glaze_Donut_Making_4_Main_LPTamsorBurger,
                                 Drag_Glaze_Donut_4_LPTamsorBurger> {
 public:
  std::vector<engine::ObjRef> Fri_Chicken_Shape;  ///< one per chicken shape
  std::vector<engine::Vec3> donut_pos, donut_pos_2;
  std::vector<engine::ObjRef> Donut_1_Simple_in_trey_P, Donut_Main_1_in_Stove, Donut_Bake_1_in_Stove,
      Donut_Burn_1_in_Stove;
  std::vector<engine::ObjRef> Donut_2_Simple_in_trey_P, Donut_Main_2_in_Stove, Donut_Bake_2_in_Stove,
      Donut_Burn_2_in_Stove;
  std::vector<engine::ObjRef> coll_item_1_list, coll_item_2_list;  ///< carried, never used

  const frying::StoveTraits& traits() const override { return frying::kFriedChicken; }
  frying::StoveSlot Slot(int s) const override;
  /// The chosen shape as an index into the per-shape lists (`Fri_Chick_Meat` - 1; -1 when none
  /// is chosen, which the lists read as their first shape).
  static int Shape();

 protected:
  void ShowChosenShape() override;
};
