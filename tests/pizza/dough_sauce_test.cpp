// Dough bowl and sauce scene: pourers accepted once, ingredients counted, pepper's pinch, the
// beater's arrival with the fifth ingredient and its stroke count.
#include "lines/pizza/dough_bowl.h"
#include "lines/pizza/sauce.h"
#include "pizza_support.h"

namespace {

using pizza_tests::PizzaFixture;

class DoughBowl : public PizzaFixture {};

// Each wait covers one pour. The next tool becomes active only when the one before is done, so the
// order flour, salt, water, mixer cannot be changed.
TEST_F(DoughBowl, EachPourerHandsOverToTheNextAndTheMixerBringsNext) {
  Load("Pizza_Dough");
  Drag("Flour", "Bowl");
  EXPECT_FALSE(Obj("Flour")->collider->enabled);
  Wait(4.5);
  EXPECT_FALSE(Obj("Flour")->activeSelf());
  EXPECT_FLOAT_EQ(Obj("Bowl/Flour_In")->localScale.x, 1);
  ASSERT_TRUE(Obj("Salt")->activeSelf());
  Drag("Salt", "Bowl");
  Wait(5);
  ASSERT_TRUE(Obj("Water")->activeSelf());
  Drag("Water", "Bowl");
  Wait(6.5);
  ASSERT_TRUE(Obj("Mixer")->activeSelf());
  Drag("Mixer", "Bowl");
  EXPECT_TRUE(Obj("Bowl/Mixture")->sprite->enabled);
  Wait(3.9);
  EXPECT_FALSE(Obj("Bowl/Water_In")->activeSelf());
  EXPECT_TRUE(Obj("Canvas/Next")->activeSelf());
}

// Calls the contact handler directly, which gets past the collider that would normally stop a
// second contact, so the handler's own guard is tested.
TEST_F(DoughBowl, ASecondPlayerContactOfAPourerStartsNothing) {
  Load("Pizza_Dough");
  auto* flour = Ctl<Bowel_CoollisionRovanPizza>("Flour");
  engine::GameObject* bowl = Obj("Bowl");
  flour->OnContactBegin(bowl);
  Wait(0.6);
  // The bowl touches it again while it pours: its collider is off, so nothing restarts.
  flour->OnContactBegin(bowl);
  // The flour grows in the bowl from 1 s to 2 s; a second pour would start it again at 1.6 s.
  Wait(1.5);
  // Now 0.6 + 1.5 = 2.1 s after the first contact: the first pour's growth is complete, whereas a
  // restarted one would be about half way.
  EXPECT_FLOAT_EQ(Obj("Bowl/Flour_In")->localScale.x, 1);
  Wait(3);
  EXPECT_FALSE(Obj("Flour")->activeSelf());
  EXPECT_TRUE(Obj("Salt")->activeSelf());
}

class Sauce : public PizzaFixture {
 protected:
  // Place and name must belong together, as they form the jar's path in the scene.
  void Jar(int place, const std::string& name) {
    Drag("Stage/Jar_Place" + std::to_string(place) + "/" + name, "Stage/bowl");
  }
  engine::GameObject* Beater() { return Obj("Stage/Beater_Place/beater"); }
};

// Jars and vegetables share one static count. A vegetable may follow a jar at once, but the next
// jar has to wait until the first has been poured, hence the 5 s pauses.
TEST_F(Sauce, TheBeaterComesWithTheFifthIngredientOfEitherKind) {
  Load("Pizza_Sauce");
  Jar(1, "tomato");
  Drag("Stage/garlic", "Stage/bowl");
  Wait(5);
  Jar(2, "pepper");
  Drag("Stage/onion", "Stage/bowl");
  Wait(5);
  EXPECT_EQ(wagitalbe_scriptRovanPizza::scene_val, 4);
  // At x = 1000 the beater is still parked; arriving means moving to 200.
  EXPECT_FLOAT_EQ(Beater()->localPosition.x, 1000);
  Jar(3, "salt");
  // The count already rises at the drop, before the pour has finished.
  EXPECT_EQ(wagitalbe_scriptRovanPizza::scene_val, 5);
  Wait(5);
  EXPECT_FLOAT_EQ(Beater()->localPosition.x, 200);
}

TEST_F(Sauce, PepperGrowsOnlyToAPinch) {
  Load("Pizza_Sauce");
  Jar(1, "tomato");
  Wait(5);
  Jar(2, "pepper");
  Wait(5);
  // The tomato grows to full size, which shows that 0.6 is special to the pepper.
  EXPECT_FLOAT_EQ(Obj("Stage/bowl/Souses/tomato_In")->localScale.x, 1.0f);
  EXPECT_FLOAT_EQ(Obj("Stage/bowl/Souses/pepper_In")->localScale.x, 0.6f);
  EXPECT_FLOAT_EQ(Obj("Stage/bowl/Souses/pepper_In")->localScale.y, 0.6f);
}

TEST_F(Sauce, AJarBeingPouredBlocksTheOthersAndGoesOutOfPlayAfterwards) {
  Load("Pizza_Sauce");
  Jar(1, "tomato");
  EXPECT_TRUE(Obj("Stage/panel")->activeSelf());
  EXPECT_FALSE(Obj("Stage/Jar_Place2/pepper")->collider->enabled);
  Wait(5);
  EXPECT_FALSE(Obj("Stage/panel")->activeSelf());
  EXPECT_TRUE(Obj("Stage/Jar_Place2/pepper")->collider->enabled);
  // The used jar loses its collider altogether, so switching the other jars' colliders back on
  // cannot bring it back into play.
  EXPECT_EQ(Obj("Stage/Jar_Place1/tomato")->collider, nullptr);
  EXPECT_TRUE(Obj("Stage/Jar_Place1/Tick")->sprite->enabled);
}

// Strokes needed by the alpha rule: every stroke raises the dough's alpha by 0.1 per dough
// piece, the sauce sits 0.1 above it, and the sauce is done at 0.95.
struct StrokeCase {
  int pieces;
  float startAlpha;
  int strokes;
};

TEST_F(Sauce, TheBeaterFinishesOnTheStrokeTheAlphaRuleGives) {
  for (StrokeCase c :
       {StrokeCase{3, 0, 3}, StrokeCase{1, 0, 9}, StrokeCase{2, 0.5f, 2}, StrokeCase{3, 0.8f, 1}}) {
    SCOPED_TRACE(testing::Message() << c.pieces << " pieces from alpha " << c.startAlpha);
    Load("Pizza_Sauce");
    auto* beater = Ctl<sauce_beaterRovanPizza>("Stage/Beater_Place/beater");
    // The scene has three pieces, as one stroke there adds 0.3, so this only ever shortens the
    // list or leaves it as it is.
    beater->DoughObjects.resize(c.pieces);
    Obj("Stage/bowl/Final_Dough")->sprite->color.a = c.startAlpha;
    engine::GameObject* mixing = Obj("Stage/bowl/mixing_clider");
    for (int s = 1; s <= c.strokes; ++s) {
      // Checked before every stroke, so finishing too early fails as well as finishing too late.
      EXPECT_NE(Obj("Stage/bowl/Final_Dough")->sprite->picture, "sauce_done") << "stroke " << s;
      beater->OnContactBegin(mixing);
      beater->OnContactEnd(mixing);
    }
    EXPECT_EQ(Obj("Stage/bowl/Final_Dough")->sprite->picture, "sauce_done");
    EXPECT_FALSE(Obj("Stage/bowl/Souses")->activeSelf());
  }
}

TEST_F(Sauce, OnlyTheBeaterInTheMixingBoxCountsAStroke) {
  Load("Pizza_Sauce");
  auto* beater = Ctl<sauce_beaterRovanPizza>("Stage/Beater_Place/beater");
  beater->OnContactBegin(Obj("Stage/bowl"));
  EXPECT_FLOAT_EQ(Obj("Stage/bowl/Final_Dough")->sprite->color.a, 0);
  beater->OnContactBegin(Obj("Stage/bowl/mixing_clider"));
  // Three pieces at 0.1 each. The contact with the bowl just before must have added nothing.
  EXPECT_NEAR(Obj("Stage/bowl/Final_Dough")->sprite->color.a, 0.3f, 1e-5);
  // The progress bar moves by 0.1 per stroke, whatever the alpha gained.
  EXPECT_NEAR(Obj("Canvas/Bar/Inner")->image->fillAmount, 0.1f, 1e-5);
}

}  // namespace
