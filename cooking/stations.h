// The meat stations a line builds its patties with: grinding, seasoning, mixing, frying and
// patty shaping. Each is one template over the line's traits; a line's named classes are thin
// subclasses (in lines/<line>/stations.h), and each keeps its own static counter.
//
// A line's traits name the scene main controllers the stations reach (each with its `_inst`)
// and its small differences:
//
//   struct BurgerLine {
//     static constexpr bool sandwich = false;               // the sandwich's extra praise and hints
//     using MeatMain = Meat_Mixing_Burger_MainFriedTamsor;  // grinding: a GrindingMain
//     using SpoonMain = Meat_Mixing_Spoon_MainFriedTamsor;  // seasoning and mixing: a SeasoningMain
//     using DoughMain = Dough_Making_BurgerFriedTamsor;     // patty shaping: a PattyShapingMain
//     using FryMain = Petty_Fry_Burger_MainFriedTamsor;     // frying: a FryingMain
//     using SpoonDrag = Petty_Fry_Burger_DragFriedTamsor;   // the frying spoon's drag
//     static constexpr const char* jug = "jug_coll";        // the machine jug's object name
//   };
//
// The template bodies are in cooking/stations_impl.h and the shared registration helpers in
// cooking/stations_register.h; a line's stations.cpp includes both and instantiates.
#pragma once

#include <vector>

#include "cooking/hint_hand.h"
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
  void Hints() override { HintDrag(Current_Indi); }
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
  void Hints() override;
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
  void Hints() override { HintDrag(Current_Indi); }
  engine::Sequence Accepted(engine::ObjRef other) override;
};

/// The spoon on the patty in the pan: the patty is turned, fries on, and goes to the plate.
template <class Line>
class SpoonTurnStation : public ContactStation {
 public:
  engine::ObjRef Spoon_Indi, Bounce_s, Simple_Petty, Ready_Petty, Loading_Panel, Loading_Bar_Front, Smoke_P,
      Fry_s, Plate_Indi;

 protected:
  void Hints() override { HintDrag(Spoon_Indi); }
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
  void Hints() override { HintDrag(Current_Indi); }
  engine::Sequence Accepted(engine::ObjRef other) override;
};

// ---------------------------------------------------------------- patty shaping

/// A dough portion put on the tray, ready to be pressed.
template <class Line>
class DoughTrayStation : public ContactStation {
 public:
  engine::ObjRef Active_Meat, Bowl_Indi, Trey_Collider, Drag_s;

 protected:
  void Hints() override { HintDrag(Bowl_Indi); }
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
  void Hints() override { HintDrag(Plate_Indi); }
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
  void Awake() override;       ///< hint: tap the dough until it is a patty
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
  void Awake() override { cooking::Hint(cap_close_indication).Tap(gameObject()); }
  engine::Sequence Cap_Close_Btn_Machine();

 protected:
  engine::Sequence Tapped() override { return Cap_Close_Btn_Machine(); }
};

/// The handle machine's open cap (`Cap_Open_btnn`): closes it and hands over to the crank.
template <class Line>
class CapOpenTap : public TapStation {
 public:
  engine::ObjRef Close_Cap, Cap_Open_Indi, Open_Cap;
  void Awake() override { cooking::Hint(Cap_Open_Indi).Tap(gameObject()); }
  engine::Sequence Cap_Open_btnn();

 protected:
  engine::Sequence Tapped() override { return Cap_Open_btnn(); }
};

/// The button machine's open cap (`Cap_Open_btnn`): closes it and hands over to the button.
template <class Line>
class CapOpenMachineTap : public TapStation {
 public:
  engine::ObjRef Close_Cap, Cap_Open_Indi, Machine_Btn_Indication, Machine_Btn_Click, Open_Cap;
  void Awake() override { cooking::Hint(Cap_Open_Indi).Tap(gameObject()); }
  engine::Sequence Cap_Open_btnn();

 protected:
  engine::Sequence Tapped() override { return Cap_Open_btnn(); }
};
