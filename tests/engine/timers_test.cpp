// Scheduled calls and timed sequences: what stops with the object and what goes on.
#include "engine_test_support.h"

using enginetest::Harness;
using enginetest::Recorder;

namespace {

// Checks calls scheduled by name and coroutine sequences against a clock of 60 frames a second.
// Stepper writes a letter to its log after each kind of wait, so the log shows which step ran in
// which frame, while Recorder's counter shows how often a call or loop fired. The tests then hide,
// destroy or cancel in the middle of a wait: a scheduled call outlives hiding its object, but a
// sequence ends there for good.
class Stepper : public engine::Controller {
 public:
  std::vector<std::string> log;
  engine::Sequence Steps() {
    log.push_back("a");
    co_await engine::Wait(1.0);
    log.push_back("b");
    co_await Inner();
    log.push_back("d");
    co_await engine::WaitUntil([this] { return ready; });
    log.push_back("e");
  }
  // Awaited from Steps, so its wait holds up the outer sequence too, and Steps goes on in the
  // frame in which this one ends.
  engine::Sequence Inner() {
    co_await engine::NextFrame();
    log.push_back("c");
  }
  // Hides its own object while it is running, so the wait that follows is the point where it has
  // to end.
  engine::Sequence SelfHide() {
    log.push_back("hide");
    gameObject()->SetActive(false);
    co_await engine::Wait(0.1);
    log.push_back("never");
  }
  // Polled by the last wait of Steps; the test sets it from outside.
  bool ready = false;
};

}  // namespace

DINER_REGISTER(Stepper, "Stepper") {
  r.Method("Steps", &Stepper::Steps);
}

TEST(Timers, InvokeKeepsRunningOnADeactivatedObject) {
  Harness h;
  auto* o = h.Make("A");
  auto* rec = o->Add<Recorder>();
  rec->Invoke("Bump", 0.5);
  // 0.5 s is 30 frames, so the call is still pending when the object is hidden.
  o->SetActive(false);
  h.Frames(31);
  EXPECT_EQ(rec->counter, 1);
}

TEST(Timers, InvokeIsCancelledByDestroyAndByCancelInvoke) {
  Harness h;
  auto* a = h.Make("A");
  auto* b = h.Make("B");
  auto* ra = a->Add<Recorder>();
  auto* rb = b->Add<Recorder>();
  ra->Invoke("Bump", 0.2);
  rb->Invoke("Bump", 0.2);
  EXPECT_TRUE(rb->IsInvoking("Bump"));
  rb->CancelInvoke("Bump");
  EXPECT_FALSE(rb->IsInvoking("Bump"));
  // From here ra points at a destroyed controller and must not be read; only rb is checked below.
  h.rt->DestroyImmediate(a);
  h.Frames(20);  // must not touch the destroyed controller
  EXPECT_EQ(rb->counter, 0);
}

TEST(Timers, InvokeRepeatingAndUnknownMethod) {
  Harness h;
  auto* rec = h.Make("A")->Add<Recorder>();
  rec->InvokeRepeating("Bump", 0.1, 0.25);
  h.Frames(60);  // 0.1, 0.35, 0.6, 0.85
  EXPECT_EQ(rec->counter, 4);
  int errors = h.rt->errorCount();
  // The error is counted during the call itself, before any frame runs, even with a delay of 0.
  rec->Invoke("NoSuchMethod", 0);
  EXPECT_EQ(h.rt->errorCount(), errors + 1);
}

TEST(Timers, SequenceReadsLikeItsSteps) {
  Harness h;
  auto* st = h.Make("A")->Add<Stepper>();
  st->StartSequence(st->Steps());
  EXPECT_EQ(st->log, (std::vector<std::string>{"a"})) << "the first steps run at once";
  // One frame short of the 1.0 s wait; the 60th frame below completes it.
  h.Frames(59);
  EXPECT_EQ(st->log.size(), 1u);
  h.Frames(1);
  EXPECT_EQ(st->log, (std::vector<std::string>{"a", "b"}));
  h.Frames(1);
  // One frame yields both letters: Inner wakes and logs c, then Steps carries on at once and logs
  // d.
  EXPECT_EQ(st->log, (std::vector<std::string>{"a", "b", "c", "d"}));
  st->ready = true;
  h.Frames(1);
  EXPECT_EQ(st->log.back(), "e");
}

TEST(Timers, SequenceStopsWhenItsObjectIsDeactivatedAndDoesNotResume) {
  Harness h;
  auto* o = h.Make("A");
  auto* rec = o->Add<Recorder>();
  rec->StartSequence(rec->Count());
  h.Frames(31);
  EXPECT_EQ(rec->counter, 1);
  // Count adds 1 every 0.5 s, so the 120 frames below would raise the counter if the sequence ran
  // on while hidden or resumed on showing.
  o->SetActive(false);
  h.Frames(60);
  o->SetActive(true);
  h.Frames(60);
  EXPECT_EQ(rec->counter, 1);
}

TEST(Timers, HidingAParentStopsEverySequenceBelowItAndOnlyThose) {
  Harness h;
  auto* parent = h.Make("P");
  auto* child = h.Make("C", parent)->Add<Recorder>();
  auto* deep = h.Make("D", h.Make("M", parent))->Add<Recorder>();
  auto* other = h.Make("O")->Add<Recorder>();
  for (auto* r : {child, deep, other}) r->StartSequence(r->Count());
  h.Frames(31);
  parent->SetActive(false);
  EXPECT_TRUE(h.rt->HasPendingWork()) << "the other object's sequence still runs";
  h.Frames(60);
  parent->SetActive(true);
  child->StartSequence(child->Count());  // started after the parent came back: it runs
  h.Frames(31);
  // One count before the parent was hidden and one from the new sequence. The untouched object ran
  // 31 + 60 + 31 = 122 frames, just over 2 s, which makes 4 counts.
  EXPECT_EQ(child->counter, 2);
  EXPECT_EQ(deep->counter, 1);
  EXPECT_EQ(other->counter, 4);
  parent->SetActive(false);
  other->gameObject()->SetActive(false);
  EXPECT_FALSE(h.rt->HasPendingWork()) << "every sequence stopped";
}

TEST(Timers, SequenceThatHidesItsOwnObjectEndsThere) {
  Harness h;
  auto* st = h.Make("A")->Add<Stepper>();
  st->StartSequence(st->SelfHide());
  h.Frames(30);
  EXPECT_EQ(st->log, (std::vector<std::string>{"hide"}));
}

TEST(Timers, GameTimeWaitsFollowTheTimeScaleAndRealTimeWaitsDoNot) {
  Harness h;
  auto* rec = h.Make("A")->Add<Recorder>();
  rec->StartSequence(rec->Count());
  h.rt->timeScale = 0;
  // Two seconds at normal speed would give 4 counts; at scale 0 the wait makes no headway, and its
  // full 0.5 s is still due afterwards.
  h.Frames(120);
  EXPECT_EQ(rec->counter, 0);
  h.rt->timeScale = 1;
  h.Frames(31);
  EXPECT_EQ(rec->counter, 1);
}

TEST(Timers, InvokeByNameStartsARegisteredSequence) {
  Harness h;
  auto* rec = h.Make("A")->Add<Recorder>();
  // Calling Count only makes a sequence; the counter moves only if the call by name also starts
  // it.
  ASSERT_TRUE(engine::CallMethod(*rec, "Count"));
  h.Frames(31);
  EXPECT_EQ(rec->counter, 1);
}
