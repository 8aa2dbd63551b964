// The two-slot stove on a small kitchen: dropping raw items on the pan, the take-off window,
// burning and the fresh raw item, the Next button, and the Next routing; both variants.
#include <string>

#include "cooking/hint_hand.h"
#include "cooking/steps.h"
#include "core/game_manager.h"
#include "game_fixture.h"
#include "lines/frying/stove_variants.h"

namespace {

// A stove kitchen: tray items at x = -4 and -2, the pan at x = 0, the stove items on the pan.
// `rolls` picks the variant; the chicken variant has two shapes (lists of two).
std::string Kitchen(bool rolls) {
  // The suffix v completes every controller class name below, so one builder serves both variants;
  // the stove items are named after the variant's food.
  const std::string v = rolls ? "Rovan" : "TamsorBurger";
  const std::string item1 = rolls ? "Donut_1_On_Stove" : "Meat_1_On_Stove";
  const std::string item2 = rolls ? "Donut_2_On_Stove" : "Meat_2_On_Stove";
  // Builds the progress bar of slot s. Its clip's events drive the whole timing: ready hint at 4.0
  // s, end of the take-off window at 6.15 s, burnt at 8.5 s. The bar starts when the item appears,
  // 0.5 s after the drop, so counted from the drop these fall at 4.5, 6.65 and 9.0 s, which the
  // waits in the tests rely on. Slot 2's last two event methods end in _2, while slot 1's have no
  // suffix.
  auto bar = [&](int s) {
    const std::string n = std::to_string(s);
    const std::string suffix = s == 1 ? "" : "_2";
    return R"({ "name": "Bar)" + n + R"(", "active": false, "children": [
      { "name": "Front)" +
           n + R"(", "sprite": {"picture": "bar"},
        "animation": { "clips": [ { "name": "fill", "length": 8.5, "events": [
            {"time": 4.0, "method": "Hand_Active_Ready_Donut_)" +
           n + R"("},
            {"time": 6.15, "method": "Destroy_Drag)" +
           suffix + R"("},
            {"time": 8.5, "method": "On_complete_Anim)" +
           suffix + R"("} ] } ], "default": "fill" },
        "controllers": [ { "class": "Glaze_donut_4_Loading_bar_complete_Anim)" +
           v + R"(" } ] } ] })";
  };
  // Builds a raw item for slot s. Its tag and its collider script's Game_Object are both raw1 or
  // raw2, which is the match the pan asks for. When free is false the collider starts disabled, so
  // a press cannot pick the item up. The shape index lifts it one unit, from y = -2 to -1, so two
  // shapes' items do not overlap. pose_x is where it comes to rest on the pan, the same x as its
  // stove item.
  auto tray = [&](int s, const std::string& name, const std::string& stove, bool free, int shape) {
    const std::string n = std::to_string(s);
    const std::string cls = s == 1 ? "Glaze_Donut_4_Collider_LP" : "Glaze_Donut2_4_Collider_LP";
    const float x = s == 1 ? -4.f : -2.f;
    return R"({ "name": ")" + name + R"(", "tag": "raw)" + n + R"(", "position": [)" + std::to_string(x) +
           R"(, )" + std::to_string(-2.0 + shape) + R"(, 0],
      "sprite": {"picture": "raw", "order": 5}, "collider": {"size": [0.6, 0.6], "enabled": )" +
           (free ? "true" : "false") + R"(},
      "controllers": [ { "class": "Drag_Glaze_Donut_4_LP)" +
           v + R"(" },
        { "class": ")" +
           cls + v + R"(", "fields": { "Game_Object": "raw)" + n +
           R"(", "Col_Game_Object": "Pan", "pose_x": )" + std::to_string(s == 1 ? -0.5 : 0.5) +
           R"(, "pose_y": 0, "Donut_On_Stove": "@)" + stove + R"(", "Bake_Donut_In_stove": "@)" + stove +
           R"(/Bake", "Burn_Donut_In_stove": "@)" + stove + R"(/Burn", "Fry_s": "@Fry)" + n + R"(" } } ] })";
  };
  // The stove item starts inactive and with a zero collider size, so it cannot be touched until
  // the game gives it a size; Takeable looks at exactly that size.
  auto stove = [&](const std::string& name, float x) {
    return R"({ "name": ")" + name + R"(", "active": false, "position": [)" + std::to_string(x) +
           R"(, 0, 0], "sprite": {"picture": "cooked", "order": 6}, "collider": {"size": [0, 0, 0]},
      "children": [
        { "name": "Bake", "active": false, "animation": { "clips": [ {"name": "bake", "length": 4} ], "default": "bake" } },
        { "name": "Burn", "active": false, "animation": { "clips": [ {"name": "burn", "length": 2} ], "default": "burn" } } ] })";
  };
  // The pan spans x from -1.25 to 1.25 and y from -0.75 to 0.75, so the tray items at x = -4 and
  // -2 touch it only once they are dragged.
  std::string objects = R"(
    { "name": "Main Camera", "position": [0, 0, -10], "camera": {} },
    { "name": "Pan", "position": [0, 0, 0], "collider": {"size": [2.5, 1.5]} },
    { "name": "Fry1", "audio": {"clip": "fry"} }, { "name": "Fry2", "audio": {"clip": "fry"} },
    { "name": "Hand_Trey" }, { "name": "Ready1", "active": false }, { "name": "Ready2", "active": false },
    { "name": "Next", "active": false }, )";
  // The rolls keep both bars under one parent, which makes their paths Bars/Bar1 and Bars/Bar2,
  // and start the second raw item locked. The other variant has its bars at the top level.
  if (rolls) {
    objects += R"({ "name": "Bars", "children": [ )" + bar(1) + ", " + bar(2) + " ] }, " +
               tray(1, "Raw1", item1, true, 0) + ", " + tray(2, "Raw2", item2, false, 0) + ", " +
               stove(item1, -0.5f) + ", " + stove(item2, 0.5f) + R"(,
    { "name": "Stove", "controllers": [ { "class": "Glaze_Donut_Making_4_Main_LPRovan", "fields": {
        "donut_pos_x": -4, "donut_pos_y": -3, "Donut_1_Simple_in_trey": "@Raw1", "Donut_2_Simple_in_trey": "@Raw2",
        "Donut_Main_1_in_Stove": "@)" +
               item1 + R"(", "Donut_Main_2_in_Stove": "@)" + item2 + R"(",
        "Donut_Bake_1_in_Stove": "@)" +
               item1 + R"(/Bake", "Donut_Bake_2_in_Stove": "@)" + item2 + R"(/Bake",
        "Donut_Burn_1_in_Stove": "@)" +
               item1 + R"(/Burn", "Donut_Burn_2_in_Stove": "@)" + item2 + R"(/Burn",
        "Loading_Panel_All_Bar": "@Bars", "loading_first": "@Bars/Bar1", "loading_second": "@Bars/Bar2",
        "loading_bar_front_first": "@Bars/Bar1/Front1", "loading_bar_front_second": "@Bars/Bar2/Front2",
        "Hand_Trey": "@Hand_Trey", "Next_Btn": "@Next", "Hand_Ready_Donut_1": "@Ready1",
        "Hand_Ready_Donut_2": "@Ready2" } } ] }
  )";
  } else {
    // Two shapes; the second shape's items sit one unit higher. Both tray items are free.
    objects += bar(1) + ", " + bar(2) + ", " +
               R"({ "name": "Shape1", "active": false }, { "name": "Shape2", "active": false }, )" +
               tray(1, "RawA1", item1 + "_A", true, 0) + ", " + tray(2, "RawA2", item2 + "_A", true, 0) +
               ", " + tray(1, "RawB1", item1, true, 1) + ", " + tray(2, "RawB2", item2, true, 1) + ", " +
               stove(item1 + "_A", -0.5f) + ", " + stove(item2 + "_A", 0.5f) + ", " + stove(item1, -0.5f) +
               ", " + stove(item2, 0.5f) + R"(,
    { "name": "Stove", "controllers": [ { "class": "Glaze_Donut_Making_4_Main_LPTamsorBurger", "fields": {
        "Fri_Chicken_Shape": ["@Shape1", "@Shape2"], "donut_pos": [[-4, -3, 0], [-4, -1, 0]],
        "donut_pos_2": [[-2, -3, 0], [-2, -1, 0]],
        "Donut_1_Simple_in_trey_P": ["@RawA1", "@RawB1"], "Donut_2_Simple_in_trey_P": ["@RawA2", "@RawB2"],
        "Donut_Main_1_in_Stove": ["@)" +
               item1 + R"(_A", "@)" + item1 + R"("],
        "Donut_Main_2_in_Stove": ["@)" +
               item2 + R"(_A", "@)" + item2 + R"("],
        "Donut_Bake_1_in_Stove": ["@)" +
               item1 + R"(_A/Bake", "@)" + item1 + R"(/Bake"],
        "Donut_Bake_2_in_Stove": ["@)" +
               item2 + R"(_A/Bake", "@)" + item2 + R"(/Bake"],
        "Donut_Burn_1_in_Stove": ["@)" +
               item1 + R"(_A/Burn", "@)" + item1 + R"(/Burn"],
        "Donut_Burn_2_in_Stove": ["@)" +
               item2 + R"(_A/Burn", "@)" + item2 + R"(/Burn"],
        "loading_first": "@Bar1", "loading_second": "@Bar2",
        "loading_bar_front_first": "@Bar1/Front1", "loading_bar_front_second": "@Bar2/Front2",
        "Hand_Trey": "@Hand_Trey", "Next_Btn": "@Next", "Hand_Ready_Donut_1": "@Ready1",
        "Hand_Ready_Donut_2": "@Ready2" } } ] }
  )";
  }
  return R"({ "objects": [ )" + objects + " ] }";
}

// Each test calls Open to build and load a kitchen, then plays it through pointer input and waits,
// and reads the results from the scene objects and from main.
class Stove : public testing_support::GameFixture {
 protected:
  // Owned by the Stove object of the loaded scene, so it is valid only until the next Open or
  // TearDown.
  frying::StoveMain* main = nullptr;
  // Open changes these to the Meat names for the chicken variant and does not change them back, so
  // a test keeps to one variant.
  std::string item1 = "Donut_1_On_Stove", item2 = "Donut_2_On_Stove";

  /// The rolls variant in the named scene ("BunFray_" frees the second raw item only after the
  /// first take-off), or the chicken variant with chicken shape `shape` (from 1).
  void Open(bool rolls, const std::string& sceneName = "BunFray_", int shape = 2) {
    // Next can load one of these scenes, and an in-memory library finds only names that are in the
    // map, so they exist here without objects.
    for (const char* next : {"Fray_Meat", "packing_simple_hot_dogs", "sandwhich_Decoration"})
      scenes[next] = R"({"objects": []})";
    // This comes after the loop because sceneName may itself be one of those names: with Fray_Meat
    // the kitchen has to replace the empty scene. Both steps come before Boot, which picks the
    // in-memory library only if the map is not empty.
    scenes[sceneName] = Kitchen(rolls);
    Boot();
    // Set after Boot, which resets the registered statics, and before Load, which already runs the
    // first frame in which the shape's objects are switched on.
    GameManager::Instance()->Fri_Chick_Meat = shape;
    Load(sceneName);
    engine::GameObject* s = Obj("Stove");
    // Both variants are reached through their common base; the cast gives null if the first
    // controller on Stove is of another kind, and the assertion below reports that.
    main = s ? dynamic_cast<frying::StoveMain*>(s->controllers().front().get()) : nullptr;
    ASSERT_NE(main, nullptr);
    if (!rolls) item1 = "Meat_1_On_Stove", item2 = "Meat_2_On_Stove";
  }
  // The 0.3 s move takes 18 frames, plus one frame each for press and release, so a whole drop
  // lasts about a third of a second.
  void DropOnPan(const std::string& raw) { Drag(raw, "Pan", 0.3); }
  /// The object, which the test needs to exist.
  engine::GameObject* Obj(const std::string& name) {
    // Hides the fixture's lookup for the code of this class and its tests only. The lookup is not
    // virtual, so Tap and Drag still use the base one and do their own null assertions.
    engine::GameObject* o = GameFixture::Obj(name);
    if (!o) {
      ADD_FAILURE() << "no object " << name;
      // ADD_FAILURE marks the test as failed but lets it run on, so a replacement object is
      // returned and callers can chain a member access on the result without a null check.
      o = engine::RefLog::StandIn();
    }
    return o;
  }
  /// Touch down and up on an object where it is now.
  void Touch(const std::string& name) { Tap(name); }
  // An item counts as takeable only with both the drag component and a collider of positive width.
  // The size matters because a stove item is built with size zero.
  bool Takeable(const std::string& item) {
    engine::GameObject* o = Obj(item);
    return cooking::HasDrag(o) && o->collider->size.x > 0;
  }
};

TEST_F(Stove, ARawItemIsAcceptedOnlyByThePanAndOnlyWithItsTag) {
  Open(true);
  engine::GameObject* raw = Obj("Raw1");
  // A copy, taken before any drag, against which both rejected moves are measured.
  const engine::Vec3 start = raw->position();
  // Dragged over empty table: back at its start, still draggable.
  rt->PointerDown(start);
  Frames(1);
  // This point is clear of the pan's left edge at -1.25, so releasing here tests the way back
  // without any contact.
  rt->PointerMove({-3, 2, 0});
  Frames(2);
  rt->PointerUp();
  Frames(1);
  EXPECT_NEAR(raw->position().x, start.x, 1e-4);
  EXPECT_TRUE(cooking::HasDrag(raw));
  // With another tag, the pan ignores it.
  raw->tag = "raw2";
  DropOnPan("Raw1");
  // Being back at the start is what proves the rejection here, as an accepted item would also show
  // nothing on the stove until 0.5 s later.
  EXPECT_NEAR(raw->position().x, start.x, 1e-4);
  EXPECT_FALSE(Obj(item1)->activeSelf());
  // With its own tag it slides in and the item appears on the stove after 0.5 s.
  raw->tag = "raw1";
  DropOnPan("Raw1");
  EXPECT_FALSE(cooking::HasDrag(raw));
  EXPECT_FALSE(raw->collider->enabled);
  // The flag is false while slot 1 is occupied. It turns true again when the item is taken off or
  // has burnt, as later tests check.
  EXPECT_FALSE(main->drag_bool_donut_1);
  // The tray's hint leaves it (for the other raw item, or for nothing).
  const auto* trayHint = Obj("Hand_Trey")->Get<cooking::HintHand>();
  ASSERT_NE(trayHint, nullptr);
  EXPECT_NE(trayHint->At.get(), raw);
  Wait(0.5);
  EXPECT_TRUE(Obj(item1)->activeSelf());
  // The raw item is hidden, not removed: it still lies at its pose_x of -0.5, where the stove item
  // has taken its place.
  EXPECT_FALSE(raw->sprite->enabled);
  EXPECT_TRUE(Obj("Bars/Bar1")->activeSelf());
  EXPECT_NEAR(raw->localPosition.x, -0.5, 1e-3);
}

// The window opens at 0.5 + 4.0 = 4.5 s after the drop and closes at 0.5 + 6.15 = 6.65 s. The four
// times lie on both sides of each bound.
TEST_F(Stove, TheCookedItemCanBeTakenOnlyInsideItsWindow) {
  // (seconds after the drop at which the item is touched, taken?)
  struct Case {
    double at;
    bool taken;
  };
  for (const Case c : {Case{4.2, false}, Case{4.7, true}, Case{6.5, true}, Case{6.9, false}}) {
    SCOPED_TRACE(c.at);
    Open(true);
    DropOnPan("Raw1");
    // Only an estimate of the moment of contact. Every case stays at least 0.15 s away from a
    // bound, so being a few frames off does not change its result.
    const double dropped = rt->time() - 2 * app::kFrame;  // the pan took it while the finger moved
    Wait(c.at - (rt->time() - dropped));
    // Checked before the touch, because the touch itself changes the item's state when it
    // succeeds.
    EXPECT_EQ(Takeable(item1), c.at > 4.5 && c.at < 6.7);
    Touch(item1);
    EXPECT_EQ(main->drag_count_next_btn, c.taken ? 1 : 0);
    EXPECT_EQ(main->drag_bool_donut_1, c.taken);
    if (c.taken) {
      // Leaves time for the slide to the plate, so that the exact end position can be compared.
      Wait(1.1);
      engine::GameObject* o = Obj(item1);
      EXPECT_NEAR(o->localPosition.x, 4.67, 1e-3);
      EXPECT_NEAR(o->localPosition.y, 0.04, 1e-3);
      EXPECT_NEAR(o->localScale.x, 0.5, 1e-4);
      EXPECT_FALSE(Obj("Bars/Bar1")->activeSelf());
      // A second touch counts nothing.
      Touch(item1);
      EXPECT_EQ(main->drag_count_next_btn, 1);
      // The bar was stopped: no burn comes.
      Wait(4);
      EXPECT_NEAR(Obj(item1)->localScale.x, 0.5, 1e-4);
    }
    // Ends the case by hand: the runtime goes, a new data folder is made, and the cleared map is
    // filled again by the next Open. main points to a destroyed controller until then.
    TearDown();
    SetUp();
    scenes.clear();
  }
}

// The waits add up along the bar's timeline: 5 s lies inside the window, 7 s is past its end at
// 6.65 s, and 9.2 s is past the burn at 9.0 s.
TEST_F(Stove, AnItemLeftOnBurnsAndAFreshRawItemCanBeFriedAgain) {
  Open(true);
  DropOnPan("Raw1");
  Wait(5);
  EXPECT_TRUE(Obj("Ready1")->activeSelf());  // the take-it-now hint
  Wait(2);                                   // past the too-late mark
  EXPECT_FALSE(Takeable(item1));
  EXPECT_FALSE(Obj("Ready1")->activeSelf());
  EXPECT_TRUE(Obj(item1 + "/Burn")->activeSelf());
  Wait(2.2);  // the bar runs out at 9 s
  // The burnt item is hidden by scaling it to 0, and the next drop has to set the scale again,
  // which is checked further down.
  EXPECT_EQ(Obj(item1)->localScale.x, 0);
  EXPECT_TRUE(main->drag_bool_donut_1);
  EXPECT_FALSE(Obj("Bars/Bar1")->activeSelf());
  // The new raw item is found through the controller's reference, because the test does not know
  // it by name.
  engine::GameObject* fresh = main->lastFresh.get();
  ASSERT_NE(fresh, nullptr);
  EXPECT_NEAR(fresh->position().x, -4, 1e-4);
  // Raw1 started at y = -2, so -3 shows that the position comes from donut_pos_y and not from the
  // old item.
  EXPECT_NEAR(fresh->position().y, -3, 1e-4);
  EXPECT_TRUE(fresh->sprite->enabled);
  EXPECT_TRUE(cooking::HasDrag(fresh));
  // The bar's script has to point at the same new object as the controller does.
  EXPECT_EQ(
      Obj("Bars/Bar1/Front1")->Get<Glaze_donut_4_Loading_bar_complete_AnimRovan>()->generated_donut.get(),
      fresh);
  // The fresh one fries like the first and can be taken off in its window.
  const engine::Vec3 p = fresh->position();
  // The same gesture as Drag, written out because Drag looks up its object by name and here there
  // is only a pointer.
  rt->PointerDown(p);
  Frames(1);
  for (int i = 1; i <= 20; ++i) {
    rt->PointerMove(engine::Vec3::Lerp(p, {0, 0, 0}, i / 20.0f));
    Frames(1);
  }
  rt->PointerUp();
  Frames(1);
  EXPECT_FALSE(main->drag_bool_donut_1);
  Wait(0.6);
  // Burning left the scale at 0. This scene's drop scale is about 0.78, so anything above 0.7
  // shows that the second drop restored it.
  EXPECT_GT(Obj(item1)->localScale.x, 0.7);
  // 0.6 + 4.5 = 5.1 s after the drop, inside the window again.
  Wait(4.5);
  Touch(item1);
  EXPECT_EQ(main->drag_count_next_btn, 1);
}

// In BunFray_ the second raw item's collider is off until the first item has been taken from the
// stove, so the two slots can only be worked one after the other.
TEST_F(Stove, TheSecondRawItemWaitsForTheFirstTakeOffAndNextComesWithTheSecond) {
  Open(true);
  DropOnPan("Raw2");
  EXPECT_FALSE(Obj(item2)->activeSelf()) << "the second bun cannot be dragged yet";
  DropOnPan("Raw1");
  Wait(5);
  Touch(item1);
  Frames(2);
  EXPECT_FALSE(Obj("Next")->activeSelf());
  EXPECT_TRUE(Obj("Raw2")->collider->enabled);
  DropOnPan("Raw2");
  Wait(5);
  Touch(item2);
  Frames(2);
  EXPECT_EQ(main->drag_count_next_btn, 2);
  EXPECT_TRUE(Obj("Next")->activeSelf());
  // With the second take-off the parent of both bars is switched off, not just the second bar.
  EXPECT_FALSE(Obj("Bars")->activeSelf());
  EXPECT_NEAR(Obj(item2)->localScale.x, 0.5, 1e-4);
  Wait(1.1);
  // Slot 2 has its own resting place, slightly to the right of slot 1's 4.67.
  EXPECT_NEAR(Obj(item2)->localPosition.x, 4.69, 1e-3);
}

// Next depends on how many items were taken off, not on which slot, so here slot 2 is emptied
// first.
TEST_F(Stove, ElsewhereBothRawItemsAreFreeAndNextFollowsWhicheverComesSecond) {
  Open(true, "4_fry_rolls");
  // The kitchen always builds this variant's Raw2 with its collider off, so the free item has to
  // be set up by hand.
  Obj("Raw2")->collider->SetEnabled(true);  // that scene leaves the second item free
  DropOnPan("Raw2");
  DropOnPan("Raw1");
  // The two drops are about a third of a second apart, so after 5 s both items are inside their
  // windows and can be touched in turn.
  Wait(5);
  Touch(item2);
  Frames(2);
  EXPECT_FALSE(Obj("Next")->activeSelf());
  Touch(item1);
  Frames(2);
  EXPECT_TRUE(Obj("Next")->activeSelf());
  EXPECT_NEAR(Obj(item1)->localScale.x, 0.5, 1e-4);
}

// The same kitchen runs under three scene names, so a difference in scale can only come from the
// name.
TEST_F(Stove, TheStoveItemScaleOnDropIsTheScenes) {
  struct Case {
    const char* scene;
    float scale;
  };
  for (const Case c : {Case{"BunFray_", 0.78107f}, Case{"4_fry_rolls", 0.7f}, Case{"Fray_Meat", 0.690063f}}) {
    SCOPED_TRACE(c.scene);
    Open(true, c.scene);
    DropOnPan("Raw1");
    // Just past the 0.5 s after which the stove item appears with its scale.
    Wait(0.6);
    const engine::Vec3 s = Obj(item1)->localScale;
    EXPECT_NEAR(s.x, c.scale, 1e-5);
    EXPECT_NEAR(s.y, c.scale, 1e-5);
    EXPECT_EQ(s.z, 0);
    // Zero depth: it still catches the take-off touch once takeable.
    Wait(4.2);
    Touch(item1);
    EXPECT_EQ(main->drag_count_next_btn, 1);
    TearDown();
    SetUp();
    scenes.clear();
  }
}

// Shape numbers start at 1 while the lists start at 0: shape 2 uses the second entries, which are
// the item names without _A.
TEST_F(Stove, TheFriedChickenVariantWorksOnTheChosenShapesObjects) {
  Open(false, "Chicken_Fry", 2);
  EXPECT_TRUE(Obj("Shape2")->activeSelf());
  EXPECT_FALSE(Obj("Shape1")->activeSelf());
  DropOnPan("RawB2");  // the second item is free from the start
  Wait(0.6);
  EXPECT_TRUE(Obj(item2)->activeSelf());
  EXPECT_FALSE(Obj(item2 + "_A")->activeSelf());
  const engine::Vec3 s = Obj(item2)->localScale;
  EXPECT_NEAR(s.x, 0.3, 1e-5);
  EXPECT_NEAR(s.z, 1, 1e-5);
  // 0.6 + 4 = 4.6 s, just after the item becomes takeable.
  Wait(4);
  Touch(item2);
  Wait(1.1);
  EXPECT_NEAR(Obj(item2)->localPosition.x, 4.11, 1e-3);
  EXPECT_NEAR(Obj(item2)->localScale.x, 0.3, 1e-5) << "the chicken keeps its size";
  // Unlike a raw item on the pan, the chicken that was taken off keeps its collider enabled.
  EXPECT_TRUE(Obj(item2)->collider->enabled);
  // Left on, slot 1 burns and a fresh piece appears at the shape's fresh position.
  DropOnPan("RawB1");
  Wait(9.2);
  engine::GameObject* fresh = main->lastFresh.get();
  ASSERT_NE(fresh, nullptr);
  // The second entry of donut_pos has y = -1; the first has -3, so this also shows that the right
  // shape was used.
  EXPECT_NEAR(fresh->position().y, -1, 1e-4);
  // One item was taken and the other burnt, and a burnt item does not count towards the two
  // take-offs that Next needs.
  EXPECT_FALSE(Obj("Next")->activeSelf());
}

TEST_F(Stove, TheFriedChickenVariantWithNoShapeChosenUsesTheFirstShape) {
  // One value below and one above the valid range of 1 to 2; both fall back to the first entries.
  // No TearDown is needed between them, as Boot itself drops the old runtime and services.
  for (int shape : {0, 3}) {
    Open(false, "Chicken_Fry", shape);
    EXPECT_TRUE(Obj("Shape1")->activeSelf()) << "shape " << shape;
    EXPECT_FALSE(Obj("Shape2")->activeSelf());
    DropOnPan("RawA1");
    Wait(0.6);
    EXPECT_TRUE(Obj(item1 + "_A")->activeSelf()) << "shape " << shape;
    scenes.clear();
  }
}

TEST_F(Stove, NextFollowsTheProductAndTheScene) {
  struct Case {
    int value;
    const char* from;
    const char* to;
  };
  // Only product 3 depends on the scene it comes from: BunFray_ leads on to the meat, the other
  // two scenes to the decoration. Values outside 1 to 3 give an empty name.
  for (const Case c :
       {Case{1, "4_fry_rolls", "packing_roll"}, Case{2, "BunFray_", "packing_simple_hot_dogs"},
        Case{3, "BunFray_", "Fray_Meat"}, Case{3, "Fray_Meat", "sandwhich_Decoration"},
        Case{3, "4_fry_rolls", "sandwhich_Decoration"}, Case{0, "BunFray_", ""}, Case{4, "BunFray_", ""}}) {
    EXPECT_EQ(Glaze_Donut_Making_4_Main_LPRovan::NextSceneFor(c.value, c.from), c.to)
        << c.value << " " << c.from;
  }
  Open(true);
  // After the table, one route is played for real. Open has put an empty Fray_Meat scene in the
  // map, and the load takes effect on the next frame.
  GameManager::Instance()->scene_value = 3;
  static_cast<Glaze_Donut_Making_4_Main_LPRovan*>(main)->Next_scene();
  Frames(1);
  EXPECT_EQ(rt->sceneName(), "Fray_Meat");
}

}  // namespace
