// The sandwich twins' differences, the toaster drags, and praise through the scene's
// celebration controller and the sound hub.
#include "cooking/drags.h"
#include "cooking/steps.h"
#include "core/game_manager.h"
#include "game_fixture.h"
#include "lines/burger/drags.h"
#include "lines/burger/stations.h"
#include "lines/sandwich/drags.h"
#include "lines/sandwich/stations.h"

namespace {

using engine::Vec3;

// Both lines stand in one scene, so each piece can be offered the other line's jug. Sparkle
// belongs to the celebration controller and Stars to the sound hub, which lets a test see which of
// the two was reached.
constexpr const char* kTwins = R"({ "objects": [
  { "name": "Main Camera", "position": [0, 0, -10], "camera": { "orthographicSize": 3.6 } },
  { "name": "Celebration", "audio": {}, "controllers": [ { "class": "SceneCompleteCelebration_Controller",
      "fields": { "VoiceOverparticleSystems": ["@Sparkle"], "WinningSound": ["win"], "WinningSoundVoiceOver": ["great"] } } ] },
  { "name": "Sparkle", "particles": {} },
  { "name": "Hub", "audio": {}, "controllers": [ { "class": "SoundEffect_Rovan", "fields": { "Winning_Star": "@Stars" } } ] },
  { "name": "Stars", "particles": {} },
  { "name": "BurgerMeat", "tag": "meat", "position": [-5, 2, 0], "collider3d": { "size": [0.6, 0.6, 1] },
    "controllers": [ { "class": "Meat_Drag_BurgerFriedTamsor" }, { "class": "Meat_ColliderFriedTamsor" } ] },
  { "name": "SandwichMeat", "tag": "meat", "position": [-5, 0, 0], "collider3d": { "size": [0.6, 0.6, 1] },
    "controllers": [ { "class": "Sandwich.Meat_Drag_SWTamsorSandwich" },
                     { "class": "Sandwich.Meat_Collider_SWTamsorSandwich" } ] },
  { "name": "jug_coll", "position": [0, 2.5, 0], "collider3d": { "size": [1, 1, 1] } },
  { "name": "jug_coll_Sw", "position": [0, -2.5, 0], "collider3d": { "size": [1, 1, 1] } },
  { "name": "Dough", "tag": "drag_meat", "position": [-5, -2.5, 0], "collider3d": { "size": [0.6, 0.6, 1] },
    "controllers": [ { "class": "Sandwich.Dough_Making_SW_DragTamsorSandwich" },
      { "class": "Sandwich.Dough_Making_Trey_Coll_SWTamsorSandwich", "fields": {
        "_Game_Object": "Dough", "_Col_Game_Object": "Trey", "Active_Meat": "@TrayDough" } } ] },
  { "name": "Trey", "position": [4, -2.5, 0], "collider3d": { "size": [1, 1, 1] } },
  { "name": "TrayDough", "active": false, "position": [4, 2, 0], "sprite": { "picture": "dough" },
    "collider3d": { "size": [1, 1, 1] },
    "controllers": [ { "class": "Sandwich.Trey_Petty_Btn_SWTamsorSandwich", "fields": {
      "Ready_Petty": "@Ready", "otherobject": "@Ready" } } ] },
  { "name": "Ready", "active": false, "position": [4, 0, 0], "collider3d": { "size": [0.5, 0.5, 1], "enabled": false } },
  { "name": "Toast", "position": [2, 0, 0], "sprite": { "picture": "toast_plain", "order": 6 }, "collider3d": { "size": [0.6, 0.6, 1] },
    "controllers": [ { "class": "Sandwich.Drag_Ready_Toaster_SWTamsorSandwich", "fields": {
      "Toaster_Change": "@Held", "Toaster_Change_Brown": "@HeldBrown", "Current_Sprite": "@Plain",
      "Current_Sprite_Brown": "@Brown", "Order_layer_down": 7 } } ] },
  { "name": "Slice", "position": [-2, 0, 0], "sprite": { "picture": "slice" }, "collider3d": { "size": [0.6, 0.6, 1] },
    "controllers": [ { "class": "Sandwich.Drag_Toaster_SWTamsorSandwich", "fields": {
      "Toaster_Change": "@InToaster", "Current_Sprite": "@Plain" } } ] },
  { "name": "Held", "sprite": { "picture": "toast_held" } }, { "name": "HeldBrown", "sprite": { "picture": "toast_held_brown" } },
  { "name": "Plain", "sprite": { "picture": "toast_plain" } }, { "name": "Brown", "sprite": { "picture": "toast_brown" } },
  { "name": "InToaster", "sprite": { "picture": "slice_in_toaster" } }
] })";

class TwinsTest : public testing_support::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    scenes["Twins"] = kTwins;
    Boot();
    Load("Twins");
  }
  // Leaves the finger down, so a test can look at the held state before calling Release. Each
  // takes one frame for the controllers to react.
  void Press(const std::string& n) {
    rt->PointerDown(Obj(n)->position());
    Frames(1);
  }
  void Release() {
    rt->PointerUp();
    Frames(1);
  }
};

TEST_F(TwinsTest, EachLineTakesMeatOnlyInItsOwnJugAndTheSandwichPraisesEveryPiece) {
  // A piece goes to the other line's jug first and must keep its full scale, then to its own,
  // where its scale becomes zero. The last field says whether a single accepted piece already
  // brings praise: not for the burger, but for the sandwich.
  struct Case {
    const char* piece;
    const char* wrongJug;
    const char* jug;
    bool sparkles;
  } cases[] = {{"BurgerMeat", "jug_coll_Sw", "jug_coll", false},
               {"SandwichMeat", "jug_coll", "jug_coll_Sw", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.piece);
    // A fresh scene for each case, so particles started by an earlier one cannot be mistaken for
    // praise here.
    Load("Twins");
    Drag(c.piece, c.wrongJug);
    EXPECT_EQ(Obj(c.piece)->localScale, Vec3::One());
    Drag(c.piece, c.jug);
    EXPECT_EQ(Obj(c.piece)->localScale, (Vec3{0, 0, 0}));
    EXPECT_EQ(rt->ParticlesPlaying(Obj("Sparkle")), c.sparkles);
  }
  // Read after both cases: the sandwich piece raised its own count to 1 and left the burger's at
  // 0.
  EXPECT_EQ(Meat_ColliderFriedTamsor::meat_count, 0) << "each twin counts for itself";
  EXPECT_EQ(Sandwich::Meat_Collider_SWTamsorSandwich::meat_count, 1);
}

TEST_F(TwinsTest, SandwichTraySwitchesTheTrayOffAndItsPressEndsByHandingOver) {
  Drag("Dough", "Trey");
  EXPECT_FALSE(Obj("Trey")->collider->enabled) << "the sandwich also takes the tray out of play";
  EXPECT_TRUE(Obj("TrayDough")->activeSelf());
  // The dough on the tray is inactive until the drop, so the taps have to come after the drag. The
  // wait after each tap lets that press finish before the next one begins.
  for (int tap = 0; tap < 3; ++tap) {
    Tap("TrayDough");
    Wait(0.7);
  }
  EXPECT_FALSE(Obj("TrayDough")->activeSelf()) << "the third press hides the dough";
  EXPECT_TRUE(Obj("Ready")->activeSelf());
  // The scene wires "Ready" to two fields of the tray controller and starts it inactive with its
  // collider off, so this one object shows both that the result appears and that it can be
  // touched.
  EXPECT_TRUE(Obj("Ready")->collider->enabled);
}

TEST_F(TwinsTest, HeldToastShowsTheChosenBreadOnTop) {
  // Bread 1 uses the plain pair of pictures and bread 2 the brown pair. With 0 no bread is chosen,
  // and the toast keeps the picture it had.
  struct Case {
    int bread;
    const char* held;
    const char* released;
  } cases[] = {{1, "toast_held", "toast_plain"},
               {2, "toast_held_brown", "toast_brown"},
               {0, "toast_plain", "toast_plain"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bread);
    GameManager::Instance()->_G_Bread = c.bread;
    // The row for bread 2 leaves the brown picture behind, and the row for 0 changes nothing, so
    // without this reset it would find brown where plain is expected.
    Obj("Toast")->sprite->picture = "toast_plain";
    Press("Toast");
    EXPECT_EQ(Obj("Toast")->sprite->picture, c.held);
    // Held toast is raised from the scene's order 6 to 20. On release it goes to 7, the value in
    // `Order_layer_down`, and not back to 6.
    EXPECT_EQ(Obj("Toast")->sprite->order, 20);
    Release();
    EXPECT_EQ(Obj("Toast")->sprite->picture, c.released);
    EXPECT_EQ(Obj("Toast")->sprite->order, 7);
  }
}

TEST_F(TwinsTest, HeldSliceShowsTheToastersPicture) {
  Press("Slice");
  EXPECT_EQ(Obj("Slice")->sprite->picture, "slice_in_toaster");
  Release();
  // The release takes the picture of the "Plain" object; the slice's own first picture does not
  // come back.
  EXPECT_EQ(Obj("Slice")->sprite->picture, "toast_plain");
}

TEST_F(TwinsTest, StepsReachTheCelebrationAndTheHub) {
  // Called with no object to act on, so the step has to find the celebration controller in the
  // loaded scene. The hub call below names the method to run through a member pointer.
  cooking::Praise();
  EXPECT_TRUE(rt->ParticlesPlaying(Obj("Sparkle")));
  cooking::Hub(&SoundEffect_Rovan::P_Winning_Star);
  EXPECT_TRUE(rt->ParticlesPlaying(Obj("Stars")));
}

}  // namespace
