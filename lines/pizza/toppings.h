// The toppings scene: choose a topping, tap it onto the base, send the pizza to the oven; the
// placed toppings are what the order's decoration is checked against.
#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"

/// A placed topping: its raw picture now, its cooked picture after the oven.
class GeneratedItemRovanPizza : public engine::Controller {
 public:
  std::string cookedSprite;       ///< picture after baking
  engine::ObjRef spriteRenderer;  ///< its own sprite, taken when it starts
  bool isCheese = false;          ///< cheese melts away in the oven

  void Start() override;
  /// Turns into its cooked picture (cheese disappears).
  void Cook();
};

class topping_itemsRovanPizza;

/// On each pizza base (tag "bowl"): a tap places the chosen topping under the finger.
class topping_placingRovanPizza : public engine::Controller {
 public:
  static engine::CRef<topping_placingRovanPizza> instance;
  engine::ObjRef next_arrow, template_obj, blowl, toppingsound;
  engine::CRef<topping_itemsRovanPizza> tis;
  int count = 10;  ///< drawing order of the topping placed last
  std::vector<engine::CRef<GeneratedItemRovanPizza>> template_list;

  void Start() override;
  void OnTouchDown() override;
  /// The bin: removes the topping placed last.
  void Destbine();
  /// Every placed topping shows its cooked picture.
  void CookAll();
};

/// The toppings scene's main controller: panels, choices, Next, the decoration check.
class topping_itemsRovanPizza : public engine::Controller {
 public:
  std::vector<engine::ObjRef> items_panel, bowl, glows, shining_show;
  engine::ObjRef main_panle_grid, place_items, hand, dont_destroy, tap_to_eat_obj, clicksound,
      dontdestroyeObject;
  engine::ObjRef choice_hand;  ///< hint: the topping the order asks for, until one is chosen
  engine::ObjRef whit_chess1, whit_chess2, whit_chess3, whit_chess4;
  engine::ObjRef yellow_chess1, yellow_chess2, yellow_chess3, yellow_chess4;
  engine::ObjRef chess_bowl_white, chess_bowl_yellow;
  std::vector<std::string> this_sprite, cooked_sprite;  ///< by topping number
  int cheak_val = 0;                                    ///< topping chosen last
  int next_click = 0;                                   ///< Next presses so far (0 or 1)
  bool IsOrder = true;

  void Start() override;
  void Grid_buttons(int btn_num);
  void Place_items(int place_num);
  void Next_panal();
  void pri_panal();
  void Next_to_oven();
  void OnCheckHome();
  void OnPlaySound();
  void Next_scene();
  /// Sets the decoration flag: true when a placed topping shows the ordered picture.
  void ComparisonOrderItemreplace();

 private:
  void ResetGlows();
  void ChoiceHint();
  bool chosen_ = false;  ///< a topping was chosen in this scene
};

/// Carries an object on under another and loads a configured scene a second later.
class next1_scriptRovanpizza : public engine::Controller {
 public:
  std::string name;  ///< scene to load
  engine::ObjRef next_objet, parant_objct;
  engine::Sequence Next_name();
};

/// Shows only the chosen shape's object of a per-shape list when it is created.
class Shape_ShowRovanPizza : public engine::Controller {
 public:
  std::vector<engine::ObjRef> shapes;
  void Awake() override;
};
