// Decorating the simple hot dog ("simple_hotDog_Decoration") and the sub sandwich
// ("sandwhich_Decoration"): category grids of toppings laid on the bun as copies, the bin, the
// sauce bottle, then the bun goes to packing.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/engine.h"

class simple_hot_Dog_Decoration_controler : public engine::Controller {
 public:
  static engine::CRef<simple_hot_Dog_Decoration_controler> ins;
  /// Copies kept on the bun at most; a new one past this removes the oldest.
  static constexpr int kMaxToppings = 200;

  std::vector<engine::ObjRef> sub_grid;  ///< category panels
  engine::ObjRef others, deco;           ///< single-picture toppings
  engine::ObjRef chess_template, meat_template, vagitable_template;
  std::vector<std::string> chess_sprite, meat_sprtie, others_sprite, vagitable_sprite, deco_sprite;
  engine::ObjRef task_compelete_particle;
  bool a1 = true, a2 = true, a3 = true, a4 = true, a5 = true;  ///< first choice of each category yet to come
  int order_layer_count = 5;                                   ///< drawing order of the next copy
  std::vector<engine::ObjRef> topping;                         ///< copies, oldest first
  engine::ObjRef last_obj, genrated_obj;
  bool is_genrated_chess = false, is_genrated_meat = false, is_genrated_vagitable = false;
  engine::ObjRef Main_botal, soucage_botal, soucage, botal_move;
  std::vector<std::string> botal_sprite, sousage_sprites, botal_layer;
  engine::ObjRef Cream_layer, souce_anim, botal_grid, hand_sousage, add_souce;
  std::vector<engine::ObjRef> chess_glow, meat_glow, vagitable_glow;
  std::vector<engine::ObjRef> cheese_obj, meat_obj, vagitabel_obj;  ///< item buttons (sub sandwich)
  engine::ObjRef next;
  int next_count = 0;
  std::vector<engine::ObjRef> desable_obj;
  engine::ObjRef Main_grid, uper_layer, Bun, packingscene, canvasobj;
  engine::ObjRef pick_hand;  ///< hint: the ordered toppings, then Next
  bool meat_chosen = false;  ///< a meat is on
  bool deco_chosen = false;  ///< the order's kind of extra is on (the sub's cheese, the hot dog's others)
  bool sauce_on = false;     ///< a sauce is on, by its button or by the bottle

  void Start() override;
  void Sub_Grids_enabled_function(int i);
  void meat_fun(int i);
  void chess_fun(int i);
  void vagitable_fun(int i);
  void othere_fun(int i);
  void deco_fun(int i);
  /// The bin: the copy laid last goes.
  void Destbine_func();
  void Activate_hand();
  void Botal_fun(int i);
  void Souce_2_anim();
  void Main_grid_active();
  void Next();

  /// True in the sub sandwich's decoration.
  static bool Sub();
  /// A sauce goes on (by its button or by the bottle): the sauce step is over, the standing
  /// bottle goes and the sauce buttons are switched off.
  void SauceOn();
  /// The sauce is on: the bottle's last look, confetti, and a second later the closing step.
  void SauceDone();
  /// The closing step: the sub's top comes down, Next shows.
  void CloseUp();

 private:
  enum Category { Cheese, Meat, Vegetable };
  void Place(Category k, int i);
  void ChoiceHints();
  /// hint: the choice calling `method` with `i` (the grid's first when there is none), or the
  /// category button of `grid` while that grid is closed; until `done`
  void OrderedChoice(const std::string& method, int i, int grid, std::function<bool()> done);
  void CategoryFeedback(bool& firstOfCategory);
};

/// The sauce bottle ("main_botal"), dragged onto the sausage ("sausage5").
class drag_botal_func : public engine::Controller {
 public:
  engine::ObjRef hand, Souce_anim;
  void Awake() override;
  void OnContactBegin(engine::GameObject* other) override;
  void Souce_2_anim();
  void Main_grid_active();
};
