// The topping scene's order check and the eating of the meal.
#include <string>

#include "cooking/pickers.h"
#include "core/game_manager.h"
#include "game_fixture.h"
#include "lines/burger/eating.h"
#include "lines/burger/pickers.h"
#include "lines/burger/topping.h"

namespace {

class Toppings : public testing_support::GameFixture {
 protected:
  // These tests run on the game's own topping scene. The main pointer belongs to that loaded
  // scene, so a test that loads it again must fetch main again.
  void SetUp() override {
    GameFixture::SetUp();
    GameManager::Instance()->ResetForTests();
    Boot();
    Load("6_Burger_Topping");
    main = Obj("Topping_Main")->Get<Burger_Topping_MainFriedTamsor>();
    gm = GameManager::Instance();
    // The order counts buns from 0 and the buttons count from 1, so an order of 1 is met by
    // Burger_Btn(2).
    gm->MainItemCount = 1;
    gm->ChilItem = "burger_onion";  // topping 4
  }
  /// Chooses topping n and stamps one piece on the burger.
  void Stamp(int n, engine::Vec3 at = {-1.2f, -0.7f, 0}) {
    // The topping has to be chosen before the press, since a press without a choice stamps
    // nothing. Press and release each get a frame of their own so that the game sees both.
    main->Change_Sprite_Btn(n);
    rt->PointerDown(at);
    Frames(1);
    rt->PointerUp();
    Frames(1);
  }
  // Plays the end of the step in the player's order: OK first, which also switches stamping off by
  // setting _Generate to 0, then the Next check, then time for the step to close.
  void FinishBurger() {
    main->Ok_Btn_Topping();
    main->OnCheckNextbtn();
    Wait(0.3);
  }
  // The cast gives a signed count that compares directly with the plain numbers in the tests.
  int Pieces() { return int(Template_generatorFriedTamsor::instance->templates_List.size()); }
  Burger_Topping_MainFriedTamsor* main = nullptr;
  GameManager* gm = nullptr;
};

TEST_F(Toppings, TheLastBunPressedIsComparedWithTheOrderedMainItem) {
  struct Case {
    std::vector<int> presses;
    bool check;
  };
  // The cases share one screen and their results alternate, so each must overturn the answer left
  // by the one before. Pressing 1 and then 2 also shows a wrong choice being corrected, and 2 and
  // then 3 a right one being lost.
  for (const Case& c : {Case{{2}, true}, Case{{1}, false}, Case{{1, 2}, true}, Case{{2, 3}, false}}) {
    for (int n : c.presses) main->Burger_Btn(n);
    EXPECT_EQ(gm->IsMainItemCheck, c.check) << "last bun " << c.presses.back();
    EXPECT_EQ(main->botomvalue, c.presses.back() - 1);
    EXPECT_TRUE(Obj("All_Burger/Bun_" + std::to_string(c.presses.back()))->activeSelf());
  }
}

TEST_F(Toppings, TheOrderedToppingAnywhereAmongOthersPassesTheCheck) {
  // The ordered topping 4 goes on between two others, so a check that looked at just the first or
  // just the last piece would fail.
  Stamp(1);
  Stamp(4, {-0.5f, -0.9f, 0});
  Stamp(2, {-1.8f, -0.5f, 0});
  ASSERT_EQ(Pieces(), 3);
  FinishBurger();
  EXPECT_TRUE(gm->IsDecoItemCheck);
  EXPECT_FALSE(main->IsOrder);
  EXPECT_FALSE(Obj("Topping_Main")->activeSelf()) << "the topping step is over";
}

// The finished burger moves on to packing and its pieces leave the stamping area; the packing's
// touches (the flaps, the flower) keep every piece on it, so the burger is served with them.
TEST_F(Toppings, PiecesStayOnTheBurgerThroughThePackingTouches) {
  Stamp(1);
  Stamp(4, {-0.5f, -0.9f, 0});
  ASSERT_EQ(Pieces(), 2);
  FinishBurger();
  for (engine::Vec3 at : {engine::Vec3{-2.4f, 0, 0}, engine::Vec3{2.4f, 0, 0}, engine::Vec3{0, -2, 0}}) {
    rt->PointerDown(at);
    Frames(2);
    rt->PointerUp();
    Frames(1);
  }
  // The pieces are counted both in the generator's list and as children on the bun, since a piece
  // could drop out of one and remain in the other.
  EXPECT_EQ(Pieces(), 2);
  EXPECT_EQ(Obj("All_Burger/Bun_1/Burger_Toppings")->childCount(), 2);
}

TEST_F(Toppings, DeletingTheOrderedToppingLeavesTheCheckToTheOthers) {
  // The flag starts as true, so the false at the end has to be written by the check. Removing the
  // last item takes topping 4 and leaves topping 1, which was not ordered.
  gm->IsDecoItemCheck = true;
  Stamp(1);
  Stamp(4, {-0.5f, -0.9f, 0});
  Template_generatorFriedTamsor::instance->RemoveLastItem();
  ASSERT_EQ(Pieces(), 1);
  FinishBurger();
  EXPECT_FALSE(gm->IsDecoItemCheck);
}

TEST_F(Toppings, FinishingWithoutPiecesLeavesTheCheckAsTheOrderSceneSetIt) {
  // Both starting values are tried because a check that wrote a fixed answer would agree with one
  // of them by chance.
  for (bool before : {true, false}) {
    Load("6_Burger_Topping");
    main = Obj("Topping_Main")->Get<Burger_Topping_MainFriedTamsor>();
    gm->IsDecoItemCheck = before;
    FinishBurger();
    EXPECT_EQ(gm->IsDecoItemCheck, before);
  }
}

TEST_F(Toppings, StampingNeedsAChosenToppingAndToppingTwentyClosesThePopUps) {
  // This is the spot where Stamp puts its pieces by default, so the missing choice is the reason
  // nothing appears.
  rt->PointerDown({-1.2f, -0.7f, 0});
  Frames(1);
  rt->PointerUp();
  Frames(1);
  EXPECT_EQ(Pieces(), 0) << "nothing is stamped before a topping is chosen";
  main->Toping_Btn(4);
  EXPECT_TRUE(Obj("Canvas/Pop_Up_4")->activeSelf());
  main->Change_Sprite_Btn(20);
  for (int c = 1; c <= 4; ++c) EXPECT_FALSE(Obj("Canvas/Pop_Up_" + std::to_string(c))->activeSelf()) << c;
  EXPECT_EQ(gm->_Generate, 1);
  EXPECT_EQ(Obj("Topping_Template")->sprite->picture, "burger_beetroot");
  main->Ok_Btn_Topping();
  EXPECT_EQ(gm->_Generate, 0);
}

// ---------------------------------------------------------------- eating

class Eating : public testing_support::GameFixture {
 protected:
  // The movable buttons start where their slides are easy to read: Next waits at x 10 and comes to
  // 0, while Eat_Again starts at 0 and leaves for 10. Bite is the template for the marks, and
  // DepthMask is there for the mask stamper test at the end.
  void SetUp() override {
    GameFixture::SetUp();
    GameManager::Instance()->ResetForTests();
    scenes["Eat"] = R"({"objects":[
      {"name":"Main Camera","position":[0,0,-10],"camera":{}},
      {"name":"Bite","position":[0,-20,0],"spriteMask":{"picture":"bite"}},
      {"name":"Food","collider":{"size":[6,4,0]},"controllers":[{"class":"Eating_Scripts_BurgerFriedTamsor",
        "fields":{"_template":"@Bite","Eat_Btn":"@Eat_Btn","Eat_Again":"@Eat_Again","Next_Btn":"@Next_Btn_Burger"}}]},
      {"name":"Eat_Btn","position":[0,4,0]},
      {"name":"Eat_Again","position":[0,4,0]},
      {"name":"Next_Btn_Burger","position":[10,1,0]},
      {"name":"DepthMask","position":[0,-30,0],"spriteMask":{"picture":"bite"}},
      {"name":"eatingsound","audio":{"clip":"crunch"}}]})";
    Boot();
    Load("Eat");
    eater = Obj("Food")->Get<Eating_Scripts_BurgerFriedTamsor>();
  }
  void Bites(int n) {
    for (int i = 0; i < n; ++i) Tap("Food");
  }
  // Counts the stamped marks by their tag. The Bite template has no such tag in the scene, so an
  // uneaten meal gives 0.
  int BiteMarks() { return int(rt->FindAllWithTag("Eat").size()); }
  float NextX() { return Obj("Next_Btn_Burger")->localPosition.x; }
  Eating_Scripts_BurgerFriedTamsor* eater = nullptr;
};

TEST_F(Eating, NothingIsEatenUntilTheMealIsServed) {
  Bites(3);
  EXPECT_EQ(eater->bites(), 0);
  EXPECT_EQ(BiteMarks(), 0);
}

TEST_F(Eating, TheTwentiethBiteAndOnlyItBringsTheNextButton) {
  GameManager::Instance()->_G_Eat = 1;
  // The wait after nineteen bites is as long as the one after the twentieth, so a button that came
  // a bite too early would have had time to arrive.
  Bites(19);
  Wait(1.6);
  EXPECT_FLOAT_EQ(NextX(), 10);
  Bites(1);
  Wait(1.6);
  EXPECT_FLOAT_EQ(NextX(), 0);
  Obj("Next_Btn_Burger")->SetLocalPositionX(5);  // were it to slide again, it would go back to 0
  Bites(1);
  Wait(1.6);
  EXPECT_FLOAT_EQ(NextX(), 5) << "the twenty-first bite only adds a bite";
  EXPECT_EQ(eater->bites(), 21);
  EXPECT_EQ(BiteMarks(), 21);
}

TEST_F(Eating, EatAgainRestoresTheFoodAndTwentyMoreBitesBringNextAgain) {
  GameManager::Instance()->_G_Eat = 1;
  Bites(20);
  Wait(1.6);
  eater->StartSequence(eater->Agin_Btn());
  Wait(1.7);
  EXPECT_EQ(eater->bites(), 0);
  EXPECT_EQ(BiteMarks(), 0) << "the food is whole again";
  EXPECT_FLOAT_EQ(NextX(), 10);
  EXPECT_EQ(Obj("Eat_Again")->localPosition, (engine::Vec3{10, 4, 0}));
  // Next comes on exactly the twentieth bite, so this also proves that the count restarted. Had it
  // gone on from 20, these bites would be 21 to 40 and the button would stay away.
  Bites(20);
  Wait(1.6);
  EXPECT_FLOAT_EQ(NextX(), 0);
}

TEST_F(Eating, TheMaskStamperBitesOnlyStrictlyInsideItsRectangle) {
  struct Case {
    float x, y;
    bool bite;
  };
  FinalScene fs;
  int masks = 0;
  // The points lie on and just inside the limits. An x of 2.4 is refused while -2.39 passes, and a
  // y of 0 or -1.91 is refused while -1.9 passes.
  for (Case c : {Case{0, -1, true}, Case{0, 0, false}, Case{2.4f, -1, false}, Case{-2.39f, -1.9f, true},
                 Case{0, -1.91f, false}}) {
    fs.AddMask(c.x, c.y);
    Frames(1);
    int now = 0;
    rt->ForEach([&](engine::GameObject* o) { now += o->name == "DepthMask" ? 1 : 0; });
    // One DepthMask belongs to the scene and masks holds those stamped by earlier cases, so the
    // difference is what this case added. After the first case now is 2, giving 2 - 1 - 0 = 1; the
    // second case leaves it at 2, giving 2 - 1 - 1 = 0.
    EXPECT_EQ(now - 1 - masks, c.bite ? 1 : 0) << c.x << ", " << c.y;
    masks = now - 1;
  }
}

}  // namespace
