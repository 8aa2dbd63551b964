// The burger's topping scene: bun choice, topping pop-ups, stamping, confirming, the order check
// and the hand-over to packing.
#pragma once

#include <vector>

#include "engine/engine.h"

class Burger_Topping_MainFriedTamsor : public engine::Controller {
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
  int botomvalue = 0;     ///< chosen bun, from 0
  int Topping_Count = 0;  ///< chosen topping, 1..21
  int count_Layer = 10;
  bool IsOrder = true;
  static engine::CRef<Burger_Topping_MainFriedTamsor> _inst;

  void Start() override;
  engine::Sequence BunPickerIn();
  void Burger_Btn(int n);
  void _Next_Btn_1();
  void Second_Topping_Grid_Scroll();
  void Toping_Btn(int n);
  void Cross_Btn_Pop_Up();
  void Change_Sprite_Btn(int n);
  void Ok_Btn_Topping();
  void OnCheckNextbtn();
  void wait();  ///< the order check and the hand-over to packing

 private:
  void ResetToppingButtons();
  void HideAll(const std::vector<engine::ObjRef>& list);
};

/// Keeps one instance: a second one switches itself off when its scene starts.
class Topping_Collider_BurgerFriedTamsor : public engine::Controller {
 public:
  static engine::CRef<Topping_Collider_BurgerFriedTamsor> instance;
  void Start() override;
};
