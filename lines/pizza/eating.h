// Eating the pizza bite by bite: each tap leaves a bite mark; the tenth brings the Next button.
#pragma once

#include "engine/engine.h"

/// On the pizza (tag "eat").
class Eating_ScriptsROvanPIzza : public engine::Controller {
 public:
  static engine::CRef<Eating_ScriptsROvanPIzza> ins_topping_col;  ///< the first one
  int count = 0;                                                  ///< bites taken
  engine::ObjRef Next_Btn, hit, eat_s, template_, TempParent;
  float pos_x = 0, pos_y = 0, pos_z = 0;                 ///< last bite particle position
  float position_x = 0, position_y = 0, position_z = 0;  ///< last bite mark position

  void Start() override;
  void OnTouchDown() override;
  void OnContactEnd(engine::GameObject* other) override;
  engine::Sequence BiteParticles(engine::Vec3 at);
  /// Eat again: the bites go and the count starts over.
  engine::Sequence Agin_Btn();
};
