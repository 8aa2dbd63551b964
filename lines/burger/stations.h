// The burger line's meat stations: its traits for the station templates and the named classes
// the scenes use.
#pragma once

#include "cooking/stations.h"
#include "lines/burger/drags.h"
#include "lines/burger/meat_mixing.h"
#include "lines/burger/patty.h"

/// The burger line for the station templates: the scene main controllers they reach and
/// its small differences.
struct BurgerLine {
  static constexpr bool sandwich = false;
  using MeatMain = Meat_Mixing_Burger_MainFriedTamsor;
  using SpoonMain = Meat_Mixing_Spoon_MainFriedTamsor;
  using DoughMain = Dough_Making_BurgerFriedTamsor;
  using FryMain = Petty_Fry_Burger_MainFriedTamsor;
  using SpoonDrag = Petty_Fry_Burger_DragFriedTamsor;
  static constexpr const char* jug = "jug_coll";  ///< the machine jug's object name
};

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
