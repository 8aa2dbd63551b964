// The pizza line's two drags and the slide-in item.
#include "cooking/hint_hand.h"
#include "lines/pizza/dough_bowl.h"
#include "lines/pizza/pizza_common.h"
#include "pizza_support.h"

namespace {

// Builds two small scenes from inline JSON and drives their drag controllers with simulated
// pointer input. The Drags fixture registers, boots and loads its scene in SetUp, while the
// Stirring test does those steps in its own body. Gestures go through the runtime's pointer calls
// with frames stepped in between, and the checks read the state the objects have after those
// frames. A field value starting with '@' refers to another object of the same scene by name.
constexpr const char* kDrags = R"({ "objects": [
  { "name": "Main Camera", "position": [0, 0, -10], "camera": { "orthographicSize": 3.6 } },
  { "name": "Jar", "position": [-3, 0, 0], "sprite": { "picture": "jar" }, "collider": { "size": [1, 1] },
    "controllers": [ { "class": "Drag_Rovan" } ] },
  { "name": "Plate", "position": [3, 0, 0], "sprite": { "picture": "plate" }, "collider": { "size": [1, 1] },
    "controllers": [ { "class": "DragRovanPizza" } ] },
  { "name": "Item", "position": [6, -2, 0], "collider": { "size": [1, 1] },
    "controllers": [ { "class": "Move_ItemRovanPizza",
      "fields": { "item_pos_x": 2, "item_pos_y": -1, "hand": "@Hand" } } ] },
  { "name": "Hand", "active": false, "sprite": { "picture": "hint_hand", "size": [0.9, 0.9] } } ] })";

class Drags : public testing_support::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    // Load finds the scene by this key, so the text has to be registered first.
    scenes["Drags"] = kDrags;
    Boot();
    Load("Drags");
  }
};

TEST_F(Drags, BothReturnAtReleaseAndTheJarHoldsItsTweensWhileCarried) {
  engine::GameObject* jar = Obj("Jar");
  // The turn must still be under way when the jar is picked up; a finished one could not gain the
  // 5 degrees that the last rotation check asks for.
  engine::tween::Rotate(jar, {0, 0, 90}, 2);
  Frames(30);
  float before = jar->localRotation.z;
  rt->PointerDown(jar->position());
  Frames(1);
  rt->PointerMove({0, 1, 0});
  Frames(30);
  EXPECT_NEAR(jar->position().x, 0, 1e-4);
  EXPECT_NEAR(jar->localRotation.z, before, 1.0f);  // held still while carried
  rt->PointerUp();
  Frames(1);
  EXPECT_NEAR(jar->position().x, -3, 1e-4);
  Frames(30);
  EXPECT_GT(jar->localRotation.z, before + 5);  // and going on afterwards

  // The plate's own drag class has to bring it back to x = 3 as well, although it was let go over
  // another object's collider.
  Drag("Plate", "Jar");
  EXPECT_NEAR(Obj("Plate")->position().x, 3, 1e-4);
}

TEST_F(Drags, AnItemSlidesInAndItsHintComesASecondLater) {
  EXPECT_FALSE(Obj("Hand")->activeSelf());
  // The two waits bracket the one-second mark: the hand is still hidden at 0.9 s and must be out
  // at 1.1 s.
  Wait(0.9);
  EXPECT_FALSE(Obj("Hand")->activeSelf());
  Wait(0.2);
  EXPECT_TRUE(Obj("Hand")->activeSelf());
  EXPECT_NEAR(Obj("Item")->localPosition.x, 2, 1e-4);
  EXPECT_NEAR(Obj("Item")->localPosition.y, -1, 1e-4);
  // the hint hand taps the item with its fingertip
  Frames(1);
  EXPECT_TRUE(cooking::HintHand::Drawn(Obj("Hand")));
  auto* h = Obj("Hand")->Get<cooking::HintHand>();
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(h->At.get(), Obj("Item"));
  engine::Vec3 tip = cooking::HintHand::Fingertip(Obj("Hand"));
  // The item's collider reaches 0.5 from its centre, so a tolerance of 0.3 still puts the
  // fingertip on the item.
  EXPECT_NEAR(tip.x, 2, 0.3);
  EXPECT_NEAR(tip.y, -1, 0.3);
}

}  // namespace

namespace {

constexpr const char* kStirring = R"({ "objects": [
  { "name": "Main Camera", "position": [0, 0, -10], "camera": { "orthographicSize": 3.6 } },
  { "name": "bowl", "collider": { "size": [2, 2] }, "animation": { "clips": [ { "name": "stir", "length": 1, "loop": true } ] } },
  { "name": "Sauce", "sprite": { "picture": "sauce" } },
  { "name": "Final", "sprite": { "picture": "sauce_final" } },
  { "name": "spone", "position": [4, 0, 0], "sprite": { "picture": "spoon_rest" }, "collider": { "size": [0.5, 1] },
    "controllers": [ { "class": "DragRovanPizza" },
      { "class": "spone_triggerRovanpizza", "fields": { "spone_sprite": ["spoon_stir", "spoon_rest"],
        "souce": "@Sauce", "final_souce": "@Final" } } ] },
  { "name": "Stir_End", "controllers": [ { "class": "end_scneRovanPizza",
      "fields": { "spone": "@spone", "next": "@Next", "particle": "@Stars" } } ] },
  { "name": "Next", "active": false }, { "name": "Stars", "active": false } ] })";

class Stirring : public testing_support::GameFixture {};

TEST_F(Stirring, TheSauceWobblesWhileTheSpoonIsInTheBowlAndTheEndSendsItAway) {
  scenes["Stir"] = kStirring;
  Boot();
  Load("Stir");
  engine::GameObject* spoon = Obj("spone");
  rt->PointerDown(spoon->position());
  Frames(1);
  // Carries the spoon from x = 4 to the middle of the bowl's 2 by 2 collider, so the two overlap.
  rt->PointerMove({0, 0, 0});
  Frames(2);
  EXPECT_EQ(spoon->sprite->picture, "spoon_stir");
  EXPECT_TRUE(Obj("Sauce")->sprite->wobble);
  EXPECT_TRUE(Obj("bowl")->animation->enabled);
  rt->PointerUp();
  Frames(2);
  // Releasing brings back the second picture of `spone_sprite`; the first one shows only while
  // stirring.
  EXPECT_EQ(spoon->sprite->picture, "spoon_rest");
  EXPECT_FALSE(Obj("Final")->sprite->wobble);
  EXPECT_FALSE(Obj("bowl")->animation->enabled);

  engine::CallMethod(*Obj("Stir_End")->Get<end_scneRovanPizza>(), "End");
  EXPECT_FALSE(spoon->collider->enabled);
  EXPECT_TRUE(Obj("Next")->activeSelf());
  EXPECT_TRUE(Obj("Stars")->activeSelf());
  // The collider goes off at once, but the spoon's position is read only after this wait, when it
  // must be far off screen.
  Wait(1.1);
  EXPECT_NEAR(spoon->localPosition.x, 1500, 1e-3);
}

}  // namespace
