// The pizza line's two drags and the slide-in item.
#include "lines/pizza/pizza_common.h"
#include "pizza_support.h"

namespace {

constexpr const char* kDrags = R"({ "objects": [
  { "name": "Main Camera", "position": [0, 0, -10], "camera": { "orthographicSize": 3.6 } },
  { "name": "Jar", "position": [-3, 0, 0], "sprite": { "picture": "jar" }, "collider": { "size": [1, 1] },
    "controllers": [ { "class": "Drag_Rovan" } ] },
  { "name": "Plate", "position": [3, 0, 0], "sprite": { "picture": "plate" }, "collider": { "size": [1, 1] },
    "controllers": [ { "class": "DragRovanPizza" } ] },
  { "name": "Item", "position": [6, -2, 0], "controllers": [ { "class": "Move_ItemRovanPizza",
      "fields": { "item_pos_x": 2, "item_pos_y": -1, "hand": "@Hand" } } ] },
  { "name": "Hand", "active": false } ] })";

class Drags : public testing_support::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    scenes["Drags"] = kDrags;
    Boot();
    Load("Drags");
  }
};

TEST_F(Drags, BothReturnAtReleaseAndTheJarHoldsItsTweensWhileCarried) {
  engine::GameObject* jar = Obj("Jar");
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

  Drag("Plate", "Jar");
  EXPECT_NEAR(Obj("Plate")->position().x, 3, 1e-4);
}

TEST_F(Drags, AnItemSlidesInAndItsHintComesASecondLater) {
  EXPECT_FALSE(Obj("Hand")->activeSelf());
  Wait(0.9);
  EXPECT_FALSE(Obj("Hand")->activeSelf());
  Wait(0.2);
  EXPECT_TRUE(Obj("Hand")->activeSelf());
  EXPECT_NEAR(Obj("Item")->localPosition.x, 2, 1e-4);
  EXPECT_NEAR(Obj("Item")->localPosition.y, -1, 1e-4);
}

}  // namespace
