// Grinding "2_Meat_Mixing" and the seasoning-and-mixing scene: their main controllers and the
// animation-event controllers of the machine and the mixing bowl.
#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"

/// Grinding: the chosen machine, its cap controls, the press button or crank and the fill bar.
class Meat_Mixing_Burger_MainFriedTamsor : public engine::Controller {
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
  static engine::CRef<Meat_Mixing_Burger_MainFriedTamsor> _inst;

  void Start() override;
  void Update() override;
  engine::Sequence Btn_Machine_Down();
  engine::Sequence Btn_Machine_Up();
  bool redButtonHeld() const { return Red_Btn; }

 private:
  bool Red_Btn = false;  ///< the press button is held
  bool ground_ = false;  ///< the grinding completion ran
};

/// At the end of the grinding animation.
class Machine_meat_Complete_AnimFriedTamsor : public engine::Controller {
 public:
  engine::ObjRef Grinding_Sound;
  void Stop_Sound();  ///< machine 1 only: the sound and the buzzing stop
};

/// The crank handle's own controller; the crank is the toolkit's `rotation_DragFriedTamsor`.
class Machine_Handle_RotateFriedTamsor : public engine::Controller {};

/// Seasoning and mixing: what the bottle, onion and beater stations bring up.
class Meat_Mixing_Spoon_MainFriedTamsor : public engine::Controller {
 public:
  engine::ObjRef Onion_Bowl, Loading_Panel, Next_Btn;
  engine::ObjRef Add_Salt, Add_Onion, Add_Ingrediants;  ///< voice-overs
  static engine::CRef<Meat_Mixing_Spoon_MainFriedTamsor> _inst;
  void Start() override;
};

/// At the end of the mixing animation: the beater flies off and Next comes.
class Meat_Anim_CmpFriedTamsor : public engine::Controller {
 public:
  engine::ObjRef Bitter_Drag;  ///< the beater
  engine::ObjRef Bitter_Sound;
  void Animation_Complete();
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
