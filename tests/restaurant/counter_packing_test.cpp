// Box packing: box choice, flaps, decoration, the parcel counter and the swipe-out pickers.
#include <gtest/gtest.h>

#include "cooking/hint_hand.h"
#include "core/prefs_store.h"
#include "game_fixture.h"
#include "lines/hotdog/rolls.h"
#include "restaurant/packing.h"
#include "restaurant/packing_parcel.h"
#include "restaurant/packing_pickers.h"

namespace {

// Plays the packing steps in scenes written as JSON, by dragging objects, calling button handlers
// and letting time pass, then reading sprites, hint hands and controller state. Packing_Controller
// leads the first part: a box is picked, two flaps are folded, and a flower is chosen and dragged
// on. The chosen box is kept in a static, which is how the parcel scene still knows it after the
// packing scene has gone. The pickers and the dough have scenes of their own, and the swipe limits
// are tested with no scene at all.
const char* kPacking = R"({ "objects": [
  { "name": "Packing", "controllers": [ { "class": "Packing_Controller", "fields": {
      "boxSprite": ["box_a", "box_b"], "LeftSprite": ["left_a", "left_b"], "RightSprite": ["right_a", "right_b"],
      "TopSprite": ["top_a", "top_b"], "BottomSprite": ["bottom_a", "bottom_b"],
      "LeftSpriteFold": ["lfold_a", "lfold_b"], "RightSpriteFold": ["rfold_a", "rfold_b"],
      "box": "@Box", "Left": "@Flap0", "right": "@Flap1", "top": "@Top", "Bottom": "@Bottom",
      "LeftFold": "@Box/LFold", "rightFold": "@Box/RFold",
      "NextbtnBoxSelect": "@NextSelect", "NextbtnBoxDecorate": "@NextDecorate", "boxbg": "@BoxBg", "BoxAsset": "@BoxAsset",
      "Folding_Object": "@Folding", "Flowebg": "@FlowerBg", "Flowerhand": "@FlowerHand", "GridHand": "@GridHand",
      "Decorate": "@Deco", "Flower1": "@Flower1", "Flower2": "@Flower2",
      "Decorate_Sprite": ["deco_a", "deco_b"], "Flower1_Sprite": ["f1_a", "f1_b"], "Flower2_Sprite": ["f2_a", "f2_b"],
      "MainObject": "@Food", "ObjectPos": [0, 0.5, 0], "ObjectScale": [0.6, 0.6, 1] } } ] },
  { "name": "Box", "sprite": { "enabled": false }, "children": [ { "name": "LFold", "sprite": {} }, { "name": "RFold", "sprite": {} } ] },
  { "name": "Flap0", "position": [-3, 0, 0], "sprite": { "order": 3 }, "collider": { "size": [1, 1, 0] },
    "animation": { "clips": [ { "name": "fold", "length": 0.5, "frames": ["flap_up", "flap_down"] } ] },
    "controllers": [ { "class": "Apple_Flower_SwipeUlo", "fields": { "Parntobject": "@Flap0", "BoxCount": 0, "top": "@Top",
      "hand": "@Hand0" } } ] },
  { "name": "Flap1", "position": [3, 0, 0], "sprite": { "order": 3 }, "collider": { "size": [1, 1, 0] },
    "controllers": [ { "class": "Apple_Flower_SwipeUlo", "fields": { "BoxCount": 1, "top": "@Top", "hand": "@Hand1" } } ] },
  { "name": "Hand0", "sprite": {} }, { "name": "Hand1", "sprite": {} },
  { "name": "Top", "active": false, "sprite": {} }, { "name": "Bottom", "sprite": {} },
  { "name": "NextSelect", "active": false }, { "name": "NextDecorate", "active": false },
  { "name": "BoxBg", "canvas": {}, "children": [ { "name": "Box1", "rect": { "size": [100, 100] }, "image": {},
    "button": { "onClick": [ { "target": "@Packing", "class": "Packing_Controller", "method": "OnClickBoxSelection", "arg": 1 } ] } } ] },
  { "name": "BoxAsset" }, { "name": "Folding", "active": false },
  { "name": "FlowerBg", "active": false, "canvas": {}, "children": [ { "name": "FlowerChoice1", "rect": { "size": [100, 100] }, "image": {},
    "button": { "onClick": [ { "target": "@Packing", "class": "Packing_Controller", "method": "OnClickFlowerFunction", "arg": 1 } ] } } ] },
  { "name": "FlowerHand", "active": false, "sprite": {} }, { "name": "GridHand", "sprite": {} },
  { "name": "Deco", "sprite": { "enabled": false } },
  { "name": "Flower1", "position": [0, -2, 0], "sprite": { "enabled": false, "order": 4 }, "collider": { "size": [1, 1, 0], "enabled": false },
    "controllers": [ { "class": "Flower_Controller", "fields": { "ScaleOutObject": "@Deco", "nextbtn": "@NextDecorate" } } ] },
  { "name": "Flower2", "sprite": { "enabled": false } },
  { "name": "Food", "active": false, "sprite": {} },
  { "name": "Target", "position": [0, 3, 0] } ] })";

class PackingTest : public testing_support::GameFixture {
 protected:
  // The base SetUp has to run first, so that the fixture is ready before Boot and Load use it.
  // Each test then starts with the box picker open and nothing chosen.
  void SetUp() override {
    GameFixture::SetUp();
    scenes["Packing"] = kPacking;
    Boot();
    Load("Packing");
  }
  Packing_Controller* P() { return Packing_Controller::instance.get(); }
  bool Shown(const char* name) { return Obj(name)->activeInHierarchy(); }
  // A hand can be active and still not be drawn, so hints are checked through HintHand and not
  // through Shown.
  bool Drawn(const char* name) { return cooking::HintHand::Drawn(Obj(name)); }
  // The scene text declares no HintHand on the hands, so running code has to add one before this
  // is called; without it Get has no component to return.
  engine::GameObject* PointsAt(const char* hand) { return Obj(hand)->Get<cooking::HintHand>()->At.get(); }
};

TEST_F(PackingTest, ChoosingABoxShowsItsPartsAndTheFood) {
  Frames(1);
  EXPECT_TRUE(Drawn("GridHand"));
  EXPECT_EQ(PointsAt("GridHand"), Obj("BoxBg/Box1"));
  Wait(2.05);
  EXPECT_TRUE(Drawn("GridHand")) << "the picker hint stays until a box is chosen";
  // Choices are numbered from 1 and stored from 0: choice 2 gives BoxCount 1, and that index picks
  // the second sprite from the lists, here box_b, right_b and lfold_b.
  P()->OnClickBoxSelection(2);
  Frames(1);
  EXPECT_FALSE(Drawn("GridHand"));
  EXPECT_EQ(P()->BoxCount, 1);
  EXPECT_EQ(Obj("Box")->sprite->picture, "box_b");
  EXPECT_TRUE(Obj("Box")->sprite->enabled);
  EXPECT_EQ(Obj("Flap1")->sprite->picture, "right_b");
  EXPECT_EQ(Obj("LFold")->sprite->picture, "lfold_b");
  EXPECT_TRUE(Shown("NextSelect"));
  EXPECT_TRUE(Shown("Food"));
  P()->NextbtnBoxSelectFunction();
  EXPECT_FALSE(Shown("BoxBg") || Shown("BoxAsset") || Shown("NextSelect"));
  EXPECT_TRUE(Shown("Folding"));
  EXPECT_EQ(Obj("Food")->localScale, (engine::Vec3{0.6f, 0.6f, 1}));
  Wait(1.05);
  EXPECT_NEAR(Obj("Food")->localPosition.y, 0.5f, 1e-4);
}

TEST_F(PackingTest, OneFlapNeverClosesTheBoxTheSecondClosesItAndHidesTheFood) {
  P()->OnClickBoxSelection(1);
  P()->NextbtnBoxSelectFunction();
  Wait(0.5);
  EXPECT_TRUE(Drawn("Hand0"));
  EXPECT_FALSE(Drawn("Hand1")) << "one flap's hand at a time";
  // Flap0 has BoxCount 0 and reports through boxSideTrue; Flap1 has 1 and reports through
  // boxSideTrue1. The box closes only when both are set.
  Drag("Flap0", "Target");
  EXPECT_TRUE(P()->boxSideTrue);
  EXPECT_FALSE(P()->boxSideTrue1);
  EXPECT_FALSE(Obj("Flap0")->collider->enabled);
  Wait(0.5);
  EXPECT_FALSE(Drawn("Hand0"));
  EXPECT_TRUE(Drawn("Hand1")) << "the second flap's hand comes once the first is folded";
  EXPECT_LT(Obj("Flap0")->position().y, 1.0f) << "a flap follows the finger only until it first moves";
  // Much longer than the box needs to close after two flaps, so a lid that was merely late would
  // still be noticed.
  Wait(3);
  EXPECT_FALSE(Shown("Top"));
  EXPECT_EQ(Obj("Flap0")->sprite->picture, "flap_down")
      << "its only clip folds it, though none is the default";
  Obj("Flap1")->collider->SetEnabled(true);
  Drag("Flap1", "Target", 0.05);
  EXPECT_TRUE(P()->boxSideTrue1);
  // The lid must not come at once: it is still hidden 0.6 s after the drag and out by 0.75 s. The
  // food outlasts its arrival and is gone 0.8 s later, so there is no moment in which an open box
  // looks empty.
  Wait(0.6);
  EXPECT_FALSE(Shown("Top"));
  Wait(0.15);
  EXPECT_TRUE(Shown("Top"));
  EXPECT_TRUE(Shown("NextDecorate"));
  EXPECT_TRUE(Shown("Food"));
  Wait(0.8);
  EXPECT_FALSE(Shown("Food")) << "the food is inside the closed box";
}

TEST_F(PackingTest, DecorationTwoCrossesTheFlowerListsAndDragsOnOnce) {
  P()->OnClickBoxSelection(1);
  P()->NextbtnBoxSelectFunction();
  P()->NextbtnBoxDecorateFunction();
  EXPECT_TRUE(Shown("FlowerBg"));
  Frames(1);
  EXPECT_EQ(PointsAt("GridHand"), Obj("FlowerBg/FlowerChoice1"));
  P()->OnClickFlowerFunction(2);
  EXPECT_EQ(P()->Flowercount, 1);
  EXPECT_EQ(Obj("Deco")->sprite->picture, "deco_b");
  // Choice 2 becomes index 1, and the flowers swap lists: Flower1 takes f2_b from Flower2_Sprite
  // and Flower2 takes f1_b from Flower1_Sprite. Matching the lists to the object names would
  // change the picture.
  EXPECT_EQ(Obj("Flower1")->sprite->picture, "f2_b");
  EXPECT_EQ(Obj("Flower2")->sprite->picture, "f1_b");
  // The collider is off in the scene, so the flower can't be dragged before a decoration has been
  // chosen.
  EXPECT_TRUE(Obj("Flower1")->collider->enabled);
  Frames(1);
  EXPECT_FALSE(Drawn("GridHand"));
  EXPECT_TRUE(Drawn("FlowerHand"));
  Drag("Flower1", "Target");
  EXPECT_FALSE(Obj("Flower1")->collider->enabled);
  EXPECT_TRUE(Shown("NextDecorate"));
  EXPECT_FALSE(Shown("FlowerBg"));
  Wait(0.5);
  EXPECT_FALSE(Drawn("FlowerHand"));
  Wait(0.8);
  EXPECT_NEAR(Obj("Flower1")->localScale.x, 0.0f, 1e-4);
  EXPECT_EQ(Packing_Controller::ChosenFlower(), 1);
}

class ParcelTest : public testing_support::GameFixture {};

TEST_F(ParcelTest, TheNextButtonComesWithTheTenthItem) {
  std::string items;
  // Eleven items, one more than the button needs. They stand 0.55 apart from y = -2.45 to 3.05,
  // and their colliders are 0.5 high, so they don't overlap and a drag can't pick up a neighbour.
  for (int i = 1; i <= 11; ++i)
    items += R"(, { "name": "Item)" + std::to_string(i) + R"(", "position": [-4, )" +
             std::to_string(-3 + 0.55 * i) +
             R"(, 0], "sprite": { "order": 20 },
        "collider": { "size": [0.5, 0.5, 0] }, "controllers": [ { "class": "DragUlo" }, { "class": "Item_Dragable", "fields": { "Nextobject": "@Filled" } } ] })";
  scenes["Parcel"] = R"({ "objects": [
    { "name": "Parcel", "controllers": [ { "class": "Main_ControllerParacel", "fields": {
        "NextbtnCounter": "@Next", "AssetHAndler1": "@Assets", "Hand": "@Hand", "Box": ["@Box1", "@Box2"],
        "Box_Sprite": ["box_a", "box_b"], "Flower": ["@Flower1"], "Flower_Sprite": ["flower_a", "flower_b"] } } ] },
    { "name": "Next", "active": false }, { "name": "Assets" }, { "name": "Hand", "sprite": {} }, { "name": "Filled", "active": false },
    { "name": "Box1", "sprite": {} }, { "name": "Box2", "sprite": {} }, { "name": "Flower1", "sprite": {} },
    { "name": "Sack", "tag": "Player", "position": [4, 0, 0], "collider": { "size": [1, 1, 0] } })" +
                     items + "] }";
  Boot();
  Packing_Controller::lastBoxCount = 1;  // chosen in the packing scene that is gone now
  Load("Parcel");
  // Index 1 selects both the object Box2 and the sprite box_b. This test chooses no flower, so the
  // first of the list, flower_a, is used.
  EXPECT_EQ(Obj("Box2")->sprite->picture, "box_b");
  EXPECT_EQ(Obj("Flower1")->sprite->picture, "flower_a");
  for (int i = 1; i <= 9; ++i) {
    Drag("Item" + std::to_string(i), "Sack", 0.1);
    Frames(1);
  }
  EXPECT_EQ(Main_ControllerParacel::instance->PackingCount, 9);
  EXPECT_FALSE(Obj("Next")->activeSelf());
  EXPECT_EQ(Obj("Item1"), nullptr) << "a dropped item is gone the frame after";
  Wait(0.5);
  EXPECT_TRUE(cooking::HintHand::Drawn(Obj("Hand")));
  EXPECT_EQ(Obj("Hand")->Get<cooking::HintHand>()->At.get(), Obj("Item10"))
      << "the hand moves on to the next item";
  Drag("Item10", "Sack", 0.1);
  EXPECT_TRUE(Obj("Next")->activeSelf());
  Obj("Next")->SetActive(false);
  Drag("Item11", "Sack", 0.1);
  EXPECT_FALSE(Obj("Next")->activeSelf()) << "only the tenth item opens it";
  Wait(0.5);
  EXPECT_FALSE(cooking::HintHand::Drawn(Obj("Hand"))) << "no item is left to put in";
  Main_ControllerParacel::instance->OnClickNextCounterFunction();
  EXPECT_FALSE(Obj("Assets")->activeSelf());
}

class PickerTest : public testing_support::GameFixture {
 protected:
  // The field values frame a drop area, x from -1 to 1 and y from 1 to 3. Inside at (0, 2) lies
  // within it; Outside at (0, 3.5) is above its upper edge. Both are dragged to from y = -2,
  // upwards as the up field asks, so the drop spot alone makes the difference.
  void SetUp() override {
    GameFixture::SetUp();
    scenes["Picker"] = R"({ "objects": [
      { "name": "Picker", "position": [0, -2, 0], "sprite": { "order": 5 }, "collider": { "size": [1, 1, 0] },
        "controllers": [ { "class": "Drag_ItemUlo", "fields": { "templateInst": "@Necklace", "up": true,
          "obj": "@Neck", "pos": [0, 0.2, 0], "scl": [0.5, 0.5, 1], "xG": -1, "xL": 1, "yG": 1, "yL": 3, "i_layer": 12 } } ] },
      { "name": "Necklace", "tag": "neclas", "active": false, "sprite": {} },
      { "name": "Neck", "position": [0, 2, 0] },
      { "name": "Inside", "position": [0, 2, 0] }, { "name": "Outside", "position": [0, 3.5, 0] } ] })";
    Boot();
    Load("Picker");
  }
  // The template is inactive and so is not counted; accepted and missed copies both are.
  int Copies() {
    int n = 0;
    rt->ForEach([&](engine::GameObject* o) { n += o->name == "Necklace" && o->activeSelf(); });
    return n;
  }
};

TEST_F(PickerTest, AcceptedCopiesReplaceEachOtherAndMissesFallAway) {
  Drag("Picker", "Inside");
  engine::GameObject* neck = Obj("Neck");
  ASSERT_EQ(neck->childCount(), 1);
  engine::GameObject* first = neck->GetChild(0);
  // Position and scale are set relative to Neck, which becomes the parent, so the copy does not
  // stay at the point where it was dropped.
  EXPECT_EQ(first->localPosition, (engine::Vec3{0, 0.2f, 0}));
  EXPECT_EQ(first->sprite->order, 12);
  EXPECT_EQ(first->localScale, (engine::Vec3{0.5f, 0.5f, 1}));
  Drag("Picker", "Inside");
  ASSERT_EQ(neck->childCount(), 1) << "the new choice replaces the old";
  // Only the addresses are compared; first may point to a destroyed object by now and must not be
  // read.
  EXPECT_NE(neck->GetChild(0), first);
  Drag("Picker", "Outside");
  EXPECT_EQ(Copies(), 2);
  engine::GameObject* missed = nullptr;
  rt->ForEach([&](engine::GameObject* o) {
    // An accepted copy hangs under Neck, so the one without a parent is the miss.
    if (o->name == "Necklace" && o->activeSelf() && o->parent() == nullptr) missed = o;
  });
  ASSERT_NE(missed, nullptr);
  EXPECT_NE(missed->body, nullptr);
  EXPECT_EQ(missed->localScale, (engine::Vec3{0.3f, 0.3f, 0}));
  Wait(1.05);
  EXPECT_EQ(Copies(), 1) << "a missed copy is gone after 1 s";
}

TEST_F(PickerTest, ACopyWithoutTheNecklaceTagIsNeverAccepted) {
  // Changed on the template, so the copies carry the wrong tag too; the drop spot is the one
  // accepted in the test above.
  Obj("Necklace")->tag = "Untagged";
  Drag("Picker", "Inside");
  EXPECT_EQ(Obj("Neck")->childCount(), 0);
}

class RollsTest : public testing_support::GameFixture {};

TEST_F(RollsTest, TheDoughWrapsTheSausageOnceItHasMoved) {
  scenes["Rolls"] = R"({ "objects": [
    { "name": "plate_dough", "position": [-3, 0, 0], "sprite": { "order": 3 }, "collider": { "size": [1, 1, 0] },
      "controllers": [ { "class": "Apple_Cover_Swipe", "fields": { "objpos": [1, 1, 0], "roll2": "@Roll2",
        "hand_roll1": "@Hand1", "hand_roll2": "@Hand2", "sausage": "@Sausage", "next": "@Next" } } ] },
    { "name": "Roll2", "active": false, "collider": { "size": [1, 1, 0], "enabled": false } },
    { "name": "Hand1" }, { "name": "Hand2", "active": false }, { "name": "Sausage", "sprite": {} },
    { "name": "Next", "active": false }, { "name": "Target", "position": [2, 0, 0] } ] })";
  Boot();
  Load("Rolls");
  // The drop point (2, 0) does not decide where the dough ends: it is put at objpos (1, 1, 0) and
  // hidden.
  Drag("plate_dough", "Target", 0.2);
  engine::GameObject* dough = Obj("plate_dough");
  EXPECT_FALSE(dough->activeSelf());
  EXPECT_FALSE(dough->collider->enabled);
  EXPECT_EQ(dough->localPosition, (engine::Vec3{1, 1, 0}));
  EXPECT_EQ(dough->Get<Apple_Cover_Swipe>()->count, 1);
  EXPECT_FALSE(Obj("Sausage")->sprite->enabled);
  EXPECT_TRUE(Obj("Roll2")->activeSelf());
  EXPECT_TRUE(Obj("Roll2")->collider->enabled);
  EXPECT_FALSE(Obj("Hand1")->activeSelf());
  EXPECT_TRUE(Obj("Hand2")->activeSelf());
  EXPECT_FALSE(Obj("Next")->activeSelf());
  EXPECT_EQ(Apple_Cover_Swipe::count_cover, 13);
  Wait(1);
}

TEST(PickerSwipes, DirectionThresholds) {
  // Screen 1280 x 720: a quarter of the height is 180 pixels, of the width 320.
  struct Case {
    const char* dir;
    engine::Vec2 d;
    bool passes;
  };
  // Down asks for a long swipe: 181 pixels pass and 179 do not, around the limit of 180. Up works
  // the other way round: 10 pixels pass and 200, past the same 180, do not. The 50 pixel cases for
  // left and right stay well under 320, and no movement at all does not pass as a swipe to the
  // right.
  const Case cases[] = {
      {"down", {0, -181}, true},  {"down", {0, -179}, false}, {"down", {120, -181}, false},  // too slanted
      {"up", {0, 10}, true},      {"up", {0, 200}, false},    {"up", {0, -10}, false},
      {"left", {-50, 0}, true},   {"left", {50, 0}, false},   {"right", {50, 0}, true},
      {"right", {-50, 0}, false}, {"right", {0, 0}, false},
  };
  for (const Case& c : cases) {
    // A picker built by itself, with no scene behind it, is enough because SwipePasses takes the
    // movement and the screen size as arguments. One direction flag is set in each case.
    Drag_ItemUlo p;
    p.down = std::string(c.dir) == "down";
    p.up = std::string(c.dir) == "up";
    p.left = std::string(c.dir) == "left";
    p.right = std::string(c.dir) == "right";
    EXPECT_EQ(p.SwipePasses(c.d, 1280, 720) != SwipeOutPicker::Swipe::None, c.passes)
        << c.dir << " " << c.d.x << "," << c.d.y;
  }
}

}  // namespace
