// Grinding "2_Meat_Mixing" and the seasoning-and-mixing scene: the burger's main controllers and
// the animation-event controllers of the machine and the mixing bowl.
#pragma once

#include <string>

#include "cooking/kitchen_mains.h"
#include "engine/engine.h"

/// Grinding: the chosen machine, its cap controls, the press button or crank and the fill bar.
class Meat_Mixing_Burger_MainFriedTamsor
    : public cooking::Published<Meat_Mixing_Burger_MainFriedTamsor, GrindingMain> {};

/// At the end of the grinding animation.
class Machine_meat_Complete_AnimFriedTamsor : public GrindingAnimEnd {};

/// The crank handle's own controller; the crank is the toolkit's `rotation_DragFriedTamsor`.
class Machine_Handle_RotateFriedTamsor : public engine::Controller {};

/// Seasoning and mixing: what the bottle, onion and beater stations bring up.
class Meat_Mixing_Spoon_MainFriedTamsor
    : public cooking::Published<Meat_Mixing_Spoon_MainFriedTamsor, SeasoningMain> {};

/// At the end of the mixing animation: the beater flies off and the burger's Next comes.
class Meat_Anim_CmpFriedTamsor : public MixingAnimEnd {
 protected:
  SeasoningMain* SpoonMain() const override { return Meat_Mixing_Spoon_MainFriedTamsor::_inst.get(); }
};

/// Forwards the press and the release of an interface button to two methods of a controller
/// (the machine's red button is held, not clicked).
class Press_Release_RelayFriedTamsor : public engine::Controller {
 public:
  engine::ObjRef Target;
  std::string Down_Method, Up_Method;
  void OnTouchDown() override;
  void OnTouchUp() override;

 private:
  bool pressed_ = false;
};
