// The meal's drink, "Coke_Making_1": fill the glass at the dispenser, put the lid on, put the
// straw in, and hand the glass "Glass_Active" over with `Next_Btn_Dont_Destroy_Juice`.
#pragma once

#include "cooking/station.h"
#include "engine/engine.h"

/// The drink scene's main controller: the dispenser fills the glass.
class Juice_Making_MainFriedTamsor : public engine::Controller {
 public:
  engine::ObjRef Liquid;         ///< the drink in the glass; grows from the bottom
  engine::ObjRef Pour_Stream;    ///< the stream shown while pouring
  engine::ObjRef Tap_Indi;       ///< hint on the dispenser
  engine::ObjRef Fill_s;         ///< pouring sound
  engine::ObjRef Lid, Lid_Indi;  ///< what comes next
  engine::ObjRef Next_Btn;
  float Fill_Time = 2;  ///< seconds to fill the glass
  static engine::CRef<Juice_Making_MainFriedTamsor> _inst;
  void Start() override;
  engine::Sequence Fill_Glass();  ///< bound to the dispenser

 private:
  bool filled_ = false;
};

/// The lid or the straw put onto the glass; the second one finishes the drink.
class Juice_Glass_CollFriedTamsor : public ContactStation {
 public:
  engine::ObjRef Active_Item;  ///< the lid or straw shown on the glass
  engine::ObjRef Next_item_BoxCollider, Next_Indication;
  static int count;
  void Start() override { count = 0; }

 protected:
  engine::Sequence Accepted(engine::ObjRef other) override;
};
