// Grinding: the meat jug station, the cap tap stations and the crank handle.
#include "cooking/drags.h"
#include "core/game_manager.h"
#include "game_fixture.h"
#include "lines/burger/drags.h"
#include "lines/burger/stations.h"

namespace {

using engine::Vec3;

// Plays the meat grinding scene for two machines that share its first steps and then part. Tapping
// the closed cap makes the meat draggable, and three pieces dropped in the jug unlock the open cap
// of the chosen machine: BtnCapOpen for machine 1, CapOpen for machine 2. That cap hands over to a
// button or to a crank, whose bar fills while the finger turns it. Tests enter this chain midway
// by enabling the collider an earlier step would have enabled. The count of accepted pieces is
// static and must be zeroed by the scene load.
constexpr const char* kGrinding = R"({ "objects": [
  { "name": "Main Camera", "position": [0, 0, -10], "camera": { "orthographicSize": 3.6 } },
  { "name": "Main", "controllers": [ { "class": "Meat_Mixing_Burger_MainFriedTamsor", "fields": {
      "Trey_Meat": ["@Meat1", "@Meat2", "@Meat3"], "Meat_Indi": "@MeatIndi", "cap_open_indi": "@CapOpenIndi",
      "Cap_Open": "@CapOpen", "Btn_Machine_Cap_Open": "@BtnCapOpen", "Vo_Put_on_cap": "@VoCap",
      "Vo_Add_meat": "@VoMeat", "Handle_Rotate": "@Handle", "Loading_Bar_All_Item": "@BarAll",
      "Rotate_indication": "@RotInd", "Vo_rotate_the_handle": "@VoRot",
      "Loading_Bar_for_Btn_Machine": "@BtnBar", "Vo_press_machine_btn": "@VoPress" } } ] },
  { "name": "Meat1", "tag": "meat", "position": [-5, 2, 0], "sprite": { "picture": "meat" },
    "collider3d": { "size": [0.6, 0.6, 1], "enabled": false },
    "controllers": [ { "class": "Meat_Drag_BurgerFriedTamsor" },
                     { "class": "Meat_ColliderFriedTamsor", "fields": { "Active_Meat": "@JugMeat1", "Drag_s": "@Drop" } } ] },
  { "name": "Meat2", "tag": "meat", "position": [-5, 0.5, 0], "sprite": { "picture": "meat" },
    "collider3d": { "size": [0.6, 0.6, 1], "enabled": false },
    "controllers": [ { "class": "Meat_Drag_BurgerFriedTamsor" },
                     { "class": "Meat_ColliderFriedTamsor", "fields": { "Active_Meat": "@JugMeat2" } } ] },
  { "name": "Meat3", "tag": "meat", "position": [-5, -1, 0], "sprite": { "picture": "meat" },
    "collider3d": { "size": [0.6, 0.6, 1], "enabled": false },
    "controllers": [ { "class": "Meat_Drag_BurgerFriedTamsor" },
                     { "class": "Meat_ColliderFriedTamsor", "fields": { "Active_Meat": "@JugMeat3" } } ] },
  { "name": "jug_coll", "position": [3, 0, 0], "collider3d": { "size": [1.5, 1.5, 1] } },
  { "name": "JugMeat1", "active": false }, { "name": "JugMeat2", "active": false }, { "name": "JugMeat3", "active": false },
  { "name": "Drop", "audio": { "clip": "drop" } },
  { "name": "MeatIndi" }, { "name": "CapOpenIndi", "active": false },
  { "name": "VoCap", "audio": { "clip": "put_on_cap" } }, { "name": "VoMeat", "audio": { "clip": "add_meat" } },
  { "name": "VoRot", "audio": { "clip": "rotate" } }, { "name": "VoPress", "audio": { "clip": "press" } },
  { "name": "CloseCap", "position": [0, 3, 0], "sprite": { "picture": "cap" }, "collider3d": { "size": [1, 0.5, 1] },
    "button": {},
    "controllers": [ { "class": "Cap_Close_BtnFriedTamsor", "fields": {
      "close_cap": "@CloseCap", "cap_close_indication": "@CloseHint", "open_cap": "@OpenCapPicture",
      "meat_indication": "@MeatHint" } } ] },
  { "name": "CloseHint" }, { "name": "OpenCapPicture", "active": false }, { "name": "MeatHint", "active": false },
  { "name": "CapOpen", "position": [-2, 3, 0], "sprite": { "picture": "cap_open" },
    "collider3d": { "size": [1, 0.5, 1], "enabled": false },
    "controllers": [ { "class": "Cap_Open_BtnFriedTamsor", "fields": {
      "Close_Cap": "@ClosedCap", "Cap_Open_Indi": "@CapOpenIndi", "Open_Cap": "@CapOpen" } } ] },
  { "name": "BtnCapOpen", "position": [2, 3, 0], "sprite": { "picture": "cap_open" },
    "collider3d": { "size": [1, 0.5, 1], "enabled": false },
    "controllers": [ { "class": "Cap_Open_Btn_Machine_BtnFriedTamsor", "fields": {
      "Close_Cap": "@ClosedCap", "Cap_Open_Indi": "@CapOpenIndi", "Open_Cap": "@BtnCapOpen",
      "Machine_Btn_Indication": "@PressHint" } } ] },
  { "name": "ClosedCap", "active": false, "sprite": { "picture": "cap" } },
  { "name": "PressHint", "active": false }, { "name": "BtnBar", "active": false },
  { "name": "BarAll", "active": false }, { "name": "RotInd", "active": false },
  { "name": "Handle", "position": [0, -2, 0], "sprite": { "picture": "handle" },
    "collider3d": { "size": [1, 1, 1], "enabled": false },
    "controllers": [ { "class": "rotation_DragFriedTamsor", "fields": {
      "LoadingBar": "@Canvas/Bar", "LoadingTime": 0.5, "Next_Btn": "@Canvas/Next", "Meat_Anim": "@Grind",
      "Rotate_s": "@RotateSound", "Rotate_s_2": "@RotateSound2", "Active_Meat": ["@JugMeat1"],
      "Rotate_Indication": "@RotInd", "Loading_Bar_All_Item": "@BarAll" } } ] },
  { "name": "Grind", "active": false, "animation": { "clips": [ { "name": "grind", "length": 3, "loop": true } ], "default": "grind" } },
  { "name": "RotateSound", "active": false }, { "name": "RotateSound2" },
  { "name": "Canvas", "canvas": {}, "children": [
    { "name": "Bar", "rect": { "pos": [0, 400], "size": [600, 40] }, "image": { "picture": "bar", "fill": 0 } },
    { "name": "Next", "rect": { "pos": [1000, -400], "size": [200, 100] }, "image": { "picture": "btn_next" },
      "button": {} } ] }
] })";

// The scene is loaded by Start instead of SetUp, because the machine has to be chosen per test
// before loading.
class GrindingTest : public testing_support::GameFixture {
 protected:
  // The order matters: Boot resets the run-wide state, so a machine set before it would be lost,
  // and one set after Load would come too late for anything that reads it as the scene starts.
  void Start(int machine) {
    scenes["Grinding"] = kGrinding;
    Boot();  // resets the run-wide state
    GameManager::Instance()->_G_Machine = machine;
    Load("Grinding");
  }
  bool ColliderOn(const std::string& name) { return Obj(name)->collider->enabled; }
  // Turns the crank: the finger goes round the handle's centre in `steps` frames.
  void Turn(int steps, float fromDeg = 0) {
    // The centre is read once, and the finger circles it at radius 0.4, inside the handle's box,
    // which reaches 0.5 from its centre.
    Vec3 c = Obj("Handle")->position();
    // Counting from 1 puts the first move 10 degrees past fromDeg. Turn(30) therefore ends at 300
    // degrees, and a following call with fromDeg 300 carries on without a jump.
    for (int i = 1; i <= steps; ++i) {
      float a = (fromDeg + i * 10) * engine::kDegToRad;
      rt->PointerMove(c + Vec3{std::cos(a) * 0.4f, std::sin(a) * 0.4f, 0});
      Frames(1);
    }
  }
  float Fill() { return Obj("Bar")->image->fillAmount; }
};

// Checks both halves of the tap: the cap changes its look within 0.1 s, while the meat stays
// locked until a later wait has passed.
TEST_F(GrindingTest, ClosedCapOpensAndMeatBecomesDraggableAfterItsWait) {
  Start(2);
  Tap("CloseCap");
  Wait(0.1);
  EXPECT_FALSE(Obj("CloseCap")->sprite->enabled);
  EXPECT_FALSE(Obj("CloseHint")->activeSelf());
  EXPECT_TRUE(Obj("OpenCapPicture")->activeSelf());
  EXPECT_FALSE(ColliderOn("Meat1"));
  Wait(1.1);
  EXPECT_TRUE(Obj("MeatHint")->activeSelf());
  for (const char* m : {"Meat1", "Meat2", "Meat3"}) EXPECT_TRUE(ColliderOn(m)) << m;
  EXPECT_TRUE(rt->IsPlaying(Obj("VoMeat"))) << "the handle machine's cap asks for the meat";
  // Its button is off now: a second tap does not bring accepted pieces back into play.
  Obj("Meat1")->collider->SetEnabled(false);
  Tap("CloseCap");
  // The first tap had unlocked the meat within 1.2 s, so after 1.5 s any effect of the second tap
  // would have shown.
  Wait(1.5);
  EXPECT_FALSE(ColliderOn("Meat1"));
}

// Runs the same three drops for both machines and checks that the chosen machine's cap is unlocked
// while the other stays locked.
TEST_F(GrindingTest, OnlyTheThirdMeatPieceUnlocksTheCapOfTheChosenMachine) {
  struct Case {
    int machine;
    const char* unlocked;
    const char* stays;
  } cases[] = {{1, "BtnCapOpen", "CapOpen"}, {2, "CapOpen", "BtnCapOpen"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.machine);
    Start(c.machine);
    // The closed cap is not tapped here, so the pieces are made draggable by hand.
    for (const char* m : {"Meat1", "Meat2", "Meat3"}) Obj(m)->collider->SetEnabled(true);
    Vec3 start = Obj("Meat1")->position();
    Drag("Meat1", "jug_coll");
    // An accepted piece is not destroyed or deactivated: it goes home with scale zero and its
    // collider off, while its copy in the jug is shown.
    EXPECT_EQ(Obj("Meat1")->position(), start) << "returned to its start";
    EXPECT_EQ(Obj("Meat1")->localScale, (Vec3{0, 0, 0})) << "but invisible";
    EXPECT_FALSE(ColliderOn("Meat1"));
    EXPECT_TRUE(Obj("JugMeat1")->activeSelf());
    Drag("Meat2", "jug_coll");
    EXPECT_EQ(Meat_ColliderFriedTamsor::meat_count, 2);
    // Two pieces are not enough. The cap is still locked and the meat hint still shows, which
    // places the change at the third drop.
    EXPECT_FALSE(ColliderOn(c.unlocked));
    EXPECT_TRUE(Obj("MeatIndi")->activeSelf());
    Drag("Meat3", "jug_coll");
    EXPECT_EQ(Meat_ColliderFriedTamsor::meat_count, 3);
    EXPECT_TRUE(ColliderOn(c.unlocked));
    EXPECT_FALSE(ColliderOn(c.stays));
    EXPECT_FALSE(Obj("MeatIndi")->activeSelf());
    EXPECT_TRUE(Obj("CapOpenIndi")->activeSelf());
    EXPECT_TRUE(rt->IsPlaying(Obj("VoCap")));
    // Rebuilding the fixture inside the loop gives the second machine a fresh game. The last SetUp
    // also leaves a live fixture for the TearDown that the test framework runs at the end.
    TearDown();
    SetUp();
  }
}

// Repeats a drop with the same piece; a second acceptance would raise the count to 2 and bring the
// cap forward by one piece.
TEST_F(GrindingTest, AnAcceptedPieceCannotBePickedUpAgain) {
  Start(2);
  Obj("Meat1")->collider->SetEnabled(true);
  Drag("Meat1", "jug_coll");
  Vec3 start = Obj("Meat1")->position();
  Drag("Meat1", "jug_coll");
  EXPECT_EQ(Obj("Meat1")->position(), start);
  EXPECT_EQ(Meat_ColliderFriedTamsor::meat_count, 1) << "accepted once";
}

TEST_F(GrindingTest, MeatCounterStartsAtZeroInEveryVisit) {
  Start(2);
  // Start has already loaded the scene once, so this stands for a visit left after two pieces. The
  // second Load must clear it.
  Meat_ColliderFriedTamsor::meat_count = 2;
  Load("Grinding");
  EXPECT_EQ(Meat_ColliderFriedTamsor::meat_count, 0);
}

// Starts from the unlocked cap, skipping the meat, and checks what the crank needs: its collider,
// its hint, its bar and its voice line.
TEST_F(GrindingTest, OpenCapOfTheHandleMachineHandsOverToTheCrank) {
  Start(2);
  Obj("CapOpen")->collider->SetEnabled(true);
  // This hint starts inactive in the scene, so it is switched on first to make the later check
  // that it is hidden mean something.
  Obj("CapOpenIndi")->SetActive(true);
  Tap("CapOpen");
  Wait(0.1);
  EXPECT_TRUE(Obj("ClosedCap")->activeSelf());
  EXPECT_FALSE(Obj("CapOpenIndi")->activeSelf());
  EXPECT_TRUE(Obj("BarAll")->activeSelf());
  EXPECT_TRUE(ColliderOn("Handle"));
  EXPECT_TRUE(Obj("RotInd")->activeSelf());
  EXPECT_TRUE(rt->IsPlaying(Obj("VoRot")));
  // The cap's Open_Cap field refers to its own object, so the station ends by switching itself
  // off.
  EXPECT_FALSE(Obj("CapOpen")->activeSelf());
}

// The counterpart for machine 1: the cap gives way to the press hint and the button's bar, with no
// crank involved.
TEST_F(GrindingTest, OpenCapOfTheButtonMachineHandsOverToTheButton) {
  Start(1);
  Obj("BtnCapOpen")->collider->SetEnabled(true);
  Tap("BtnCapOpen");
  Wait(0.1);
  EXPECT_TRUE(Obj("ClosedCap")->activeSelf());
  EXPECT_TRUE(Obj("PressHint")->activeSelf());
  EXPECT_TRUE(Obj("BtnBar")->activeSelf());
  EXPECT_TRUE(rt->IsPlaying(Obj("VoPress")));
  EXPECT_FALSE(Obj("BtnCapOpen")->activeSelf());
}

// One long gesture covers the crank's life: start, steady turning, a resting finger, completion,
// and a second try that must do nothing.
TEST_F(GrindingTest, CrankFillsOnlyWhileItTurnsAndCompletesOnce) {
  Start(2);
  Obj("Handle")->collider->SetEnabled(true);
  auto* crank = Obj("Handle")->Get<rotation_DragFriedTamsor>();
  // The press lands at angle 0 on the circle that Turn follows, so its first step is a plain 10
  // degree move.
  rt->PointerDown(Obj("Handle")->position() + Vec3{0.4f, 0, 0});
  Frames(1);
  EXPECT_TRUE(Obj("RotateSound")->activeSelf());
  EXPECT_TRUE(Obj("Grind")->animation->enabled);
  Turn(30);
  float turned = Fill();
  // The 31 frames are the one after the press plus 30 turning frames, at 60 per second: 0.5 * 31 /
  // 60 is about 0.258. The tolerance of 0.02 allows for about two frames.
  EXPECT_NEAR(turned, 0.5f * 31 / 60, 0.02f) << "0.5 per second of turning";
  EXPECT_FALSE(Obj("JugMeat1")->activeSelf());
  EXPECT_TRUE(Obj("Grind")->activeSelf());
  // The finger rests: no fill.
  Frames(30);
  // The pointer is still down here, so the fill depends on movement and not on holding the handle.
  EXPECT_FLOAT_EQ(Fill(), turned);
  // Turn until full and beyond.
  Turn(150, 300);
  EXPECT_FLOAT_EQ(Fill(), 1);
  EXPECT_FALSE(crank->enabled()) << "the crank switches itself off when full";
  EXPECT_FALSE(Obj("BarAll")->activeSelf());
  // This object was activated when turning began and must be off again once the bar is full.
  EXPECT_FALSE(Obj("RotateSound")->activeSelf());
  EXPECT_FALSE(Obj("RotateSound2")->activeSelf());
  Wait(1.6);
  // The button starts at x = 1000 and has slid in to -30 by now.
  EXPECT_FLOAT_EQ(Obj("Next")->rect->anchoredPosition.x, -30);
  rt->PointerUp();
  Frames(1);
  // A second completion would start a second slide; the button stays put and the handle is dead.
  Obj("Next")->rect->anchoredPosition.x = 500;
  rt->PointerDown(Obj("Handle")->position() + Vec3{0.4f, 0, 0});
  Frames(1);
  Turn(40);
  Wait(1.6);
  EXPECT_FLOAT_EQ(Obj("Next")->rect->anchoredPosition.x, 500);
}

// Checks the sandwich line's own crank class, whose completion activates a hidden button where the
// other crank slides one in.
TEST_F(GrindingTest, SandwichCrankActivatesItsNextButton) {
  // A scene of its own, registered before Boot and loaded without Start, since no machine choice
  // is involved. The bar begins at 0.9 and LoadingTime is 30 instead of 0.5, so a few turning
  // frames are enough to fill it.
  scenes["Crank"] = R"({ "objects": [
    { "name": "Main Camera", "position": [0, 0, -10], "camera": {} },
    { "name": "Handle", "collider3d": { "size": [1, 1, 1] },
      "controllers": [ { "class": "Sandwich.Rotation_Drag_SWTamsorSandwich", "fields": {
        "LoadingBar": "@Canvas/Bar", "LoadingTime": 30, "Next_Btn": "@Canvas/Next" } } ] },
    { "name": "Canvas", "canvas": {}, "children": [
      { "name": "Bar", "rect": {}, "image": { "fill": 0.9 } },
      { "name": "Next", "active": false, "rect": {}, "button": {} } ] } ] })";
  Boot();
  Load("Crank");
  // The handle has no position in this scene and sits at the origin, so this is the same offset of
  // 0.4 that Turn uses.
  rt->PointerDown({0.4f, 0, 0});
  Frames(1);
  Turn(5);
  EXPECT_TRUE(Obj("Next")->activeSelf());
}

}  // namespace
