// The hot-dog line on its real scenes: the knife's stroke, the cut buns, a second visit of the
// bun cutting, the decoration's copies, bin, cap and order checks, and the sauce bottle.
#include <string>

#include "core/game_manager.h"
#include "game_fixture.h"
#include "lines/hotdog/bun_cutting.h"
#include "lines/hotdog/decoration.h"

namespace {

// Leaves the scenes map empty, so Boot reads the game's own scenes folder and the object paths in
// these tests must match those scenes.
class HotDog : public testing_support::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    Boot();
  }
  // The product is set before the load because the scene picks its pictures from it: with 3 the
  // buns show sub_roll. There is no new Boot here, so static state lives on from one Open to the
  // next within a test.
  void Open(const std::string& scene, int product) {
    GameManager::Instance()->scene_value = product;
    Load(scene);
  }
  /// Presses on the knife, moves it to the marker `to` (1..7) in `steps` frames, releases.
  void Stroke(int to, int steps = 30) {
    // The start point is read at each call, so a stroke begins wherever the knife is at that
    // moment.
    engine::GameObject* knife = Obj("Knife_Holder/Knife");
    const engine::Vec3 from = knife->position();
    const engine::Vec3 target = Obj("Knife_Holder/Arrow_" + std::to_string(to))->position();
    rt->PointerDown(from);
    Frames(1);
    for (int i = 1; i <= steps; ++i) {
      // Only x follows the marker while y stays at the knife's own height, so the knife moves
      // level through the markers in between. Small steps matter: a marker that is jumped over is
      // not touched, and the stroke then does not count.
      rt->PointerMove(engine::Vec3::Lerp(from, {target.x, from.y, 0}, float(i) / steps));
      Frames(1);
    }
    rt->PointerUp();
    Frames(1);
  }
  // The wait lets the drop play out before the caller starts a stroke.
  void BunOnBoard(int k) {
    Drag("Drag_bun" + std::to_string(k), "tray");
    Wait(1.2);
  }
  // Read afresh on each call, because a new load of the scene replaces the instance.
  bunCutting* B() { return bunCutting::ins.get(); }
};

// Just one marker at a time can be touched, and touching it opens the next. Lifting the finger
// early puts the stroke back to the first marker.
TEST_F(HotDog, AStrokeCutsOnlyWhenItCrossesAllSevenMarkersInOrder) {
  Open("Bun_Cutting", 2);
  BunOnBoard(1);
  Stroke(6);  // six markers, then the finger lifts
  EXPECT_EQ(B()->count, 0);
  EXPECT_FALSE(Obj("bun_cut_1")->activeSelf());
  EXPECT_TRUE(Obj("Knife_Holder/Arrow_1")->collider->enabled) << "the stroke starts again at the first";
  EXPECT_FALSE(Obj("Knife_Holder/Arrow_6")->collider->enabled);
  // Jumping straight onto the seventh marker crosses nothing: only the first can be touched.
  engine::GameObject* knife = Obj("Knife_Holder/Knife");
  rt->PointerDown(knife->position());
  Frames(1);
  // A single move straight to the last marker. Its collider is still off at this point, so the
  // contact does nothing.
  rt->PointerMove(Obj("Knife_Holder/Arrow_7")->position());
  Frames(3);
  EXPECT_EQ(B()->count, 0);
  rt->PointerUp();
  Frames(1);
  // The failed attempts must leave nothing behind: one full stroke is enough to swap the whole bun
  // for the cut one.
  Stroke(7);
  EXPECT_TRUE(Obj("bun_cut_1")->activeSelf());
  EXPECT_FALSE(Obj("Bun")->activeSelf());
}

// work_count rises when a cut bun reaches the plate, not when it is cut, and Next appears at 2.
TEST_F(HotDog, EachCutBunOnThePlateCountsOnceAndNextComesWithTheSecond) {
  Open("Bun_Cutting", 2);
  BunOnBoard(1);
  Stroke(7);
  Drag("bun_cut_1", "cut_bun_plate");
  EXPECT_EQ(B()->work_count, 1);
  EXPECT_FALSE(Obj("Canvas/Next")->activeSelf());
  BunOnBoard(2);
  Stroke(7);
  Drag("bun_cut_2", "cut_bun_plate");
  EXPECT_EQ(B()->work_count, 2);
  EXPECT_TRUE(Obj("Canvas/Next")->activeSelf());
  EXPECT_TRUE(Obj("cut_bun_plate/Plate_Cut_Bun2")->activeSelf());
  // Click has to report success, so the test stops here if the button did not take the click. The
  // scene change then needs frames to happen.
  ASSERT_TRUE(rt->Click(Obj("Canvas/Next")));
  Frames(2);
  EXPECT_EQ(rt->sceneName(), "BunFray_");
}

// Guards against state left over in the static instance: the second load has to start with new
// counters and with the other product's pictures.
TEST_F(HotDog, ASecondVisitOfTheBunCuttingPlaysLikeTheFirst) {
  Open("Bun_Cutting", 2);
  BunOnBoard(1);
  Stroke(7);
  // Kept to be compared with the new instance; it must not be dereferenced after the next Open,
  // which replaces the scene.
  bunCutting* first = B();
  EXPECT_EQ(first->drag_count, 1);
  Open("Bun_Cutting", 3);  // a sub in the same run
  Frames(1);
  ASSERT_NE(B(), nullptr);
  EXPECT_NE(B(), first);
  // The old controller must be gone, not merely hidden behind the new one.
  EXPECT_EQ(rt->FindObjectsOfType<bunCutting>(true).size(), 1u);
  EXPECT_EQ(B()->drag_count, 0);
  EXPECT_EQ(B()->work_count, 0);
  EXPECT_EQ(Obj("Drag_bun1")->sprite->picture, "sub_roll");
  BunOnBoard(1);
  EXPECT_EQ(Obj("Bun")->sprite->picture, "sub_roll");
  Stroke(7);
  Drag("bun_cut_1", "cut_bun_plate");
  BunOnBoard(2);
  Stroke(7);
  Drag("bun_cut_2", "cut_bun_plate");
  EXPECT_TRUE(Obj("Canvas/Next")->activeSelf());
  EXPECT_EQ(Obj("cut_bun_plate/Plate_Cut_Bun1")->sprite->picture, "sub_roll_cut");
}

class Decoration : public HotDog {
 protected:
  simple_hot_Dog_Decoration_controler* D() { return simple_hot_Dog_Decoration_controler::ins.get(); }
  // Calls the method by its name on the controller, without going through the canvas, so an item
  // can be chosen whether or not its button is on screen.
  void Choose(const std::string& method, int i) {
    // The buttons of the scene call these with their item number.
    engine::GameObject* o = Obj("Decoration_Main");
    ASSERT_NE(o, nullptr);
    engine::CallMethod(*o->Get<simple_hot_Dog_Decoration_controler>(), method, i);
  }
  // The list holds references that can be empty, so only those that still point to an object are
  // counted.
  int Copies() {
    int n = 0;
    for (const auto& t : D()->topping) n += t ? 1 : 0;
    return n;
  }
};

// Choosing the picture that was chosen last adds nothing, while a different one adds a copy. So
// cheese, meat, cheese gives 3, but cheese twice gives 1. Emptying the bun with the bin also
// forgets the last picture, so the same cheese can be placed again, and a bin with nothing to
// remove does no harm.
TEST_F(Decoration, CopiesFollowThePictureChosenLast) {
  struct Case {
    const char* what;
    std::vector<std::pair<const char*, int>> choices;
    int copies;
  };
  const Case cases[] = {
      {"the same cheese twice", {{"chess_fun", 1}, {"chess_fun", 1}}, 1},
      {"cheese, meat, the same cheese", {{"chess_fun", 1}, {"meat_fun", 2}, {"chess_fun", 1}}, 3},
      {"cheese, bin, bin, cheese",
       {{"chess_fun", 1}, {"Destbine_func", 0}, {"Destbine_func", 0}, {"chess_fun", 1}},
       1},
      {"the bin on nothing", {{"Destbine_func", 0}}, 0},
      {"meat, bin, the same meat",
       {{"meat_fun", 0}, {"vagitable_fun", 1}, {"Destbine_func", 0}, {"meat_fun", 0}},
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Loading the scene again gives each case an empty bun.
    Open("simple_hotDog_Decoration", 2);
    for (const auto& [method, i] : c.choices) Choose(method, i);
    Frames(1);
    EXPECT_EQ(Copies(), c.copies);
    // Together with the count above, this shows that no empty references stay in the list.
    EXPECT_EQ(D()->topping.size(), static_cast<size_t>(c.copies));
    EXPECT_EQ(D()->last_obj.get(), c.copies ? D()->topping.back().get() : nullptr);
    EXPECT_EQ(rt->errorCount(), 0);
  }
}

TEST_F(Decoration, TheBunKeepsTheNewestTwoHundredCopies) {
  Open("simple_hotDog_Decoration", 2);
  Choose("chess_fun", 0);
  engine::GameObject* oldest = D()->topping.front().get();
  // The item number alternates because a repeated picture would not be added. The first choice was
  // 0 and k runs from 1 to 199, which makes 200 copies, the last of them item 1; the 0 chosen next
  // is therefore new and becomes the 201st.
  for (int k = 1; k < 200; ++k) Choose("chess_fun", k % 2);
  Frames(1);
  EXPECT_EQ(Copies(), 200);
  EXPECT_NE(GameFixture::Obj(oldest->Path()), nullptr);
  Choose("chess_fun", 0);
  Frames(1);
  EXPECT_EQ(Copies(), 200);
  // The pointer serves only as an address here, since the object it named may already be
  // destroyed.
  EXPECT_EQ(D()->topping.front().get() == oldest, false);
}

// Each flag turns on when the chosen item number equals the ordered one, and a later wrong choice
// does not turn it off. Which group of buttons counts as the decoration depends on the product.
TEST_F(Decoration, TheOrderChecksOnlyEverTurnOn) {
  GameManager* g = GameManager::Instance();
  g->MainItemCount = 1;
  g->DecoItemCount = 2;
  Open("simple_hotDog_Decoration", 2);
  // Cleared after the load, so that only the choices below can turn the flags on.
  g->IsMainItemCheck = g->IsDecoItemCheck = false;
  Choose("meat_fun", 1);
  Choose("meat_fun", 0);
  EXPECT_TRUE(g->IsMainItemCheck) << "another meat afterwards keeps the ordered one";
  Choose("chess_fun", 2);
  EXPECT_FALSE(g->IsDecoItemCheck) << "the hot dog's cheese is not its ordered topping";
  Choose("othere_fun", 2);
  EXPECT_TRUE(g->IsDecoItemCheck);

  // The sub: its cheese is the ordered decoration, its extras never are.
  Open("sandwhich_Decoration", 3);
  g->IsMainItemCheck = g->IsDecoItemCheck = false;
  // Item 2 is the ordered number, yet for the sub this group does not count, the reverse of the
  // hot dog.
  Choose("othere_fun", 2);
  EXPECT_FALSE(g->IsDecoItemCheck);
  Choose("chess_fun", 1);
  EXPECT_FALSE(g->IsDecoItemCheck);
  Choose("chess_fun", 2);
  EXPECT_TRUE(g->IsDecoItemCheck);
  // Item 1 was chosen just before, so this also shows that the glow moves and does not add up.
  EXPECT_TRUE(Obj("Canvas/Grids/Grid_Cheese/Item_2/Glow")->activeSelf());
  EXPECT_FALSE(Obj("Canvas/Grids/Grid_Cheese/Item_1/Glow")->activeSelf());
}

// Both contacts lead to the same reveal. They differ in that only the sausage starts the sauce and
// makes the bottle disappear.
TEST_F(Decoration, TheBottleRevealsItsLastLook3Point5SecondsAfterAnyContact) {
  for (bool onSausage : {false, true}) {
    SCOPED_TRACE(onSausage ? "onto the sausage" : "onto anything else");
    Open("simple_hotDog_Decoration", 2);
    Choose("Next", 0);  // the sauce step
    Choose("Activate_hand", 0);
    Frames(1);
    std::string target = "Bun/Filling/sausage5";
    if (!onSausage) {
      // An extra object with a collider of its own, placed to give the bottle something to touch
      // other than the sausage.
      engine::GameObject* cup = rt->Create("Cup");
      cup->SetLocalPosition({3.0f, 2.5f, 0});
      cup->collider = std::make_unique<engine::Collider>();
      cup->collider->SetSize({0.5f, 0.5f, 0});
      target = "Cup";
    }
    Drag("Decoration_Main/Bottle_Step/main_botal", target, 0.2);
    // The two checks, at 3.3 s and 3.7 s after the release, lie on either side of the 3.5 s delay.
    Wait(3.3);
    EXPECT_FALSE(Obj("Decoration_Main/Bottle_Done")->activeSelf());
    Wait(0.4);
    EXPECT_TRUE(Obj("Decoration_Main/Bottle_Done")->activeSelf());
    EXPECT_EQ(Obj("Bun/Filling/Sauce_Anim")->activeSelf(), onSausage);
    EXPECT_EQ(Obj("Decoration_Main/Bottle_Step/main_botal")->activeSelf(), !onSausage);
  }
}

}  // namespace
