// The chicken choice: the player picks a chicken shape, which is checked against the order and
// kept for every later scene of the line.
#pragma once

#include "engine/engine.h"

class Fried_SelectionTamsorBurger : public engine::Controller {
 public:
  engine::ObjRef Choice_Hand;  ///< hint on the shape the order asks for
  void Start() override;
  /// Shape button `btn` (from 1): keeps the shape, checks it against the order, and goes on
  /// to the egg bowl.
  void Meat_Selection(int btn);

 private:
  bool chosen_ = false;
};
