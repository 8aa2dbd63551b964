// The stations of the burger and sandwich lines: grinding, seasoning, mixing, frying and patty
// shaping. Each is one template over the line (which main controllers it reaches, which
// small differences the sandwich has); the named classes are thin subclasses, and each keeps
// its own static counter.
#pragma once

#include <vector>

#include "cooking/station.h"

// ---------------------------------------------------------------- beater in the bowl

/// The beater's bowl contact: entering the bowl ("bitter_collider" meets "Bowl_Coll") switches
/// the mixing on, leaving switches it off.
template <class Line>
class BeaterBowlStation : public ContactStation {
 public:
  engine::ObjRef Current_Indi, Current_Meat, Meat_Anim, Bitter_Sound, Bar_Panel_Front, Mix_s;
  BeaterBowlStation() {
    _Game_Object = "bitter_collider";
    _Col_Game_Object = "Bowl_Coll";
  }

 protected:
  engine::Sequence Accepted(engine::ObjRef other) override;
  void Left(engine::GameObject* other) override;
};

/// Draws the beater behind the bowl's front rim while inside ("up_Layer").
template <class Line>
class BeaterLayerStation : public ContactStation {
 public:
  BeaterLayerStation() {
    _Game_Object = "bitter_collider";
    _Col_Game_Object = "up_Layer";
  }

 protected:
  engine::Sequence Accepted(engine::ObjRef other) override;
  void Left(engine::GameObject* other) override;
};

// ---------------------------------------------------------------- grinding

/// A meat piece (tag "meat") dropped into the machine jug; the third unlocks the cap control
/// of the chosen machine.
template <class Self, class Line>
class MeatJugStation : public ContactStation {
 public:
  engine::ObjRef Active_Meat, Drag_s;
  static inline int meat_count = 0;  ///< pieces in the jug this visit
  void Start() override { meat_count = 0; }

 protected:
  bool Matches(engine::GameObject* other) const override;
  engine::Sequence Accepted(engine::ObjRef other) override;
};

// ---------------------------------------------------------------- seasoning

/// A bottle poured into the bowl: salt after the first, the onion bowl after the second.
/// The counter is reset only at its threshold, so it carries over a left scene.
template <class Self, class Line>
class BottleStation : public ContactStation {
 public:
  engine::ObjRef Active_Anim, Active_Item, Sound_S, Next_item_BoxCollider, Next_Indication;
  static inline int count = 0;

 protected:
  engine::Sequence Accepted(engine::ObjRef other) override;
};

/// The onion tipped into the bowl: the onion bowl leaves, the beater comes next.
template <class Line>
class OnionStation : public ContactStation {
 public:
  engine::ObjRef Onion_Bowl, Active_Item, Next_item_BoxCollider, Next_Indication, Drag_1_S;

 protected:
  engine::Sequence Accepted(engine::ObjRef other) override;
};

// ---------------------------------------------------------------- frying

/// The oil bottle poured into the pan; each pour unlocks the next raw patty of `Trey_Petty`.
template <class Self, class Line>
class OilBottleStation : public ContactStation {
 public:
  engine::ObjRef Active_Anim, Oil_Filling_s, Active_Item, Next_Indication;
  std::vector<engine::ObjRef> Trey_Petty;  ///< the raw patties, in order (at least three)
  static inline int count = 0;
  void Start() override { count = 0; }

 protected:
  engine::Sequence Accepted(engine::ObjRef other) override;
};

/// A raw patty put into the pan: it lands, fries, and the spoon is handed over.
template <class Line>
class PattyPanStation : public ContactStation {
 public:
  engine::ObjRef Active_Meat_Simple_Petty, Stove_Coll, Drag_s, Current_Indi, Fry_s, Loading_Panel,
      Loading_Bar_front, Smoke_P, Oil_Layer, Spoon_Indi, Spoon_Drag;

 protected:
  engine::Sequence Accepted(engine::ObjRef other) override;
};

/// The spoon on the patty in the pan: the patty is turned, fries on, and goes to the plate.
template <class Line>
class SpoonTurnStation : public ContactStation {
 public:
  engine::ObjRef Spoon_Indi, Bounce_s, Simple_Petty, Ready_Petty, Loading_Panel, Loading_Bar_Front, Smoke_P,
      Fry_s, Plate_Indi;

 protected:
  engine::Sequence Accepted(engine::ObjRef other) override;
};

/// A fried patty put on the plate; the Next button shows from the first, the third finishes.
template <class Self, class Line>
class PattyPlateStation : public ContactStation {
 public:
  engine::ObjRef Current_Indi, Active_Petty_In_Plate, Oil_Bottle, Oil_Bottle_Indi, Stove_Coll;
  static inline int count = 0;
  void Start() override { count = 0; }

 protected:
  engine::Sequence Accepted(engine::ObjRef other) override;
};

// ---------------------------------------------------------------- patty shaping

/// A dough portion put on the tray, ready to be pressed.
template <class Line>
class DoughTrayStation : public ContactStation {
 public:
  engine::ObjRef Active_Meat, Bowl_Indi, Trey_Collider, Drag_s;

 protected:
  engine::Sequence Accepted(engine::ObjRef other) override;
};

/// A shaped patty put on the plate; the third finishes the step. The scene's main controller
/// resets `count` when the scene starts.
template <class Self, class Line>
class ShapedPattyPlateStation : public ContactStation {
 public:
  engine::ObjRef Active_Meat_In_Plate, Plate_Indi, Trey_Collider, Bowl_Indi, Next_Bowl_Dough;
  static inline int count = 0;

 protected:
  engine::Sequence Accepted(engine::ObjRef other) override;
};

// ---------------------------------------------------------------- tap stations

/// The dough on the tray, pressed flat by three taps (`Petty_btnn`).
template <class Line>
class PattyPressTap : public TapStation {
 public:
  engine::ObjRef Ready_Petty;
  engine::ObjRef otherobject;  ///< sandwich: the collider enabled at the third tap
  float decrease = 0.05f;      ///< height lost per tap
  engine::Sequence Petty_btnn();

 protected:
  engine::Sequence Tapped() override { return Petty_btnn(); }
  int count = 0;  ///< taps so far
};

/// The closed cap of the machine (`Cap_Close_Btn_Machine`): opens it and, 1.1 s later, makes
/// the meat pieces draggable. `SaysAddMeat`: the handle machine's cap also prompts.
template <class Line, bool SaysAddMeat>
class CapCloseTap : public TapStation {
 public:
  engine::ObjRef close_cap, cap_close_indication, open_cap, meat_indication;
  engine::Sequence Cap_Close_Btn_Machine();

 protected:
  engine::Sequence Tapped() override { return Cap_Close_Btn_Machine(); }
};

/// The handle machine's open cap (`Cap_Open_btnn`): closes it and hands over to the crank.
template <class Line>
class CapOpenTap : public TapStation {
 public:
  engine::ObjRef Close_Cap, Cap_Open_Indi, Open_Cap;
  engine::Sequence Cap_Open_btnn();

 protected:
  engine::Sequence Tapped() override { return Cap_Open_btnn(); }
};

/// The button machine's open cap (`Cap_Open_btnn`): closes it and hands over to the button.
template <class Line>
class CapOpenMachineTap : public TapStation {
 public:
  engine::ObjRef Close_Cap, Cap_Open_Indi, Machine_Btn_Indication, Machine_Btn_Click, Open_Cap;
  engine::Sequence Cap_Open_btnn();

 protected:
  engine::Sequence Tapped() override { return Cap_Open_btnn(); }
};

// ---------------------------------------------------------------- the named stations

class Bitter_CollFriedTamsor : public BeaterBowlStation<BurgerLine> {};
class Bitter_Up_LayerFriedTamsor : public BeaterLayerStation<BurgerLine> {};
class Meat_ColliderFriedTamsor : public MeatJugStation<Meat_ColliderFriedTamsor, BurgerLine> {};
class Bottle_CollFriedTamsor : public BottleStation<Bottle_CollFriedTamsor, BurgerLine> {};
class Onion_CollFriedTamsor : public OnionStation<BurgerLine> {};
class Oil_Bottle_CollFriedTamsor : public OilBottleStation<Oil_Bottle_CollFriedTamsor, BurgerLine> {};
class Petty_CollFriedTamsor : public PattyPanStation<BurgerLine> {};
class Spoon_Petty_CollFriedTamsor : public SpoonTurnStation<BurgerLine> {};
class Plate_Petty_CollFriedTamsor : public PattyPlateStation<Plate_Petty_CollFriedTamsor, BurgerLine> {};
class Dough_Making_Trey_CollFriedTamsor : public DoughTrayStation<BurgerLine> {};
class Ready_Dough_Plate_CollFriedTamsor
    : public ShapedPattyPlateStation<Ready_Dough_Plate_CollFriedTamsor, BurgerLine> {};
class Trey_Petty_BtnFriedTamsor : public PattyPressTap<BurgerLine> {};
class Cap_Close_BtnFriedTamsor : public CapCloseTap<BurgerLine, true> {};
class Cap_Close_Btn_Machine_BtnFriedTamsor : public CapCloseTap<BurgerLine, false> {};
class Cap_Open_BtnFriedTamsor : public CapOpenTap<BurgerLine> {};
class Cap_Open_Btn_Machine_BtnFriedTamsor : public CapOpenMachineTap<BurgerLine> {};

namespace Sandwich {
class Bitter_Coll_SWTamsorSandwich : public BeaterBowlStation<SandwichLine> {};
class Bitter_Up_Layer_SWTamsorSandwich : public BeaterLayerStation<SandwichLine> {};
class Meat_Collider_SWTamsorSandwich : public MeatJugStation<Meat_Collider_SWTamsorSandwich, SandwichLine> {};
class Bottle_Coll_SWTamsorSandwich : public BottleStation<Bottle_Coll_SWTamsorSandwich, SandwichLine> {};
class Onion_Coll_SWTamsorSandwich : public OnionStation<SandwichLine> {};
class Oil_Bottle_Coll_SWTamsorSandwich
    : public OilBottleStation<Oil_Bottle_Coll_SWTamsorSandwich, SandwichLine> {};
class Petty_Coll_SWTamsorSandwich : public PattyPanStation<SandwichLine> {};
class Spoon_Petty_Coll_SWTamsorSandwich : public SpoonTurnStation<SandwichLine> {};
class Plate_Petty_Coll_SWTamsorSandwich
    : public PattyPlateStation<Plate_Petty_Coll_SWTamsorSandwich, SandwichLine> {};
class Dough_Making_Trey_Coll_SWTamsorSandwich : public DoughTrayStation<SandwichLine> {};
class Ready_Dough_Plate_Coll_SWTamsorSandwich
    : public ShapedPattyPlateStation<Ready_Dough_Plate_Coll_SWTamsorSandwich, SandwichLine> {};
class Trey_Petty_Btn_SWTamsorSandwich : public PattyPressTap<SandwichLine> {};
class Cap_Close_Btn_SWTamsorSandwich : public CapCloseTap<SandwichLine, true> {};
class Cap_Close_Btn_Machine_Btn_SWTamsorSandwich : public CapCloseTap<SandwichLine, false> {};
class Cap_Open_Btn_SWTamsorSandwich : public CapOpenTap<SandwichLine> {};
class Cap_Open_Btn_Machine_Btn_SWTamsorSandwich11 : public CapOpenMachineTap<SandwichLine> {};
}  // namespace Sandwich
