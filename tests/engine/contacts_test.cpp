// Contacts between boxes of the same kind, and which boxes catch touches.
#include <algorithm>
#include <cmath>
#include <functional>
#include <random>

#include "engine_test_support.h"

using enginetest::Harness;
using enginetest::Journal;
using enginetest::Recorder;

namespace {
// The name doubles as the journal key, since a Recorder without a label signs its entries with it.
// The flag alone chooses between 2D and 3D; a size of {1, 1, 0} only means no depth.
engine::GameObject* Box(Harness& h, const std::string& name, engine::Vec3 pos, engine::Vec3 size,
                        bool is3D = false) {
  auto* o = h.Make(name);
  o->SetLocalPosition(pos);
  o->collider = std::make_unique<engine::Collider>();
  o->collider->SetSize(size);
  o->collider->Set3D(is3D);
  o->Add<Recorder>();
  return o;
}
// Keeps the entries signed by one object and drops its start-up calls; OnDisable and OnDestroy
// stay in. The colon belongs to the prefix, so "S1" does not pick up "S10:Begin:S9". The dropped
// words are searched for in the whole entry, so a box or partner with "Start" in its name would
// vanish from the result.
std::vector<std::string> Of(const std::string& who) {
  std::vector<std::string> out;
  for (auto& e : Journal())
    if (e.rfind(who + ":", 0) == 0 && e.find("Start") == std::string::npos &&
        e.find("Awake") == std::string::npos && e.find("OnEnable") == std::string::npos)
      out.push_back(e);
  return out;
}
// Needed where the boxes also overlap each other: their Begin and Stay entries would otherwise mix
// with the touch calls.
std::vector<std::string> TouchesOf(const std::string& who) {
  std::vector<std::string> out;
  for (auto& e : Of(who))
    if (e.find("Touch") != std::string::npos) out.push_back(e);
  return out;
}
}  // namespace

// A spans x -0.5 to 0.5 and B spans 0 to 1. The first frame gives Begin, the second Stay, and the
// move puts A at 4.5 to 5.5, clear of B, for End. Comparing whole lists also shows that no call is
// doubled.
TEST(Contacts, BeginStayEndReachBothObjects) {
  Harness h;
  auto* a = Box(h, "A", {0, 0, 0}, {1, 1, 0});
  Box(h, "B", {0.5f, 0, 0}, {1, 1, 0});
  h.Frames(2);
  a->SetLocalPosition({5, 0, 0});
  h.Frames(1);
  EXPECT_EQ(Of("A"), (std::vector<std::string>{"A:Begin:B", "A:Stay:B", "A:End:B"}));
  EXPECT_EQ(Of("B"), (std::vector<std::string>{"B:Begin:A", "B:Stay:A", "B:End:A"}));
}

// Both boxes share place and size and both have depth, so only the 2D/3D flag can keep them apart.
TEST(Contacts, TwoDimensionalAndThreeDimensionalBoxesNeverMeet) {
  Harness h;
  Box(h, "A", {0, 0, 0}, {1, 1, 1}, false);
  Box(h, "B", {0, 0, 0}, {1, 1, 1}, true);
  h.Frames(2);
  EXPECT_TRUE(Of("A").empty());
}

// The stick spans x -0.135 to 0.135 and is a line at y 0 and z 0, inside the bowl's -0.5 to 0.5. A
// box drops out only when its size is zero on all three axes; ruling out one zero side would lose
// this contact.
TEST(Contacts, FlatBoxesStillOverlapWhatTheyCross) {
  Harness h;
  Box(h, "Stick", {0, 0, 0}, {0.27f, 0, 0}, true);  // flat in y and z
  Box(h, "Bowl", {0, 0, 0}, {1, 1, 1}, true);
  h.Frames(1);
  EXPECT_EQ(Of("Stick"), (std::vector<std::string>{"Stick:Begin:Bowl"}));
}

struct MidContactCase {
  const char* name;
  // A plain function pointer, so the case lambdas cannot capture; what they need comes in as the
  // argument.
  void (*change)(engine::GameObject*);
};

class ContactEndsWhen : public ::testing::TestWithParam<MidContactCase> {};

// The boxes coincide, so the first frame begins the contact. The journal is cleared after the
// change, so End must come out of a later frame and not out of the setter. The second frame must
// add nothing.
TEST_P(ContactEndsWhen, TheBoxStopsTouching) {
  Harness h;
  auto* a = Box(h, "A", {0, 0, 0}, {1, 1, 0});
  Box(h, "B", {0, 0, 0}, {1, 1, 0});
  h.Frames(1);
  GetParam().change(a);
  Journal().clear();
  h.Frames(2);
  EXPECT_EQ(Of("B"), (std::vector<std::string>{"B:End:A"}));
}

// The last argument makes the case name part of the test name, so names must be unique and hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Engine, ContactEndsWhen,
                         ::testing::Values(MidContactCase{"Disabled",
                                                          [](engine::GameObject* o) {
                                                            o->collider->SetEnabled(false);
                                                          }},
                                           MidContactCase{"ResizedToZero",
                                                          [](engine::GameObject* o) {
                                                            o->collider->SetSize({0, 0, 0});
                                                          }},
                                           MidContactCase{"MovedAway",
                                                          [](engine::GameObject* o) {
                                                            o->SetLocalPosition({9, 9, 0});
                                                          }}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

// The boxes stand 3 apart, so a point can reach one of them at most. No frame runs before the hit
// tests, so they must answer from the colliders as just set up.
TEST(Touch, ZeroSizedOrDisabledBoxCatchesNoTouchButDepthFlatOneDoes) {
  Harness h;
  auto* zero = Box(h, "Zero", {0, 0, 0}, {0, 0, 0});
  auto* off = Box(h, "Off", {3, 0, 0}, {1, 1, 0});
  off->collider->SetEnabled(false);
  auto* flat = Box(h, "Flat", {-3, 0, 0}, {1, 1, 0}, true);
  EXPECT_EQ(h.rt->HitTest({0, 0, 0}), nullptr);
  EXPECT_EQ(h.rt->HitTest({3, 0, 0}), nullptr);
  EXPECT_EQ(h.rt->HitTest({-3, 0, 0}), flat);
  (void)zero;
}

// The press at (0.2, 0.2) lies inside both boxes, so the sprite order of 5 against Low's default
// has to decide. The pointer then leaves to (3, 3), outside both, which shows that the release is
// not hit-tested again.
TEST(Touch, TopmostByDrawingOrderGetsDownAndUp) {
  Harness h;
  auto* low = Box(h, "Low", {0, 0, 0}, {2, 2, 0});
  auto* high = Box(h, "High", {0, 0, 0}, {1, 1, 0});
  low->sprite = std::make_unique<engine::Sprite>();
  high->sprite = std::make_unique<engine::Sprite>();
  high->sprite->order = 5;
  h.Frames(1);
  Journal().clear();
  h.rt->PointerDown({0.2f, 0.2f, 0});
  h.Frames(1);
  h.rt->PointerMove({3, 3, 0});
  h.rt->PointerUp();
  h.Frames(1);
  EXPECT_EQ(TouchesOf("High"), (std::vector<std::string>{"High:TouchDown", "High:TouchUp"}))
      << "release goes where the touch went down";
  EXPECT_TRUE(TouchesOf("Low").empty());
}

// Press and release fall in separate frames, so the button must remember the press from one frame
// to the next. The count is not reset, so the second round must leave it at 1.
TEST(Touch, InterfaceButtonClicksOnReleaseOverIt) {
  Harness h;
  auto* canvas = h.Make("Canvas");
  canvas->canvas = std::make_unique<engine::Canvas>();
  auto* btn = h.Make("Btn", canvas);
  btn->rect->size = {200, 100};
  btn->button = std::make_unique<engine::Button>();
  int clicks = 0;
  btn->button->AddListener([&] { ++clicks; });
  engine::Vec3 at = h.rt->WorldPointOf(btn);
  h.rt->PointerDown(at);
  h.Frames(1);
  h.rt->PointerUp();
  h.Frames(1);
  EXPECT_EQ(clicks, 1);
  btn->button->interactable = false;
  h.rt->PointerDown(at);
  h.Frames(1);
  h.rt->PointerUp();
  h.Frames(1);
  EXPECT_EQ(clicks, 1) << "a button that is not interactable does not click";
}

// A quick click: the press and the release reach the runtime before one frame handles them, as
// a fast finger or a touch screen delivers them. The pointer ended its last touch far away, so a
// release that is hit-tested anywhere but where it happened misses.
struct QuickClickCase {
  const char* name;
  bool onInterface;  // a canvas button, else a world object with a touch button
  // Called with no frame in between, so all it sends is still waiting when the next frame starts.
  void (*queue)(engine::Runtime&, engine::Vec3 at);
};
class QuickClick : public ::testing::TestWithParam<QuickClickCase> {};

// Both targets exist in every case; onInterface picks which one is pressed and whose count is
// read. The canvas button counts through its listener, the box through the "Bump" message, which
// raises the Recorder's counter.
TEST_P(QuickClick, PressAndReleaseInOneFrameClickWhatIsUnderThem) {
  Harness h;
  auto* canvas = h.Make("Canvas");
  canvas->canvas = std::make_unique<engine::Canvas>();
  auto* btn = h.Make("Btn", canvas);
  btn->rect->anchoredPosition = {500, 300};
  btn->rect->size = {200, 100};
  btn->button = std::make_unique<engine::Button>();
  int clicks = 0;
  btn->button->AddListener([&] { ++clicks; });
  auto* box = Box(h, "Box", {-4, -2, 0}, {1, 1, 0});
  box->touchButton = std::make_unique<engine::TouchButton>();
  box->touchButton->message = "Bump";
  auto* rec = box->Get<Recorder>();
  h.Frames(1);
  // An earlier touch that ended in an empty corner.
  h.rt->PointerDown({5, -3, 0});
  // A frame after the press and another after the release finish this touch, so nothing of it is
  // left in the queue when the case sends its own.
  h.Frames(1);
  h.rt->PointerUp();
  h.Frames(1);

  engine::Vec3 at = GetParam().onInterface ? h.rt->WorldPointOf(btn) : box->position();
  GetParam().queue(*h.rt, at);
  h.Frames(1);
  EXPECT_EQ(GetParam().onInterface ? clicks : rec->counter, 1);
  // The earlier touch left the pointer at x 5 while the box stands at x -4, so a stale position
  // would show here.
  EXPECT_NEAR(h.rt->pointer().world.x, at.x, 1e-4) << "the pointer is where the release was";
  EXPECT_FALSE(h.rt->pointer().held);
}

// PointerUp without a point has to use the place of the last press or move queued before it; only
// ButtonUpAtPoint passes the point itself.
INSTANTIATE_TEST_SUITE_P(Touch, QuickClick,
                         ::testing::Values(QuickClickCase{"ButtonDownUp", true,
                                                          [](engine::Runtime& rt, engine::Vec3 at) {
                                                            rt.PointerDown(at);
                                                            rt.PointerUp();
                                                          }},
                                           QuickClickCase{"ButtonDownMoveUp", true,
                                                          [](engine::Runtime& rt, engine::Vec3 at) {
                                                            rt.PointerDown(at);
                                                            rt.PointerMove(at);
                                                            rt.PointerUp();
                                                          }},
                                           QuickClickCase{"ButtonUpAtPoint", true,
                                                          [](engine::Runtime& rt, engine::Vec3 at) {
                                                            rt.PointerDown(at);
                                                            rt.PointerUp(at);
                                                          }},
                                           QuickClickCase{"TouchButtonDownUp", false,
                                                          [](engine::Runtime& rt, engine::Vec3 at) {
                                                            rt.PointerDown(at);
                                                            rt.PointerUp();
                                                          }},
                                           QuickClickCase{"TouchButtonDownMoveUp", false,
                                                          [](engine::Runtime& rt, engine::Vec3 at) {
                                                            rt.PointerDown(at);
                                                            rt.PointerMove(at);
                                                            rt.PointerUp();
                                                          }}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

// The counterpart of QuickClick: the press is on the button but the last queued move is not.
// Judging the release by the place of the press would click, so the queue must be worked through
// in order.
TEST(Touch, QueuedReleaseAfterAMoveOffTheButtonDoesNotClick) {
  Harness h;
  auto* canvas = h.Make("Canvas");
  canvas->canvas = std::make_unique<engine::Canvas>();
  auto* btn = h.Make("Btn", canvas);
  btn->rect->size = {200, 100};
  btn->button = std::make_unique<engine::Button>();
  int clicks = 0;
  btn->button->AddListener([&] { ++clicks; });
  h.rt->PointerDown(h.rt->WorldPointOf(btn));
  h.rt->PointerMove({5, 3, 0});
  h.rt->PointerUp();
  h.Frames(1);
  EXPECT_EQ(clicks, 0) << "released away from the button, in the same frame";
}
namespace {
/// Runs `change` from an Update, so the contact pass of that same frame must see it.
class Changer : public engine::Controller {
 public:
  std::function<void()> change;
  void Update() override {
    // Calling an empty std::function throws, and this one is empty in all frames but one.
    if (change) change();
    change = nullptr;
  }
};

struct SameFrameCase {
  const char* name;
  // Chooses both expectations: true wants Begin, Stay, Stay and then End; false wants silence and
  // then Begin.
  bool startsTouching;
  /// Places A (under P, under G) before the first frame; B stands at (3, 0).
  void (*setup)(engine::GameObject* a, engine::GameObject* p, engine::GameObject* g);
  void (*change)(engine::GameObject* a, engine::GameObject* p, engine::GameObject* g);
};

class ContactSeenInTheSameFrame : public ::testing::TestWithParam<SameFrameCase> {};

// The chain is G over P over A, while B spans x 2.5 to 3.5 outside it. After the settling frames a
// change that goes unnoticed leaves the old contact state in place and fails the last check.
// Changes to P or G set nothing on A itself, so they need cases of their own.
TEST_P(ContactSeenInTheSameFrame, AfterAChangeAboveOrOnTheCollider) {
  Harness h;
  auto* g = h.Make("G");
  auto* p = h.Make("P", g);
  auto* a = Box(h, "A", {0, 0, 0}, {1, 1, 0});
  a->SetParent(p, false);
  Box(h, "B", {3, 0, 0}, {1, 1, 0});
  auto* changer = h.Make("Changer")->Add<Changer>();
  GetParam().setup(a, p, g);
  h.Frames(3);  // boxes settle and are remembered
  const std::vector<std::string> before = GetParam().startsTouching
                                              ? std::vector<std::string>{"B:Begin:A", "B:Stay:A", "B:Stay:A"}
                                              : std::vector<std::string>{};
  ASSERT_EQ(Of("B"), before);
  Journal().clear();
  // The lambda refers to locals of this test; the frame stepped next runs it while they are still
  // alive.
  changer->change = [&] { GetParam().change(a, p, g); };
  h.Frames(1);
  EXPECT_EQ(Of("B"), std::vector<std::string>{GetParam().startsTouching ? "B:End:A" : "B:Begin:A"});
}

// For cases that leave A at the origin, where its right edge at x 0.5 is two units short of B.
void Nothing(engine::GameObject*, engine::GameObject*, engine::GameObject*) {}

INSTANTIATE_TEST_SUITE_P(
    Engine, ContactSeenInTheSameFrame,
    ::testing::Values(SameFrameCase{"ParentMoved", false, Nothing,
                                    [](auto*, auto* p, auto*) {
                                      p->SetLocalPosition({3, 0, 0});
                                    }},
                      SameFrameCase{"GrandparentMoved", false, Nothing,
                                    [](auto*, auto*, auto* g) {
                                      // Puts A at x 2.1 to 3.1 and y -0.3 to 0.7, a partial
                                      // overlap with B on both axes.
                                      g->SetLocalPosition({2.6f, 0.2f, 0});
                                    }},
                      SameFrameCase{"ParentScaled", false,
                                    [](auto* a, auto*, auto*) {
                                      // A starts at x 1 to 2, half a unit short of B. Doubling the
                                      // parent's scale doubles both offset and size, so A then
                                      // spans 2 to 4.
                                      a->SetLocalPosition({1.5f, 0, 0});
                                    },
                                    [](auto*, auto* p, auto*) {
                                      p->SetLocalScale({2, 2, 1});
                                    }},
                      SameFrameCase{"GrandparentTurned", false,
                                    [](auto* a, auto*, auto*) {
                                      // Turning the grandparent by -90 about z carries the offset
                                      // (0, 3) to (3, 0), right onto B.
                                      a->SetLocalPosition({0, 3, 0});
                                    },
                                    [](auto*, auto*, auto* g) {
                                      g->SetLocalRotation({0, 0, -90});
                                    }},
                      SameFrameCase{"Reparented", false, Nothing,
                                    [](auto* a, auto*, auto*) {
                                      auto* q = engine::RT().Create("Q");
                                      q->SetLocalPosition({3, 0, 0});
                                      // With false, A keeps its local position of zero and lands
                                      // on Q at x 3. Keeping its world position would leave it at
                                      // the origin, and no contact would begin.
                                      a->SetParent(q, false);
                                    }},
                      SameFrameCase{"Resized", false, Nothing,
                                    [](auto* a, auto*, auto*) {
                                      // Half of 5.2 is 2.6, just past B's left edge at 2.5, so the
                                      // contact begins although the centre stays put.
                                      a->collider->SetSize({5.2f, 1, 0});
                                    }},
                      SameFrameCase{"CentreShifted", false, Nothing,
                                    [](auto* a, auto*, auto*) {
                                      // The box now spans x 2.3 to 3.3 while the object itself
                                      // stays at the origin.
                                      a->collider->SetCenter({2.8f, 0, 0});
                                    }},
                      SameFrameCase{"SwitchedOn", false,
                                    [](auto* a, auto*, auto*) {
                                      a->SetLocalPosition({3, 0, 0});
                                      a->collider->SetEnabled(false);
                                    },
                                    [](auto* a, auto*, auto*) { a->collider->SetEnabled(true); }},
                      SameFrameCase{"SwitchedOff", true,
                                    [](auto* a, auto*, auto*) {
                                      a->SetLocalPosition({3, 0, 0});
                                    },
                                    [](auto* a, auto*, auto*) { a->collider->SetEnabled(false); }},
                      SameFrameCase{"ParentHidden", true,
                                    [](auto* a, auto*, auto*) {
                                      a->SetLocalPosition({3, 0, 0});
                                    },
                                    [](auto*, auto* p, auto*) { p->SetActive(false); }},
                      SameFrameCase{"GrandparentShrunk", true,
                                    [](auto* a, auto*, auto*) {
                                      a->SetLocalPosition({3, 0, 0});
                                    },
                                    [](auto*, auto*, auto* g) {
                                      // A's centre goes from x 3 to 1.5 and its half width from
                                      // 0.5 to 0.25, so its right edge at 1.75 is clear of B.
                                      g->SetLocalScale({0.5f, 0.5f, 1});
                                    }},
                      SameFrameCase{
                          "ColliderAdded", false,
                          [](auto* a, auto*, auto*) {
                            a->SetLocalPosition({3, 0, 0});
                            // The settling frames run with no collider at all. The one added later
                            // gets no SetSize, so the case relies on a default-built collider
                            // being enabled and having a size.
                            a->collider.reset();
                          },
                          [](auto* a, auto*, auto*) { a->collider = std::make_unique<engine::Collider>(); }},
                      SameFrameCase{"ColliderRemoved", true,
                                    [](auto* a, auto*, auto*) {
                                      // B must still hear of the end although A has no collider
                                      // left when the contact pass runs.
                                      a->SetLocalPosition({3, 0, 0});
                                    },
                                    [](auto* a, auto*, auto*) { a->collider.reset(); }},
                      SameFrameCase{"ResizedToNothing", true,
                                    [](auto* a, auto*, auto*) {
                                      a->SetLocalPosition({3, 0, 0});
                                    },
                                    [](auto* a, auto*, auto*) {
                                      a->collider->SetSize({0, 0, 0});
                                    }}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

namespace {
struct HiddenMoveCase {
  const char* name;
  // Called with true to take the box out and with false to bring it back, so a case must undo
  // exactly what it did.
  void (*hide)(engine::GameObject* a, engine::GameObject* p, bool hidden);
};
class ContactAfterAMoveWhileHidden : public ::testing::TestWithParam<HiddenMoveCase> {};
}  // namespace

/// A box whose parent moved while the box took no part is met where it went, once it is back.
TEST_P(ContactAfterAMoveWhileHidden, IsMetWhereTheBoxWent) {
  Harness h;
  auto* p = h.Make("P");
  auto* a = Box(h, "A", {0, 0, 0}, {1, 1, 0});
  a->SetParent(p, false);
  Box(h, "B", {3, 0, 0}, {1, 1, 0});
  h.Frames(2);
  GetParam().hide(a, p, true);
  h.Frames(1);
  // Two frames pass after this move while A is out, so the move is no longer new when A returns. A
  // must then be placed afresh at x 3; its old box around the origin would miss B.
  p->SetLocalPosition({3, 0, 0});
  h.Frames(2);
  // The journal is not cleared in this test, so this also covers the frames before A was hidden.
  EXPECT_EQ(Of("B"), std::vector<std::string>{});
  GetParam().hide(a, p, false);
  h.Frames(1);
  EXPECT_EQ(Of("B"), std::vector<std::string>{"B:Begin:A"});
}

INSTANTIATE_TEST_SUITE_P(
    Engine, ContactAfterAMoveWhileHidden,
    ::testing::Values(
        HiddenMoveCase{"ParentHidden", [](auto*, auto* p, bool hidden) { p->SetActive(!hidden); }},
        HiddenMoveCase{"SwitchedOff", [](auto* a, auto*, bool hidden) { a->collider->SetEnabled(!hidden); }},
        HiddenMoveCase{"ResizedToNothing",
                       [](auto* a, auto*, bool hidden) {
                         // {1, 1, 0} repeats the size the test gave A, so only the place differs
                         // on its return.
                         a->collider->SetSize(hidden ? engine::Vec3{} : engine::Vec3{1, 1, 0});
                       }}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

namespace {
/// On its first contact, moves one box onto another and makes a new box over a third.
class MoverOnContact : public engine::Controller {
 public:
  engine::GameObject *moved = nullptr, *made = nullptr;
  void OnContactBegin(engine::GameObject*) override {
    // A set pointer doubles as the mark that the work is done, so later contacts change nothing.
    if (moved) return;
    moved = engine::RT().Find("C");
    moved->SetLocalPosition({10, 0, 0});
    made = Box(*harness, "E", {20, 0, 0}, {1, 1, 0});
  }
  // Must be set before the first frame, because Box goes through it as soon as a contact begins.
  Harness* harness = nullptr;
};
}  // namespace

/// What a contact handler moves or makes during the contact pass is met in the next frame's.
TEST(Contacts, WhatAContactHandlerMovesOrMakesIsMetTheNextFrame) {
  // A and B overlap from the start and set off the handler in the first frame. C then goes from x
  // 5 to 10, over D at 10.5, and E appears at 20, over F at 20.5.
  Harness h;
  auto* a = Box(h, "A", {0, 0, 0}, {1, 1, 0});
  Box(h, "B", {0.5f, 0, 0}, {1, 1, 0});
  Box(h, "C", {5, 0, 0}, {1, 1, 0});
  Box(h, "D", {10.5f, 0, 0}, {1, 1, 0});
  Box(h, "F", {20.5f, 0, 0}, {1, 1, 0});
  a->Add<MoverOnContact>()->harness = &h;
  h.Frames(1);
  EXPECT_EQ(TouchesOf("D"), std::vector<std::string>{});
  h.Frames(1);
  // A contact already met in the first frame would have added a Stay by now, so the exact list
  // also fixes the frame in which it began.
  EXPECT_EQ(Of("D"), std::vector<std::string>{"D:Begin:C"});
  EXPECT_EQ(Of("F"), std::vector<std::string>{"F:Begin:E"});
}

TEST(Contacts, BodyAddedToAStandingObjectFallsInThatFrame) {
  Harness h;
  auto* o = h.Make("Ball");
  // Two frames pass without a body, so the object is already standing when the body arrives;
  // noticing it a frame late would leave y at 0.
  h.Frames(2);
  o->body = std::make_unique<engine::Body>();
  h.Frames(1);
  EXPECT_LT(o->localPosition.y, 0);
}

/// Many boxes in one column and one row: the sweep finds exactly the touching neighbours.
TEST(Contacts, StacksInEitherAxisFindOnlyNeighbours) {
  for (bool column : {true, false}) {
    SCOPED_TRACE(column ? "column" : "row");
    // A new harness for each direction clears the journal and the objects of the round before,
    // whose names are the same.
    Harness h;
    const int n = 40;
    for (int i = 0; i < n; ++i) {
      float along = i * 0.9f;  // size 1 apart 0.9: each box touches the next one
      Box(h, "S" + std::to_string(i), column ? engine::Vec3{0, along, 0} : engine::Vec3{along, 0, 0},
          {1, 1, 0});
    }
    h.Frames(1);
    for (int i = 0; i < n; ++i) {
      std::vector<std::string> want;
      std::string me = "S" + std::to_string(i);
      if (i > 0) want.push_back(me + ":Begin:S" + std::to_string(i - 1));
      // The two end boxes have one neighbour, the others two. Boxes two places apart have centres
      // 1.8 apart, which leaves a gap of 0.8.
      if (i + 1 < n) want.push_back(me + ":Begin:S" + std::to_string(i + 1));
      auto got = Of(me);
      // The order in which a frame reports its pairs is not checked. Sorting as text puts "S10"
      // before "S9", which does no harm as both lists are sorted alike.
      std::sort(got.begin(), got.end());
      std::sort(want.begin(), want.end());
      EXPECT_EQ(got, want);
    }
  }
}
}  // namespace

namespace {
/// Every touching pair, found the slow way: each box against each other one.
std::vector<std::pair<uint64_t, uint64_t>> AllPairs(const std::vector<engine::GameObject*>& objects) {
  struct WorldBox {
    uint64_t key;
    bool is3D;
    engine::Vec3 lo, hi;
  };
  std::vector<WorldBox> boxes;
  for (auto* o : objects) {
    // The alive test comes first, so nothing more is asked of a destroyed object.
    if (!o->alive() || !o->collider || !o->collider->enabled || !o->activeInHierarchy()) continue;
    const auto& c = *o->collider;
    if (c.size == engine::Vec3{}) continue;
    engine::Vec3 s = o->lossyScale();
    // The absolute value keeps lo below hi under a negative scale: size 2 with scale -0.5 gives a
    // half of 0.5, not -0.5.
    engine::Vec3 half{std::abs(c.size.x * s.x) / 2, std::abs(c.size.y * s.y) / 2,
                      std::abs(c.size.z * s.z) / 2};
    // A parent's turn moves the centre, but the half extents are not turned here, so the boxes
    // stay aligned to the axes.
    engine::Vec3 at = o->TransformPoint(c.center);
    boxes.push_back({engine::Contacts::KeyOf(o->id()), c.is3D, at - half, at + half});
  }
  std::vector<std::pair<uint64_t, uint64_t>> out;
  for (size_t i = 0; i < boxes.size(); ++i)
    for (size_t j = i + 1; j < boxes.size(); ++j) {
      const auto &a = boxes[i], &b = boxes[j];
      // Boxes that just share an edge count as touching. Depth is compared only between 3D boxes,
      // so two 2D boxes at z -1 and z 1 can still meet.
      bool meet = a.is3D == b.is3D && a.lo.x <= b.hi.x && b.lo.x <= a.hi.x && a.lo.y <= b.hi.y &&
                  b.lo.y <= a.hi.y && (!a.is3D || (a.lo.z <= b.hi.z && b.lo.z <= a.hi.z));
      // The smaller key goes first and the list is sorted below, because the caller compares it
      // with the runtime's list by ==, where order counts.
      if (meet) out.push_back({std::min(a.key, b.key), std::max(a.key, b.key)});
    }
  std::sort(out.begin(), out.end());
  return out;
}
}  // namespace

/// Boxes and their parents move, turn, scale, resize, switch off, hide, go and come in random
/// frames: the pairs kept between frames are always exactly the pairs touching now.
TEST(Contacts, PairsKeptBetweenFramesMatchEveryBoxAgainstEveryOther) {
  Harness h;
  // The fixed seed repeats the same run with the same standard library; the distributions may give
  // other numbers in another one.
  std::mt19937 rng(11);
  auto uni = [&](float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng); };
  // n must be at least 1, since n - 1 would wrap at 0. The lists hold 6 parents and 150 boxes at
  // each draw, as a removal is followed at once by make().
  auto pick = [&](size_t n) { return size_t(std::uniform_int_distribution<size_t>(0, n - 1)(rng)); };
  std::vector<engine::GameObject*> parents, boxes;
  for (int i = 0; i < 6; ++i) parents.push_back(h.Make("P" + std::to_string(i)));
  auto make = [&] {
    // After a removal the size is 149, so each replacement is called "B149". Names may repeat
    // because nothing in this test looks a box up by name.
    auto* o = h.Make("B" + std::to_string(boxes.size()), parents[pick(parents.size())]);
    o->SetLocalPosition({uni(-6, 6), uni(-4, 4), uni(-1, 1)});
    o->collider = std::make_unique<engine::Collider>();
    o->collider->SetSize({uni(0.2f, 1), uni(0.2f, 1), 1});
    o->collider->Set3D(pick(2) == 0);
    boxes.push_back(o);
  };
  for (int i = 0; i < 150; ++i) make();
  // Every third frame only moves things: those frames look at the moved boxes alone.
  const size_t moves[] = {0, 1, 7, 8, 9};
  for (int frame = 0; frame < 600; ++frame) {
    for (int change = 0; change < 6; ++change) {
      auto* b = boxes[pick(boxes.size())];
      auto* p = parents[pick(parents.size())];
      switch (frame % 3 == 2 ? moves[pick(5)] : pick(12)) {
        case 0:
          b->SetLocalPositionX(b->localPosition.x + uni(-0.3f, 0.3f));
          break;
        case 1:
          b->SetLocalPosition({uni(-6, 6), uni(-4, 4), uni(-1, 1)});
          break;
        case 2:
          b->collider->SetSize({uni(0.1f, 1.5f), uni(0.1f, 1.5f), 1});
          break;
        case 3:
          b->collider->SetSize({uni(6, 12), uni(0.2f, 1), 1});
          break;  // wider than the grid's reach
        case 4:
          b->collider->SetEnabled(!b->collider->enabled);
          break;
        case 5:
          // pick(3) is 0 about one time in three and then gives the all-zero size that takes the
          // box out. Otherwise the same case can bring such a box back.
          b->collider->SetSize(pick(3) ? engine::Vec3{0.5f, 0.5f, 1} : engine::Vec3{});
          break;
        case 6:
          p->SetActive(!p->activeSelf());
          break;
        case 7:
          // Sets the place instead of adding to it, so parents stay within 1 of the origin on each
          // axis and their boxes keep meeting.
          p->SetLocalPosition({uni(-1, 1), uni(-1, 1), 0});
          break;
        case 8:
          p->SetLocalScale({uni(0.5f, 2), uni(0.5f, 2), 1});
          break;
        case 9:
          p->SetLocalRotation({0, 0, uni(-180, 180)});
          break;
        case 10:
          b->SetParent(p, pick(2) == 0);
          break;
        case 11:
          // The box may be in contact when it goes. The find below compares only the pointer's
          // value and does not read the object.
          h.rt->DestroyImmediate(b);
          boxes.erase(std::find(boxes.begin(), boxes.end(), b));
          make();  // may take the freed slot once the frame has swept it
          break;
      }
    }
    h.Frames(1);
    // ASSERT stops at the first frame that differs, so the number printed is the one closest to
    // the cause.
    ASSERT_EQ(h.rt->contacts().touching(), AllPairs(boxes)) << "frame " << frame;
  }
}
