// The cheese grating scene: drag the white or the yellow block to its grater, then grate it
// with three taps on the grater's button.
#pragma once

#include "engine/engine.h"

/// The grating scene's reference holder.
class chess_cresing_controlerRovanPizza : public engine::Controller {
 public:
  static engine::CRef<chess_cresing_controlerRovanPizza> ins;
  engine::ObjRef chess_hand, BTN_HAND, cressing_obj, cresing_obj2, creasing1, creasing2, bowl1, bowl2;
  engine::ObjRef panle, chees1, chess2;
  engine::ObjRef first_animator, sceond_animator, third_animator, active1, active2, active3;
  engine::ObjRef chess_animation2, chess_animation3;
  engine::ObjRef first_animator1, sceond_animator1, third_animator1, active11, active12, active13;
  engine::ObjRef chess1_animation1, chess1_animation2, chess1_animation3;
  engine::ObjRef Next, cheseplay;

  void Start() override;
};

/// A cheese block ("yellow_chess" or "white_chess"): dropped on its grater it chooses the cheese.
class chess_settingRovanPizza : public engine::Controller {
 public:
  void OnTouchDown() override;
  void OnTouchUp() override;
  void OnContactBegin(engine::GameObject* other) override;
};

/// The grater's button ("chess_btn" yellow, "chess_btn_whtihe" white): three taps, a second apart.
class chess_animation_controlerRovanPizza : public engine::Controller {
 public:
  int count = 0;
  void OnTouchDown() override;
  void Re_active_boxCollider();
};
