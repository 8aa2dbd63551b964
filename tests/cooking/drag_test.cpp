// The drag skeleton and its differences: return, stay, clamp, re-layering, turning, the crank.
#include "cooking/drags.h"
#include "cooking/steps.h"
#include "core/game_manager.h"
#include "game_fixture.h"
#include "lines/burger/drags.h"
#include "lines/hotdog/drags.h"

namespace {

using engine::Vec3;

// One scene with an object for each kind of drag. Meat and Beater lie at depths other than 0 so
// that a kept depth can be told from a reset one. Dough and Dough2 share a class but only the
// first has the tag. MeatAnim and BitterSound start inactive so that the beater has to switch them
// on. Knife and BatterSpoon have parents away from the origin, which separates local from world
// positions.
constexpr const char* kDrags = R"({ "objects": [
  { "name": "Main Camera", "position": [0, 0, -10], "camera": { "orthographicSize": 3.6 } },
  { "name": "Meat", "position": [-4, 2, 0.5], "sprite": { "picture": "meat", "order": 5 },
    "collider3d": { "size": [1, 1, 1] }, "controllers": [ { "class": "Meat_Drag_BurgerFriedTamsor" } ] },
  { "name": "Item", "position": [-4, -2, 0], "sprite": { "picture": "item" },
    "collider3d": { "size": [1, 1, 1] }, "controllers": [ { "class": "Generate_Item_DragFriedTamsor" } ] },
  { "name": "Item2", "position": [-2, -2, 0], "sprite": { "picture": "item" },
    "collider3d": { "size": [1, 1, 1] }, "controllers": [ { "class": "Generate_Item_DragFriedTamsor" } ] },
  { "name": "Stick", "position": [-2, 2, 0], "sprite": { "picture": "stick" },
    "collider3d": { "size": [1, 1, 1] }, "controllers": [ { "class": "Drag_RotateFriedTamsor" } ] },
  { "name": "Dough", "tag": "drag_meat", "position": [2, 2, 0], "scale": [0.9, 0.8, 1],
    "sprite": { "picture": "dough", "order": 10 },
    "collider3d": { "size": [1, 1, 1] }, "controllers": [ { "class": "Dough_Making_Burger_DragFriedTamsor" } ] },
  { "name": "Dough2", "position": [4, 2, 0], "sprite": { "picture": "dough", "order": 10 },
    "collider3d": { "size": [1, 1, 1] }, "controllers": [ { "class": "Dough_Making_Burger_DragFriedTamsor" } ] },
  { "name": "Beater", "position": [0, 0, 0.3], "sprite": { "picture": "beater" },
    "collider3d": { "size": [0.8, 0.8, 1] },
    "controllers": [ { "class": "Drag_Generic_BeaterFriedTamsor",
      "fields": { "max_x": 1, "min_x": -1, "max_y": 1, "min_y": -1, "Hand_Beater": "@HandBeater",
                  "Current_Indi": "@Hint", "Meat_Anim": "@MeatAnim", "Bitter_Sound": "@BitterSound",
                  "Bar_Panel_Front": "@Bar", "Mix_s": "@MixSound" } } ] },
  { "name": "HandBeater" }, { "name": "Hint" },
  { "name": "MeatAnim", "active": false, "animation": { "clips": [ { "name": "mix", "length": 5 } ], "default": "mix" } },
  { "name": "Bar", "animation": { "clips": [ { "name": "fill", "length": 5 } ], "default": "fill" } },
  { "name": "BitterSound", "active": false },
  { "name": "MixSound", "audio": { "clip": "mix" } },
  { "name": "Board", "position": [4, -2, 0], "children": [
    { "name": "Knife", "sprite": { "picture": "knife" }, "collider3d": { "size": [0.6, 0.6, 1] },
      "controllers": [ { "class": "Drag_Generic1" } ] } ] },
  { "name": "BatterBowl", "position": [0, -3, 0], "children": [
    { "name": "BatterSpoon", "position": [0, 0, 0], "sprite": { "picture": "spoon" }, "audio": { "clip": "stir" },
      "collider3d": { "size": [0.5, 0.5, 1] },
      "controllers": [ { "class": "Drag_Generic_for_mixing", "fields": { "bowl": "@BatterBowl/Mixing",
        "str": "@BatterBowl/Batter", "max_x": 0.5, "min_x": -0.5, "max_y": 0.3, "min_y": -0.3 } } ] },
    { "name": "Mixing", "animation": { "clips": [ { "name": "stir", "length": 2 } ], "default": "stir" } },
    { "name": "Batter", "sprite": { "picture": "batter" } } ] },
  { "name": "Far", "position": [5.5, 3.2, 0] },
  { "name": "Left", "position": [-5, 0, 0] }
] })";

// Drives the drags through the pointer alone, one frame for each press, move step or release, so
// the tests can count exactly how many frames an object was held.
class DragTest : public testing_support::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    GameManager::Instance()->ResetForTests();
    scenes["Drags"] = kDrags;
    Boot();
    Load("Drags");
  }
  // Presses at the object's own point, so there is no pick-up offset and the object's x and y
  // afterwards match the finger's.
  void Press(const std::string& name) {
    rt->PointerDown(rt->WorldPointOf(Obj(name)));
    Frames(1);
  }
  // Starts from wherever the pointer is now and lands exactly on p, because the last step has a
  // fraction of 1. The number of steps is also the number of held frames, which matters to the
  // tests that count turns or events.
  void MoveTo(Vec3 p, int steps = 6) {
    Vec3 from = rt->pointer().world;
    for (int i = 1; i <= steps; ++i) {
      rt->PointerMove(Vec3::Lerp(from, p, float(i) / steps));
      Frames(1);
    }
  }
  void Release() {
    rt->PointerUp();
    Frames(1);
  }
};

TEST_F(DragTest, ReturningDragFollowsTheFingerAndIsBackAtItsStartInTheReleaseFrame) {
  Vec3 start = Obj("Meat")->position();
  Press("Meat");
  // A returning drag stores its start in the GameManager's shared slot at pick-up. The staying
  // drag further down must leave that slot alone.
  EXPECT_EQ(GameManager::Instance()->is_old_position, start);
  MoveTo({1, -1, 0});
  Vec3 held = Obj("Meat")->position();
  EXPECT_NEAR(held.x, 1, 1e-4);
  EXPECT_NEAR(held.y, -1, 1e-4);
  EXPECT_NEAR(held.z, 0.5f, 1e-4) << "the object keeps its depth while it follows";
  Release();
  // The comparison is exact and made one frame after the release, so the object must be put back
  // at once and not glide home.
  EXPECT_EQ(Obj("Meat")->position(), start);
}

TEST_F(DragTest, PickUpOffsetIsKept) {
  engine::GameObject* meat = Obj("Meat");
  Vec3 start = meat->position();
  // The box reaches 0.5 from its centre, so this point is still on it. The finger then goes to 1.3
  // right of the start, and taking off the offset of 0.3 leaves a move of 1. A drag that centred
  // itself on the finger would end at 1.3.
  rt->PointerDown(start + Vec3{0.3f, 0.2f, 0});  // off centre, still on the box
  Frames(1);
  MoveTo(start + Vec3{1.3f, 0.2f, 0});
  EXPECT_NEAR(meat->position().x, start.x + 1, 1e-4);
  EXPECT_NEAR(meat->position().y, start.y, 1e-4);
  Release();
}

TEST_F(DragTest, StayingDragStaysWhereReleasedAndFlagsWhileHeld) {
  auto* item = Obj("Item")->Get<Generate_Item_DragFriedTamsor>();
  Press("Item");
  EXPECT_TRUE(item->Drag);
  MoveTo({-1, -3, 0});
  Release();
  EXPECT_FALSE(item->Drag);
  EXPECT_NEAR(Obj("Item")->position().x, -1, 1e-4);
  EXPECT_NEAR(Obj("Item")->position().y, -3, 1e-4);
  // _inst is the first instance created in the scene.
  EXPECT_EQ(Generate_Item_DragFriedTamsor::_inst.get(), item);
}

TEST_F(DragTest, StayingDragDoesNotTouchTheSharedStartSlot) {
  // A value that matches no object's position, so any write to the slot would show.
  GameManager::Instance()->is_old_position = {7, 7, 7};
  Press("Item");
  Release();
  EXPECT_EQ(GameManager::Instance()->is_old_position, (Vec3{7, 7, 7}));
}

TEST_F(DragTest, TurningDragTurnsClockwiseOneDegreePerFollowFrame) {
  auto* stick = Obj("Stick")->Get<Drag_RotateFriedTamsor>();
  Press("Stick");  // the press frame is already a held frame
  EXPECT_TRUE(stick->down);
  // The angle is taken after the press because that frame has already turned the stick. The five
  // steps that follow then account for exactly 5 degrees, and a clockwise turn makes the angle
  // smaller.
  float afterPress = Obj("Stick")->localRotation.z;
  MoveTo({0, 3, 0}, 5);
  EXPECT_FLOAT_EQ(Obj("Stick")->localRotation.z, afterPress - 5);
  Release();
  EXPECT_FALSE(stick->down);
}

TEST_F(DragTest, DoughDragShrinksAndRelayersOnlyObjectsTaggedDragMeat) {
  // While held, the order goes from 10 to 16 and the scale from 0.9 by 0.8 to 0.5 by 0.5. After
  // the release they are again what the scene gave the dough.
  Press("Dough");
  Frames(1);
  EXPECT_EQ(Obj("Dough")->sprite->order, 16);
  EXPECT_NEAR(Obj("Dough")->localScale.x, 0.5f, 1e-4);
  EXPECT_NEAR(Obj("Dough")->localScale.y, 0.5f, 1e-4);
  Release();
  Frames(1);
  EXPECT_EQ(Obj("Dough")->sprite->order, 10);
  EXPECT_NEAR(Obj("Dough")->localScale.x, 0.9f, 1e-4);
  EXPECT_NEAR(Obj("Dough")->localScale.y, 0.8f, 1e-4);

  // Same class and same starting order, but no tag, so the order stays at 10 and the scale at its
  // default of 1.
  Press("Dough2");
  Frames(1);
  EXPECT_EQ(Obj("Dough2")->sprite->order, 10);
  EXPECT_EQ(Obj("Dough2")->localScale, Vec3::One());
  Release();
}

TEST_F(DragTest, BeaterStaysOnTheRectangleEdgeAndMixesOnlyWhileMoving) {
  engine::GameObject* beater = Obj("Beater");
  Press("Beater");
  EXPECT_FALSE(Obj("HandBeater")->activeSelf());
  // The finger's path passes (1.33, 1) on its second step, so from there on the beater is stuck in
  // the corner at (1, 1). The checks below still find the mixing switched on, since the finger
  // itself keeps moving. They follow the last move without an idle frame, because mixing stops
  // when the movement does.
  MoveTo({4, 3, 0});
  EXPECT_EQ(beater->position(), (Vec3{1, 1, 0})) << "clamped to the corner, depth 0";
  EXPECT_TRUE(Obj("MeatAnim")->activeSelf());
  EXPECT_TRUE(Obj("MeatAnim")->animation->enabled);
  EXPECT_TRUE(Obj("Bar")->animation->enabled);
  EXPECT_TRUE(Obj("BitterSound")->activeSelf());
  EXPECT_TRUE(rt->IsPlaying(Obj("MixSound")));
  EXPECT_FALSE(Obj("Hint")->activeSelf());
  Release();
  EXPECT_EQ(beater->position(), (Vec3{1, 1, 0})) << "a staying drag stays where it was let go";
  EXPECT_FALSE(Obj("MeatAnim")->animation->enabled);
  EXPECT_FALSE(Obj("Bar")->animation->enabled);
  EXPECT_FALSE(Obj("BitterSound")->activeSelf());
  EXPECT_FALSE(rt->IsPlaying(Obj("MixSound")));
}

TEST_F(DragTest, BeaterClampsEachSideOfItsRectangle) {
  struct Case {
    // The first four targets cross one side each and leave the other coordinate within its limits,
    // so a mistake in a single limit shows up alone. A correction also sets the depth to 0, while
    // the last target needs none and keeps 0.3.
    Vec3 to, expect;
  } cases[] = {
      {{0.5f, 3, 0}, {0.5f, 1, 0}},   {{0.5f, -3, 0}, {0.5f, -1, 0}},        {{3, 0.5f, 0}, {1, 0.5f, 0}},
      {{-3, 0.5f, 0}, {-1, 0.5f, 0}}, {{0.2f, 0.3f, 0}, {0.2f, 0.3f, 0.3f}},  // inside: nothing corrected,
                                                                              // depth kept
  };
  engine::GameObject* beater = Obj("Beater");
  for (const Case& c : cases) {
    // A staying drag remains where the previous case left it, and a clamped case has also lost its
    // depth. Both are put back so that each case starts from the same place.
    beater->SetPosition({0, 0, 0.3f});
    Press("Beater");
    MoveTo(c.to);
    Release();
    Vec3 p = beater->position();
    EXPECT_NEAR(p.x, c.expect.x, 1e-4) << c.to.x << "," << c.to.y;
    EXPECT_NEAR(p.y, c.expect.y, 1e-4) << c.to.x << "," << c.to.y;
    EXPECT_NEAR(p.z, c.expect.z, 1e-4) << c.to.x << "," << c.to.y;
  }
}

TEST_F(DragTest, BatterSpoonStirsInsideItsBowlWhileMoved) {
  // Switched off first, so that finding it enabled later proves the stirring did it.
  Obj("Mixing")->animation->enabled = false;
  Press("BatterSpoon");
  // The bowl stands at (0, -3), so this finger position is (2, 2) in the bowl's space. The limits
  // of 0.5 and 0.3 then hold the spoon at (0.5, 0.3).
  MoveTo({2, -1, 0});
  EXPECT_EQ(Obj("BatterSpoon")->localPosition, (Vec3{0.5f, 0.3f, 0})) << "held in the bowl's own space";
  EXPECT_TRUE(Obj("Mixing")->animation->enabled);
  EXPECT_TRUE(Obj("Batter")->sprite->wobble);
  EXPECT_TRUE(rt->IsPlaying(Obj("BatterSpoon")));
  Release();
  EXPECT_EQ(Obj("BatterSpoon")->localPosition, (Vec3{0.5f, 0.3f, 0})) << "it stays";
  EXPECT_FALSE(Obj("Mixing")->animation->enabled);
  EXPECT_FALSE(Obj("Batter")->sprite->wobble);
  EXPECT_FALSE(rt->IsPlaying(Obj("BatterSpoon")));
}

TEST_F(DragTest, SecondKnifeWithItsDefaultBoundsAlwaysEndsAtLocalYMinus100) {
  auto* knife = Obj("Knife")->Get<Drag_Generic1>();
  // These are the class's own defaults, as the scene sets no fields for the knife. The upper y
  // limit of -900 lies below the lower one of -100, so no y can meet both, and the lower limit is
  // the one that decides where the knife is held.
  EXPECT_EQ(knife->max_x, 300);
  EXPECT_EQ(knife->min_x, -296);
  EXPECT_EQ(knife->max_y, -900);
  EXPECT_EQ(knife->min_y, -100);
  // While held the knife is pulled to y = -100 (local); released, it returns to its start.
  Press("Knife");
  // With the board at (4, -2) this is (0.5, 0.5) in local terms. The x is well within -296 to 300,
  // but the y ends at -100.
  MoveTo({4.5f, -1.5f, 0});
  EXPECT_FLOAT_EQ(Obj("Knife")->localPosition.y, -100);
  EXPECT_FLOAT_EQ(Obj("Knife")->localPosition.z, 0);
  Release();
  EXPECT_EQ(Obj("Knife")->localPosition, (Vec3{0, 0, 0})) << "the knife returns to its start last";
}

TEST_F(DragTest, RemovedDragCannotBePickedUpAgain) {
  // The same gesture would normally move the meat, so its unchanged position shows that the
  // removal works.
  cooking::RemoveDrag(Obj("Meat"));
  Vec3 start = Obj("Meat")->position();
  Press("Meat");
  MoveTo({0, 3, 0});
  Release();
  EXPECT_EQ(Obj("Meat")->position(), start);
  EXPECT_FALSE(cooking::HasDrag(Obj("Meat")));
  // The caller has to name the drag class again, since it is passed as the template argument.
  cooking::RestoreDrag<Meat_Drag_BurgerFriedTamsor>(Obj("Meat"));
  EXPECT_TRUE(cooking::HasDrag(Obj("Meat")));
}

TEST_F(DragTest, DragEventsAreRaisedAtPickUpEachFollowStepAndRelease) {
  auto* meat = Obj("Meat")->Get<Meat_Drag_BurgerFriedTamsor>();
  int down = 0, move = 0, up = 0;
  meat->ActionDownEvent.Add([&] { ++down; });
  // Add returns an id that Remove needs later. Only the move handler's id is kept, because it
  // alone is taken off in the middle of the drag.
  int id = meat->ActionMoveEvent.Add([&] { ++move; });
  meat->ActionUpEvent.Add([&] { ++up; });
  Press("Meat");
  MoveTo({0, 0, 0}, 3);
  meat->ActionMoveEvent.Remove(id);
  // These three steps still move the meat but are no longer counted, and the release is still
  // reported to its own handler.
  MoveTo({1, 0, 0}, 3);
  Release();
  EXPECT_EQ(down, 1);
  EXPECT_EQ(move, 4);  // the press frame and three moves; then removed
  EXPECT_EQ(up, 1);
}

}  // namespace
