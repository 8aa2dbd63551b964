// The sandwich restaurant on its own scenes: where each part of the meal leads, the bread the
// player chose in every later scene, the toaster, the order checks of the category toppings and
// their cap, and the twins' differences a child can see.
#include <map>
#include <string>
#include <vector>

#include "core/game_manager.h"
#include "game_fixture.h"
#include "lines/burger/meal_flow.h"
#include "lines/burger/meat_mixing.h"
#include "lines/sandwich/kitchen.h"
#include "lines/sandwich/pickers.h"
#include "lines/sandwich/sandwich_meal.h"
#include "lines/sandwich/sandwich_topping.h"
#include "lines/sandwich/toaster.h"

namespace {

using engine::Vec3;

class SandwichScenes : public testing_support::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    // GameManager is one shared object that outlives a test, so its marks are cleared here before
    // the game's scenes boot.
    GameManager::Instance()->ResetForTests();
    Boot();  // the game's own scenes
  }
  bool Visible(const std::string& name) { return Obj(name) && Obj(name)->activeInHierarchy(); }
  std::string Picture(const std::string& name) { return Obj(name)->sprite->picture; }
  Sandwich::SW_Topping_MainTamsorSandwich* Topping() {
    return Obj("Topping_Main")->Get<Sandwich::SW_Topping_MainTamsorSandwich>();
  }
  /// Finishes the part the current scene makes, the way its last button does.
  void FinishPart() {
    std::string scene = rt->sceneName();
    auto* hand = rt->Find("Meal_Hand_Over")->Get<MealHandOver>();
    ASSERT_NE(hand, nullptr) << scene;
    // The three parts end through different calls. The topping scene's hand-over must really be a
    // MainPartHandOver, as the static_cast does not check it. The fries and juice calls return a
    // sequence that StartSequence then runs, and the wait below lets it reach the next scene.
    if (scene == "6_Sandwich_Topping_SW")
      static_cast<MainPartHandOver*>(hand)->Next_Btn_Dont_Destroy_Burger();
    else if (scene == "3_Fries_Decoration")
      hand->StartSequence(hand->Next_Btn_Dont_Destroy_Fries());
    else
      hand->StartSequence(hand->Next_Btn_Dont_Destroy_Juice());
    Wait(1.7);
  }
};

TEST_F(SandwichScenes, EveryStartOfTheMealMakesTheSandwichFromTheBreadChoice) {
  // The sandwich meal's hand-overs send a player whose sandwich is not made yet to the bread
  // choice, never to the burger's machine choice. The test jumps from each part's first scene to
  // its last one and finishes it there.
  struct Case {
    const char* button;
    std::vector<std::string> firstScenes;  // where the meal sends the player, in order
  };
  // The picked part comes first and the remaining ones follow in the order sandwich, fries, drink.
  // A meal begun with the drink therefore goes Coke_Making_1, bread choice, fries, and then the
  // final scene.
  const std::vector<Case> cases = {
      {"Burger_Btn", {"0_Bread_Selection_SW", "1_Fries_Making", "Coke_Making_1", "Final_Scene"}},
      {"Fries_Btn", {"1_Fries_Making", "0_Bread_Selection_SW", "Coke_Making_1", "Final_Scene"}},
      {"Juice_Btn", {"Coke_Making_1", "0_Bread_Selection_SW", "1_Fries_Making", "Final_Scene"}},
  };
  // Doubles as the loop's stop condition: a scene that is not a key here, such as Final_Scene or a
  // wrong turn to the burger's machine choice, ends the walk, and the list comparison then shows
  // where it led. The drink has a single scene, so it maps to itself.
  const std::map<std::string, std::string> lastScene = {{"0_Bread_Selection_SW", "6_Sandwich_Topping_SW"},
                                                        {"1_Fries_Making", "3_Fries_Decoration"},
                                                        {"Coke_Making_1", "Coke_Making_1"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    Load("Main_Selection_SW");
    engine::CallMethod(*Obj("Meal_Screen")->Get<MealScreen>(), c.button);
    if (std::string(c.button) == "Juice_Btn") {
      EXPECT_EQ(GameManager::Instance()->_G_Juice_Scene, 0) << "the sandwich's drink button marks nothing";
    }
    Frames(1);
    std::vector<std::string> seen{rt->sceneName()};
    // Three parts and the final scene make four entries; the limit of five stops a meal that runs
    // in circles.
    while (seen.size() < 5 && lastScene.count(rt->sceneName())) {
      Load(lastScene.at(rt->sceneName()));
      FinishPart();
      seen.push_back(rt->sceneName());
    }
    EXPECT_EQ(seen, c.firstScenes);
    // The finished parts are carried from scene to scene, so they must be destroyed, or the next
    // case would start with a sandwich already made.
    meal::DestroyMealObjects();
    Frames(1);
  }
  // A burger meal afterwards makes a burger again.
  Load("Main_Selection");
  // Pressed without resetting GameManager: whatever the sandwich meals left there must not send a
  // burger meal to the bread choice.
  Obj("Meal_Screen")->Get<MealScreen>()->Fries_Btn();
  Frames(1);
  Load("3_Fries_Decoration");
  FinishPart();
  EXPECT_EQ(rt->sceneName(), "1_Machine_Selection");
}

TEST_F(SandwichScenes, TheChosenBreadShowsInTheToasterAndOnTheSandwich) {
  struct Case {
    int bread;
    const char *slice, *toast, *bottom, *top;
  };
  // A _G_Bread of 0 gives the same white pictures as 1, so white is the fallback.
  for (Case c : {Case{1, "bread_slice_white", "toast_white", "toast_white_bottom", "toast_white_top"},
                 Case{2, "bread_slice_brown", "toast_brown", "toast_brown_bottom", "toast_brown_top"},
                 Case{0, "bread_slice_white", "toast_white", "toast_white_bottom", "toast_white_top"}}) {
    SCOPED_TRACE(c.bread);
    GameManager::Instance()->_G_Bread = c.bread;
    Load("0a_Bread_Making_SW");
    EXPECT_EQ(Picture("Slice_1"), c.slice);
    EXPECT_EQ(Picture("Slice_2"), c.slice);
    EXPECT_EQ(Picture("Toast_Holder/Toast_2"), c.toast);
    Load("6_Sandwich_Topping_SW");
    EXPECT_EQ(Picture("All_Burger/Bread_Bottom"), c.bottom);
    EXPECT_EQ(Picture("All_Burger/Bread_Top"), c.top);
  }
}

TEST_F(SandwichScenes, TheToasterTakesSlicesOnlyAndTheSecondToastLiesOnTheFirst) {
  Load("0a_Bread_Making_SW");
  // A slice let go anywhere but in the toaster is not toasted: it goes back to the board.
  Vec3 board = Obj("Slice_1")->position();
  Drag("Slice_1", "Counter");
  EXPECT_EQ(Obj("Slice_1")->position(), board);
  EXPECT_FALSE(Obj("Toast_Holder/Toast_1")->collider->enabled);
  Drag("Slice_1", "Toaster/Toaster_Collider");
  Drag("Slice_2", "Toaster/Toaster_Collider");
  EXPECT_FALSE(Obj("Toast_Holder/Toast_1")->collider->enabled) << "no toast before it popped up";
  Wait(4.2);
  EXPECT_TRUE(Obj("Toast_Holder/Toast_1")->collider->enabled);
  EXPECT_EQ(Sandwich::Toaster_Coll_Before_ToastTamsorSandwich::count, 2);
  // Toast_2 goes first on purpose: height and drawing order follow the order of arrival on the
  // plate, not the names. The first gets order 6, the second gets 7 and a place 0.3 higher.
  Drag("Toast_Holder/Toast_2", "Ready_Plate/Ready_Plate_Collider");
  Drag("Toast_Holder/Toast_1", "Ready_Plate/Ready_Plate_Collider");
  Wait(0.6);
  engine::GameObject *first = Obj("Toast_Holder/Toast_2"), *second = Obj("Toast_Holder/Toast_1");
  EXPECT_EQ(first->sprite->order, 6);
  EXPECT_EQ(second->sprite->order, 7) << "drawn above the first";
  EXPECT_NEAR(second->position().y - first->position().y, 0.3f, 1e-4);
  EXPECT_TRUE(Visible("Canvas/Next_Btn"));
}

TEST_F(SandwichScenes, TheMeatAndTheCheeseDecideTheOrderOnceTheyAreRight) {
  // The order: meat 2 (MainItemCount 1) and cheese 1 (DecoItemCount 0).
  struct Step {
    char category;  // m meat, v vegetable, c cheese, s sauce, x remove the last item
    int n;
  };
  struct Case {
    const char* name;
    std::vector<Step> steps;
    bool main, deco;
  };
  // The pick number counts from 1 and the ordered index from 0, so meat 2 matches MainItemCount 1,
  // while meat 3 gives index 2 and does not. Once a check is true it stays true: another meat on
  // top or the delete button does not take it back. A wrong pick beforehand does no harm either.
  const std::vector<Case> cases = {
      {"ordered meat", {{'m', 2}}, true, false},
      {"ordered meat, then another", {{'m', 2}, {'m', 3}}, true, false},
      {"another meat, then the ordered one", {{'m', 1}, {'m', 2}}, true, false},
      {"the wrong meat", {{'m', 3}}, false, false},
      {"ordered cheese, then taken off", {{'c', 1}, {'x', 0}}, false, true},
      {"the wrong cheese", {{'c', 2}}, false, false},
      {"vegetables and sauce decide nothing", {{'v', 2}, {'s', 1}, {'v', 1}}, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Load("6_Sandwich_Topping_SW");
    GameManager* gm = GameManager::Instance();
    gm->MainItemCount = 1;
    gm->DecoItemCount = 0;
    // GameManager lives on between the cases, so the flags are cleared by hand; a true from the
    // case before would otherwise hide a failed check. The order is written after loading, which
    // works as it is compared at the moment of a pick.
    gm->IsMainItemCheck = gm->IsDecoItemCheck = false;
    auto* t = Topping();
    for (Step s : c.steps) {
      if (s.category == 'm') t->Meat_Active_F(s.n);
      if (s.category == 'v') t->Vegetable_Active_F(s.n);
      if (s.category == 'c') t->Cheese_Active_F(s.n);
      if (s.category == 's') t->Souce_Active_F(s.n);
      if (s.category == 'x') t->RemoveLastItem();
    }
    EXPECT_EQ(gm->IsMainItemCheck, c.main);
    EXPECT_EQ(gm->IsDecoItemCheck, c.deco);
  }
}

TEST_F(SandwichScenes, EachPickLaysOneItemOnTopAndTheDeleteButtonTakesTheNewestOff) {
  Load("6_Sandwich_Topping_SW");
  auto* t = Topping();
  t->Meat_Active_F(1);
  t->Cheese_Active_F(2);
  ASSERT_EQ(t->Topping_List.size(), 2u);
  // Topping_List runs from the oldest item to the newest, so index 0 is the beef picked first, and
  // the delete button works from the back.
  engine::GameObject *meat = t->Topping_List[0].get(), *cheese = t->Topping_List[1].get();
  EXPECT_TRUE(meat->activeSelf());
  EXPECT_EQ(meat->sprite->picture, "sandwich_layer_beef");
  EXPECT_GT(cheese->sprite->order, meat->sprite->order) << "the newer item lies on top";
  EXPECT_EQ(cheese->parent(), Obj("Sandwich_Filling"));
  // What lies on the sandwich is a copy of Cheese_2. The template has to stay hidden, since it can
  // be picked again and would otherwise look like an extra slice that is in no list.
  EXPECT_FALSE(Obj("Sandwich_Filling/Cheese_2")->activeSelf()) << "the picked template itself stays hidden";
  EXPECT_TRUE(Obj("Canvas/Pop_Up_3/Cheese_Btn_2/Glow")->activeSelf());
  EXPECT_TRUE(Visible("Canvas/Del_Btn"));
  t->RemoveLastItem();
  Frames(1);
  EXPECT_EQ(t->Topping_List.size(), 1u);
  EXPECT_FALSE(Obj("Canvas/Pop_Up_3/Cheese_Btn_2/Glow")->activeSelf());
  t->RemoveLastItem();
  t->RemoveLastItem();  // nothing left: nothing happens
  Frames(1);
  EXPECT_TRUE(t->Topping_List.empty());
}

TEST_F(SandwichScenes, ALongSessionKeepsAtMostTwoHundredItemsOnTheSandwich) {
  Load("6_Sandwich_Topping_SW");
  auto* t = Topping();
  // 450 picks pass the limit of two hundred more than twice, so the cap has to hold after the
  // first trimming too. 1 + i % 3 cycles through vegetables 1, 2 and 3.
  for (int i = 0; i < 450; ++i) t->Vegetable_Active_F(1 + i % 3);
  Frames(1);
  EXPECT_LT(t->Topping_List.size(), size_t(Sandwich::SW_Topping_MainTamsorSandwich::kMostItems));
  int alive = 0;
  engine::GameObject* filling = Obj("Sandwich_Filling");
  // Counts the active children; the hidden templates under the same parent add 0. An item dropped
  // from the list but left in the scene would make alive larger than the list.
  for (int i = 0; i < filling->childCount(); ++i) alive += filling->GetChild(i)->activeSelf();
  EXPECT_EQ(alive, int(t->Topping_List.size())) << "the items taken away are destroyed";
}

TEST_F(SandwichScenes, TouchingTheBreadStampsNothing) {
  Load("6_Sandwich_Topping_SW");
  Topping()->Meat_Active_F(1);
  // The area carries a stamping controller, whose list must stay empty after a tap; the one item
  // present is the meat picked through the menu function above.
  Tap("Sandwich_Area");
  auto* source = Obj("Sandwich_Area")->Get<Sandwich::Template_generator_SWTamsorSandwich>();
  EXPECT_TRUE(source->templates_List.empty());
  EXPECT_EQ(Topping()->Topping_List.size(), 1u);
}

TEST_F(SandwichScenes, FinishingPutsTheFillingIntoTheSandwichAndTheSandwichIntoPacking) {
  Load("6_Sandwich_Topping_SW");
  Topping()->Meat_Active_F(2);
  // Two steps in a fixed order: Ok_Btn_Topping closes the sandwich with the top bread, which is in
  // place after 1.1 s, and then OnCheckNextBtn moves the closed sandwich into packing.
  Topping()->Ok_Btn_Topping();
  Wait(1.1);
  EXPECT_NEAR(Obj("All_Burger/Bread_Top")->localPosition.y, 0.94f, 1e-4) << "the top bread is on";
  Topping()->OnCheckNextBtn();
  Frames(1);
  EXPECT_TRUE(Visible("packing"));
  EXPECT_FALSE(Obj("Topping_Main")->activeSelf());
  EXPECT_EQ(Obj("All_Burger")->parent(), Obj("packing"));
  EXPECT_EQ(Obj("All_Burger")->localPosition, (Vec3{0, 8, 0}));
  engine::GameObject* inside = Obj("packing/All_Burger/Sandwich_Filling");
  ASSERT_NE(inside, nullptr) << "the filling goes with the sandwich";
  // It lay where the sandwich lies, so it stays in its middle wherever the sandwich goes.
  EXPECT_NEAR(inside->localPosition.x, 0, 1e-4);
  EXPECT_NEAR(inside->localPosition.y, 0, 1e-4);
}

TEST_F(SandwichScenes, TheTwinsDifferencesAChildCanSee) {
  // Patty shaping: the sandwich shows its Next button with the first shaped patty on the plate.
  struct Case {
    const char* scene;
    const char* tray;
    bool nextAfterFirst;
  };
  for (Case c : {Case{"4_Patty_Making", "Trey/Trey_Coll", false},
                 Case{"4_Patty_Making_SW", "Trey/Trey_Colls/Trey_Coll_1", true}}) {
    SCOPED_TRACE(c.scene);
    Load(c.scene);
    Drag("Dough_1", c.tray);
    Wait(0.8);
    // The dough needs three presses to become a patty. The pause of 0.7 s after each lets that
    // press finish before the next tap.
    for (int press = 0; press < 3; ++press) {
      Tap("Tray_Dough_1");
      Wait(0.7);
    }
    Drag("Ready_Petty_1", "Plate/Plate_Coll");
    Frames(2);
    // Dough_1 alone has been shaped. That is enough for the sandwich to show Next, while the
    // burger scene still hides it.
    EXPECT_EQ(Visible("Canvas/Next_Btn"), c.nextAfterFirst);
  }
  // The machine choice of the sandwich grinds in the sandwich kitchen.
  Load("1_Machine_Selection_SW");
  Obj("Machine_Screen")->Get<MachineChoice>()->Machine_Btn(2);
  Frames(1);
  EXPECT_EQ(rt->sceneName(), Sandwich::kMixingScene);
  EXPECT_EQ(GameManager::Instance()->_G_Machine, 2);
  // Each twin publishes itself, not its burger counterpart.
  EXPECT_TRUE(Sandwich::Meat_Mixing_SW_MainTamsorSandwich::_inst);
  // Both kitchens have a mixing class with its own static _inst. If one twin filled the other's,
  // code that asks for the instance would reach the wrong line.
  EXPECT_FALSE(Meat_Mixing_Burger_MainFriedTamsor::_inst);
}

// The counting eaters on a small table: the sandwich's twentieth bite slides in "Next_Btn".
class Eaters : public testing_support::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    // Both foods are in the same scene with both buttons waiting at x = 10, so a bite counter that
    // moved the wrong button would be caught by the position of the one that has to stay.
    scenes["Table"] = R"({"objects":[
      {"name":"Main Camera","position":[0,0,-10],"camera":{"orthographicSize":3.6}},
      {"name":"Bite","position":[0,-20,0],"spriteMask":{"picture":"bite","size":[1,1]}},
      {"name":"Burger","position":[-3,0,0],"collider":{"size":[2,2,0]},
       "controllers":[{"class":"Eating_Scripts_BurgerFriedTamsor","fields":{"_template":"@Bite"}}]},
      {"name":"Sandwich","position":[3,0,0],"collider":{"size":[2,2,0]},
       "controllers":[{"class":"Sandwich.Eating_Scripts_SWTamsorSandwich","fields":{"_template":"@Bite"}}]},
      {"name":"Next_Btn","position":[10,2,0]},{"name":"Next_Btn_Burger","position":[10,-2,0]}]})";
    Boot();
  }
};

TEST_F(Eaters, TheTwentiethBiteBringsItsOwnNextButton) {
  struct Case {
    const char* food;
    const char* slides;
    const char* stays;
  };
  for (Case c :
       {Case{"Burger", "Next_Btn_Burger", "Next_Btn"}, Case{"Sandwich", "Next_Btn", "Next_Btn_Burger"}}) {
    SCOPED_TRACE(c.food);
    Load("Table");
    GameManager::Instance()->_G_Eat = 1;
    // After the twentieth bite, 1.6 s is enough for the slide to finish: the food's own button
    // stands exactly at x = 0, while the other is still at 10.
    for (int bite = 0; bite < 20; ++bite) Tap(c.food);
    Wait(1.6);
    EXPECT_EQ(Obj(c.slides)->localPosition.x, 0);
    EXPECT_EQ(Obj(c.stays)->localPosition.x, 10);
  }
}

// The onion and the fried-patty plate of both lines side by side: the sandwich's onion lands with
// a drop sound, and its plate praises aloud without the burger's sparkles.
class StationTwins : public testing_support::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    // Both onions get the same bowl and the same sound in Drag_1_S. The burger onion's silence
    // therefore comes from its code, not from a field left out of the scene.
    scenes["Kitchen"] = R"({"objects":[
      {"name":"Main Camera","position":[0,0,-10],"camera":{"orthographicSize":3.6}},
      {"name":"Celebration","audio":{},"controllers":[{"class":"SceneCompleteCelebration_Controller",
        "fields":{"VoiceOverparticleSystems":["@Sparkle"],"WinningSound":["win"],"WinningSoundVoiceOver":["great"]}}]},
      {"name":"Sparkle","particles":{}},
      {"name":"Drop","audio":{"clip":"drop"}},
      {"name":"Mains","controllers":[{"class":"Meat_Mixing_Spoon_MainFriedTamsor"},
        {"class":"Sandwich.Meat_Mixing_Spoon_Main_SWTamsorSandwich"},
        {"class":"Petty_Fry_Burger_MainFriedTamsor"},{"class":"Sandwich.Petty_Fry_SW_MainTamsorSandwich"}]},
      {"name":"Bowl_Coll","position":[0,2,0],"collider3d":{"size":[1,1,1]}},
      {"name":"Plate","position":[0,-2,0],"collider3d":{"size":[1,1,1]}},
      {"name":"Onion","position":[-4,2,0],"collider3d":{"size":[0.6,0.6,1]},"controllers":[
        {"class":"Bottle_Drag_BurgerFriedTamsor"},{"class":"Onion_CollFriedTamsor",
          "fields":{"_Game_Object":"Onion","_Col_Game_Object":"Bowl_Coll","Drag_1_S":"@Drop"}}]},
      {"name":"Onion_SW","position":[4,2,0],"collider3d":{"size":[0.6,0.6,1]},"controllers":[
        {"class":"Sandwich.Bottle_Drag_SWTamsorSandwich"},{"class":"Sandwich.Onion_Coll_SWTamsorSandwich",
          "fields":{"_Game_Object":"Onion_SW","_Col_Game_Object":"Bowl_Coll","Drag_1_S":"@Drop"}}]},
      {"name":"Patty","position":[-4,-2,0],"collider3d":{"size":[0.6,0.6,1]},"controllers":[
        {"class":"Petty_Fry_Burger_DragFriedTamsor"},{"class":"Plate_Petty_CollFriedTamsor",
          "fields":{"_Game_Object":"Patty","_Col_Game_Object":"Plate"}}]},
      {"name":"Patty_SW","position":[4,-2,0],"collider3d":{"size":[0.6,0.6,1]},"controllers":[
        {"class":"Sandwich.Petty_Fry_SW_DragTamsorSandwich"},{"class":"Sandwich.Plate_Petty_Coll_SWTamsorSandwich",
          "fields":{"_Game_Object":"Patty_SW","_Col_Game_Object":"Plate"}}]}]})";
    Boot();
  }
};

TEST_F(StationTwins, TheSandwichOnionDropsAloudAndItsPlateDoesNotSparkle) {
  struct Case {
    const char *onion, *patty;
    bool dropSound, sparkles;
  };
  for (Case c : {Case{"Onion", "Patty", false, true}, Case{"Onion_SW", "Patty_SW", true, false}}) {
    SCOPED_TRACE(c.onion);
    Load("Kitchen");
    Drag(c.onion, "Bowl_Coll");
    // A taken onion is scaled to nothing instead of being destroyed, so Obj still finds it.
    EXPECT_EQ(Obj(c.onion)->localScale, (Vec3{0, 0, 0})) << "taken";
    EXPECT_EQ(rt->IsPlaying(Obj("Drop")), c.dropSound);
    Wait(1.5);  // the onion's own praise is over
    // Stopped by hand, so that sparkles seen after the patty's drop can have come from the plate
    // alone.
    rt->StopParticles(Obj("Sparkle"));
    Drag(c.patty, "Plate");
    Wait(2.1);
    EXPECT_EQ(rt->ParticlesPlaying(Obj("Sparkle")), c.sparkles);
  }
}

}  // namespace
