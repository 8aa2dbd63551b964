// Baking plates, the oven's heat dial and timer, and eating bite by bite.
#include "cooking/steps.h"
#include "engine/reflect.h"
#include "lines/pizza/baking.h"
#include "lines/pizza/eating.h"
#include "lines/pizza/oven.h"
#include "lines/pizza/toppings.h"
#include "pizza_support.h"

namespace {

using pizza_tests::PizzaFixture;

// Checks three stages of the pizza game: emptying six plates onto the pizza, working the oven's
// dial against its timer, and eating the pizza in ten bites. The baking and oven tests run on the
// game's real scenes through PizzaFixture, while the eating tests load a small inline scene.
// Baking progress sits in a static counter that outlives a scene load, and the oven is reached
// through its static instance. Many results come seconds after the input, so the waits are part of
// what is being tested.
class Baking : public PizzaFixture {
 protected:
  void EmptyPlate(int k) {
    Drag("Plate" + std::to_string(k), "MainItem/Main_plate/Pizza_Main");
    Wait(5.5);
  }
};

TEST_F(Baking, TheSixthPlateMakesThePizzaMovableAndTheDoorWork) {
  Load("Baking");
  for (int k = 1; k <= 5; ++k) EmptyPlate(k);
  // Five plates must not be enough, which ties the change below to the sixth one.
  EXPECT_FALSE(Obj("Oven_Door")->collider->enabled);
  EmptyPlate(6);
  EXPECT_EQ(Plate_collisionROvanPizza::save_value, 6);
  EXPECT_TRUE(Obj("Oven_Door")->collider->enabled);
  EXPECT_TRUE(cooking::HasDrag(Obj("MainItem/Main_plate/Pizza_Main")));
  for (int k = 1; k <= 6; ++k)
    EXPECT_TRUE(Obj("MainItem/Main_plate/Pizza_Main/Item" + std::to_string(k))->activeSelf());
}

TEST_F(Baking, ATapOnTheTrayDuringTheSixthPlateKeepsThePizzaInPlace) {
  Load("Baking");
  for (int k = 1; k <= 5; ++k) EmptyPlate(k);
  // EmptyPlate is not used here because its wait would let the sixth plate finish. The count is
  // already 6 right after the drag, but the pizza is released only later, and the tap has to fall
  // in between.
  Drag("Plate6", "MainItem/Main_plate/Pizza_Main");
  EXPECT_EQ(Plate_collisionROvanPizza::save_value, 6);
  Ctl<Mouse_downRovanPizza>("MainItem/Main_plate")->OnTouchDown();
  EXPECT_EQ(Plate_collisionROvanPizza::save_value, 0);
  // The same 5.5 s that EmptyPlate allows, so a pizza that still cannot be dragged is due to the
  // reset count and not to a short wait.
  Wait(5.5);
  EXPECT_FALSE(cooking::HasDrag(Obj("MainItem/Main_plate/Pizza_Main")));
  EXPECT_FALSE(Obj("Oven_Door")->collider->enabled);
}

TEST_F(Baking, ThePlateCountIsKeptForTheNextVisit) {
  Load("Baking");
  EmptyPlate(1);
  EmptyPlate(2);
  // Loading again rebuilds the scene's objects, while the static count of 2 has to stay.
  Load("Baking");
  EXPECT_EQ(Plate_collisionROvanPizza::save_value, 2);
}

class Oven : public PizzaFixture {
 protected:
  Oven_controlerRovanPizza* O() { return Oven_controlerRovanPizza::Ins.get(); }
  bool TimerRuns() { return Obj("Canvas/Timer_Bar")->animation->enabled; }
  void On() {
    // A failed ASSERT leaves only this helper; the calling test carries on with its next line.
    ASSERT_TRUE(Click("Canvas/On"));
    Wait(0.6);  // the intro event brings the dial's buttons
  }
  void Press(const char* b, int times) {
    for (int i = 0; i < times; ++i) ASSERT_TRUE(Click(b)) << b << " press " << i + 1;
  }
};

TEST_F(Oven, ElevenPlusPressesReachMinus88AndTheTwelfthOverheats) {
  Load("OvenScene");
  EXPECT_FALSE(TimerRuns());
  On();
  EXPECT_TRUE(TimerRuns());
  Press("Canvas/Plus", 4);
  // Each plus press takes 8 off the meter: 4 presses give -32, 11 give -88 and 12 give -96.
  EXPECT_FLOAT_EQ(O()->meter_value, -32);
  EXPECT_FALSE(Obj("Canvas/Plus_Hand")->activeSelf());
  Press("Canvas/Plus", 7);
  EXPECT_FLOAT_EQ(O()->meter_value, -88);
  EXPECT_TRUE(TimerRuns());
  EXPECT_TRUE(Obj("Canvas/Mins_Hand")->activeSelf());
  Press("Canvas/Plus", 1);
  EXPECT_FLOAT_EQ(O()->meter_value, -96);
  EXPECT_FALSE(TimerRuns());
  // Overheating locks both buttons, so the dial cannot be turned back by hand while it waits for
  // its reset.
  EXPECT_FALSE(Obj("Canvas/Plus")->button->interactable);
  EXPECT_FALSE(Obj("Canvas/Minus")->button->interactable);
  // Within this time the dial has reset itself, meter and flame value together; the hint on the On
  // button follows up to a second later.
  Wait(2.1);
  EXPECT_FLOAT_EQ(O()->meter_value, 0);
  EXPECT_FLOAT_EQ(O()->fair_value, 25);
  Wait(1);
  EXPECT_TRUE(Obj("Canvas/Hand_On")->activeSelf());
}

TEST_F(Oven, FourMinusPressesMakeItTooCoolAndStopTheTimer) {
  Load("OvenScene");
  On();
  Press("Canvas/Minus", 3);
  // Minus adds 8 a press: 3 presses give 24 with the timer still running, and the fourth gives 32,
  // which stops it.
  EXPECT_FLOAT_EQ(O()->meter_value, 24);
  EXPECT_TRUE(TimerRuns());
  Press("Canvas/Minus", 1);
  EXPECT_FLOAT_EQ(O()->meter_value, 32);
  EXPECT_FALSE(TimerRuns());
  EXPECT_TRUE(Obj("Canvas/Plus_Hand")->activeSelf());
  EXPECT_FALSE(Obj("Canvas/Mins_Hand")->activeSelf());
  Press("Canvas/Plus", 1);  // 24: below 40, the timer runs again
  EXPECT_TRUE(TimerRuns());
}

TEST_F(Oven, TheFlameMovesOnlyInsideItsBand) {
  Load("OvenScene");
  On();
  engine::GameObject* fire = Obj("Fire_Rail/Fire");
  // The flame starts at the bottom of the plus band and follows the presses from there.
  Press("Canvas/Minus", 1);
  EXPECT_FLOAT_EQ(fire->localPosition.y, 2);  // below the minus band (4..50)
  Press("Canvas/Plus", 2);
  EXPECT_FLOAT_EQ(fire->localPosition.y, 4);
  // The stored value and the flame are put at 48 together, so a few presses can try the upper
  // edge: plus gives 50, another plus changes nothing, and minus leads back to 48.
  O()->fair_value = 48;
  fire->SetLocalPositionY(48);
  Press("Canvas/Plus", 1);
  EXPECT_FLOAT_EQ(fire->localPosition.y, 50);
  Press("Canvas/Plus", 1);
  EXPECT_FLOAT_EQ(fire->localPosition.y, 50);  // above the plus band (2..48) now
  Press("Canvas/Minus", 1);
  EXPECT_FLOAT_EQ(fire->localPosition.y, 48);
}

TEST_F(Oven, WhenTheTimerRunsOutTheToppingsCookAndNextComes) {
  Load("OvenScene");
  On();
  // On has already used 0.6 s, so the checks fall about 8.8, 9.1 and 10.2 s after the click: timer
  // still going, timer gone, Next shown.
  Wait(8.2);
  EXPECT_FALSE(Obj("Canvas/Next")->activeSelf());
  Wait(0.3);
  EXPECT_FALSE(Obj("Canvas/Timer_Bar")->activeSelf());
  EXPECT_FALSE(Obj("Canvas/On")->button->interactable);
  Wait(1.1);
  EXPECT_TRUE(Obj("Canvas/Next")->activeSelf());
  EXPECT_TRUE(Obj("shine")->activeSelf());
  EXPECT_FALSE(Obj("dor")->activeSelf());
}

// ---------------------------------------------------------------- eating

constexpr const char* kEating = R"({ "objects": [
  { "name": "Main Camera", "position": [0, 0, -10], "camera": { "orthographicSize": 3.6 } },
  { "name": "Pizza", "tag": "eat", "sprite": { "picture": "pizza", "size": [3, 3] }, "collider": { "size": [3, 3] },
    "controllers": [ { "class": "Eating_ScriptsROvanPIzza", "fields": { "Next_Btn": "@Next", "hit": "@Hit",
      "eat_s": "@Eat", "template": "@Bite", "TempParent": "@Bites" } } ] },
  { "name": "Olive", "tag": "topping", "position": [0.5, 0, 0], "collider": { "size": [0.3, 0.3] } },
  { "name": "Bite", "active": false, "sprite": { "picture": "bite", "order": 5 } },
  { "name": "Bites" },
  { "name": "Hit", "particles": { "duration": 0.5 } },
  { "name": "Eat", "audio": { "clip": "crunch" } },
  { "name": "Next", "active": false, "position": [3, -2, 0] } ] })";

// Nothing is booted in advance, so each test registers the scene text, boots and loads before it
// touches an object.
class Eating : public testing_support::GameFixture {};

TEST_F(Eating, TheTenthBiteBringsNextAndEatingAgainStartsOver) {
  scenes["Eat"] = kEating;
  Boot();
  Load("Eat");
  auto* eat = Obj("Pizza")->Get<Eating_ScriptsROvanPIzza>();
  for (int i = 0; i < 9; ++i) Tap("Pizza");
  EXPECT_EQ(eat->count, 9);
  EXPECT_FALSE(Obj("Next")->activeSelf());
  Tap("Pizza");
  EXPECT_TRUE(Obj("Next")->activeSelf());
  // Every bite leaves one object tagged "eat1"; the inactive template has no such tag in the scene
  // text and so does not add to the ten.
  EXPECT_EQ(rt->FindAllWithTag("eat1").size(), 10u);
  EXPECT_TRUE(rt->ParticlesPlaying(Obj("Hit")));
  // Starting over clears the count and the bite marks within 0.2 s, while Next needs longer to
  // slide from x = 3 out to x = 10.
  engine::CallMethod(*eat, "Agin_Btn");
  Wait(0.2);
  EXPECT_EQ(eat->count, 0);
  EXPECT_TRUE(rt->FindAllWithTag("eat1").empty());
  Wait(1.5);
  EXPECT_FLOAT_EQ(Obj("Next")->localPosition.x, 10);
}

TEST_F(Eating, AToppingLeavingThePizzaIsEaten) {
  scenes["Eat"] = kEating;
  Boot();
  Load("Eat");
  // The pizza reaches 1.5 from its centre, so an olive put at x = 5 no longer touches it. No
  // pointer is involved: the end of the overlap alone has to remove the olive.
  Obj("Olive")->SetLocalPositionX(5);
  Frames(2);
  EXPECT_EQ(Obj("Olive"), nullptr);
}

}  // namespace
