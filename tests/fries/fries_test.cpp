// The fries line as a child plays it: pieces off the potato, the three cuts, the fryer, and the
// box, sticks and sauce of the decoration.
#include <string>

#include "core/game_manager.h"
#include "game_fixture.h"
#include "lines/fries/fries_deco.h"
#include "lines/fries/fryer.h"
#include "lines/fries/potato.h"
#include "restaurant/selection.h"

namespace {

// Plays the fries scenes by simulated finger: a press, moves and a release pass through the
// runtime to the scene's controllers, and the tests read back what became visible, which colliders
// are on and what the controllers counted. Since later steps appear after set delays, the tests
// wait to just before or just after a delay to pin it down. FriesDeco builds on the same fixture,
// setting the customer's order before it loads the decoration scene and then calling the scene's
// controllers directly for box, sauce and style choices.
class Fries : public testing_support::GameFixture {
 protected:
  // GameManager is shared through Instance(), so it is reset before Boot to keep an earlier test's
  // progress out of this one.
  void SetUp() override {
    GameFixture::SetUp();
    GameManager::Instance()->ResetForTests();
    Boot();
  }
  // A name that is not found counts as not visible, so a false result covers destroyed objects as
  // well as hidden ones.
  bool Visible(const std::string& name) { return Obj(name) && Obj(name)->activeInHierarchy(); }
  // The object itself must exist; only its collider may be absent.
  bool ColliderOn(const std::string& name) { return Obj(name)->collider && Obj(name)->collider->enabled; }
  /// Presses on an object and moves the finger by `d` over `frames` frames, then lets go.
  void Swipe(const std::string& name, engine::Vec3 d, int frames = 10) {
    SwipeFrom(rt->WorldPointOf(Obj(name)), d, frames);
  }
  // Steps are measured from the start point, so they do not add up rounding: 3 frames over {0, -1,
  // 0} reach 1/3, 2/3 and then the full distance. A frame runs after each pointer event so the
  // controllers see every position, and the last one again after the release.
  void SwipeFrom(engine::Vec3 p, engine::Vec3 d, int frames = 10) {
    rt->PointerDown(p);
    Frames(1);
    for (int i = 1; i <= frames; ++i) {
      rt->PointerMove(p + d * (float(i) / frames));
      Frames(1);
    }
    rt->PointerUp();
    Frames(1);
  }
};

// ---------------------------------------------------------------- potato

TEST_F(Fries, APieceHeldStillIsNotCountedAndAMovedOneCountsOnce) {
  Load("1_Fries_Making");
  rt->PointerDown(Obj("Potato_Skin_1")->position());
  Frames(30);
  EXPECT_EQ(Fries_Making_DragFriesMakeTamsor::Active_Line, 0) << "held still";
  // 4 is the starting drawing order; holding still must not raise it.
  EXPECT_EQ(Fries_Making_DragFriesMakeTamsor::count, 4);
  rt->PointerUp();
  Frames(1);
  Swipe("Potato_Skin_1", {0, -2, 0}, 20);
  EXPECT_EQ(Fries_Making_DragFriesMakeTamsor::Active_Line, 1) << "many moving frames, one piece";
  EXPECT_GT(Fries_Making_DragFriesMakeTamsor::count, 4 + 10) << "each moving frame raises the drawing order";
  // The piece carries the newest order, which draws it above those moved before it.
  EXPECT_EQ(Obj("Potato_Skin_1")->sprite->order, Fries_Making_DragFriesMakeTamsor::count);
}

TEST_F(Fries, TheSeventhPieceStartsTheCuttingOnce) {
  Load("1_Fries_Making");
  for (int i = 1; i <= 6; ++i) Swipe("Potato_Skin_" + std::to_string(i), {0, -1, 0}, 3);
  // Longer than the 1.5 s delay, so six pieces would have had time to start the cutting if they
  // were enough.
  Wait(2);
  EXPECT_FALSE(Visible("Line"));
  Swipe("Potato_Skin_7", {0, -1, 0}, 3);  // five frames from its first movement
  // Five frames of the delay have already passed during the swipe, and 0.02 s keeps the check a
  // little more than one frame early. The 3 frames below add 0.05 s, which carries it past 1.5 s.
  Wait(1.5 - 5.0 / 60 - 0.02);
  EXPECT_FALSE(Visible("Line")) << "not before 1.5 s";
  Frames(3);
  EXPECT_TRUE(Visible("Line"));
  EXPECT_TRUE(ColliderOn("Full_Shape_Potato"));
  EXPECT_EQ(Obj("Full_Shape_Potato")->collider->size, (engine::Vec3{1, 3, 1}));
  // The piece count is back at zero once the cutting begins.
  EXPECT_EQ(Fries_Making_DragFriesMakeTamsor::Active_Line, 0);
}

TEST_F(Fries, EachCutShowsTheNextShapeAtOnceAndTheThirdReleasesTheFries) {
  Load("1_Fries_Making");
  for (int i = 1; i <= 7; ++i) Swipe("Potato_Skin_" + std::to_string(i), {0, -1, 0}, 3);
  Wait(1.6);
  // A cut is a swipe down its guide line; a swipe beside the line cuts nothing.
  const engine::Vec3 down{0, -1, 0};
  // Line_3 belongs to the last cut, so a swipe there must not count as the first.
  SwipeFrom(Obj("Line_3")->position(), down, 3);
  EXPECT_FALSE(Visible("Potato_Cut_1"));
  SwipeFrom(Obj("Line")->position(), down, 3);
  EXPECT_TRUE(Visible("Potato_Cut_1")) << "the next shape at once";
  EXPECT_FALSE(Visible("Line_2"));
  Wait(0.5);
  EXPECT_TRUE(Visible("Line_2")) << "the next guide line 0.5 s later";
  EXPECT_TRUE(ColliderOn("Potato_Cut_1"));
  SwipeFrom(Obj("Line_2")->position(), down, 3);
  // The next guide line needs 0.5 s to appear, so swiping sooner would find nothing to cut along.
  Wait(0.6);
  SwipeFrom(Obj("Line_3")->position(), down, 3);
  EXPECT_TRUE(Visible("Simple_Fry"));
  // After the third cut no guide line follows: the loose fries give way to the tray within 0.7 s,
  // and the button comes later still, within another 0.5 s.
  Wait(0.7);
  EXPECT_FALSE(Visible("Simple_Fry"));
  EXPECT_TRUE(Visible("Simple_Fry_Trey"));
  EXPECT_FALSE(Visible("Canvas/Next_Btn"));
  Wait(0.5);
  EXPECT_TRUE(Visible("Canvas/Next_Btn"));
  EXPECT_EQ(Fries_Making_Drag_Potato_PieceFriesMakeTamsor::Active_Next_Btn_Count, 0);
  // Each guide line went with the shape it cut: none stands over the fries on the tray.
  for (const char* line : {"Line", "Line_2", "Line_3"})
    EXPECT_TRUE(!Visible(line) || Obj(line)->lossyScale().x == 0) << line << " is still drawn";
}

// ---------------------------------------------------------------- fryer

TEST_F(Fries, OnlyTheFryerStartsFryingAndTheFriedFriesComeOutAfterSevenPointThreeSeconds) {
  Load("2_Fries_Frying");
  Swipe("Raw_Fries", {0, 3, 0});  // let go away from the fryer
  EXPECT_FALSE(Visible("Loading_Bar_Panel"));
  // Full scale shows that the raw fries were not used up by the missed drop.
  EXPECT_EQ(Obj("Raw_Fries")->localScale, (engine::Vec3{1, 1, 1}));
  Drag("Raw_Fries", "Fryer_Coll");
  EXPECT_TRUE(Visible("Loading_Bar_Panel"));
  EXPECT_TRUE(Visible("Fried_Fries"));
  // While frying, the fries are visible but cannot be picked up.
  EXPECT_FALSE(ColliderOn("Fried_Fries"));
  // The checks at 6.5 s and 7.5 s lie on either side of the 7.3 s frying time.
  Wait(6.5);
  EXPECT_FALSE(ColliderOn("Fried_Fries"));
  Wait(1.0);
  EXPECT_TRUE(ColliderOn("Fried_Fries"));
  EXPECT_EQ(Obj("Fried_Fries")->collider->size, (engine::Vec3{4.07f, 1.77f, 1}));
  EXPECT_FALSE(Visible("Loading_Bar_Panel"));
  Drag("Fried_Fries", "Ready_Tray/Ready_Trey_Coll");
  EXPECT_TRUE(Visible("Fries_On_Tray"));
  Wait(0.6);
  EXPECT_TRUE(Visible("Canvas/Next_Btn"));
}

TEST_F(Fries, TheFryerTakesOnlyTheConfiguredPair) {
  Load("2_Fries_Frying");
  // The fryer is matched by this name, so changing it turns the drag that worked in the test above
  // into a miss.
  Obj("Raw_Fries")->Get<Fry_Fries_CollFriesMakeTamsor>()->Col_Game_Object = "Some_Other_Pot";
  Drag("Raw_Fries", "Fryer_Coll");
  EXPECT_FALSE(Visible("Loading_Bar_Panel"));
  EXPECT_EQ(Obj("Raw_Fries")->localScale, (engine::Vec3{1, 1, 1}));
  // The fryer's collider stays on, so a refused drop does not use up the fryer.
  EXPECT_TRUE(ColliderOn("Fryer_Coll"));
}

// ---------------------------------------------------------------- decoration

class FriesDeco : public Fries {
 protected:
  void SetUp() override {
    Fries::SetUp();
    Selection_Ulo::lastSelectedItem = 4;  // a fries order
    // Orders count from 0 and buttons from 1: an order of 1 is met by box button 2, and a sauce
    // order of 2 by sauce button 3.
    GameManager::Instance()->MainItemCount = 1;
    GameManager::Instance()->DecoItemCount = 2;
    Load("3_Fries_Decoration");
    // Looked up after Load because both controllers belong to the scene it brings in.
    deco = Obj("Step_Main")->Get<Fries_Deco_MainFriesMakeTamsor>();
    gen = Obj("Template_Generated_Items/Fries_generated")->Get<Fries_Generator_TemplatesFriesMakeTamsor>();
  }
  /// Touches the fries source and lets go over `target`.
  void Stick(const std::string& target) { Drag("Template_Generated_Items/Fries_generated", target, 0.2); }
  // Puts the source in place by hand, for tests that choose no style first. The sauce test skips
  // this and waits 1.1 s after picking a style instead.
  void SourceIn() {
    Obj("Template_Generated_Items")->SetLocalPosition({0, 0, 0});
    Frames(1);
  }
  Fries_Deco_MainFriesMakeTamsor* deco = nullptr;
  Fries_Generator_TemplatesFriesMakeTamsor* gen = nullptr;
};

TEST_F(FriesDeco, TheChosenBoxIsComparedWithTheOrderAndALaterChoiceReplacesIt) {
  // Box 2 comes again after the wrong box 3 to show that a mistake can be put right, and box 1
  // shows that a correct choice can be lost again.
  for (auto [k, check] : {std::pair{2, true}, std::pair{3, false}, std::pair{2, true}, std::pair{1, false}}) {
    deco->Boxes_Btn(k);
    EXPECT_EQ(GameManager::Instance()->IsMainItemCheck, check) << k;
    for (int b = 1; b <= 3; ++b) EXPECT_EQ(Visible("Boxes_Active/Box_" + std::to_string(b)), b == k);
  }
  deco->Souce_Btn_Grid(3);
  EXPECT_TRUE(GameManager::Instance()->IsDecoItemCheck);
  deco->Souce_Btn_Grid(1);
  EXPECT_FALSE(GameManager::Instance()->IsDecoItemCheck);
}

TEST_F(FriesDeco, InsideABurgerMealTheFriesLeaveTheOrderChecksAlone) {
  // Changed after the scene has loaded, so the buttons must look at the selected item when they
  // are pressed.
  Selection_Ulo::lastSelectedItem = 5;
  GameManager::Instance()->IsMainItemCheck = true;
  GameManager::Instance()->IsDecoItemCheck = true;
  // Box 3 and sauce 1 are both wrong for this order, so a comparison that still ran would turn the
  // flags false.
  deco->Boxes_Btn(3);
  deco->Souce_Btn_Grid(1);
  EXPECT_TRUE(GameManager::Instance()->IsMainItemCheck);
  EXPECT_TRUE(GameManager::Instance()->IsDecoItemCheck);
}

TEST_F(FriesDeco, SticksStayOnlyInTheBoxAndDeleteTakesTheNewestFirst) {
  deco->Boxes_Btn(2);
  SourceIn();
  gen->RemoveLastItem();  // nothing to remove: nothing happens
  EXPECT_TRUE(gen->templates_List.empty());
  Stick("Boxes_Active/Box_2/Fries_Box_Coll");
  EXPECT_EQ(gen->templates_List.size(), 1u);
  EXPECT_TRUE(Visible("Canvas/Souce_Btn")) << "the first stick in the box brings the sauce button";
  Stick("Fries_Ind");  // let go beside the fries source, away from the box
  EXPECT_EQ(gen->templates_List.size(), 1u) << "a stick released outside the box disappears";
  Stick("Boxes_Active/Box_2/Fries_Box_Coll");
  // A handle, not a raw pointer: the stick's memory goes at the end of the frame.
  engine::ObjRef newest(gen->templates_List.back().get());
  ASSERT_TRUE(newest);
  gen->RemoveLastItem();
  // Destruction is completed by the frame, so the handle is only expected to be empty after it.
  Frames(1);
  EXPECT_EQ(gen->templates_List.size(), 1u);
  EXPECT_FALSE(newest) << "the newest stick is destroyed";
}

TEST_F(FriesDeco, SticksTakeTheStylesSlantOrTheTemplatesWithoutOne) {
  deco->Boxes_Btn(1);
  SourceIn();
  Stick("Boxes_Active/Box_1/Fries_Box_Coll");
  EXPECT_EQ(gen->templates_List.back()->localRotation, Obj("Fries_Stick")->localRotation) << "no style yet";
  struct Case {
    int style;
    float z;
    bool mirrored;
  };
  // Styles 2 and 3 lean by the same angle in opposite directions, and only style 2 also flips the
  // picture.
  for (Case c : {Case{1, 0, false}, Case{2, 21, true}, Case{3, -21, false}}) {
    gen->Fries_Change_Sprite(c.style);
    // Gives the source time to settle after the change of style before it is touched.
    Wait(1.1);
    Stick("Boxes_Active/Box_1/Fries_Box_Coll");
    engine::GameObject* s = gen->templates_List.back().get();
    EXPECT_FLOAT_EQ(s->localRotation.z, c.z) << c.style;
    EXPECT_EQ(s->sprite->flipX, c.mirrored) << c.style;
  }
}

TEST_F(FriesDeco, ASauceReskinsEveryStickAndFinishingPutsThemInTheBox) {
  deco->Boxes_Btn(2);
  gen->Fries_Change_Sprite(1);
  Wait(1.1);
  for (int i = 0; i < 3; ++i) Stick("Boxes_Active/Box_2/Fries_Box_Coll");
  ASSERT_EQ(gen->templates_List.size(), 3u);
  for (int sauce : {1, 3}) {
    deco->Souce_Btn_Grid(sauce);
    // The expected picture is read from the scene's own sample object, so new art does not break
    // the test.
    std::string look = Obj("Sauce_Look_" + std::to_string(sauce))->sprite->picture;
    for (auto& s : gen->templates_List) EXPECT_EQ(s->sprite->picture, look) << sauce;
  }
  deco->OnCheckNextbtn();
  engine::GameObject* box = Obj("Boxes_Active/Box_2");
  // As children of the box the sticks move along with it when it goes to its packing position.
  for (auto& s : gen->templates_List) EXPECT_EQ(s->parent(), box);
  EXPECT_EQ(box->localPosition, (engine::Vec3{0, 8, 0}));
  EXPECT_TRUE(Visible("packing"));
  // Step_Main is switched off after a short delay rather than in the call, so the test waits
  // before looking.
  Wait(0.2);
  EXPECT_FALSE(Obj("Step_Main")->activeSelf());
}

}  // namespace
