// The main controllers of the meat kitchen the burger and sandwich lines share: grinding,
// seasoning and mixing, patty shaping and frying, and the animation-event controllers of the
// machine and the mixing bowl. Each line names them as thin subclasses (`Published`) that keep
// their own `_inst`.
#pragma once

#include <vector>

#include "engine/engine.h"

namespace cooking {
/// A line's named main controller: `Base` published in the class's own static `_inst` (the
/// first instance of the scene wins).
template <class Self, class Base>
class Published : public Base {
 public:
  static inline engine::CRef<Self> _inst;

 protected:
  void Publish() override {
    if (!_inst) _inst = static_cast<Self*>(this);
  }
};
}  // namespace cooking

/// Grinding: the chosen machine, its cap controls, the press button or crank and the fill bar.
class GrindingMain : public engine::Controller {
 public:
  engine::ObjRef Machine_Btn, Machine_Handle;  ///< the two machines
  std::vector<engine::ObjRef> Trey_Meat;       ///< the meat pieces
  engine::ObjRef Meat_Indi, cap_open_indi;
  engine::ObjRef Cap_Open;              ///< cap control of the handle machine
  engine::ObjRef Btn_Machine_Cap_Open;  ///< cap control of the button machine
  engine::ObjRef Machine_Btn_Red;       ///< the press button
  engine::ObjRef Machine_Btn_Indication, Loading_Bar_All_Item, Rotate_indication, Handle_Rotate,
      Loading_Bar_for_Btn_Machine;
  engine::ObjRef LoadingBar;                ///< fill bar image
  float LoadingTime = 0.25f;                ///< fill per second while the button is held
  std::vector<engine::ObjRef> Active_Meat;  ///< raw meat shown in the jug
  engine::ObjRef Meat_Anim;                 ///< grinding animation
  engine::ObjRef Next_Btn, Grinding_Sound;
  engine::ObjRef Vo_Add_meat, Vo_Put_on_cap, Vo_press_machine_btn, Vo_rotate_the_handle;

  void Start() override;
  void Update() override;
  engine::Sequence Btn_Machine_Down();
  engine::Sequence Btn_Machine_Up();
  bool redButtonHeld() const { return Red_Btn; }

 protected:
  /// Publishes the controller in its line's `_inst`.
  virtual void Publish() = 0;
  /// The machine's buzzing while its button is held.
  virtual void StartVibration();
  virtual void StopVibration();

 private:
  bool Red_Btn = false;  ///< the press button is held
  bool ground_ = false;  ///< the grinding completion ran
};

/// At the end of the grinding animation.
class GrindingAnimEnd : public engine::Controller {
 public:
  engine::ObjRef Grinding_Sound;
  void Stop_Sound();  ///< machine 1 only: the sound and the buzzing stop

 protected:
  virtual void StopVibration();
};

/// Seasoning and mixing: what the bottle, onion and beater stations bring up.
class SeasoningMain : public engine::Controller {
 public:
  engine::ObjRef Onion_Bowl, Loading_Panel, Next_Btn;
  engine::ObjRef Add_Salt, Add_Onion, Add_Ingrediants;  ///< voice-overs
  void Start() override { Publish(); }

 protected:
  virtual void Publish() = 0;
};

/// At the end of the mixing animation: the beater flies off and Next comes.
class MixingAnimEnd : public engine::Controller {
 public:
  engine::ObjRef Bitter_Drag;  ///< the beater
  engine::ObjRef Bitter_Sound;
  void Animation_Complete();

 protected:
  /// The seasoning scene's main controller of the line, whose Next button comes.
  virtual SeasoningMain* SpoonMain() const = 0;
};

/// Patty shaping: three dough portions pressed into patties and put on the plate.
class PattyShapingMain : public engine::Controller {
 public:
  engine::ObjRef Bowl_Indi, Petty_Btn_Indi, Petty_Plate_Indi, Next_Btn;
  engine::ObjRef Vo_Put_Petty_In_Trey, Vo_Click_On_Petty;
  void Start() override {
    Publish();
    ResetPlateCount();
  }

 protected:
  virtual void Publish() = 0;
  /// The shaped-patty plate station of the line counts from 0 again.
  virtual void ResetPlateCount() = 0;
};

/// Frying: the stove knob, the oil bottle and three patties.
class FryingMain : public engine::Controller {
 public:
  engine::ObjRef On_Btn, Off_Btn;  ///< stove knob pictures
  engine::ObjRef Oil_Bottle, Fire, Indication_Stove_Btn, Indication_Oil_Bottle, Fire_s, Next_Btn;
  engine::ObjRef Vo_Add_Oil, Vo_Put_Petty_Frying, Vo_Change_The_Petty_Side, Vo_Putt_Petty_in_Plate;
  void Start() override;
  engine::Sequence Stove_Btn();  ///< lights the stove and brings the oil bottle in

 protected:
  virtual void Publish() = 0;
};
