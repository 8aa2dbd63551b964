// The shape scene: pick one of four pizza shapes (the order's main item), roll the dough flat
// with the pin, then cut the shape.
#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"

/// The shape buttons and the shape carousel.
class SelectRovanPizza : public engine::Controller {
 public:
  static int select_value;  ///< chosen shape 1..4; 0 until one is chosen
  int piza_value = 0;       ///< carousel position 0..3
  std::vector<engine::ObjRef> piza;
  engine::ObjRef choice_hand;  ///< hint: the shape the order asks for, until one is chosen

  void Start() override;
  /// Shape button `a` (1..4): the roller comes and the order's main item is checked.
  void OnClickSelection(int a);
  void Chaging_piza();
  void Chaging_piza_left();
};

/// The shape scene's reference holder and its buttons.
class Main_shape_CuttingRovanPizza : public engine::Controller {
 public:
  static engine::CRef<Main_shape_CuttingRovanPizza> ins;
  engine::ObjRef roller, hand, oldshape, newshape, nextbtn, nextbtnscen, olddough, newdough, hit, outer;
  engine::ObjRef old1, old2, line, Cut_uper, false_obj, true_obj;
  std::vector<engine::ObjRef> cutter_shap, cut_shap;
  std::vector<std::string> new1, new2, lines_sprite, cut_upper_sprite;  ///< per shape

  void Start() override;
  void Activating_items();
  void OnclickNext_Dough();
  engine::Sequence OnclickShape_Cut();
};

/// The rolling pin: flips while held; `is_scale` says it is being moved on the dough.
class RollerRovanPizza : public engine::Controller {
 public:
  static bool is_scale;
  bool isroller = false;

  void Start() override;
  void OnTouchDown() override;
  void OnTouchDrag() override;
  void OnTouchUp() override;
  engine::Sequence Flip();
};

/// The dough under the pin: rolled out while the held pin moves on it.
class Shape_itemTriggerRovanPizza : public engine::Controller {
 public:
  static engine::CRef<Shape_itemTriggerRovanPizza> ins;
  engine::ObjRef completedough, dough, nextbtn, hit, audio, outer, roller;
  int count_click = 0;  ///< tap points of the shaping counted by `points_counterRovanPizza`

  void Start() override;
  void OnContactStay(engine::GameObject* other) override;
  void OnContactEnd(engine::GameObject* other) override;

 private:
  bool done_ = false;
};

/// Scene event at the end of the cut: the cut shape shows and the Next button comes.
class activate_shapRovanPizza : public engine::Controller {
 public:
  void Shap_active();
};

/// Scene event: hides the pointing hand of the shape scene.
class end_hand_MRovanPizza : public engine::Controller {
 public:
  void hand_off();
};
