// The sandwich line's meat stations: its traits for the station templates and the named
// classes the scenes use.
#pragma once

#include "cooking/stations.h"
#include "lines/sandwich/drags.h"
#include "lines/sandwich/kitchen.h"

/// The sandwich line for the station templates: the scene main controllers they reach and
/// its small differences.
struct SandwichLine {
  static constexpr bool sandwich = true;
  using MeatMain = Sandwich::Meat_Mixing_SW_MainTamsorSandwich;
  using SpoonMain = Sandwich::Meat_Mixing_Spoon_Main_SWTamsorSandwich;
  using DoughMain = Sandwich::Dough_Making_SWTamsorSandwich;
  using FryMain = Sandwich::Petty_Fry_SW_MainTamsorSandwich;
  using SpoonDrag = Sandwich::Petty_Fry_SW_DragTamsorSandwich;
  static constexpr const char* jug = "jug_coll_Sw";  ///< the machine jug's object name
};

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
