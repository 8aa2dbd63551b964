// The counting eater of the meal lines: each touch on the food stamps a bite mask, and the
// twentieth brings the line's Next button in; the eat-again button makes the food whole again.
#pragma once

#include <vector>

#include "engine/engine.h"

/// The counting eater on the touchable food: each touch stamps a bite mask; the twentieth
/// brings the Next button in. `NextButtonName` is the object that slides in.
class BiteEater : public engine::Controller {
 public:
  engine::ObjRef _template;   ///< the bite mask template; copies are tagged "Eat"
  engine::ObjRef eat_s;       ///< the eating sound
  engine::ObjRef TempParent;  ///< its child colliders are switched off while eating
  engine::ObjRef Eat_Btn, Eat_Again, Next_Btn;
  void Start() override { count = 0; }
  void OnTouchDown() override;
  engine::Sequence Agin_Btn();  ///< restores the food 0.1 s after the press
  int bites() const { return count; }

 protected:
  virtual const char* NextButtonName() const = 0;

 private:
  std::vector<engine::ObjRef> Tempcol;
  int count = 0;
};
