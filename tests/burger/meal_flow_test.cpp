// The burger meal's hand-overs: which part comes next from each start, the drink's early mark,
// the meal bar's growth, and what the Next buttons carry or destroy.
#include <string>
#include <vector>

#include "core/game_manager.h"
#include "core/prefs_store.h"
#include "game_fixture.h"
#include "lines/burger/meal_flow.h"

namespace {

// Every scene of the meal holds a hand-over with its finished part, so the test can finish
// whichever part the game sends it to.
std::string PartScene(const std::string& part) {
  // The part name goes in twice, once as the object's name and once behind "@", so
  // Dont_Destroy_Obj points at that very object. With "All_Burger" the Hand refers to
  // "@All_Burger". The part needs its collider3d because the burger hand-over resizes it.
  return R"({"objects":[
    {"name":")" +
         part + R"(","collider3d":{"size":[1,1,1]}},
    {"name":"Hand","controllers":[{"class":"Next_Btn_DontDestroy_BurgerFriedTamsor13",
      "fields":{"Dont_Destroy_Obj":"@)" +
         part + R"("}}]},
    {"name":"Next16","controllers":[{"class":"Next_BtnFriedTamsor16","fields":{"Scene_Name":"Main_Selection"}}]},
    {"name":"Next12","controllers":[{"class":"Next_Btn_BurgerFriedTamsor12","fields":{"Scene_Name":"Main_Selection"}}]}
  ]})";
}

// Replaces the meal's scenes with tiny ones that hold little more than a part and its buttons, so
// that a test can walk through the whole meal by calling the buttons' methods directly.
class MealFlow : public testing_support::GameFixture {
 protected:
  // The GameManager is shared, so its marks from an earlier test must be cleared before a new walk
  // begins. The scene texts are filled in before Boot; the relay test below boots again after
  // adding its own scene.
  void SetUp() override {
    GameFixture::SetUp();
    GameManager::Instance()->ResetForTests();
    // Both bars start at fill 0, so any other amount seen later must have been set by the
    // selection screen.
    scenes["Main_Selection"] = R"({"objects":[
      {"name":"Screen","controllers":[{"class":"Main_SelectionFriedTamsor",
        "fields":{"Burger_Fill":"@Canvas/A","Loading_Bar_Front_Image":"@Canvas/B"}}]},
      {"name":"Canvas","canvas":{},"children":[
        {"name":"A","rect":{},"image":{"picture":"bar","fill":0}},
        {"name":"B","rect":{},"image":{"picture":"bar","fill":0}}]}]})";
    scenes["1_Machine_Selection"] = PartScene("All_Burger");
    scenes["1_Fries_Making"] = PartScene("Boxes_Active");
    scenes["Coke_Making_1"] = PartScene("Glass_Active");
    scenes["Final_Scene"] = R"({"objects":[{"name":"Table"}]})";
    Boot();
  }
  // Looked up anew on each call, because each part scene brings its own Hand and a pointer kept
  // across a hand-over would refer to the scene that was left.
  Next_Btn_DontDestroy_BurgerFriedTamsor13* Hand() {
    return Obj("Hand")->Get<Next_Btn_DontDestroy_BurgerFriedTamsor13>();
  }
  /// Finishes the part of the current scene the way its last Next button does.
  void Finish(const std::string& part) {
    // The burger's method is a plain call, while the fries' and the drink's return a sequence that
    // does nothing here unless StartSequence runs it. The wait at the end gives those sequences
    // time to reach their scene change.
    auto* h = Hand();
    // A fatal assertion leaves only this helper, not the test that called it, so the caller
    // carries on.
    ASSERT_NE(h, nullptr) << rt->sceneName();
    if (part == "burger") h->Next_Btn_Dont_Destroy_Burger();
    if (part == "fries") h->StartSequence(h->Next_Btn_Dont_Destroy_Fries());
    if (part == "drink") h->StartSequence(h->Next_Btn_Dont_Destroy_Juice());
    Wait(1.7);
  }
  // A scene that makes no part gives an empty string, which is how the walk in the first test
  // knows it has arrived.
  std::string PartOf(const std::string& scene) {
    if (scene == "1_Machine_Selection") return "burger";
    if (scene == "1_Fries_Making") return "fries";
    if (scene == "Coke_Making_1") return "drink";
    return "";
  }
};

TEST_F(MealFlow, EachStartingPartLeadsThroughTheOtherTwoToTheFinalScene) {
  struct Case {
    const char* button;
    std::vector<std::string> scenes;  // the scenes the player is sent to, in order
  };
  // In these three walks the next stop is the first part still missing in the order burger, fries,
  // drink. Starting with the fries, the burger is missing and comes next, then the drink. Starting
  // with the drink, the burger comes next, then the fries.
  const std::vector<Case> cases = {
      {"Burger_Btn", {"1_Machine_Selection", "1_Fries_Making", "Coke_Making_1", "Final_Scene"}},
      {"Fries_Btn", {"1_Fries_Making", "1_Machine_Selection", "Coke_Making_1", "Final_Scene"}},
      {"Juice_Btn", {"Coke_Making_1", "1_Machine_Selection", "1_Fries_Making", "Final_Scene"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    Load("Main_Selection");
    engine::CallMethod(*Obj("Screen")->Get<Main_SelectionFriedTamsor>(), c.button);
    Frames(1);
    std::vector<std::string> seen{rt->sceneName()};
    // The limit of five is one more than the longest expected list. If the parts ever sent the
    // player round in a circle, the loop would still end and the extra entry would make the
    // comparison fail.
    while (seen.size() < 5 && !PartOf(rt->sceneName()).empty()) {
      Finish(PartOf(rt->sceneName()));
      seen.push_back(rt->sceneName());
    }
    EXPECT_EQ(seen, c.scenes);
    for (const char* part : {"All_Burger", "Boxes_Active", "Glass_Active"}) {
      engine::GameObject* o = rt->Find(part);
      ASSERT_NE(o, nullptr) << part << " survives into the final scene";
      EXPECT_EQ(o->localPosition, (engine::Vec3{0, 15, 0})) << part << " is parked out of view";
    }
    // The carried parts survive scene loads, so without this the next start would find the parts
    // of this one and its survival checks would prove nothing.
    meal::DestroyMealObjects();
    Frames(1);
  }
}

TEST_F(MealFlow, TheDrinkButtonMarksTheDrinkAndTheMealScreenClearsIt) {
  Load("Main_Selection");
  Obj("Screen")->Get<Main_SelectionFriedTamsor>()->Juice_Btn();
  // Read before any frame runs, so the button itself must set the mark; the scene change is only
  // checked a frame later.
  EXPECT_EQ(GameManager::Instance()->_G_Juice_Scene, 1) << "marked before it is made";
  Frames(1);
  EXPECT_EQ(rt->sceneName(), "Coke_Making_1");
  // The other two marks are raised by hand so that all three have something to clear when the
  // selection screen loads again.
  GameManager::Instance()->_G_Burger_Scene = 1;
  GameManager::Instance()->_G_Fries_Scene = 1;
  Load("Main_Selection");
  GameManager* gm = GameManager::Instance();
  EXPECT_EQ(gm->_G_Juice_Scene, 0);
  EXPECT_EQ(gm->_G_Burger_Scene, 0);
  EXPECT_EQ(gm->_G_Fries_Scene, 0);
}

// None of the three full walks reaches this state, as there the drink is finished either first or
// last. Here the player returns to the machine choice although the burger is already marked as
// done, and is not sent to the fries.
TEST_F(MealFlow, DrinkWithBurgerDoneButNoFriesGoesToTheMachineChoice) {
  Load("Coke_Making_1");
  GameManager::Instance()->_G_Burger_Scene = 1;
  Finish("drink");
  EXPECT_EQ(rt->sceneName(), "1_Machine_Selection");
}

TEST_F(MealFlow, TheMealBarGrowsOnlyWithTheThirdPartAndShowsOnBothBars) {
  // Starting from 0.25 shows that the third part adds 0.05 to the stored amount: it is still 0.25
  // after the burger and the fries, and 0.30 after the drink. A start at 0 could not tell adding
  // from overwriting.
  PrefsStore::SetFloat("SpriteFillAmount", 0.25f);
  Load("1_Machine_Selection");
  Finish("burger");
  EXPECT_FLOAT_EQ(PrefsStore::GetFloat("SpriteFillAmount"), 0.25f);
  Finish("fries");
  EXPECT_FLOAT_EQ(PrefsStore::GetFloat("SpriteFillAmount"), 0.25f);
  Finish("drink");
  EXPECT_EQ(rt->sceneName(), "Final_Scene");
  EXPECT_FLOAT_EQ(PrefsStore::GetFloat("SpriteFillAmount"), 0.30f);
  meal::DestroyMealObjects();
  Load("Main_Selection");
  EXPECT_FLOAT_EQ(Obj("Canvas/A")->image->fillAmount, 0.30f);
  EXPECT_FLOAT_EQ(Obj("Canvas/B")->image->fillAmount, 0.30f);
}

TEST_F(MealFlow, MiniGameDestroysTheCarriedPartsOrSimplyLoads) {
  // No surviving parts: it just loads its scene.
  Load("1_Fries_Making");
  // The scene comes with its own part, so it is removed first to press the button with nothing to
  // destroy.
  rt->DestroyImmediate(Obj("Boxes_Active"));
  Obj("Next12")->Get<Next_Btn_BurgerFriedTamsor12>()->Mini_Game();
  Frames(1);
  EXPECT_EQ(rt->sceneName(), "Main_Selection");
  // With a carried burger: gone after the press.
  Load("1_Machine_Selection");
  Finish("burger");
  ASSERT_NE(rt->Find("All_Burger"), nullptr);
  auto* next = Obj("Next16")->Get<Next_BtnFriedTamsor16>();
  // This button's Mini_Game is a sequence and has to be started, unlike the plain call on Next12
  // above.
  next->StartSequence(next->Mini_Game());
  Frames(2);
  EXPECT_EQ(rt->Find("All_Burger"), nullptr);
  EXPECT_EQ(rt->sceneName(), "Main_Selection");
  Wait(0.2);
  EXPECT_EQ(rt->sceneName(), "Main_Selection") << "the button's scene is gone, so no second load";
}

TEST_F(MealFlow, TheBurgerHandOverSizesTheCarriedBurgersBox) {
  Load("1_Machine_Selection");
  Finish("burger");
  engine::GameObject* b = rt->Find("All_Burger");
  ASSERT_NE(b, nullptr);
  // The part scene gives the box a size of 1 on each side, so these numbers can only come from the
  // hand-over.
  EXPECT_EQ(b->collider->size, (engine::Vec3{6, 5.7f, 10}));
  EXPECT_TRUE(b->persistent);
}

TEST_F(MealFlow, TheHandOverWithoutABurgerButtonForwardsOnlyAFinishedBurger) {
  scenes["Relay"] = R"({"objects":[{"name":"Part"},{"name":"Relay","controllers":[
    {"class":"Next_Btn_DontDestroy_BurgerFriedTamsor15","fields":{"Dont_Destroy_Obj":"@Part"}}]}]})";
  Boot();
  Load("Relay");
  // This hand-over acts by itself once its scene runs. The waiting case gets two frames and the
  // forwarding case below only one, so a forward that came a frame late would still be caught
  // here.
  Frames(2);
  EXPECT_EQ(rt->sceneName(), "Relay") << "burger not done: the scene plays on";
  EXPECT_EQ(GameManager::Instance()->_G_Burger_Scene, 0);
  GameManager::Instance()->_G_Burger_Scene = 1;
  Load("Relay");
  Frames(1);
  EXPECT_EQ(rt->sceneName(), "1_Fries_Making");
}

}  // namespace
