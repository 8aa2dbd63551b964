// The sandwich's grinding, seasoning, patty shaping, frying and eating controllers: the meat
// kitchen's mains with the sandwich's own published instances, its machine buzz, and the
// counting eater whose Next button is "Next_Btn".
#pragma once

#include "cooking/bite_eater.h"
#include "cooking/kitchen_mains.h"

namespace Sandwich {

/// Grinding "2_Meat_Mixing_SW": the machine buzzes through `LoopVibration_SWTamsorSandwich`.
class Meat_Mixing_SW_MainTamsorSandwich
    : public cooking::Published<Meat_Mixing_SW_MainTamsorSandwich, GrindingMain> {
 protected:
  void StartVibration() override;
  void StopVibration() override;
};

/// End of the grinding animation: stops the sandwich's machine buzz.
class Machine_Meat_Complete_Anim_SWTamsorSandwich : public GrindingAnimEnd {
 protected:
  void StopVibration() override;
};

/// The crank handle's own controller (the crank is `Rotation_Drag_SWTamsorSandwich`).
class Machine_Handle_Rotate_SWTamsorSandwich : public engine::Controller {};

class Meat_Mixing_Spoon_Main_SWTamsorSandwich
    : public cooking::Published<Meat_Mixing_Spoon_Main_SWTamsorSandwich, SeasoningMain> {};

/// End of the mixing animation: brings the sandwich's seasoning Next button.
class Meat_Anim_Cmp_SWTamsorSandwich : public MixingAnimEnd {
 protected:
  SeasoningMain* SpoonMain() const override { return Meat_Mixing_Spoon_Main_SWTamsorSandwich::_inst.get(); }
};

/// Patty shaping: resets the sandwich plate's counter.
class Dough_Making_SWTamsorSandwich
    : public cooking::Published<Dough_Making_SWTamsorSandwich, PattyShapingMain> {
 protected:
  void ResetPlateCount() override;
};

class Petty_Fry_SW_MainTamsorSandwich
    : public cooking::Published<Petty_Fry_SW_MainTamsorSandwich, FryingMain> {};

/// The counting eater whose twentieth bite slides in the object named "Next_Btn".
class Eating_Scripts_SWTamsorSandwich : public BiteEater {
 protected:
  const char* NextButtonName() const override { return "Next_Btn"; }
};

}  // namespace Sandwich
