// The burger line's meat stations: its traits for the station templates and the named classes
// the scenes use.
#pragma once

#include "cooking/stations.h"

/// The scene main controllers the burger stations reach, by game name.
struct BurgerLine {
  static constexpr bool sandwich = false;
  static constexpr const char* meatMain = "Meat_Mixing_Burger_MainFriedTamsor";
  static constexpr const char* spoonMain = "Meat_Mixing_Spoon_MainFriedTamsor";
  static constexpr const char* doughMain = "Dough_Making_BurgerFriedTamsor";
  static constexpr const char* fryMain = "Petty_Fry_Burger_MainFriedTamsor";
  static constexpr const char* jug = "jug_coll";
  static constexpr const char* spoonDrag = "Petty_Fry_Burger_DragFriedTamsor";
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
