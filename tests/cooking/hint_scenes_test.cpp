// Hint hands in the game's cooking scenes, played by input: at each step the hand a child sees
// is on the thing to do, no other hand shows, and the hand leaves once the step is done.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <sstream>

#include "cooking/hint_hand.h"
#include "core/game_manager.h"
#include "core/prefs_store.h"
#include "game_fixture.h"
#include "lines/pizza/shape.h"
#include "restaurant/selection.h"

namespace {

using cooking::HintHand;
using engine::GameObject;
using engine::Vec3;

/// One step of a scene: the hand that must show (on `at`), then the input that does the step.
/// Inputs, several joined by "; ": "drag A B [S]", "tap A", "click A" (a button), "hold A S",
/// "press X Y", "move X Y", "release", "wait S", "scrub A X0 Y0 X1 Y1 DY" (pick A up and rub
/// it row by row over the rectangle, rows DY apart), "circle X Y R TURNS" (the held finger
/// goes round) and "video" (the next rewarded video plays to its end). An empty hand: no hand
/// may show.
struct Step {
  std::string hand, at, input;
};

struct HintScene {
  std::string scene;
  std::vector<Step> steps;
  std::function<void()> prepare = [] {};
  std::string name = {};  ///< the case's name where a scene has several (else the scene's)
};

void PrintTo(const HintScene& s, std::ostream* os) {
  *os << s.scene;
}

// How far the fingertip may be from what it points at, beyond its box (world units).
constexpr float kNear = 0.3f;
// How long a step may take to answer its input (a tap's short wait, a drop landing), seconds.
constexpr double kAnswer = 0.5;
// How long a step may take to bring its hand (the tools come in after timed steps).
constexpr double kSlowestStep = 12;

// The batter sheets' skimmer.
const std::string kSkimmer = "Stage/Holder_Place/Spone_holder/Hook/spone_picker";

void PizzaShape() {
  SelectRovanPizza::select_value = 1;  // the round pizza, chosen in the shape scene
}

void ChickenWings() {
  GameManager::Instance()->Fri_Chick_Meat = 2;  // the wings, chosen before the eggs
}

void ButtonMachine() {
  GameManager::Instance()->_G_Machine = 1;
}

// An order: the main item and decoration (indices from 0) and the decoration's picture; the
// choice screens' hands point at these.
std::function<void()> Order(
    int main, int deco, const std::string& picture = "", std::function<void()> also = [] {}) {
  return [=] {
    GameManager* gm = GameManager::Instance();
    gm->MainItemCount = main;
    gm->DecoItemCount = deco;
    gm->ChilItem = picture;
    also();
  };
}

// The meat kitchen's scenes, the same for the burger and its sandwich twin.
HintScene MeatMixing(const std::string& scene, const std::string& jug) {
  std::string into = " Machine_Btn/" + jug;
  return {
      scene,
      {{"Machine_Btn/Cap_Hand", "Machine_Btn/Cap_Close_Machine_Btn", "tap Machine_Btn/Cap_Close_Machine_Btn"},
       {"Meat_Indi", "Meat_1", "drag Meat_1" + into},
       {"Meat_Indi", "Meat_2", "drag Meat_2" + into},
       {"Meat_Indi", "Meat_3", "drag Meat_3" + into},
       {"Cap_Open_Indi", "Machine_Btn/Cap_Open_Machine_Btn", "tap Machine_Btn/Cap_Open_Machine_Btn"},
       {"Machine_Btn/Red_Btn_Hand", "Machine_Btn/Machine_Btn_Red", "press 2.5 -1.0; wait 2.5; release"},
       {"", "", ""}},
      ButtonMachine};
}
HintScene Seasoning(const std::string& scene) {
  return {scene,
          {{"Salt_Hand", "Salt_Bottle", "drag Salt_Bottle Bowl/Bowl_Coll"},
           {"Pepper_Hand", "Pepper_Bottle", "drag Pepper_Bottle Bowl/Bowl_Coll"},
           {"Onion_Hand", "Onion_Bowl/Onion", "drag Onion_Bowl/Onion Bowl/Bowl_Coll"},
           {"Beater_Hand", "bitter_collider",
            "press 4.2 1.3; move 2 0.5; move 0 0; move 0.5 -0.2; wait 4.3; release"},
           {"", "", ""}}};
}
HintScene PattyMaking(const std::string& scene, const std::string& tray1, const std::string& tray2,
                      const std::string& tray3) {
  HintScene h{scene, {}};
  const std::string trays[] = {tray1, tray2, tray3};
  for (int i = 1; i <= 3; ++i) {
    std::string n = std::to_string(i), dough = "Tray_Dough_" + n, patty = "Ready_Petty_" + n;
    h.steps.push_back({"Bowl_Indi", "Dough_" + n, "drag Dough_" + n + " " + trays[i - 1]});
    h.steps.push_back(
        {"Petty_Btn_Indi", dough, "tap " + dough + "; wait 0.7; tap " + dough + "; wait 0.7; tap " + dough});
    h.steps.push_back({"Petty_Plate_Indi", patty, "drag " + patty + " Plate/Plate_Coll"});
  }
  h.steps.push_back({"", "", ""});
  return h;
}
HintScene PattyFrying(const std::string& scene) {
  HintScene h{scene, {{"Indication_Stove_Btn", "Stove_Knob", "tap Stove_Knob"}}};
  for (int i = 1; i <= 3; ++i) {
    std::string n = std::to_string(i);
    h.steps.push_back({"Indication_Oil_Bottle", "Oil_Bottle", "drag Oil_Bottle Pan_Oil_Coll"});
    h.steps.push_back({"Patty_Indi", "Raw_Petty_" + n, "drag Raw_Petty_" + n + " Stove_Coll"});
    h.steps.push_back({"Spoon_Indi", "Spoon", "drag Spoon Pan_Petty_" + n});
    h.steps.push_back({"Plate_Indi", "Fried_Petty_" + n, "drag Fried_Petty_" + n + " Plate/Plate_Coll"});
  }
  h.steps.push_back({"", "", ""});
  return h;
}

// The two-slot stove: both raw items into the pan, each taken off once ready. `bothAtOnce`:
// the second may go in before the first is off.
HintScene Stove(
    const std::string& scene, const std::string& at, const std::string& pan, bool bothAtOnce,
    std::function<void()> prepare = [] {}) {
  std::string raw1 = at + "Raw_1", raw2 = at + "Raw_2";
  std::string on1 = at + "Meat_1_On_Stove", on2 = at + "Meat_2_On_Stove";
  if (at.empty() || at == "Stove_Items/") {
    raw1 = "Raw_1", raw2 = "Raw_2";
    on1 = at + "Donut_1_On_Stove", on2 = at + "Donut_2_On_Stove";
  }
  Step in1{"Hand_Trey", raw1, "drag " + raw1 + " " + pan + " 0.3"};
  Step in2{"Hand_Trey", raw2, "drag " + raw2 + " " + pan + " 0.3"};
  Step off1{"Hand_Ready_1", on1, "tap " + on1};
  Step off2{"Hand_Ready_2", on2, "tap " + on2};
  std::vector<Step> steps =
      bothAtOnce ? std::vector<Step>{in1, in2, off1, off2} : std::vector<Step>{in1, off1, in2, off2};
  steps.push_back({"", "", ""});
  return {scene, steps, prepare};
}

// Dipping the two pieces, in the egg mix and in the crumbs.
HintScene Dipping(const std::string& scene, const Step& first) {
  HintScene h{scene, {}, ChickenWings};
  if (!first.input.empty()) h.steps.push_back(first);
  for (int i = 1; i <= 2; ++i) {
    std::string n = std::to_string(i), raw = "Shape_Wing/Meat_" + n, dipped = "Shape_Wing/Bowl_Meat_" + n;
    // (the first piece flies back to the plate over the second meanwhile)
    h.steps.push_back({"Main_Plate_Hand", raw, (i == 2 ? "wait 1.6; drag " : "drag ") + raw + " Dip_Bowl"});
    h.steps.push_back({"Bowl_Hand", dipped, "drag " + dipped + " Dip_Bowl 4.2"});
  }
  h.steps.push_back({"", "", ""});
  return h;
}

// The finish's Next, once the coins are paid, and the hand on the way on after it.
const Step kFinishNext{"Canvas/Coin_Pile1/Next_Hand", "Canvas/Coin_Pile1/Level_Complete_Btn",
                       "click Canvas/Coin_Pile1/Level_Complete_Btn"};
const char* const kFinishHand = "Canvas/Finish_Hand";
// The finish: the bag into the customer's hand and the first coin pile, then `after`.
HintScene Finish(
    std::vector<Step> after, std::function<void()> prepare = [] {}, std::string name = "") {
  std::vector<Step> steps{
      {"Hand_Hint", "Bag_Handler", "drag Bag_Handler Customer_Hand"},
      {"Canvas/Coin_Pile1/Coin_Hand", "Canvas/Coin_Pile1/DropCoin1", "click Canvas/Coin_Pile1/DropCoin1"}};
  steps.insert(steps.end(), after.begin(), after.end());
  return {"Order_Finish", steps, prepare, name};
}

const std::vector<HintScene>& Scenes() {
  static const std::vector<HintScene> scenes = {
      // ---- pizza
      {"Pizza_Dough",
       {{"Hand_Flour", "Flour", "drag Flour Bowl"},
        {"Salt/Hand_Salt", "Salt", "drag Salt Bowl"},
        {"Water/Hand_Water", "Water", "drag Water Bowl"},
        {"Mixer/Hand_Mixer", "Mixer", "drag Mixer Bowl"},
        {"", "", ""}}},
      // the ordered shape is the heart, the third
      {"Pizza_Shape",
       {{"Canvas/Choice_Hand", "Canvas/Shapes/Shape3", "click Canvas/Shapes/Shape3"},
        {"Hand_Roll", "Roller", "press 3.8 -1.8; move 2 -1; wait 0.05; move 0 -0.4; wait 4.5; release"},
        {"", "", ""}},
       Order(2, 0)},
      {"Pizza_Sauce",
       {{"Stage/Hand_Start", "Stage/Jar_Place1/tomato", "drag Stage/Jar_Place1/tomato Stage/bowl; wait 5"},
        {"Stage/Hand_Start", "Stage/Jar_Place2/pepper", "drag Stage/Jar_Place2/pepper Stage/bowl; wait 5"},
        {"Stage/Hand_Start", "Stage/Jar_Place3/salt", "drag Stage/Jar_Place3/salt Stage/bowl; wait 5"},
        {"Stage/Hand_Start", "Stage/garlic", "drag Stage/garlic Stage/bowl; wait 2"},
        {"Stage/Hand_Start", "Stage/onion", "drag Stage/onion Stage/bowl; wait 2"},
        {"Stage/Hand_Start", "Stage/Beater_Place/beater",
         "drag Stage/Beater_Place/beater Stage/bowl/mixing_clider; drag Stage/Beater_Place/beater "
         "Stage/bowl/mixing_clider; drag Stage/Beater_Place/beater Stage/bowl/mixing_clider; wait 1.1"},
        {"", "", ""}}},
      {"5-pouring",
       {{"Chess_Hand", "chess_drag", "scrub chess_drag -2.5 -1.7 2.5 1.5 0.7"},
        {"Pizza_Hand", "pizza_drag", "drag pizza_drag Masks/Mask_6_9; wait 2.2"},
        {"Chess_Hand", "Bowl_Rail/Sauce_Bowl/sopne", "scrub Bowl_Rail/Sauce_Bowl/sopne -2.5 -1 2.5 2 0.6"},
        {"", "", ""}},
       PizzaShape},
      {"Baking",
       {{"Hand_Plate", "Plate1", "drag Plate1 MainItem/Main_plate/Pizza_Main"},
        {"Hand_Plate", "Plate2", "drag Plate2 MainItem/Main_plate/Pizza_Main"},
        {"Hand_Plate", "Plate3", "drag Plate3 MainItem/Main_plate/Pizza_Main"},
        {"Hand_Plate", "Plate4", "drag Plate4 MainItem/Main_plate/Pizza_Main"},
        {"Hand_Plate", "Plate5", "drag Plate5 MainItem/Main_plate/Pizza_Main"},
        {"Hand_Plate", "Plate6", "drag Plate6 MainItem/Main_plate/Pizza_Main"},
        {"Hand_Door", "Oven_Door", "tap Oven_Door"},
        {"Hand_Tray", "MainItem/Main_plate",
         "press 1.6 -1.2; move 1.8 0; wait 0.03; move 2.2 2.1; wait 0.03; release"},
        {"", "", ""}},
       PizzaShape},
      {"Pizza_Cheese",
       {{"Chess_Hand", "Chess2/yellow_chess", "drag Chess2/yellow_chess cresher"},
        {"Btn_Hand", "Grating_Yellow/chess_btn", "tap Grating_Yellow/chess_btn"},
        {"Btn_Hand", "Grating_Yellow/chess_btn", "tap Grating_Yellow/chess_btn"},
        {"Btn_Hand", "Grating_Yellow/chess_btn", "tap Grating_Yellow/chess_btn"},
        {"", "", ""}}},
      // the ordered pineapple: its category, the page arrow, the topping
      {"Pizza_Toppings",
       {{"Canvas/Choice_Hand", "Canvas/Categories/Cat3", "click Canvas/Categories/Cat3"},
        {"Canvas/Choice_Hand", "Canvas/Panel_Meat1/Page_Next", "click Canvas/Panel_Meat1/Page_Next"},
        {"Canvas/Choice_Hand", "Canvas/Panel_Meat2/Top13", "click Canvas/Panel_Meat2/Top13"},
        {"Hand_Base", "Bases/Base1", "tap Bases/Base1"},
        {"", "", ""}},
       Order(0, 0, "pizza_pineapple", PizzaShape)},
      // ---- burger (the sandwich's twins follow)
      MeatMixing("2_Meat_Mixing", "jug_coll"),
      Seasoning("3_Meat_Seasoning"),
      PattyMaking("4_Patty_Making", "Trey/Trey_Coll", "Trey/Trey_Coll", "Trey/Trey_Coll"),
      PattyFrying("5_Patty_Frying"),
      // the ordered bun and topping (the onion), and Next between them
      {"6_Burger_Topping",
       {{"Canvas/Choice_Hand", "Canvas/Burger_Grid/Content/Bun_Btn_2",
         "click Canvas/Burger_Grid/Content/Bun_Btn_2"},
        {"Canvas/Choice_Hand", "Canvas/Next_Btn_1", "click Canvas/Next_Btn_1"},
        {"Canvas/Choice_Hand", "Canvas/Second_Topping_Grid/Category_Btn_1",
         "click Canvas/Second_Topping_Grid/Category_Btn_1"},
        {"Canvas/Choice_Hand", "Canvas/Pop_Up_1/Topping_Btn_4", "click Canvas/Pop_Up_1/Topping_Btn_4"},
        {"Burger_Press_Indication", "Burger_Area",
         "press -1.6 -0.6; release; press -0.6 -0.9; release; click Canvas/Del_Btn/Done"},
        // the packing comes in the same scene: the top bun's hand leaves
        {"Hand_Burger", "All_Burger/Burger_Top", "wait 1; click Canvas/Next_Btn"}},
       Order(1, 0, "burger_onion")},
      {"Coke_Making_1",
       {{"Tap_Indi", "Coke_Tap", "tap Coke_Tap"},
        {"Lid_Indi", "Lid", "drag Lid Glass_Active/Glass_Coll"},
        {"Straw_Indi", "Straw", "drag Straw Glass_Active/Glass_Coll"},
        {"", "", ""}}},
      // ---- sandwich: the toaster, then the burger kitchen's twins
      {"0a_Bread_Making_SW",
       {{"Slice_Hand", "Slice_1", "drag Slice_1 Toaster/Toaster_Collider"},
        {"Slice_Hand", "Slice_2", "drag Slice_2 Toaster/Toaster_Collider"},
        {"Toast_Hand_1", "Toast_Holder/Toast_1",
         "drag Toast_Holder/Toast_1 Ready_Plate/Ready_Plate_Collider"},
        {"Toast_Hand_2", "Toast_Holder/Toast_2",
         "drag Toast_Holder/Toast_2 Ready_Plate/Ready_Plate_Collider"},
        {"", "", ""}}},
      MeatMixing("2_Meat_Mixing_SW", "jug_coll_Sw"),
      Seasoning("3_Meat_Seasoning_SW"),
      PattyMaking("4_Patty_Making_SW", "Trey/Trey_Colls/Trey_Coll_1", "Trey/Trey_Colls/Trey_Coll_2",
                  "Trey/Trey_Colls/Trey_Coll_3"),
      PattyFrying("5_Patty_Frying_SW"),
      // the ordered meat (its main item), then the ordered cheese (its decoration)
      {"6_Sandwich_Topping_SW",
       {{"Canvas/Choice_Hand", "Canvas/Second_Topping_Grid/Category_Btn_1",
         "wait 1.6; click Canvas/Second_Topping_Grid/Category_Btn_1"},
        {"Canvas/Choice_Hand", "Canvas/Pop_Up_1/Meat_Btn_2", "click Canvas/Pop_Up_1/Meat_Btn_2"},
        {"Canvas/Choice_Hand", "Canvas/Second_Topping_Grid/Category_Btn_3",
         "click Canvas/Second_Topping_Grid/Category_Btn_3"},
        {"Canvas/Choice_Hand", "Canvas/Pop_Up_3/Cheese_Btn_2",
         "click Canvas/Pop_Up_3/Cheese_Btn_2; click Canvas/Pop_Up_3/Cross_Btn; click Canvas/Ok_Btn"},
        // the packing comes in the same scene: the top slice's hand leaves
        {"Hand_Burger", "All_Burger/Bread_Top", "wait 1.2; click Canvas/Next_Btn"}},
       Order(1, 1)},
      // ---- fries
      {"1_Fries_Making",
       {{"Fries_Hand", "Potato_Skin_1", "drag Potato_Skin_1 Drop_Zone 0.3"},
        {"Fries_Hand", "Potato_Skin_2", "drag Potato_Skin_2 Drop_Zone 0.3"},
        {"Fries_Hand", "Potato_Skin_3", "drag Potato_Skin_3 Drop_Zone 0.3"},
        {"Fries_Hand", "Potato_Skin_4", "drag Potato_Skin_4 Drop_Zone 0.3"},
        {"Fries_Hand", "Potato_Skin_5", "drag Potato_Skin_5 Drop_Zone 0.3"},
        {"Fries_Hand", "Potato_Skin_6", "drag Potato_Skin_6 Drop_Zone 0.3"},
        {"Fries_Hand", "Potato_Skin_7", "drag Potato_Skin_7 Drop_Zone 0.3"},
        {"Fries_Hand", "Full_Shape_Potato",
         "press -0.7 1.2; move -0.7 0.6; move -0.7 0; move -0.7 -0.6; release"},
        {"Fries_Hand", "Potato_Cut_1", "press 0 1.2; move 0 0.6; move 0 0; move 0 -0.6; release"},
        {"Fries_Hand", "Potato_Cut_2", "press 0.7 1.2; move 0.7 0.6; move 0.7 0; move 0.7 -0.6; release"},
        {"", "", ""}}},
      {"2_Fries_Frying",
       {{"Fryer_Hand", "Raw_Fries", "drag Raw_Fries Fryer_Coll"},
        {"Tray_Hand", "Fried_Fries", "drag Fried_Fries Ready_Tray/Ready_Trey_Coll"},
        {"", "", ""}}},
      // a fries order: the ordered box, Ok, a slant, a stick, the sauce button, the ordered sauce
      {"3_Fries_Decoration",
       {{"Canvas/Choice_Hand", "Canvas/Box_Grid/Content/Box_Btn_2",
         "click Canvas/Box_Grid/Content/Box_Btn_2"},
        {"Canvas/Choice_Hand", "Canvas/Ok_Btn", "click Canvas/Ok_Btn"},
        {"Canvas/Choice_Hand", "Canvas/Fries_grid/Style_Btn_1", "click Canvas/Fries_grid/Style_Btn_1"},
        {"Fries_Ind", "Template_Generated_Items/Fries_generated",
         "drag Template_Generated_Items/Fries_generated Boxes_Active/Box_2/Fries_Box_Coll"},
        {"Canvas/Choice_Hand", "Canvas/Souce_Btn", "click Canvas/Souce_Btn"},
        {"Canvas/Choice_Hand", "Canvas/Souce_Grid/Content/Sauce_Btn_3",
         "click Canvas/Souce_Grid/Content/Sauce_Btn_3"},
        {"", "", ""}},
       Order(1, 2, "", [] { Selection_Ulo::lastSelectedItem = 4; })},
      // ---- crispy fried chicken
      {"1_Egg_Mixing",
       {{"Hand_Plate", "Egg_Plate/Egg_1", "drag Egg_Plate/Egg_1 Egg_Bowl/Bowl_Rim"},
        {"Canvas/Hand_Egg_Btn", "Canvas/Egg_Btn", "click Canvas/Egg_Btn"},
        {"Hand_Plate", "Egg_Plate/Egg_2", "drag Egg_Plate/Egg_2 Egg_Bowl/Bowl_Rim"},
        {"Canvas/Hand_Egg_Btn", "Canvas/Egg_Btn", "click Canvas/Egg_Btn"},
        {"Hand_Plate", "Egg_Plate/Egg_3", "drag Egg_Plate/Egg_3 Egg_Bowl/Bowl_Rim"},
        {"Canvas/Hand_Egg_Btn", "Canvas/Egg_Btn", "click Canvas/Egg_Btn"},
        {"Hand_Plate", "Spoon", "drag Spoon Egg_Bowl; press -1.5 -0.8; wait 5.5; release"},
        {"", "", ""}},
       ChickenWings},
      {"2_Crumb_Mixing",
       {{"Hand_Box", "All_Boxes/Flour_Box",
         "drag All_Boxes/Flour_Box Crumb_Bowl; wait 0.05; tap All_Boxes/Flour_Box"},
        {"Hand_Chilli", "All_Boxes/Red_chilli_box",
         "drag All_Boxes/Red_chilli_box Crumb_Bowl; wait 0.05; tap All_Boxes/Red_chilli_box"},
        {"Hand_Crumbs", "All_Boxes/crums_Box",
         "drag All_Boxes/crums_Box Crumb_Bowl; wait 0.05; tap All_Boxes/crums_Box"},
        {"Hand_Salt", "All_Boxes/Salt_Bottle", "drag All_Boxes/Salt_Bottle Crumb_Bowl"},
        {"Hand_Spoon", " Spoon_Coll", "drag \" Spoon_Coll\" Crumb_Bowl; press -1.8 -0.8; wait 5.2; release"},
        {"", "", ""}}},
      Dipping("3_Chicken_Marinating", {}),
      // the whisk tosses the crumbs first (its hint is the turning picture, no hand)
      Dipping("4_Chicken_Coating", {"", "", "press 4.16 0.3; wait 0.5; circle 4.16 0.3 1.4 3.5; release"}),
      Stove("5_Chicken_Frying", "Shape_Wing/", "Pan", true, ChickenWings),
      // ---- the stove of the hot-dog lines
      Stove("BunFray_", "Stove_Items/", "Pan", false),
      Stove("Fray_Meat", "Stove_Items/", "Pan", false),
      {"Bun_Cutting",
       {{"Drag_bun_hand", "Drag_bun1", "drag Drag_bun1 tray"},
        // a stroke let go short of the last marker: the hand comes back for the whole stroke
        {"Cut_Hint", "Knife_Holder/Knife", "drag Knife_Holder/Knife Knife_Holder/Arrow_6"},
        {"Cut_Hint", "Knife_Holder/Knife", "drag Knife_Holder/Knife Knife_Holder/Arrow_7"},
        {"Plate_Hand", "bun_cut_1", "drag bun_cut_1 cut_bun_plate"},
        {"Drag_bun_hand", "Drag_bun2", "drag Drag_bun2 tray"},
        {"Cut_Hint", "Knife_Holder/Knife", "drag Knife_Holder/Knife Knife_Holder/Arrow_7"},
        {"Plate_Hand", "bun_cut_2", "drag bun_cut_2 cut_bun_plate"},
        {"", "", ""}}},
      {"packing_simple_hot_dogs",
       {{"Dough_Hand", "Tray_1/daugh_1", "drag Tray_1/daugh_1 roll_making_plate"},
        {"Sausage_Hand", "Tray_1/sausage_1", "drag Tray_1/sausage_1 roll_making_plate"},
        {"Dough_Hand", "Tray_2/daugh_2", "drag Tray_2/daugh_2 roll_making_plate"},
        {"Sausage_Hand", "Tray_2/sausage_2", "drag Tray_2/sausage_2 roll_making_plate"},
        {"", "", ""}}},
      // the ordered meat (any meat ends its step), the ordered extra, Next; the sauce; Next
      {"simple_hotDog_Decoration",
       {{"Canvas/Pick_Hand", "Canvas/Grids/Grid_Meat/Item_1", "click Canvas/Grids/Grid_Meat/Item_2"},
        {"Canvas/Pick_Hand", "Canvas/Categories/Cat_Others", "click Canvas/Categories/Cat_Others"},
        {"Canvas/Pick_Hand", "Canvas/Grids/Grid_Others/Item_2", "click Canvas/Grids/Grid_Others/Item_2"},
        {"Canvas/Pick_Hand", "Canvas/Next", "click Canvas/Next"},
        {"Decoration_Main/Bottle_Step/Bottle_Hand", "Decoration_Main/Bottle_Step/main_botal",
         "drag Decoration_Main/Bottle_Step/main_botal Bun/Filling/sausage5"},
        {"Canvas/Pick_Hand", "Canvas/Next", ""}},
       Order(1, 2)},
      {"1-japanes_hotDog_mixing",
       {{"Hand_Flour", "Stage/flour", "drag Stage/flour Stage/bowl"},
        {"Hand_Cabbage", "Stage/cabbbage_bowl", "drag Stage/cabbbage_bowl Stage/bowl"},
        {"Hand_Egg", "Stage/egg_bowl/egg1", "drag Stage/egg_bowl/egg1 Stage/bowl"},
        {"Hand_Egg", "Stage/egg_bowl/egg2", "drag Stage/egg_bowl/egg2 Stage/bowl"},
        {"Hand_Water", "Stage/jug", "drag Stage/jug Stage/bowl"},
        // stirring stopped early: the hand comes back
        {"Hand_Spoon", "Stage/spoon", "drag Stage/spoon Stage/bowl 0.4"},
        {"Hand_Spoon", "Stage/spoon", "drag Stage/spoon Stage/bowl 3.2"},
        {"", "", ""}}},
      {"4_fry_rolls",
       {{"Hand_Trey", "Sausage_1", "drag Sausage_1 frying_pan 0.3"},
        {"Hand_Trey", "Sausage_2", "drag Sausage_2 frying_pan 0.3"},
        {"Hand_Ready_1", "Donut_1_On_Stove", "tap Donut_1_On_Stove"},
        {"Hand_Ready_2", "Donut_2_On_Stove", "tap Donut_2_On_Stove"},
        {"", "", ""}}},
      {"OvenScene",
       {{"Canvas/Hand_On", "Canvas/On", "click Canvas/On"},
        {"Canvas/Mins_Hand", "Canvas/Minus",
         "click Canvas/Minus; click Canvas/Minus; click Canvas/Minus; click Canvas/Minus"},
        {"Canvas/Plus_Hand", "Canvas/Plus", ""}}},
      // ---- the Japanese hot dog's frying, wrapping and decoration, and the slicing board
      {"2-fry_dough",
       {{"Hand_Oil", "Stage/oil", "drag Stage/oil Stove/pan"},
        {"Hand_Pan", "Stage/pandough/spoon", "drag Stage/pandough/spoon Stove/pan"},
        {"Hand_Pan", kSkimmer, "drag " + kSkimmer + " Stove/pan"},
        {"Hand_Plate", kSkimmer, "drag " + kSkimmer + " Stage/plate"},
        {"Hand_Pan", "Stage/pandough/spoon", "wait 1; drag Stage/pandough/spoon Stove/pan"},
        {"Hand_Pan", kSkimmer, "drag " + kSkimmer + " Stove/pan"},
        {"Hand_Plate", kSkimmer, "drag " + kSkimmer + " Stage/plate"},
        {"", "", ""}}},
      {"Boiling_hotDogs",
       {{"Hand_Oil", "Stage/oil", "drag Stage/oil Stove/pan"},
        {"Stage/Roll_tray/roll_hand", "Stage/Roll_tray/Hot_Dog1",
         "wait 1; drag Stage/Roll_tray/Hot_Dog1 Stove/pan"},
        {"Stage/Roll_tray/roll_hand", "Stage/Roll_tray/Hot_Dog2", "drag Stage/Roll_tray/Hot_Dog2 Stove/pan"},
        {"", "", ""}}},
      {"packing_roll",
       {{"Hand_Sheet", "daugh_1", "drag daugh_1 roll_making_plate"},
        {"Hand_Sausage", "sausage_1", "drag sausage_1 roll_making_plate"},
        {"Hand_Roll", "plate_dough", "drag plate_dough Rolled"},
        {"Hand_Roll2", "roll3", "drag roll3 Rolled"},
        {"Hand_Sheet", "daugh_2", "drag daugh_2 roll_making_plate"},
        {"Hand_Sausage", "sausage_2", "drag sausage_2 roll_making_plate"},
        {"Hand_Roll", "plate_dough", "drag plate_dough Rolled"},
        {"Hand_Roll2", "roll3", "drag roll3 Rolled"},
        {"", "", ""}}},
      {"creamim_the_HotDog",
       {{"Decoration/Hand_Bottle", "Decoration/souce_drag", "drag Decoration/souce_drag roll"},
        {"Decoration/Hand_Cheese", "Decoration/Stage/cheese_bowl",
         "wait 1; drag Decoration/Stage/cheese_bowl roll"},
        {"Decoration/Hand_Cheese", "Decoration/Stage/garnishing_bowl",
         "wait 1; drag Decoration/Stage/garnishing_bowl roll"},
        {"", "", ""}}},
      {"Vegetable_Slicing",
       {{"Canvas/Pick_Hand", "Canvas/Items/Item_1", "click Canvas/Items/Item_2"},
        {"Canvas/Hand", "Knife", "wait 1; drag Knife CuttingHandler/ItemTrigger 0.4"},
        {"Canvas/Hand", "Knife", "drag Knife CuttingHandler/ItemTrigger 0.4"},
        {"Canvas/Hand", "Knife", "drag Knife CuttingHandler/ItemTrigger 0.4"},
        {"", "", ""}}},
      // the sub's ordered meat and cheese: another category opened first sends the hand to the
      // meat's category; the sauce by its button
      {"sandwhich_Decoration",
       {{"Canvas/Pick_Hand", "Canvas/Grids/Grid_Meat/Item_2", "click Canvas/Categories/Cat_Cheese"},
        {"Canvas/Pick_Hand", "Canvas/Categories/Cat_Meat", "click Canvas/Categories/Cat_Meat"},
        {"Canvas/Pick_Hand", "Canvas/Grids/Grid_Meat/Item_2", "click Canvas/Grids/Grid_Meat/Item_2"},
        {"Canvas/Pick_Hand", "Canvas/Categories/Cat_Cheese", "click Canvas/Categories/Cat_Cheese"},
        {"Canvas/Pick_Hand", "Canvas/Grids/Grid_Cheese/Item_1", "click Canvas/Grids/Grid_Cheese/Item_1"},
        {"Canvas/Pick_Hand", "Canvas/Next", "click Canvas/Next"},
        {"Decoration_Main/Bottle_Step/Bottle_Hand", "Decoration_Main/Bottle_Step/main_botal",
         "click Canvas/Sauce_Panel/Sauce_1"},
        {"Canvas/Pick_Hand", "Canvas/Next", ""}},
       Order(2, 1, "", [] { GameManager::Instance()->scene_value = 3; })},
      // a sauce the bottle does not hold: the hand is on its button
      {"creamim_the_HotDog",
       {{"Decoration/Canvas/Sauce_Hand", "Decoration/Canvas/Sauces/Sauce_2",
         "click Decoration/Canvas/Sauces/Sauce_2"},
        {"Decoration/Hand_Cheese", "Decoration/Stage/cheese_bowl", ""}},
       Order(1, 0),
       "creamim_the_HotDog_by_button"},
      // ---- the counter, packing and the shell (a step whose choice loads the next scene has no input)
      {"Selection",  // the first visit: the dress-up suggestion, closed, brings the first restaurant's hand
       {{"", "", "wait 1.6; click Canvas/Suggest_DressUp/Box/Cross"},
        {"Canvas/Dress_Hand", "Canvas/Main_Content/Restaurant_1", ""}}},
      {"Dress_Up",  // the guided first tie, then a grid's first piece on each tab
       {{"Canvas/Tie_Hand", "Canvas/Tab_Tie", "click Canvas/Tab_Tie"},
        {"Canvas/Tie_Hand", "Canvas/Grid_Tie/Tie_1", "click Canvas/Grid_Tie/Tie_1"},
        {"", "", "click Canvas/Tab_Cap"},
        {"Canvas/Grid_Hand", "Canvas/Grid_Cap/Cap_1", "click Canvas/Grid_Cap/Cap_1"},
        {"", "", ""}}},
      // the bag, the coin pile, Next once the pile has paid, then the next customer
      Finish({kFinishNext, {kFinishHand, "Canvas/Level_Complete/Next_Customer", ""}}),
      // a half-right order: the double-coin video watched after the first pile brings the second
      // pile, whose hand comes before Next's again
      Finish(
          {{"Canvas/Coin_Pile1/Next_Hand", "Canvas/Coin_Pile1/Level_Complete_Btn",
            "video; click Canvas/Double_Coin_Btn; wait 1.5"},
           {"Canvas/Coin_Pile2/Coin_Hand", "Canvas/Coin_Pile2/DropCoin2",
            "click Canvas/Coin_Pile2/DropCoin2"},
           kFinishNext,
           {kFinishHand, "Canvas/Level_Complete/Next_Customer", ""}},
          [] { GameManager::Instance()->IsMainItemCheck = true; }, "Order_Finish_second_pile"),
      // the third order asks for a rating first: the hand is on "later", the way on; the fourth
      // suggests the dress-up: the hand is on the chef
      Finish(
          {kFinishNext,
           {kFinishHand, "Canvas/Level_Complete/Next_Customer", "click Canvas/Level_Complete/Next_Customer"},
           {kFinishHand, "Canvas/Rate_Us/Rate_Later", ""}},
          [] { GameManager::Instance()->AdCall = 2; }, "Order_Finish_rate_prompt"),
      Finish(
          {kFinishNext,
           {kFinishHand, "Canvas/Level_Complete/Next_Customer", "click Canvas/Level_Complete/Next_Customer"},
           {kFinishHand, "Canvas/Dressup_Panel/Dressup_Chef", ""}},
          [] { GameManager::Instance()->AdCall = 3; }, "Order_Finish_dress_up_prompt"),
      {"Parcel_Packing",
       [] {
         std::vector<Step> steps;
         for (const char* item : {"Box", "Juice", "Napkins", "Cutlery", "Ketchup", "Apple", "Cookie", "Candy",
                                  "Toy", "Lollipop"})
           steps.push_back(
               {"Parcel_Hand", std::string("Shelf/") + item, std::string("drag Shelf/") + item + " Bag"});
         steps.push_back({"Canvas/Next_Hand", "Canvas/NextbtnCounter", "click Canvas/NextbtnCounter"});
         steps.push_back({"Canvas/Sticker_Panel/Ind1", "Canvas/Sticker_Panel/Stickers/Content/Star",
                          "drag Canvas/Sticker_Panel/Stickers/Content/Star Bag"});
         steps.push_back({"Canvas/Next_Hand", "Canvas/Sticker_Panel/Done", ""});
         return steps;
       }()},
      {"Chicken_Selection", {{"Canvas/Choice_Hand", "Canvas/Shapes/Shape3", ""}}, Order(2, 0)},
      // the ordered sauce, then the packing: a box, both flaps (each open flap lies beside the
      // box), a flower onto the box
      {"6_Chicken_Sauce",
       {{"Sauce_Stage/Sauce_Canvas/Choice_Hand", "Sauce_Stage/Sauce_Canvas/Sauce_Grid/Sauce_2",
         "click Sauce_Stage/Sauce_Canvas/Sauce_Grid/Sauce_2; wait 2.2; click Sauce_Stage/Sauce_Canvas/Next"},
        {"PackingScene/Pack_Canvas/GridHand", "PackingScene/Pack_Canvas/Box_Bg/Box_Choice_1",
         "click PackingScene/Pack_Canvas/Box_Bg/Box_Choice_1"},
        {"PackingScene/Pack_Canvas/GridHand", "PackingScene/Pack_Canvas/NextbtnBoxSelect",
         "click PackingScene/Pack_Canvas/NextbtnBoxSelect"},
        {"PackingScene/Folding_Object/Left_Hand", "PackingScene/Folding_Object/Left",
         "press -2.4 0; move -2 0; move -1.6 0; release"},
        {"PackingScene/Folding_Object/Right_Hand", "PackingScene/Folding_Object/Right",
         "press 2.4 0; move 2 0; move 1.6 0; release"},
        {"PackingScene/Pack_Canvas/GridHand", "PackingScene/Pack_Canvas/NextbtnBoxDecorate",
         "click PackingScene/Pack_Canvas/NextbtnBoxDecorate"},
        {"PackingScene/Pack_Canvas/GridHand", "PackingScene/Pack_Canvas/Flowebg/Flower_Choice_1",
         "click PackingScene/Pack_Canvas/Flowebg/Flower_Choice_1"},
        {"PackingScene/Flowerhand", "PackingScene/Flower1",
         "drag PackingScene/Flower1 PackingScene/Box_Asset/Box 0.3"},
        {"PackingScene/Pack_Canvas/GridHand", "PackingScene/Pack_Canvas/Pack_Done", ""}},
       Order(0, 1, "", ChickenWings)},
      {"1_Machine_Selection", {{"Canvas/Choice_Hand", "Canvas/Machine_Btn_1", ""}}},
      {"0_Bread_Selection_SW", {{"Canvas/Choice_Hand", "Canvas/Bread_Btn_1", ""}}},
      {"Main_Selection", {{"Canvas/Choice_Hand", "Canvas/Burger_Btn", ""}}},
      // the customer comes and orders, then off to the kitchen
      {"Order_Taking", {{"Canvas/Next_Hand", "Canvas/Next", ""}}},
  };
  return scenes;
}

std::string CaseName(const ::testing::TestParamInfo<HintScene>& info) {
  std::string n;
  const std::string& name = info.param.name.empty() ? info.param.scene : info.param.name;
  for (char c : name) n += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return n;
}

class HintScenes : public testing_support::GameFixture, public ::testing::WithParamInterface<HintScene> {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    GameManager::Instance()->ResetForTests();
    Boot();
    GetParam().prepare();
    Load(GetParam().scene);
  }

  // Every hint hand of the scene: objects carrying a hint hand or showing a hand picture.
  static bool IsHand(const GameObject* o) {
    if (o->Get<HintHand>()) return true;
    std::string p = o->sprite ? o->sprite->picture : o->image ? o->image->picture : "";
    return p == "hand" || p == "hand_point" || p.rfind("hint_", 0) == 0;
  }
  void Hands(GameObject* o, std::vector<GameObject*>& out) {
    if (IsHand(o)) out.push_back(o);
    for (int i = 0; i < o->childCount(); ++i) Hands(o->GetChild(i), out);
  }
  std::vector<std::string> DrawnHands() {
    std::vector<GameObject*> all;
    for (GameObject* root : rt->Roots()) Hands(root, all);
    std::vector<std::string> names;
    for (GameObject* h : all)
      if (HintHand::Drawn(h)) names.push_back(h->Path());
    return names;
  }

  // Distance from the fingertip to the box of `o`, or to the path to its drop place.
  static float Off(Vec3 tip, const GameObject* o, const GameObject* to) {
    Vec3 c = engine::RT().WorldPointOf(o);
    Vec3 half{0.25f, 0.25f, 0};
    if (!o->IsUI() && o->collider) {
      Vec3 s = o->lossyScale();
      c = c + o->collider->center * s;
      half = {std::fabs(o->collider->size.x * s.x) / 2, std::fabs(o->collider->size.y * s.y) / 2, 0};
    }
    float dx = std::max(0.0f, std::fabs(tip.x - c.x) - half.x);
    float dy = std::max(0.0f, std::fabs(tip.y - c.y) - half.y);
    float onBox = std::sqrt(dx * dx + dy * dy);
    if (!to) return onBox;
    // A drag's hand slides from the thing to where it goes.
    Vec3 d = engine::RT().WorldPointOf(to);
    Vec3 ab = d - c, ap = tip - c;
    float len2 = ab.x * ab.x + ab.y * ab.y;
    float t = len2 > 0 ? std::clamp((ap.x * ab.x + ap.y * ab.y) / len2, 0.0f, 1.0f) : 0;
    Vec3 q = c + ab * t;
    return std::min(onBox, std::hypot(tip.x - q.x, tip.y - q.y));
  }

  void Do(const std::string& inputs) {
    std::string rest = inputs;
    while (!rest.empty() && !HasFatalFailure()) {
      size_t cut = rest.find("; ");
      DoOne(rest.substr(0, cut));
      rest = cut == std::string::npos ? "" : rest.substr(cut + 2);
    }
  }
  // A word of an input; a name in double quotes may hold spaces.
  static std::string Word(std::istringstream& in) {
    std::string w;
    in >> w;
    if (w.empty() || w[0] != '"') return w;
    std::string rest;
    while (w.size() < 2 || w.back() != '"') {
      if (!std::getline(in, rest, '"')) break;
      w += rest + '"';
    }
    return w.substr(1, w.size() - 2);
  }
  void DoOne(const std::string& input) {
    std::istringstream in(input);
    std::string verb, a, b;
    in >> verb;
    if (verb == "drag") {
      double s = 0.5;
      a = Word(in);
      b = Word(in);
      in >> s;
      Drag(a, b, s);
    } else if (verb == "tap") {
      in >> a;
      Tap(a);
    } else if (verb == "click") {
      in >> a;
      ASSERT_NE(Obj(a), nullptr) << a;
      ASSERT_TRUE(rt->Click(Obj(a))) << a;
      Frames(1);
    } else if (verb == "hold") {
      double s = 1;
      in >> a >> s;
      ASSERT_NE(Obj(a), nullptr) << a;
      rt->PointerDown(rt->WorldPointOf(Obj(a)));
      Wait(s);
      rt->PointerUp();
      Frames(1);
    } else if (verb == "press" || verb == "move") {
      float x = 0, y = 0;
      in >> x >> y;
      if (verb == "press")
        rt->PointerDown({x, y, 0});
      else
        rt->PointerMove({x, y, 0});
      Frames(1);
    } else if (verb == "release") {
      rt->PointerUp();
      Frames(1);
    } else if (verb == "scrub") {
      float x0 = 0, y0 = 0, x1 = 0, y1 = 0, dy = 0.5f;
      in >> a >> x0 >> y0 >> x1 >> y1 >> dy;
      ASSERT_NE(Obj(a), nullptr) << a;
      rt->PointerDown(rt->WorldPointOf(Obj(a)));
      Frames(1);
      bool right = true;
      for (float y = y0; y <= y1 + 1e-3f; y += dy, right = !right)
        for (float x = 0; x <= x1 - x0 + 1e-3f; x += 0.25f) {
          rt->PointerMove({right ? x0 + x : x1 - x, y, 0});
          Frames(1);
        }
      rt->PointerUp();
      Frames(1);
    } else if (verb == "circle") {
      float cx = 0, cy = 0, r = 1, turns = 1;
      in >> cx >> cy >> r >> turns;
      for (int k = 0; k <= int(turns * 24); ++k) {
        float turn = float(k) / 24 * 6.2831853f;
        rt->PointerMove({cx + r * std::cos(turn), cy + r * std::sin(turn), 0});
        Frames(1);
      }
    } else if (verb == "video") {
      headless->SetAdBehaviour(platform::AdNetworkId::Primary, platform::AdKind::Rewarded,
                               platform::AdBehaviour::Ready);
    } else if (verb == "wait") {
      double s = 0;
      in >> s;
      Wait(s);
    } else {
      FAIL() << "unknown input: " << input;
    }
  }

  // Frames until `hand` is drawn; false when it never comes.
  bool WaitForHand(GameObject* hand) {
    for (int i = 0; i < kSlowestStep * 60; ++i) {
      if (HintHand::Drawn(hand)) return true;
      Frames(1);
    }
    return HintHand::Drawn(hand);
  }
};

TEST_P(HintScenes, EachStepShowsOneHandOnTheThingToDoAndItLeavesWhenDone) {
  const std::vector<Step>& steps = GetParam().steps;
  for (size_t i = 0; i < steps.size(); ++i) {
    const Step& s = steps[i];
    SCOPED_TRACE("step " + std::to_string(i + 1) + ": " + (s.hand.empty() ? "no hand" : s.hand) + " / " +
                 s.input);
    if (s.hand.empty()) {
      Wait(1);
      std::string on;
      for (const std::string& name : DrawnHands()) {
        const HintHand* h = Obj(name)->Get<HintHand>();
        on += name + " on " + (h && h->At ? h->At->Path() : "nothing") + "; ";
      }
      EXPECT_EQ(on, "") << "no hand may show";
    } else {
      GameObject* hand = Obj(s.hand);
      GameObject* at = Obj(s.at);
      ASSERT_NE(hand, nullptr) << s.hand;
      ASSERT_NE(at, nullptr) << s.at;
      ASSERT_TRUE(WaitForHand(hand)) << s.hand << " never shows";
      Frames(1);  // what the hand follows may move in the frame it comes
      ASSERT_TRUE(HintHand::Drawn(hand)) << s.hand << " flickers";
      EXPECT_EQ(DrawnHands(), std::vector<std::string>{hand->Path()}) << "one hand at a time";
      const HintHand* h = hand->Get<HintHand>();
      EXPECT_NE(h, nullptr) << s.hand << " is no hint hand";
      if (h) {
        EXPECT_EQ(h->At.get(), at) << s.hand << " points at " << (h->At ? h->At->name : "nothing");
      }
      EXPECT_LE(Off(HintHand::Fingertip(hand), at, h ? h->To.get() : nullptr), kNear)
          << s.hand << " is off " << s.at;
    }
    if (s.input.empty()) continue;
    Do(s.input);
    if (HasFatalFailure()) return;
    // Done: the hand leaves (unless the next step uses it again).
    bool again = i + 1 < steps.size() && steps[i + 1].hand == s.hand;
    if (!s.hand.empty() && !again) {
      Wait(kAnswer);
      const HintHand* h = Obj(s.hand)->Get<HintHand>();
      EXPECT_FALSE(HintHand::Drawn(Obj(s.hand)))
          << s.hand << " stays after its step, on " << (h && h->At ? h->At->Path() : "nothing");
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Game, HintScenes, ::testing::ValuesIn(Scenes()), CaseName);

}  // namespace
