// The sandwich's topping scene: whole items picked from four categories (meat, vegetables,
// cheese, sauce) are laid on the toasted bread; the meat is the order's main item and the
// cheese its decoration. The pop-ups, highlights and confirming work as in the burger's.
#pragma once

#include <string>
#include <vector>

#include "cooking/topping_scene.h"

namespace Sandwich {

class SW_Topping_MainTamsorSandwich : public ToppingScene {
 public:
  /// Per category, in button order: the items, their buttons and the buttons' highlights.
  std::vector<engine::ObjRef> Meat_Array, Vegetable_Array, Cheese_Array, Souce_Array;
  std::vector<engine::ObjRef> Meat_Array_Btn, Vegetable_Array_Btn, Cheese_Array_Btn, Souce_Array_Btn;
  std::vector<engine::ObjRef> Meat_Array_Glow, Vegetable_Array_Glow, Cheese_Array_Glow, Souce_Array_Glow;
  std::vector<engine::ObjRef> Topping_List;                    ///< the items laid on, oldest first
  engine::ObjRef Simple_Sandwich_Top, Simple_Sandwich_Bottom;  ///< the bread halves shown
  std::string Brown_Sandwich_Top, Brown_Sandwich_Bottom;       ///< their brown-bread pictures
  engine::ObjRef Vo_Select_Topping;
  engine::ObjRef item;      ///< the parent of the laid items
  engine::ObjRef sandwich;  ///< the finished sandwich that goes to packing
  static engine::CRef<SW_Topping_MainTamsorSandwich> _inst;
  /// At most this many items lie on the sandwich; a new one beyond takes the oldest away.
  static constexpr int kMostItems = 200;

  void Start() override;
  void Meat_Active_F(int n);
  void Vegetable_Active_F(int n);
  void Cheese_Active_F(int n);
  void Souce_Active_F(int n);
  void RemoveLastItem();
  void Burger_Btn(int n);
  void Toping_Btn(int n);
  void OnCheckNextBtn();
  int toppingCount() const { return topping_count; }

 protected:
  void CheerToppings() override;

 private:
  struct Category {
    std::vector<engine::ObjRef>& items;
    std::vector<engine::ObjRef>& buttons;
    std::vector<engine::ObjRef>& glows;
  };
  void AddItem(Category c, int n);
  int topping_count = 5;  ///< drawing order of the newest item
  bool meatChosen_ = false, cheeseChosen_ = false;
};

/// Keeps one instance, as the burger's.
class Topping_Collider_SWTamsorSandwich : public SingleToppingCollider<Topping_Collider_SWTamsorSandwich> {};

}  // namespace Sandwich
