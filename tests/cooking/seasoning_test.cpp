// Seasoning and mixing: the bottle and onion stations, matching by name, the beater's bowl.
#include "cooking/drags.h"
#include "core/game_manager.h"
#include "game_fixture.h"
#include "lines/burger/drags.h"
#include "lines/burger/stations.h"

namespace {

using engine::Vec3;

// The stations form a chain: salt hands over to pepper, pepper to the onion, the onion to the
// beater. Each later item starts with its collider off and is switched on by the one before it, so
// a test that begins in the middle of the chain has to enable the collider itself. Bowl is the
// right target for the first three items, and Bottle_Target is there to be the wrong one.
constexpr const char* kSeasoning = R"({ "objects": [
  { "name": "Main Camera", "position": [0, 0, -10], "camera": { "orthographicSize": 3.6 } },
  { "name": "Main", "controllers": [ { "class": "Meat_Mixing_Spoon_MainFriedTamsor", "fields": {
      "Onion_Bowl": "@OnionBowl", "Loading_Panel": "@LoadingPanel", "Add_Salt": "@VoSalt",
      "Add_Onion": "@VoOnion", "Add_Ingrediants": "@VoIngredients" } } ] },
  { "name": "Salt_Bottle", "position": [-5, 2, 0], "sprite": { "picture": "salt" }, "collider3d": { "size": [0.8, 0.8, 1] },
    "controllers": [ { "class": "Bottle_Drag_BurgerFriedTamsor" },
      { "class": "Bottle_CollFriedTamsor", "fields": { "_Game_Object": "Salt_Bottle", "_Col_Game_Object": "Bowl",
        "Current_Indication": "@SaltHint", "Active_Anim": "@SaltPour", "Active_Item": "@SaltIn",
        "Sound_S": "@SaltSound", "Next_item_BoxCollider": "@Pepper_Bottle", "Next_Indication": "@PepperHint" } } ] },
  { "name": "Pepper_Bottle", "position": [-5, 0, 0], "sprite": { "picture": "pepper" },
    "collider3d": { "size": [0.8, 0.8, 1], "enabled": false },
    "controllers": [ { "class": "Bottle_Drag_BurgerFriedTamsor" },
      { "class": "Bottle_CollFriedTamsor", "fields": { "_Game_Object": "Pepper_Bottle", "_Col_Game_Object": "Bowl",
        "Active_Item": "@PepperIn", "Next_item_BoxCollider": "@Onion", "Next_Indication": "@OnionHint" } } ] },
  { "name": "Onion", "position": [-5, -2, 0], "sprite": { "picture": "onion" },
    "collider3d": { "size": [0.8, 0.8, 1], "enabled": false },
    "controllers": [ { "class": "Bottle_Drag_BurgerFriedTamsor" },
      { "class": "Onion_CollFriedTamsor", "fields": { "_Game_Object": "Onion", "_Col_Game_Object": "Bowl",
        "Current_Indication": "@OnionHint", "Onion_Bowl": "@OnionBowl", "Active_Item": "@OnionIn",
        "Next_item_BoxCollider": "@Beater", "Next_Indication": "@BeaterHint" } } ] },
  { "name": "Bowl", "position": [3, 0, 0], "collider3d": { "size": [1.5, 1.5, 1] } },
  { "name": "Bottle_Target", "position": [0, -3, 0], "collider3d": { "size": [1.5, 1, 1] } },
  { "name": "SaltHint" }, { "name": "SaltPour", "active": false }, { "name": "SaltIn", "active": false },
  { "name": "SaltSound", "active": false }, { "name": "PepperHint", "active": false },
  { "name": "PepperIn", "active": false }, { "name": "OnionHint", "active": false }, { "name": "OnionIn", "active": false },
  { "name": "OnionBowl", "position": [6, 0, 0] },
  { "name": "LoadingPanel", "active": false }, { "name": "BeaterHint", "active": false },
  { "name": "VoSalt", "audio": { "clip": "salt" } }, { "name": "VoOnion", "audio": { "clip": "onion" } },
  { "name": "VoIngredients", "audio": { "clip": "ingredients" } },
  { "name": "Beater", "position": [3, 2.5, 0], "sprite": { "picture": "beater", "order": 20 },
    "collider3d": { "size": [0.6, 0.6, 1], "enabled": false },
    "children": [ { "name": "bitter_collider", "sprite": { "picture": "tip", "order": 19 }, "collider3d": { "size": [0.3, 0.3, 1] },
      "controllers": [ { "class": "Bitter_CollFriedTamsor", "fields": { "Meat_Anim": "@MixAnim", "Bitter_Sound": "@MixSoundObject",
                         "Bar_Panel_Front": "@Bar", "Mix_s": "@MixSound", "Current_Indi": "@BeaterHint" } },
                       { "class": "Bitter_Up_LayerFriedTamsor" } ] } ],
    "controllers": [ { "class": "Drag_Generic_BeaterFriedTamsor",
      "fields": { "max_x": 5, "min_x": -5, "max_y": 3, "min_y": -3 } } ] },
  { "name": "up_Layer", "position": [3, -1, 0], "collider3d": { "size": [1.5, 0.4, 1] } },
  { "name": "Bowl_Coll", "position": [3, 0.3, 0], "collider3d": { "size": [1.2, 0.6, 1] } },
  { "name": "MixAnim", "active": false, "animation": { "clips": [ { "name": "mix", "length": 5 } ], "default": "mix" } },
  { "name": "Bar", "animation": { "clips": [ { "name": "bar", "length": 5 } ], "default": "bar" } },
  { "name": "MixSoundObject", "active": false }, { "name": "MixSound", "audio": { "clip": "mix" } }
] })";

class SeasoningTest : public testing_support::GameFixture {
 protected:
  // The game manager is a single instance shared by all tests in the process, so it is reset
  // before the scene loads and its controllers can read it.
  void SetUp() override {
    GameFixture::SetUp();
    GameManager::Instance()->ResetForTests();
    scenes["Seasoning"] = kSeasoning;
    Boot();
    Load("Seasoning");
  }
  bool Active(const std::string& n) { return Obj(n)->activeSelf(); }
};

TEST_F(SeasoningTest, OnionOverTheWrongTargetLeavesBothUntouchedAndReturns) {
  // Normally the pepper does this; without it the onion could not be picked up and the test would
  // pass without trying anything.
  Obj("Onion")->collider->SetEnabled(true);
  Vec3 start = Obj("Onion")->position();
  Drag("Onion", "Bottle_Target");
  // An accepted onion finishes its hand-over within about 1.4 seconds of the drop, so after two
  // seconds a late step would have shown as well.
  Wait(2);
  EXPECT_EQ(Obj("Onion")->position(), start);
  EXPECT_EQ(Obj("Onion")->localScale, Vec3::One());
  EXPECT_TRUE(Obj("Onion")->collider->enabled);
  EXPECT_TRUE(Obj("Bottle_Target")->collider->enabled);
  EXPECT_EQ(Obj("Bottle_Target")->localScale, Vec3::One());
  EXPECT_FALSE(Active("OnionIn"));
  EXPECT_EQ(Obj("OnionBowl")->localPosition, (Vec3{6, 0, 0}));
}

TEST_F(SeasoningTest, BottleIsAcceptedAtOnceThenPoursAndHandsOverOnItsTimes) {
  Drag("Salt_Bottle", "Bowl");
  // Acceptance happened while the finger was still down.
  EXPECT_EQ(Obj("Salt_Bottle")->localScale, (Vec3{0, 0, 0}));
  EXPECT_FALSE(Obj("Salt_Bottle")->collider->enabled);
  EXPECT_FALSE(Active("SaltHint"));
  // Pour and contents start on contact while the sound is still off: it belongs to a later step,
  // checked after the next wait.
  EXPECT_TRUE(Active("SaltPour"));
  EXPECT_TRUE(Active("SaltIn"));
  EXPECT_FALSE(Active("SaltSound"));
  // The drag took 0.5 s and the contact began part-way; the steps run from the contact.
  Wait(0.5);
  EXPECT_TRUE(Active("SaltSound"));
  // Two seconds after the drag the sound is over but the pepper is still locked, and 0.6 seconds
  // later it is open. The two checks bracket the hand-over, so changing either delay in the
  // station can break this test.
  Wait(1.5);
  EXPECT_FALSE(Active("SaltSound"));
  EXPECT_FALSE(Obj("Pepper_Bottle")->collider->enabled);
  Wait(0.6);
  EXPECT_TRUE(Obj("Pepper_Bottle")->collider->enabled);
  EXPECT_TRUE(Active("PepperHint"));
  EXPECT_EQ(Bottle_CollFriedTamsor::count, 1);
  EXPECT_TRUE(rt->IsPlaying(Obj("VoSalt")));
}

TEST_F(SeasoningTest, SecondBottleBringsTheOnionBowlAndResetsTheCount) {
  Drag("Salt_Bottle", "Bowl");
  // The pepper's collider is off until the salt has handed over, so a drag made sooner would find
  // nothing to pick up.
  Wait(3);
  Drag("Pepper_Bottle", "Bowl");
  Wait(3);
  // The first bottle raises the count to 1 and the second puts it back to 0 and moves the onion
  // bowl from x 6 to the origin.
  EXPECT_EQ(Bottle_CollFriedTamsor::count, 0);
  EXPECT_EQ(Obj("OnionBowl")->localPosition, (Vec3{0, 0, 0}));
  EXPECT_TRUE(rt->IsPlaying(Obj("VoOnion")));
  EXPECT_TRUE(Obj("Onion")->collider->enabled);
}

TEST_F(SeasoningTest, BottleCountCarriesOverWhenTheSceneIsLeftAndEnteredAgain) {
  Drag("Salt_Bottle", "Bowl");
  Wait(3);
  EXPECT_EQ(Bottle_CollFriedTamsor::count, 1);
  // Loading gives a fresh salt bottle, but the count is static and keeps its 1. The next hand-over
  // is therefore handled as the second one, and the bowl comes in although the pepper was never
  // used in this visit.
  Load("Seasoning");
  Drag("Salt_Bottle", "Bowl");
  Wait(3);
  EXPECT_EQ(Bottle_CollFriedTamsor::count, 0) << "the first bottle of the new visit counted as the second";
  EXPECT_EQ(Obj("OnionBowl")->localPosition, (Vec3{0, 0, 0}));
}

TEST_F(SeasoningTest, EachTriggerHandsOverExactlyOnce) {
  // Wave the bottle over the bowl and out again several times before letting go.
  engine::Vec3 bowl = Obj("Bowl")->position();
  rt->PointerDown(Obj("Salt_Bottle")->position());
  Frames(1);
  for (int i = 0; i < 6; ++i) {
    // Even steps put the bottle on the bowl and odd ones 3 units above it. Contact ends 1.15 units
    // from the centre, half of the bowl's 1.5 plus half of the bottle's 0.8, so each odd step is
    // clearly outside. The bottle enters three times and only one hand-over may follow.
    rt->PointerMove(i % 2 ? bowl + Vec3{0, 3, 0} : bowl);
    Frames(5);
  }
  rt->PointerUp();
  Wait(3);
  EXPECT_EQ(Bottle_CollFriedTamsor::count, 1);
}

TEST_F(SeasoningTest, OnionSendsTheBowlAwayThenBringsTheBeater) {
  Obj("Onion")->collider->SetEnabled(true);
  // The pepper would have shown this hint. It is switched on by hand so that finding it off after
  // the drop proves the onion hid it.
  Obj("OnionHint")->SetActive(true);
  Drag("Onion", "Bowl");
  EXPECT_FALSE(Active("OnionHint"));
  EXPECT_TRUE(Active("OnionIn"));
  Wait(1);
  // The bowl has gone from x 6 to 10 within the first second, while the beater is still locked. It
  // opens during the next 0.4 seconds, so the order of the two steps is fixed.
  EXPECT_EQ(Obj("OnionBowl")->localPosition, (Vec3{10, 0, 0}));
  EXPECT_FALSE(Obj("Beater")->collider->enabled);
  Wait(0.4);
  EXPECT_TRUE(Obj("Beater")->collider->enabled);
  EXPECT_TRUE(Active("BeaterHint"));
  EXPECT_TRUE(Active("LoadingPanel"));
  EXPECT_TRUE(rt->IsPlaying(Obj("VoIngredients")));
}

TEST_F(SeasoningTest, BeaterInTheBowlMixesAndIsDrawnBehindTheRim) {
  Obj("Beater")->collider->SetEnabled(true);
  Obj("BeaterHint")->SetActive(true);
  // The tip is a child of the beater with no offset of its own, so moving the beater puts the tip
  // at the same point, and it is the tip that touches the boxes.
  rt->PointerDown(Obj("Beater")->position());
  Frames(1);
  // The beater's tip enters the bowl's contact box.
  rt->PointerMove(Obj("Bowl_Coll")->position() - Vec3{0, 0, 0});
  Frames(1);
  EXPECT_TRUE(Active("MixAnim"));
  EXPECT_TRUE(Obj("MixAnim")->animation->enabled);
  EXPECT_FALSE(Active("BeaterHint"));
  // The tip starts at drawing order 19. Touching `up_Layer` sets it to 100, and leaving the box
  // sets it to 300, not back to 19.
  rt->PointerMove(Obj("up_Layer")->position());
  Frames(1);
  EXPECT_EQ(Obj("bitter_collider")->sprite->order, 100);
  // This point is far from both boxes with the finger still down, so the change to 300 comes from
  // leaving the layer and not from the release.
  rt->PointerMove({-3, 2.5f, 0});
  Frames(1);
  EXPECT_EQ(Obj("bitter_collider")->sprite->order, 300);
  rt->PointerUp();
  Frames(1);
  EXPECT_FALSE(Obj("MixAnim")->animation->enabled);
  EXPECT_FALSE(Active("MixSoundObject"));
  EXPECT_FALSE(rt->IsPlaying(Obj("MixSound")));
}

}  // namespace
