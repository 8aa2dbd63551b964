// A topping scene of the meal lines: the main part's base picked from a grid, topping pop-ups
// by category, the chosen topping and its highlight, confirming with the top laid on. The lines'
// topping controllers are subclasses that add their own start, finish and order check.
#pragma once

#include <functional>
#include <vector>

#include "engine/engine.h"

class ToppingScene : public engine::Controller {
 public:
  std::vector<engine::ObjRef> Burger_Bottom;  ///< one bottom bun per bun kind, in button order
  std::vector<engine::ObjRef> Burger_Top;     ///< the top bun pieces
  engine::ObjRef Burger_Grid, Second_Topping_Grid;
  std::vector<engine::ObjRef> All_Pop_Ups;    ///< one pop-up per topping category
  std::vector<engine::ObjRef> Change_Sprite;  ///< one picture per topping, numbers 1..21
  std::vector<engine::ObjRef> Glow_Array;     ///< one highlight per topping button
  std::vector<engine::ObjRef> Scale_Effect;   ///< the topping buttons with their pulse effect
  engine::ObjRef Template_Object, Next_Btn_1, Ok_Btn, Next_Btn, Del_Btn, Hand_Burger, Burger_Press_Indication,
      packing;
  engine::ObjRef Click_1, Click_2, Click_3, vo_Select_Burger, Vo_Click_On_The_Burger;
  engine::ObjRef Choice_Hand;  ///< hint on the choices the order asks for
  int botomvalue = 0;          ///< chosen bun, from 0
  int Topping_Count = 0;       ///< chosen topping, 1..21
  int count_Layer = 10;
  bool IsOrder = true;

  void Burger_Btn(int n);
  void _Next_Btn_1();
  void Second_Topping_Grid_Scroll();
  void Toping_Btn(int n);
  void Cross_Btn_Pop_Up();
  void Change_Sprite_Btn(int n);
  void Ok_Btn_Topping();

 protected:
  /// The cheer when the toppings are confirmed.
  virtual void CheerToppings();
  /// Every topping button of `buttons` stops pulsing and is back at scale 1.
  static void ResetButtons(const std::vector<engine::ObjRef>& buttons);
  void ResetToppingButtons() { ResetButtons(Scale_Effect); }
  static void HideAll(const std::vector<engine::ObjRef>& list);
  /// The packing comes over the topping screen: its own buttons go with it, so none shows
  /// through the packing nor hands the food over a second time.
  void HideSceneButtons();
  /// hints: touch the burger to put the chosen topping on; the top bun once it is on, until
  /// the packing comes.
  void Hints();
  /// hint on `choice`, a choice button in one of the pop-ups, until `done`: the button while
  /// its pop-up shows, else the category buttons that open that pop-up.
  void ChoiceHint(engine::GameObject* choice, std::function<bool()> done);
  /// The button calling `method` with `n` on this scene's controller, else the one with 1.
  engine::GameObject* ChoiceButton(const std::string& method, int n) const;
  bool bunChosen_ = false, toppingsOpened_ = false, toppingChosen_ = false;  ///< in this scene
  /// Switches the pulse effects of a topping button on or off.
  static void SetPulse(engine::GameObject* button, bool on);
  /// Element `index` of a list, or null when the list is shorter.
  static engine::GameObject* At(const std::vector<engine::ObjRef>& list, int index);
};

/// Keeps one instance: a second one switches itself off when its scene starts. Each line's
/// class keeps its own `instance`.
template <class Self>
class SingleToppingCollider : public engine::Controller {
 public:
  static inline engine::CRef<Self> instance;
  void Start() override {
    if (instance && instance.get() != this) {
      SetEnabled(false);
      return;
    }
    instance = static_cast<Self*>(this);
  }
};
