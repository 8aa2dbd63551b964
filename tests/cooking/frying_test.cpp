// Frying and patty shaping: oil, pan, spoon and plate stations; tray, press taps and plate.
#include "cooking/drags.h"
#include "cooking/steps.h"
#include "core/game_manager.h"
#include "game_fixture.h"
#include "lines/burger/drags.h"
#include "lines/burger/stations.h"

namespace {

using engine::Vec3;

// Plays two small kitchen scenes through simulated drags, taps and waits, and checks after each
// step which objects, colliders, hints, sounds and counters are on. The fixture registers both
// scene texts before any test loads one, and the controllers named in them bind their fields
// through "@" names, so an object and its references must be renamed together. In frying, the oil
// pour unlocks a raw patty, the spoon turns it in the pan, and the plate brings the bottle back.
// In shaping, dough goes to the tray, is pressed three times and moves to the plate. Station
// counters are static, so tests can set them directly to jump to the third patty.
constexpr const char* kFrying = R"({ "objects": [
  { "name": "Main Camera", "position": [0, 0, -10], "camera": { "orthographicSize": 3.6 } },
  { "name": "Main", "controllers": [ { "class": "Petty_Fry_Burger_MainFriedTamsor", "fields": {
      "Next_Btn": "@Canvas/Next", "Vo_Add_Oil": "@VoOil", "Vo_Put_Petty_Frying": "@VoFry",
      "Vo_Change_The_Petty_Side": "@VoTurn", "Vo_Putt_Petty_in_Plate": "@VoPlate" } } ] },
  { "name": "Oil_Bottle", "position": [-5, 2.5, 0], "sprite": { "picture": "oil" }, "collider3d": { "size": [0.8, 0.8, 1] },
    "controllers": [ { "class": "Bottle_Drag_BurgerFriedTamsor" },
      { "class": "Oil_Bottle_CollFriedTamsor", "fields": { "_Game_Object": "Oil_Bottle", "_Col_Game_Object": "Pan",
        "Active_Anim": "@Pour", "Oil_Filling_s": "@OilSound", "Active_Item": "@OilLayer",
        "Next_Indication": "@PattyHint", "Trey_Petty": ["@Petty1", "@Petty2", "@Petty3"] } } ] },
  { "name": "Pan", "position": [1, 0, 0], "collider3d": { "size": [2, 1.5, 1] } },
  { "name": "Pour", "active": false, "animation": { "clips": [ { "name": "pour", "length": 1 } ], "default": "pour" } },
  { "name": "OilSound", "audio": { "clip": "oil", "loop": true } },
  { "name": "OilLayer", "active": false, "scale": [0, 0, 0] },
  { "name": "PattyHint", "active": false },
  { "name": "Petty1", "position": [-5, -1, 0], "sprite": { "picture": "patty_raw" },
    "collider3d": { "size": [0.6, 0.6, 1], "enabled": false },
    "controllers": [ { "class": "Petty_Fry_Burger_DragFriedTamsor" },
      { "class": "Petty_CollFriedTamsor", "fields": { "_Game_Object": "Petty1", "_Col_Game_Object": "Pan",
        "Active_Meat_Simple_Petty": "@PanPetty", "Stove_Coll": "@Pan", "Current_Indi": "@PattyHint",
        "Fry_s": "@FrySound", "Loading_Panel": "@FryBar", "Oil_Layer": "@OilLayer", "Spoon_Indi": "@SpoonHint",
        "Spoon_Drag": "@Spoon", "Smoke_P": "@Smoke" } } ] },
  { "name": "Petty2", "position": [-5, -2, 0], "collider3d": { "size": [0.6, 0.6, 1], "enabled": false } },
  { "name": "Petty3", "position": [-5, -3, 0], "collider3d": { "size": [0.6, 0.6, 1], "enabled": false } },
  { "name": "PanPetty", "active": false, "position": [1, 0, 0], "sprite": { "picture": "patty_raw", "order": 3 },
    "collider3d": { "size": [0.6, 0.6, 1], "enabled": false },
    "controllers": [ { "class": "Spoon_Petty_CollFriedTamsor", "fields": { "_Game_Object": "PanPetty",
        "_Col_Game_Object": "Spoon", "Spoon_Indi": "@SpoonHint", "Simple_Petty": "@PanPetty",
        "Ready_Petty": "@FriedPetty", "Loading_Panel": "@FryBar", "Fry_s": "@FrySound", "Plate_Indi": "@PlateHint" } } ] },
  { "name": "FriedPetty", "tag": "ready", "position": [1, 0, 0], "scale": [0, 0, 0], "sprite": { "picture": "patty", "order": 4 },
    "collider3d": { "size": [0.6, 0.6, 1], "enabled": false },
    "controllers": [ { "class": "Petty_Fry_Burger_DragFriedTamsor" },
      { "class": "Plate_Petty_CollFriedTamsor", "fields": { "_Game_Object": "FriedPetty", "_Col_Game_Object": "Plate",
        "Current_Indi": "@PlateHint", "Active_Petty_In_Plate": "@PlatedPetty", "Oil_Bottle": "@Oil_Bottle",
        "Oil_Bottle_Indi": "@OilHint", "Stove_Coll": "@Pan" } } ] },
  { "name": "Spoon", "position": [-2, 2.5, 0], "sprite": { "picture": "spoon", "order": 8 },
    "collider3d": { "size": [0.5, 0.5, 1], "enabled": false } },
  { "name": "Plate", "position": [4.5, -2, 0], "collider3d": { "size": [1.5, 1, 1] } },
  { "name": "PlatedPetty", "active": false, "position": [4.5, -2, 0] },
  { "name": "SpoonHint", "active": false }, { "name": "PlateHint", "active": false }, { "name": "OilHint", "active": false },
  { "name": "FryBar", "active": false }, { "name": "Smoke", "particles": {} },
  { "name": "FrySound", "audio": { "clip": "fry", "loop": true } },
  { "name": "VoOil", "audio": { "clip": "vo_oil" } }, { "name": "VoFry", "audio": { "clip": "vo_fry" } },
  { "name": "VoTurn", "audio": { "clip": "vo_turn" } }, { "name": "VoPlate", "audio": { "clip": "vo_plate" } },
  { "name": "Canvas", "canvas": {}, "children": [
    { "name": "Next", "active": false, "rect": { "pos": [800, -400], "size": [200, 100] }, "button": {} } ] }
] })";

// Dough1 carries the full chain of controllers, while Dough2 is a bare box with its collider off,
// enough to show that plating the first patty unlocks the next dough. Trey, TrayDough and Ready1
// share one position, so the steps swap which of them is in play at that spot.
constexpr const char* kShaping = R"({ "objects": [
  { "name": "Main Camera", "position": [0, 0, -10], "camera": { "orthographicSize": 3.6 } },
  { "name": "Main", "controllers": [ { "class": "Dough_Making_BurgerFriedTamsor", "fields": {
      "Petty_Btn_Indi": "@PressHint", "Petty_Plate_Indi": "@PlateHint", "Next_Btn": "@Canvas/Next",
      "Vo_Put_Petty_In_Trey": "@VoTray", "Vo_Click_On_Petty": "@VoPress" } } ] },
  { "name": "Dough1", "tag": "drag_meat", "position": [-5, 2, 0], "sprite": { "picture": "dough" },
    "collider3d": { "size": [0.6, 0.6, 1] },
    "controllers": [ { "class": "Dough_Making_Burger_DragFriedTamsor" },
      { "class": "Dough_Making_Trey_CollFriedTamsor", "fields": { "_Game_Object": "Dough1", "_Col_Game_Object": "Trey",
        "Active_Meat": "@TrayDough", "Trey_Collider": "@Trey", "Bowl_Indi": "@BowlHint", "Drag_s": "@Drop" } } ] },
  { "name": "Dough2", "tag": "drag_meat", "position": [-5, 0, 0], "collider3d": { "size": [0.6, 0.6, 1], "enabled": false } },
  { "name": "Trey", "position": [0, 0, 0], "collider3d": { "size": [1.5, 1.5, 1] } },
  { "name": "TrayDough", "active": false, "position": [0, 0, 0], "sprite": { "picture": "dough", "order": 2 },
    "collider3d": { "size": [1, 1, 1] },
    "controllers": [ { "class": "Trey_Petty_BtnFriedTamsor", "fields": { "Ready_Petty": "@Ready1" } } ] },
  { "name": "Ready1", "active": false, "position": [0, 0, 0], "sprite": { "picture": "patty_raw", "order": 3 },
    "collider3d": { "size": [0.6, 0.6, 1] },
    "controllers": [ { "class": "Meat_Drag_BurgerFriedTamsor" },
      { "class": "Ready_Dough_Plate_CollFriedTamsor", "fields": { "_Game_Object": "Ready1", "_Col_Game_Object": "Plate",
        "Active_Meat_In_Plate": "@Plated1", "Plate_Indi": "@PlateHint", "Trey_Collider": "@Trey",
        "Bowl_Indi": "@BowlHint", "Next_Bowl_Dough": "@Dough2" } } ] },
  { "name": "Plate", "position": [4, -2, 0], "collider3d": { "size": [1.5, 1, 1] } },
  { "name": "Plated1", "active": false, "position": [4, -2, 0] },
  { "name": "BowlHint" }, { "name": "PressHint", "active": false }, { "name": "PlateHint", "active": false },
  { "name": "Drop", "audio": { "clip": "drop" } },
  { "name": "VoTray", "audio": { "clip": "vo_tray" } }, { "name": "VoPress", "audio": { "clip": "vo_press" } },
  { "name": "Canvas", "canvas": {}, "children": [
    { "name": "Next", "active": false, "rect": { "pos": [800, -400], "size": [200, 100] }, "button": {} } ] }
] })";

class FryingTest : public testing_support::GameFixture {
 protected:
  // Registers the scenes and boots the game but loads nothing, which lets a test change the static
  // counters before its own Load and see what loading does to them.
  void SetUp() override {
    GameFixture::SetUp();
    scenes["Frying"] = kFrying;
    scenes["Shaping"] = kShaping;
    Boot();
  }
  bool Active(const std::string& n) { return Obj(n)->activeSelf(); }
  bool ColliderOn(const std::string& n) { return Obj(n)->collider->enabled; }
  // What the plate station does between patties: the bottle back in play.
  void BottleBack() {
    // The bottle's collider is off after a pour, so a second drag would have nothing to pick up.
    // The controller that normally restores it sits on FriedPetty, which the repeated-pour test
    // never drags.
    Obj("Oil_Bottle")->SetLocalScale(Vec3::One());
    Obj("Oil_Bottle")->collider->SetEnabled(true);
  }
};

// Three pours run in one scene visit, so the static count goes 1, 2 and then back to 0 on the
// third.
TEST_F(FryingTest, OilStepEnablesTheRawPattiesInTurnAndStartsAgainAfterTheThird) {
  Load("Frying");
  const char* patties[] = {"Petty1", "Petty2", "Petty3"};
  for (int pour = 0; pour < 3; ++pour) {
    SCOPED_TRACE(pour);
    BottleBack();
    Drag("Oil_Bottle", "Pan");
    EXPECT_FALSE(ColliderOn(patties[pour])) << "not before the pouring has ended";
    Wait(3.5);
    // Patties unlocked by earlier pours must stay unlocked: after the second pour (pour == 1)
    // Petty1 and Petty2 are on and Petty3 is still off.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(ColliderOn(patties[i]), i <= pour) << patties[i];
    EXPECT_EQ(Oil_Bottle_CollFriedTamsor::count, pour == 2 ? 0 : pour + 1);
  }
  EXPECT_TRUE(Active("PattyHint"));
  EXPECT_TRUE(rt->IsPlaying(Obj("VoFry")));
  // The oil clip loops, so it would not fall silent by itself; this shows that the station stops
  // it.
  EXPECT_FALSE(rt->IsPlaying(Obj("OilSound")));
  EXPECT_NEAR(Obj("OilLayer")->localScale.x, 1, 1e-4);
}

// Follows a single patty through the whole chain. Each drag depends on a collider that the
// previous step switched on, so shortening a wait can make the next drag miss.
TEST_F(FryingTest, OnePattyFromThePanToThePlate) {
  Load("Frying");
  Drag("Oil_Bottle", "Pan");
  // Petty1 starts with its collider off and gets it once the pouring has ended, so this wait must
  // come before its drag.
  Wait(3.5);
  // The raw patty lands in the pan and fries.
  Obj("PattyHint")->SetActive(true);
  Drag("Petty1", "Pan");
  EXPECT_TRUE(Active("PanPetty"));
  // Pan is both the drop target and the object bound as Stove_Coll, so switching it off keeps
  // another patty from being dropped there meanwhile.
  EXPECT_FALSE(Active("Pan")) << "the stove's box is out of play while the patty fries";
  EXPECT_FALSE(Active("PattyHint"));
  Wait(1);
  EXPECT_TRUE(Active("FryBar"));
  EXPECT_TRUE(rt->IsPlaying(Obj("FrySound")));
  EXPECT_TRUE(rt->ParticlesPlaying(Obj("Smoke")));
  EXPECT_FALSE(ColliderOn("Spoon"));
  // Together with the earlier second this makes 5.6 s of frying. The spoon is still locked at 1 s
  // and must be usable by 5.6 s.
  Wait(4.6);
  EXPECT_TRUE(ColliderOn("Spoon"));
  // The scene gives Spoon no controllers at all, so a drag found here was added while the game
  // ran. It is taken away again after the turn.
  EXPECT_TRUE(cooking::HasDrag(Obj("Spoon"))) << "the spoon is given its drag";
  EXPECT_TRUE(Active("SpoonHint"));
  EXPECT_TRUE(ColliderOn("PanPetty"));
  EXPECT_FALSE(Active("FryBar"));
  EXPECT_TRUE(rt->IsPlaying(Obj("VoTurn")));

  // The spoon turns it.
  Drag("Spoon", "PanPetty");
  Wait(0.2);
  EXPECT_FALSE(ColliderOn("Spoon"));
  EXPECT_FALSE(cooking::HasDrag(Obj("Spoon")));
  EXPECT_FALSE(ColliderOn("PanPetty"));
  EXPECT_FALSE(Active("SpoonHint"));
  Wait(0.6);
  // FriedPetty starts at scale zero and grows into view 0.8 s after the turn. Its final width and
  // height differ, so both axes are checked.
  EXPECT_NEAR(Obj("FriedPetty")->localScale.x, 0.72f, 1e-3);
  EXPECT_NEAR(Obj("FriedPetty")->localScale.y, 0.77f, 1e-3);
  Wait(1.6);
  // The spoon is put aside, from x = -2 to x = -4.88, within 2.4 s of the turn.
  EXPECT_NEAR(Obj("Spoon")->localPosition.x, -4.88f, 1e-3);
  EXPECT_NEAR(Obj("Spoon")->localScale.x, 0.7f, 1e-3);
  // The fried patty is already visible but must not be draggable yet. Its collider is off at 2.4 s
  // and on by 5.9 s.
  EXPECT_FALSE(ColliderOn("FriedPetty"));
  Wait(3.5);
  EXPECT_TRUE(ColliderOn("FriedPetty"));
  EXPECT_TRUE(Active("PlateHint"));
  EXPECT_FALSE(rt->IsPlaying(Obj("FrySound")));

  // On the plate: the Next button is there at once.
  Drag("FriedPetty", "Plate");
  // Checked straight after the drag with no wait, because the button must not depend on the timed
  // steps that follow.
  EXPECT_TRUE(Active("Next"));
  EXPECT_TRUE(Active("PlatedPetty"));
  EXPECT_FALSE(Active("PlateHint"));
  // The wait is split to pin down the bottle's return: its collider is still off at 2 s and on by
  // 2.35 s, while the count has already risen.
  Wait(2);
  EXPECT_EQ(Plate_Petty_CollFriedTamsor::count, 1);
  EXPECT_FALSE(ColliderOn("Oil_Bottle"));
  Wait(0.35);
  EXPECT_TRUE(ColliderOn("Oil_Bottle")) << "the bottle pops back for the next patty";
  EXPECT_TRUE(Active("OilHint"));
  // Pan was switched off when the raw patty landed. It has to be active again or the next patty
  // would have no drop target.
  EXPECT_TRUE(Active("Pan"));
  EXPECT_TRUE(rt->IsPlaying(Obj("VoOil")));
}

// Jumps to the last patty by setting the counter, instead of frying three in a row.
TEST_F(FryingTest, ThirdPlatedPattyFinishesAndResetsTheCount) {
  Load("Frying");
  // This must follow Load, since loading the scene sets the counter back to zero.
  Plate_Petty_CollFriedTamsor::count = 2;
  // Frying is skipped, so the test itself gives the patty the size and collider that the turning
  // step would have given it.
  Obj("FriedPetty")->SetLocalScale(Vec3::One());
  Obj("FriedPetty")->collider->SetEnabled(true);
  Drag("FriedPetty", "Plate");
  // Longer than the 2.35 s in which the bottle's hint appears after a first patty, so a hint that
  // wrongly came would be seen.
  Wait(2.5);
  EXPECT_EQ(Plate_Petty_CollFriedTamsor::count, 0);
  EXPECT_TRUE(Active("Next"));
  EXPECT_FALSE(Active("OilHint")) << "no oil for a fourth patty";
}

// The counters are dirtied after Boot and before Load, so the zeros can come from nothing but the
// scene load.
TEST_F(FryingTest, FryingCountersStartAtZeroInEveryVisit) {
  Oil_Bottle_CollFriedTamsor::count = 2;
  Plate_Petty_CollFriedTamsor::count = 2;
  Load("Frying");
  EXPECT_EQ(Oil_Bottle_CollFriedTamsor::count, 0);
  EXPECT_EQ(Plate_Petty_CollFriedTamsor::count, 0);
}

// Covers the whole path of the first dough, from bowl to plate, and ends where the second dough
// becomes available.
TEST_F(FryingTest, DoughIsPressedThreeTimesAndThePattyGoesToThePlate) {
  Load("Shaping");
  Drag("Dough1", "Trey");
  EXPECT_TRUE(Active("TrayDough"));
  EXPECT_FALSE(Active("Trey"));
  EXPECT_FALSE(Active("BowlHint"));
  // The used dough is taken out of play by shrinking its collider to nothing and hiding its
  // sprite.
  EXPECT_EQ(Obj("Dough1")->collider->size, (Vec3{0, 0, 0}));
  EXPECT_FALSE(Obj("Dough1")->sprite->enabled);
  EXPECT_FALSE(Active("PressHint"));
  Wait(0.7);
  EXPECT_TRUE(Active("PressHint"));
  EXPECT_TRUE(rt->IsPlaying(Obj("VoPress")));

  // The height is read before the first tap, so the checks hold for whatever scale the dough
  // starts with.
  float y = Obj("TrayDough")->localScale.y;
  for (int tap = 1; tap <= 3; ++tap) {
    Tap("TrayDough");
    Wait(0.7);
    // Every tap flattens the dough by 0.05. From a height of 1 that gives 0.95, 0.90 and 0.85, and
    // the raw patty appears at the third. The 0.7 s wait lets one press finish before the next
    // tap.
    EXPECT_NEAR(Obj("TrayDough")->localScale.y, y - 0.05f * tap, 1e-4) << tap;
    EXPECT_EQ(Active("Ready1"), tap == 3) << tap;
  }
  EXPECT_FALSE(Obj("TrayDough")->collider->enabled);
  EXPECT_FALSE(Obj("TrayDough")->sprite->enabled);
  EXPECT_FALSE(Active("PressHint"));
  EXPECT_TRUE(Active("PlateHint"));
  Tap("TrayDough");  // a fourth tap finds nothing to press
  Wait(0.7);
  // Still three presses' worth of flattening, so the fourth tap changed nothing.
  EXPECT_NEAR(Obj("TrayDough")->localScale.y, y - 0.15f, 1e-4);

  Drag("Ready1", "Plate");
  EXPECT_TRUE(Active("Plated1"));
  EXPECT_FALSE(Active("PlateHint"));
  Wait(1);
  // The tray's own object was switched off when the dough landed and has to return before Dough2
  // can be dropped on it.
  EXPECT_TRUE(Active("Trey"));
  EXPECT_TRUE(Active("BowlHint"));
  EXPECT_TRUE(rt->IsPlaying(Obj("VoTray")));
  EXPECT_TRUE(Obj("Dough2")->collider->enabled);
  EXPECT_EQ(Ready_Dough_Plate_CollFriedTamsor::count, 1);
  // One plated patty out of three, so the way on stays hidden.
  EXPECT_FALSE(Active("Next"));
}

// Covers the branch taken when the counter reaches three: Next appears, the count returns to zero
// and no further dough is asked for.
TEST_F(FryingTest, ThirdShapedPattyShowsNextAndTheBowlHintStaysAway) {
  Load("Shaping");
  EXPECT_EQ(Ready_Dough_Plate_CollFriedTamsor::count, 0) << "reset by the scene's main controller";
  Ready_Dough_Plate_CollFriedTamsor::count = 2;
  // The scene starts with this hint showing, so it is hidden first; otherwise the later check
  // could not tell whether the station had switched it on.
  Obj("BowlHint")->SetActive(false);
  // Activating the patty directly skips the dough drag and the three presses.
  Obj("Ready1")->SetActive(true);
  Drag("Ready1", "Plate");
  Wait(1.1);
  EXPECT_FALSE(Active("BowlHint"));
  EXPECT_TRUE(Active("Next"));
  EXPECT_EQ(Ready_Dough_Plate_CollFriedTamsor::count, 0);
}

}  // namespace
