// The swapping cars and the road's turn points.
#include <gtest/gtest.h>

#include "effects/tap_animations.h"
#include "game_fixture.h"
#include "progression/cars.h"

namespace {

// A car driving right along y = 0 into a turn point at x = 2 (tilted 15 degrees about z), and a
// crate that is no car. The car has a third child that is not a wheel of the turn.
std::string Road(const char* carTag = "Player") {
  return std::string(R"({ "objects": [
    { "name": "Car", "tag": ")") +
         carTag + R"(", "position": [0, 0, 0], "collider3d": { "size": [1, 1, 1] },
      "controllers": [ { "class": "Translate", "fields": { "CarSpeed": 1 } } ],
      "children": [
        { "name": "W1", "controllers": [ { "class": "ZUloSelf", "fields": { "multiple": -400 } } ] },
        { "name": "W2", "controllers": [ { "class": "ZUloSelf", "fields": { "multiple": -400 } } ] },
        { "name": "W3", "controllers": [ { "class": "ZUloSelf", "fields": { "multiple": -400 } } ] } ] },
    { "name": "Turn", "position": [2, 0, 0], "rotation": [0, 0, 15], "collider3d": { "size": [0.2, 1, 1] },
      "controllers": [ { "class": "Car_ContrllerTrigger", "fields": { "Sppeed": 180, "TyrePos": 400 } } ] } ] })";
}

class CarsTest : public testing_support::GameFixture {
 protected:
  void Open(const char* carTag = "Player") {
    scenes["Road"] = Road(carTag);
    Boot();
    Load("Road");
  }
  engine::GameObject* Car() { return Obj("Car"); }
  float Spin(const char* wheel) { return Obj(wheel)->Get<ZUloSelf>()->multiple; }
  /// Frames until the car's box goes off (it reached the turn), at most `seconds`.
  bool DriveToTurn(double seconds) {
    for (int i = 0; i < seconds * 60; ++i) {
      if (!Car()->collider->enabled) return true;
      Frames(1);
    }
    return false;
  }
};

TEST_F(CarsTest, ACarDrivingIntoATurnPointTurnsRoundAndRestsItsBoxForThreeSeconds) {
  Open();
  ASSERT_TRUE(DriveToTurn(3)) << "the car's front reaches the turn point after about 1.4 s";
  EXPECT_FLOAT_EQ(Car()->rotation().y, 180) << "Sppeed is the new y angle";
  EXPECT_FLOAT_EQ(Car()->rotation().z, 15) << "x and z angles come from the turn point";
  EXPECT_FLOAT_EQ(Car()->rotation().x, 0);
  EXPECT_FLOAT_EQ(Spin("W1"), 400);
  EXPECT_FLOAT_EQ(Spin("W2"), 400);
  EXPECT_FLOAT_EQ(Spin("W3"), -400) << "only the first two children are the wheels";

  const float atTurn = Car()->position().x;
  Wait(Car_ContrllerTrigger::kRest - 0.1);
  EXPECT_FALSE(Car()->collider->enabled) << "still resting";
  EXPECT_LT(Car()->position().x, atTurn) << "turned round, it drives back";
  Wait(0.2);
  EXPECT_TRUE(Car()->collider->enabled);
}

TEST_F(CarsTest, OnlyCarsTurn) {
  Open("Untagged");
  Wait(3);
  EXPECT_TRUE(Car()->collider->enabled);
  EXPECT_FLOAT_EQ(Car()->rotation().y, 0);
  EXPECT_FLOAT_EQ(Spin("W1"), -400);
  EXPECT_GT(Car()->position().x, 2.5f) << "it drives on through";
}

TEST_F(CarsTest, LeavingTheRoadWhileACarRestsGivesItsBoxBack) {
  Open();
  ASSERT_TRUE(DriveToTurn(3));
  Obj("Turn")->SetActive(false);
  EXPECT_TRUE(Car()->collider->enabled) << "the wait stops with the turn point; the box must not stay off";
  Obj("Turn")->SetActive(true);
  Wait(Car_ContrllerTrigger::kRest + 0.5);
  EXPECT_TRUE(Car()->collider->enabled);
}

TEST_F(CarsTest, ACarRemovedWhileItRestsIsLetGo) {
  Open();
  ASSERT_TRUE(DriveToTurn(3));
  engine::DestroyImmediate(Car());
  Wait(Car_ContrllerTrigger::kRest + 0.5);  // nothing to wake, nothing to crash
  SUCCEED();
}

// The rewards scene's road, by input: the cars swap on the button and turn at both barriers.
class RewardsRoadTest : public testing_support::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    Boot();
    PrefsStore::SetInt("PrivacyPolicy", 1);
    Load("Rewards");
  }
  void Swap() {
    rt->Click(Obj("Canvas/Car_Swap"));
    Frames(1);
  }
  engine::GameObject* Car(int n) { return Obj(n == 1 ? "Cars/Car_1" : "Cars/Car_2"); }
};

TEST_F(RewardsRoadTest, TheSecondCarDrivesFirstAndTheButtonSwapsThemInPlace) {
  EXPECT_TRUE(Car(2)->activeInHierarchy());
  EXPECT_FALSE(Car(1)->activeInHierarchy());
  Wait(1);
  const engine::Vec3 at = Car(2)->position();
  Swap();
  EXPECT_TRUE(Car(1)->activeInHierarchy());
  EXPECT_FALSE(Car(2)->activeInHierarchy());
  EXPECT_NEAR(Car(1)->position().x, at.x, 0.05) << "the new car drives on where the old one was";
  EXPECT_EQ(Car(1)->rotation().y, Car(2)->rotation().y);
  Swap();
  EXPECT_TRUE(Car(2)->activeInHierarchy());
  EXPECT_FALSE(Car(1)->activeInHierarchy());
  EXPECT_EQ(Obj("Cars")->Get<Car_Controller>()->CarCount, 0);
}

TEST_F(RewardsRoadTest, CarsStayOnTheRoadTurningAtBothEndsWhateverTheTaps) {
  const float left = Obj("Turn_Left")->position().x, right = Obj("Turn_Right")->position().x;
  int turns = 0;
  float lastHeading = Car(2)->rotation().y;
  for (int frame = 0; frame < 60 * 60; ++frame) {
    // Now and then a tap on the car (it turns round) or on the swap button.
    if (frame % 317 == 100) {
      engine::GameObject* shown = Car(1)->activeInHierarchy() ? Car(1) : Car(2);
      rt->PointerDown(rt->WorldPointOf(shown));
      Frames(1);
      rt->PointerUp();
    }
    if (frame % 911 == 500) Swap();
    Frames(1);
    engine::GameObject* shown = Car(1)->activeInHierarchy() ? Car(1) : Car(2);
    ASSERT_GT(shown->position().x, left) << "frame " << frame;
    ASSERT_LT(shown->position().x, right) << "frame " << frame;
    if (shown->rotation().y != lastHeading) ++turns, lastHeading = shown->rotation().y;
  }
  EXPECT_GE(turns, 6) << "a minute of driving crosses the road several times";
}

}  // namespace
