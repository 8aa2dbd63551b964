// The fried chicken line on its own scenes: the shape carried into every scene (also when none
// was chosen), the choice and sauce checks, the tilt that pours a box, stirring that fills a bar
// only while the piece moves, and the rotate-to-mix bar.
#include <gtest/gtest.h>

#include "core/game_manager.h"
#include "game_fixture.h"
#include "lines/chicken/crumb_mixing.h"
#include "lines/chicken/dipping.h"

namespace {

class ChickenLine : public testing_support::GameFixture {
 protected:
  void Open(const std::string& scene, int shape = 0) {
    Boot();
    GameManager::Instance()->ResetForTests();
    GameManager::Instance()->Fri_Chick_Meat = shape;
    Load(scene);
  }
  engine::GameObject* Must(const std::string& name) {
    engine::GameObject* o = Obj(name);
    if (!o) ADD_FAILURE() << "no object " << name;
    return o ? o : engine::RefLog::StandIn();
  }
  void Press(engine::Vec3 p) {
    rt->PointerDown(p);
    Frames(1);
  }
  void MoveTo(engine::Vec3 p) {
    rt->PointerMove(p);
    Frames(1);
  }
  void Release() {
    rt->PointerUp();
    Frames(1);
  }
};

// Every later scene shows the chosen shape's objects; with no shape yet, or a number past the
// shapes, the first shape, never nothing.
TEST_F(ChickenLine, EveryLaterSceneShowsTheChosenShape) {
  struct Case {
    int chosen;
    const char* set;
    const char* fried;
  };
  const Case cases[] = {{1, "Shape_Drumstick", "chicken_drumstick"},
                        {2, "Shape_Wing", "chicken_wing"},
                        {3, "Shape_Nugget", "chicken_nugget"},
                        {0, "Shape_Drumstick", "chicken_drumstick"},
                        {4, "Shape_Drumstick", "chicken_drumstick"}};
  for (const Case& c : cases) {
    for (const char* scene : {"3_Chicken_Marinating", "4_Chicken_Coating", "5_Chicken_Frying"}) {
      Open(scene, c.chosen);
      int shown = 0;
      for (const char* set : {"Shape_Drumstick", "Shape_Wing", "Shape_Nugget"})
        shown += Must(set)->activeSelf();
      EXPECT_EQ(shown, 1) << scene << " with shape " << c.chosen;
      EXPECT_TRUE(Must(c.set)->activeSelf()) << scene << " with shape " << c.chosen;
    }
    Open("6_Chicken_Sauce", c.chosen);
    EXPECT_EQ(Must("ChickenPiece")->sprite->picture, c.fried) << "shape " << c.chosen;
  }
}

TEST_F(ChickenLine, TheShapeChoiceChecksTheOrderAndAlwaysGoesToTheEggBowl) {
  for (int ordered = 0; ordered < 3; ++ordered)
    for (int button = 1; button <= 3; ++button) {
      Open("Chicken_Selection");
      GameManager::Instance()->MainItemCount = ordered;
      Tap("Canvas/Shapes/Shape" + std::to_string(button));
      Frames(1);
      EXPECT_EQ(GameManager::Instance()->IsMainItemCheck, button == ordered + 1) << ordered << " " << button;
      EXPECT_EQ(GameManager::Instance()->Fri_Chick_Meat, button);
      EXPECT_EQ(rt->sceneName(), "1_Egg_Mixing");
    }
}

TEST_F(ChickenLine, TheSauceChecksTheOrderAndNextComesTwoSecondsLater) {
  for (int sauce = 1; sauce <= 3; ++sauce) {
    Open("6_Chicken_Sauce", 2);
    GameManager::Instance()->DecoItemCount = 1;
    Tap("Sauce_Stage/Sauce_Canvas/Sauce_Grid/Sauce_" + std::to_string(sauce));
    EXPECT_EQ(GameManager::Instance()->IsDecoItemCheck, sauce == 2) << sauce;
    EXPECT_FALSE(Must("Sauce_Stage/Sauce_Canvas/Sauce_Grid")->activeSelf());
    Wait(1.8);
    EXPECT_FALSE(Must("Sauce_Stage/Sauce_Canvas/Next")->activeSelf());
    Wait(0.3);
    EXPECT_TRUE(Must("Sauce_Stage/Sauce_Canvas/Next")->activeSelf());
  }
}

TEST(ChickenTilt, OnlyAFirmTiltToThePouringSideTurnsABox) {
  struct Case {
    float g;
    float tilt;
  };
  const Case cases[] = {{0, 0},     {-0.01f, 0}, {-0.05f, 0}, {-0.15f, 0}, {-0.19f, 0},
                        {-0.2f, 1}, {-0.35f, 2}, {-0.65f, 4}, {0.2f, 0},   {0.8f, 0}};
  for (const Case& c : cases)
    EXPECT_NEAR(Till_Script_Crums_Mixing_FCTamsorBurger::TiltOf(c.g), c.tilt, 1e-4) << c.g << " g";
}

// Tilted at 0.2 g the box turns 2 degrees a frame; it pours once it reaches its angle.
TEST_F(ChickenLine, EachBoxPoursFromItsOwnAngle) {
  struct Case {
    const char* box;
    float angle;
  };
  for (const Case& c : {Case{"Flour_Box", 30}, Case{"Red_chilli_box", 15}, Case{"crums_Box", 30}}) {
    Open("2_Crumb_Mixing");
    const std::string box = std::string("All_Boxes/") + c.box;
    // This box's turn (the boxes before it are skipped).
    for (const auto& ctl : Must(box)->controllers()) ctl->SetEnabled(true);
    for (const auto& ctl : Must(box)->controllers())
      if (dynamic_cast<Till_Script_Crums_Mixing_FCTamsorBurger*>(ctl.get())) ctl->SetEnabled(false);
    Must(box)->collider->SetEnabled(true);
    Frames(1);
    Drag(box, "Crumb_Bowl", 0.3);
    Frames(2);
    rt->accelerometer.x = -0.2f;
    float before = 0;
    while (Must(box)->collider->enabled && Must(box)->localRotation.z < 90) {
      before = Must(box)->localRotation.z;
      Frames(1);
    }
    EXPECT_LT(before, c.angle) << c.box;
    EXPECT_GE(before + 2.01f, c.angle) << c.box << " pours at the first frame past its angle";
    EXPECT_FALSE(Items_ScriptsTamsorBurger::down_btn);
  }
}

// The dipped piece fills its bar only on frames it moved: a finger resting, even outside the
// bowl where the piece sits on the edge, adds nothing.
TEST_F(ChickenLine, AStirredPieceFillsItsBarOnlyWhileItMoves) {
  Open("3_Chicken_Marinating", 2);
  Drag("Shape_Wing/Meat_1", "Dip_Bowl", 0.4);
  Wait(1);
  engine::GameObject* front = Must("Bar_1/Bar_1_Front");
  ASSERT_TRUE(front->animation);
  const engine::Vec3 piece = Must("Shape_Wing/Bowl_Meat_1")->position();
  Press(piece);
  for (int i = 1; i <= 30; ++i) MoveTo(piece + engine::Vec3{0.01f * i, 0, 0});
  const float moved = front->animation->time;
  EXPECT_NEAR(moved, 30 / 60.0f, 0.03f);
  Wait(1);  // resting inside
  EXPECT_FLOAT_EQ(front->animation->time, moved);
  MoveTo(piece + engine::Vec3{5, 3, 0});  // far outside: the piece stops on the edge
  const float atEdge = front->animation->time;
  Wait(1);
  EXPECT_FLOAT_EQ(front->animation->time, atEdge);
  Release();
  Wait(1);
  EXPECT_FLOAT_EQ(front->animation->time, atEdge);
}

TEST_F(ChickenLine, TheRotateToMixBarFillsOnlyWhileTheSpoonTurns) {
  Open("4_Chicken_Coating", 1);
  engine::GameObject* whisk = Must("Whisk");
  engine::GameObject* fill = Must("Canvas/Toss_Bar/Toss_Fill");
  const engine::Vec3 c = whisk->position();
  Wait(1);
  EXPECT_EQ(whisk->sprite->picture, "whisk") << "the spoon waits in the bowl";
  Press(c + engine::Vec3{0.5f, 0, 0});
  const float first = fill->image->fillAmount;  // the spoon first turns to point at the finger
  EXPECT_LE(first, 0.8f / 60 + 1e-4f);
  Wait(1);
  EXPECT_EQ(fill->image->fillAmount, first) << "touching without turning adds nothing";
  for (int i = 1; i <= 30; ++i) MoveTo(c + engine::Vec3{std::cos(i * 0.2f), std::sin(i * 0.2f), 0});
  EXPECT_NEAR(fill->image->fillAmount - first, 30 * 0.8f / 60, 0.02f);
  EXPECT_FALSE(Must("Shape_Drumstick/Meat_1")->collider->enabled);
  for (int i = 31; i <= 120; ++i) MoveTo(c + engine::Vec3{std::cos(i * 0.2f), std::sin(i * 0.2f), 0});
  Release();
  EXPECT_TRUE(Must("Shape_Drumstick/Meat_1")->collider->enabled) << "the first piece can be taken";
  EXPECT_TRUE(Must("Main_Plate_Hand")->activeSelf());
  EXPECT_EQ(whisk->collider->size.x, 0);
  EXPECT_EQ(whisk->localRotation.z, 0);
  Wait(0.5);
  EXPECT_EQ(whisk->sprite->picture, "") << "its own animation takes it out of the bowl";
}

}  // namespace
