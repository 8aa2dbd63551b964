// "OvenScene": the carried pizza bakes while the player keeps the heat dial in range until the
// timer runs out; then it is handed to packing.
#pragma once

#include "engine/engine.h"

/// The oven and its heat dial. It sits on the timer bar, whose animation is the baking timer
/// (an event early in the clip calls `Btn_functionalty`, one at its end `ChangIng_the_sprite`).
class Oven_controlerRovanPizza : public engine::Controller {
 public:
  static engine::CRef<Oven_controlerRovanPizza> Ins;
  float fair_value = 0;    ///< flame height: local y of `fire`
  float meter_value = 0;   ///< needle angle, degrees about z (hotter towards -90)
  bool btn_count = false;  ///< the dial has been wound up once
  bool active_btn = false;
  engine::ObjRef hand, pizza, Next, shine, Shine, dor, timer_bar, timer_wait, Meter, mins_hand, plus_hand,
      fire;
  engine::ObjRef mins_btn, plus_btn, on_btn, fireSound, baloons, PackingScene;

  void Start() override;
  void OvenOnBtn();
  void Btn_functionalty();
  void Decress_fire();
  void Incress_fire();
  void stoping();
  void Reset_Machine();
  void MeterRunFun();
  void Closing();
  void Show_pizza();
  void OnClickDestroy();
  void Next_scene();
  void OnCheckHome();

 private:
  void Timer(bool running);
  void FireVolume(float v);
};

/// The end of the baking timer: the toppings cook and the pizza is shown.
class changing_spritesRovanPizza : public engine::Controller {
 public:
  void ChangIng_the_sprite();
  void Show_pizza();
};
