// Hot-dog roll wrapping: the dough and the rolls are dragged over the sausages one after another.
#pragma once

#include "engine/engine.h"

class Apple_Cover_Swipe : public engine::Controller {
 public:
  engine::Vec3 Cpos;    ///< last local position
  engine::Vec3 objpos;  ///< where the wrapped piece is put
  int count = 0;        ///< its own drags
  engine::ObjRef roll2, hand_roll1, hand_roll2, sausage, next;
  static int count_cover;
  static int Active_Next_Btn_Count;

  void Start() override;
  void OnTouchDown() override;
  void OnTouchDrag() override;
  engine::Sequence DragStep();

 private:
  bool count_bool = true;
  bool moved_ = false;
  engine::Vec3 offset_;
};
