// Pickers: stamping toppings under the finger, the scroll hint, and the page-snapping scroll.
#include "lines/burger/pickers.h"
#include "cooking/pickers.h"
#include "core/game_manager.h"
#include "game_fixture.h"
#include "lines/burger/topping.h"

namespace {

using engine::Vec2;
using engine::Vec3;

// The burger's box is 4 by 2 around the origin, so touches with x from -2 to 2 and y from -1 to 1
// land on it. The template piece is inactive, scaled 0.8 and drawn at order 1, values that differ
// from what a stamped piece must show, so a test can tell that the controller set them.
constexpr const char* kToppings = R"({ "objects": [
  { "name": "Main Camera", "position": [0, 0, -10], "camera": { "orthographicSize": 3.6 } },
  { "name": "Main", "controllers": [ { "class": "Burger_Topping_MainFriedTamsor", "fields": {
      "Burger_Press_Indication": "@PressHint" } } ] },
  { "name": "Burger", "tag": "topping", "position": [0, 0, 0], "sprite": { "picture": "bun", "order": 5 },
    "collider3d": { "size": [4, 2, 1] },
    "controllers": [ { "class": "Template_generatorFriedTamsor", "fields": {
      "template_obj": "@Piece", "All_Burger": "@All_Burger", "Ok_Btn": "@OkBtn", "click_s": "@Click",
      "flip_X": [false, true], "Rotation_value": [30, -30] } } ] },
  { "name": "Piece", "tag": "first", "active": false, "scale": [0.8, 0.8, 1], "sprite": { "picture": "tomato", "order": 1 },
    "collider3d": { "size": [0.2, 0.2, 1] } },
  { "name": "All_Burger", "position": [0, -1, 0] },
  { "name": "PressHint" }, { "name": "OkBtn", "active": false }, { "name": "Click", "audio": { "clip": "click" } }
] })";

class ToppingTest : public testing_support::GameFixture {
 protected:
  // The scene text has to be registered before it is loaded, and the topping is set last because
  // the "Main" object exists only after the load. `_Generate` is switched on here since nothing is
  // stamped while it is 0.
  void SetUp() override {
    GameFixture::SetUp();
    scenes["Toppings"] = kToppings;
    Boot();
    Load("Toppings");
    GameManager::Instance()->_Generate = 1;
    Topping(3);
  }
  // Writes the choice straight into the main controller, so a test can change topping between
  // stamps without loading the scene again.
  void Topping(int n) { Obj("Main")->Get<Burger_Topping_MainFriedTamsor>()->Topping_Count = n; }
  Template_generatorFriedTamsor* Source() { return Obj("Burger")->Get<Template_generatorFriedTamsor>(); }
  /// Touches the burger at `at`, moves the finger to `to`, lets go.
  void Stamp(Vec3 at, Vec3 to) {
    // The frame after the press lets the piece appear before the finger moves. The move is then
    // cut into ten steps, one per frame, so the piece has to follow as in a real drag. With `at`
    // equal to `to` the finger simply rests there. The two frames after the release give a removed
    // piece time to leave the scene before the caller counts children.
    rt->PointerDown(at);
    Frames(1);
    for (int i = 1; i <= 10; ++i) {
      rt->PointerMove(Vec3::Lerp(at, to, i / 10.0f));
      Frames(1);
    }
    rt->PointerUp();
    Frames(2);
  }
};

TEST_F(ToppingTest, NothingIsStampedWhileGenerateIsOff) {
  // Undoes the value from SetUp, so the touch at (1, 0.5), which lands on the burger, is refused
  // only because of this switch.
  GameManager::Instance()->_Generate = 0;
  Stamp({1, 0.5f, 0}, {1, 0.5f, 0});
  EXPECT_TRUE(Source()->templates_List.empty());
  EXPECT_EQ(Obj("All_Burger")->childCount(), 0);
}

TEST_F(ToppingTest, PieceFollowsTheFingerAndStaysWhenReleasedOnTheBurger) {
  rt->PointerDown({1, 0.5f, 0});
  Frames(1);
  ASSERT_EQ(Source()->templates_List.size(), 1u);
  // The raw pointer is borrowed from the list entry; it is used only while the piece is still held
  // by the finger.
  engine::GameObject* piece = Source()->templates_List[0].get();
  EXPECT_TRUE(piece->activeInHierarchy());
  EXPECT_EQ(piece->parent(), Obj("All_Burger"));
  EXPECT_EQ(piece->sprite->mask, engine::MaskInteraction::VisibleOutsideMask);
  // The first piece gets order 12, not the template's 1. The counter goes on from there, so the
  // second piece brings it to 13.
  EXPECT_EQ(piece->sprite->order, 12);
  EXPECT_FALSE(Obj("PressHint")->activeSelf());
  EXPECT_TRUE(rt->IsPlaying(Obj("Click")));
  rt->PointerMove({-1, -0.5f, 0});
  Frames(1);
  EXPECT_NEAR(piece->position().x, -1, 1e-4);
  EXPECT_NEAR(piece->position().y, -0.5f, 1e-4);
  rt->PointerUp();
  Frames(2);
  EXPECT_FALSE(Source()->isMouseDown);
  EXPECT_EQ(Source()->templates_List.size(), 1u);
  // The size alone would also pass with an entry whose object is gone, so the entry itself is
  // tested too.
  EXPECT_TRUE(Source()->templates_List[0]) << "released on the burger: it stays";
}

TEST_F(ToppingTest, PieceReleasedOffTheBurgerIsRemovedAndTheNextTouchMakesANewOne) {
  // The finger ends at (5, 3), outside the burger's 4 by 2 box, so the piece must go from both the
  // list and its parent. The second stamp ends at (-1.2, 0.4), still inside, and stays.
  Stamp({1, 0.5f, 0}, {5, 3, 0});
  EXPECT_TRUE(Source()->templates_List.empty());
  EXPECT_EQ(Obj("All_Burger")->childCount(), 0);
  Stamp({-1, 0.5f, 0}, {-1.2f, 0.4f, 0});
  EXPECT_EQ(Source()->templates_List.size(), 1u);
  // The removed piece used 12 and its number is not given back, so the second one moves the
  // counter to 13 although it is alone in the list.
  EXPECT_EQ(Source()->count_layer, 13) << "each new piece takes the next drawing order";
}

TEST_F(ToppingTest, PieceSizeAndLookFollowTheChosenTopping) {
  // Each row gives the topping number, the range its scale must fall in, and whether mirrored
  // pieces, turns both ways and the OK button are expected. Equal bounds mean a fixed size:
  // topping 9 is always 0.5, while topping 1 may be anything from 0.75 to 1.
  struct Case {
    int topping;
    float minScale, maxScale;
    bool flips, turns, ok;
  } cases[] = {
      {1, 0.75f, 1, false, false, false},   {3, 0.5f, 0.65f, false, false, false},
      {5, 0.5f, 0.5f, false, false, false}, {7, 0.7f, 0.9f, false, false, false},
      {9, 0.5f, 0.5f, true, false, false},  {12, 0.25f, 0.5f, false, false, false},
      {17, 0.4f, 0.4f, false, true, false}, {20, 1, 1, false, false, true},
      {21, 1, 1, true, false, false},       {0, 0.8f, 0.8f, false, false, false},  // the template's
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.topping);
    Topping(c.topping);
    // Topping 20 switches the button on and it would stay on, so the row for 21, which expects it
    // off, needs this reset.
    Obj("OkBtn")->SetActive(false);
    // A single piece can show only one outcome, so the flags gather what was seen over twelve
    // pieces. A row that expects flips needs at least one mirrored piece, and a row that expects
    // turns needs one turned each way.
    bool sawFlip = false, sawPlain = false, sawLeft = false, sawRight = false;
    for (int i = 0; i < 12; ++i) {
      // x runs from -1.5 to 1.25 in steps of 0.25 with y at 0.6, so every stamp of the loop stays
      // on the burger and none is removed on release.
      Stamp({-1.5f + 0.25f * i, 0.6f, 0}, {-1.5f + 0.25f * i, 0.6f, 0});
      engine::GameObject* p = Source()->templates_List.back().get();
      ASSERT_NE(p, nullptr);
      // The small margin absorbs float rounding at the bounds; it matters most where both bounds
      // are the same number.
      EXPECT_GE(p->localScale.x, c.minScale - 1e-5);
      EXPECT_LE(p->localScale.x, c.maxScale + 1e-5);
      EXPECT_FLOAT_EQ(p->localScale.y, p->localScale.x);
      EXPECT_FLOAT_EQ(p->localScale.z, 1);
      (p->sprite->flipX ? sawFlip : sawPlain) = true;
      if (p->localRotation.z > 1) sawRight = true;
      if (p->localRotation.z < -1) sawLeft = true;
      // Empties the list again, so `back()` in the next round can only be that round's piece.
      Source()->RemoveLastItem();
    }
    EXPECT_EQ(sawFlip, c.flips);
    EXPECT_EQ(sawLeft && sawRight, c.turns);
    EXPECT_EQ(Obj("OkBtn")->activeSelf(), c.ok);
  }
}

TEST_F(ToppingTest, RemoveLastItemTakesTheNewestPieceAndDoesNothingOnAnEmptyList) {
  // Nothing has been stamped yet, so this call must return without touching anything.
  Source()->RemoveLastItem();
  Stamp({-1, 0.5f, 0}, {-1, 0.5f, 0});
  Stamp({1, 0.5f, 0}, {1, 0.5f, 0});
  // Remembered before the removal, because afterwards the size alone could not tell which of the
  // two pieces was taken.
  engine::GameObject* first = Source()->templates_List[0].get();
  Source()->RemoveLastItem();
  // The child count is read a frame later, so the removed object has left its parent by then.
  Frames(1);
  ASSERT_EQ(Source()->templates_List.size(), 1u);
  EXPECT_EQ(Source()->templates_List[0].get(), first);
  EXPECT_EQ(Obj("All_Burger")->childCount(), 1);
}

// ---------------------------------------------------------------- scroll hint

TEST_F(ToppingTest, ScrollHintReplaysEachTimeItIsEnabled) {
  // Content is laid out at -500, a height the hint never uses. The two values in the fields are
  // the turning points: the hint starts at 14, goes down to -200 and comes back up to 40.
  scenes["Hint"] = R"({ "objects": [
    { "name": "Main Camera", "camera": {} },
    { "name": "Canvas", "canvas": {}, "children": [
      { "name": "Picker", "rect": {}, "controllers": [ { "class": "Scroll_Item_Move_VerticleFriedTamsor",
        "fields": { "Container": "@Canvas/Picker/Content", "First_Value": -200, "Second_Value": 40 } } ],
        "children": [ { "name": "Content", "rect": { "pos": [0, -500] } } ] } ] } ] })";
  Load("Hint");
  engine::GameObject* content = Obj("Content");
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    EXPECT_LT(content->rect->anchoredPosition.y, 14) << "it starts at 14 and heads down";
    // Half a second in, the content must be past -100, more than half of the 214 units down from
    // 14, but not yet at -200. This pins the speed of the first leg and not just its direction.
    Wait(0.5);
    EXPECT_LT(content->rect->anchoredPosition.y, -100);
    EXPECT_GT(content->rect->anchoredPosition.y, -200);
    // About 2.05 seconds after the start of the round both legs are over, so the content rests
    // near 40.
    Wait(1.55);
    EXPECT_NEAR(content->rect->anchoredPosition.y, 40, 1);
    Obj("Picker")->SetActive(false);
    // Planted while the picker is off, so the 14 read right after switching it on can come only
    // from enabling. No frame passes in between, which means the reset happens inside the
    // activation itself.
    content->rect->anchoredPosition.y = 999;
    Obj("Picker")->SetActive(true);
    EXPECT_FLOAT_EQ(content->rect->anchoredPosition.y, 14);
    Frames(1);
  }
}

// ---------------------------------------------------------------- page-snapping scroll view

constexpr const char* kPages = R"({ "objects": [
  { "name": "Main Camera", "camera": {} },
  { "name": "Canvas", "canvas": {}, "children": [
    { "name": "View", "rect": { "size": [300, 200] }, "scroll": { "content": "@./Content", "horizontal": true },
      "controllers": [ { "class": "ScrollSnapRectFriedTamsor", "fields": {
        "startingPage": 0, "nextButton": "@Canvas/NextPage", "prevButton": "@Canvas/PrevPage",
        "unselectedPage": "dot", "selectedPage": "dot_on", "pageSelectionIcons": "@Canvas/Icons" } } ],
      "children": [ { "name": "Content", "rect": {}, "children": [
        { "name": "P0", "rect": { "size": [300, 200] } }, { "name": "P1", "rect": { "size": [300, 200] } },
        { "name": "P2", "rect": { "size": [300, 200] } } ] } ] },
    { "name": "NextPage", "rect": { "pos": [600, 0] }, "button": {} },
    { "name": "PrevPage", "rect": { "pos": [-600, 0] }, "button": {} },
    { "name": "Icons", "rect": { "pos": [0, -300] }, "children": [
      { "name": "I0", "rect": {}, "image": { "picture": "dot" } }, { "name": "I1", "rect": {}, "image": { "picture": "dot" } },
      { "name": "I2", "rect": {}, "image": { "picture": "dot" } } ] } ] } ] })";

class PageScrollTest : public testing_support::GameFixture {
 protected:
  // Called by each test and not from SetUp, because some tests open an altered scene and some open
  // it again for each case. The log sink goes in after Boot, which provides the runtime, and
  // before Load, because the messages about a bad setup are written while the scene loads.
  void Open(const std::string& scene = kPages) {
    scenes["Pages"] = scene;
    Boot();
    rt->logSink = [this](const std::string& line) { logs.push_back(line); };
    Load("Pages");
  }
  ScrollSnapRectFriedTamsor* Snap() { return Obj("View")->Get<ScrollSnapRectFriedTamsor>(); }
  float X() { return Obj("Content")->rect->anchoredPosition.x; }
  /// A finger drag on the view by `canvasDx` canvas units over `frames` frames.
  void Swipe(float canvasDx, int frames, float canvasDy = 0) {
    // The start point is read once and each move is an offset from it, so the steps do not add up
    // on each other. The factor turns canvas units into world units: 150 units times 7.2 / 1080 is
    // 1 world unit. The number of frames sets the speed, and with it whether the drag counts as
    // quick: 6 frames are a tenth of a second.
    Vec3 p = rt->WorldPointOf(Obj("View"));
    float k = 7.2f / 1080.0f;  // world units per canvas unit at the fixture's screen
    rt->PointerDown(p);
    Frames(1);
    for (int i = 1; i <= frames; ++i) {
      rt->PointerMove(p + Vec3{canvasDx * k * i / frames, canvasDy * k * i / frames, 0});
      Frames(1);
    }
    rt->PointerUp();
    Frames(1);
  }
  std::vector<std::string> logs;
};

TEST_F(PageScrollTest, PagesAreLaidOutSideBySideAndTheStartingPageIsShown) {
  Open();
  // Three pages of width 300 make a content 900 wide with page centres at -300, 0 and 300. Showing
  // page n means moving the content to 300 - 300 * n, so page 0 puts it at 300.
  EXPECT_FLOAT_EQ(Obj("P0")->rect->anchoredPosition.x, -300);
  EXPECT_FLOAT_EQ(Obj("P1")->rect->anchoredPosition.x, 0);
  EXPECT_FLOAT_EQ(Obj("P2")->rect->anchoredPosition.x, 300);
  EXPECT_FLOAT_EQ(Obj("Content")->rect->size.x, 900);
  EXPECT_FLOAT_EQ(X(), 300);
  EXPECT_EQ(Obj("I0")->image->picture, "dot_on");
  EXPECT_EQ(Obj("I1")->image->picture, "dot");
}

TEST_F(PageScrollTest, SlowDragGlidesToTheNearerPage) {
  // The content starts at 300. Dragged by -420 it stands at -120, nearer to page 1 at 0 than to
  // page 2 at -300; by -480 it stands at -180 and page 2 is nearer. Dragging right from page 0 has
  // nowhere to go and returns to it.
  struct Case {
    float dx;
    int page;
  } cases[] = {{-420, 1}, {-480, 2}, {-100, 0}, {200, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dx);
    Open();
    // Sixty frames make the drag too slow to be a flip, so only the final position decides the
    // page.
    Swipe(c.dx, 60);
    EXPECT_EQ(Snap()->currentPage(), c.page);
    Wait(1.5);
    EXPECT_FLOAT_EQ(X(), 300 - 300 * c.page) << "settled exactly on the page";
    EXPECT_EQ(Obj("I" + std::to_string(c.page))->image->picture, "dot_on");
  }
}

TEST_F(PageScrollTest, QuickShortSwipeFlipsExactlyOnePage) {
  Open();
  Swipe(-150, 6);  // content moved left: next page
  EXPECT_EQ(Snap()->currentPage(), 1);
  EXPECT_FALSE(Obj("NextPage")->button->interactable);
  EXPECT_TRUE(Obj("PrevPage")->button->interactable);
  // Lets the glide end, so the second swipe starts from the resting place of page 1 and not from
  // somewhere on the way.
  Wait(1.5);
  Swipe(150, 6);  // right: previous page
  EXPECT_EQ(Snap()->currentPage(), 0);
  EXPECT_TRUE(Obj("NextPage")->button->interactable);
  EXPECT_FALSE(Obj("PrevPage")->button->interactable);
}

TEST_F(PageScrollTest, QuickSwipeOfAPageOrMoreIsNotAFlip) {
  Open();
  Swipe(-660, 6);  // 2.2 pages in 0.1 s: the nearest page, not one page on
  EXPECT_EQ(Snap()->currentPage(), 2);
}

TEST_F(PageScrollTest, SwipeDistanceMustExceedTheThreshold) {
  // The swipe must move more than 100 units: exactly 100 stays on the page. At 101 the content is
  // at 199, still nearest to page 0, so landing on page 1 can come only from the flip.
  struct Case {
    float moved;
    int page;
  } cases[] = {{100, 0}, {101, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.moved);
    Open();
    ScrollSnapRectFriedTamsor* s = Snap();
    // The handlers are called directly, since a pointer drag could not place the content to the
    // exact unit. No frame passes between them, so the drag always counts as quick.
    s->OnBeginDrag({});
    s->OnDrag({});  // the first drag event marks the start
    // Must come after the first OnDrag; moved earlier, the shift would be part of the start
    // position and the measured distance would be 0.
    Obj("Content")->rect->anchoredPosition.x -= c.moved;
    s->OnDrag({});
    s->OnEndDrag({});
    EXPECT_EQ(s->currentPage(), c.page);
  }
}

TEST_F(PageScrollTest, NewDragStopsAGlideAndButtonsTurnPages) {
  Open();
  rt->Click(Obj("NextPage"));
  EXPECT_EQ(Snap()->currentPage(), 1);
  // Two frames are enough to leave 300 but not to reach page 1 at 0, so the content is caught in
  // mid-glide.
  Frames(2);
  float mid = X();
  EXPECT_LT(mid, 300);
  EXPECT_GT(mid, 0);
  Snap()->OnBeginDrag({});
  Frames(5);
  EXPECT_FLOAT_EQ(X(), mid) << "the glide stopped";
  // The page number changes at once, without waiting for the glide, so it can be checked with no
  // frame in between.
  Snap()->LerpToPage(7);
  EXPECT_EQ(Snap()->currentPage(), 2) << "clamped to the last page";
  Snap()->SetPage(-3);
  EXPECT_EQ(Snap()->currentPage(), 0);
  // No frame has passed, so SetPage places the content directly, where LerpToPage would glide
  // there.
  EXPECT_FLOAT_EQ(X(), 300);
}

TEST_F(PageScrollTest, VerticalPagesFlipUpwardsToTheNextPage) {
  std::string v = kPages;
  // The 18 characters replaced are exactly the text searched for; a different length would break
  // the JSON around it. The same holds where the next test swaps the directions.
  v.replace(v.find("\"horizontal\": true"), 18, "\"vertical\": true, \"horizontal\": false");
  Open(v);
  EXPECT_FLOAT_EQ(Obj("P0")->rect->anchoredPosition.y, 200);
  EXPECT_FLOAT_EQ(Obj("P2")->rect->anchoredPosition.y, -200);
  Swipe(0, 6, 150);  // content moved up: next page
  EXPECT_EQ(Snap()->currentPage(), 1);
}

TEST_F(PageScrollTest, ConfusingDirectionsFallBackToHorizontalAndIconMismatchIsLogged) {
  std::string both = kPages;
  both.replace(both.find("\"horizontal\": true"), 18, "\"vertical\": true, \"horizontal\": true");
  // Has to match the scene text to the character, line break and indent included, because `erase`
  // throws when the text is not found. Taking it out leaves two icons for three pages.
  const std::string thirdIcon = R"(,
      { "name": "I2", "rect": {}, "image": { "picture": "dot" } })";
  both.erase(both.find(thirdIcon), thirdIcon.size());
  Open(both);
  // Compares whole lines, so the exact wording of both messages is part of what is tested.
  auto logged = [&](const std::string& s) { return std::find(logs.begin(), logs.end(), s) != logs.end(); };
  EXPECT_TRUE(logged("Confusing setting of horizontal/vertical direction. Default set to horizontal."));
  EXPECT_TRUE(logged("Different count of pages and selection icons - will not show page selection"));
  EXPECT_FLOAT_EQ(Obj("P1")->rect->anchoredPosition.x, 0);
  EXPECT_EQ(Obj("I0")->image->picture, "dot") << "no icons shown";
}

}  // namespace
