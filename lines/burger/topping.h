// The burger's topping scene: bun choice, topping pop-ups, stamping, confirming, the order check
// and the hand-over to packing.
#pragma once

#include "cooking/topping_scene.h"
#include "engine/engine.h"

class Burger_Topping_MainFriedTamsor : public ToppingScene {
 public:
  static engine::CRef<Burger_Topping_MainFriedTamsor> _inst;
  void Start() override;
  engine::Sequence BunPickerIn();
  void OnCheckNextbtn();
  void wait();  ///< the order check and the hand-over to packing

 private:
  void ChoiceHints();
};

class Topping_Collider_BurgerFriedTamsor : public SingleToppingCollider<Topping_Collider_BurgerFriedTamsor> {
};
