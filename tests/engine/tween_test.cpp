// Tweens: easings at their end points, loops, zero duration, and lifetime with the object.
#include "engine_test_support.h"

using enginetest::Harness;

// Checks the easing curves as plain functions and then tweens that move or scale an object frame
// by frame. Easing is set to Linear where a position is compared part way, so the expected value
// follows from the frame count at 60 frames a second. Pausing, killing and counting address the
// tweens through the object they act on, and destroying that object must remove them.
TEST(Easing, EveryCurveStartsAtZeroAndEndsAtOne) {
  using engine::Ease;
  for (Ease e :
       {Ease::Default, Ease::Linear, Ease::OutQuad, Ease::InQuad, Ease::InOutQuad, Ease::OutBounce,
        Ease::InOutBounce, Ease::OutElastic, Ease::OutSine, Ease::InSine, Ease::InOutSine, Ease::OutBack}) {
    EXPECT_NEAR(engine::Evaluate(e, 0), 0, 1e-5) << int(e);
    EXPECT_NEAR(engine::Evaluate(e, 1), 1, 1e-5) << int(e);
  }
  EXPECT_NEAR(engine::Evaluate(engine::Ease::Linear, 0.25f), 0.25f, 1e-6);
  EXPECT_GT(engine::Evaluate(engine::Ease::Default, 0.5f), 0.5f) << "the default eases out";
}

TEST(Tween, MoveReachesItsTargetAndCallsCompleteOnce) {
  Harness h;
  auto* o = h.Make("A");
  int done = 0;
  engine::tween::Move(o, {6, 0, 0}, 1).SetEase(engine::Ease::Linear).OnComplete([&] { ++done; });
  h.Frames(30);
  // Half of the 60 frames gives half of 6. One frame moves 0.1, so the tolerance allows being one
  // frame off.
  EXPECT_NEAR(o->position().x, 3, 0.11);
  // Runs 10 frames past the end, so a second completion call would show in done.
  h.Frames(40);
  EXPECT_FLOAT_EQ(o->position().x, 6);
  EXPECT_EQ(done, 1);
}

TEST(Tween, ZeroDurationAppliesAtOnce) {
  Harness h;
  auto* o = h.Make("A");
  int done = 0;
  engine::tween::Scale(o, 2.0f, 0).OnComplete([&] { ++done; });
  // Read before any frame runs: the value must be set by the call itself.
  EXPECT_FLOAT_EQ(o->localScale.x, 2);
  h.Frames(1);
  EXPECT_EQ(done, 1);
}

TEST(Tween, YoyoLoopsComeBackAndRestartLoopsJump) {
  Harness h;
  auto* a = h.Make("A");
  auto* b = h.Make("B");
  // The loop count is in single legs: 2 means out and back, 1 s in all, and -1 means no end.
  engine::tween::LocalMoveX(a, 1, 0.5f).SetEase(engine::Ease::Linear).SetLoops(2, engine::LoopType::Yoyo);
  engine::tween::LocalMoveX(b, 1, 0.5f).SetEase(engine::Ease::Linear).SetLoops(-1, engine::LoopType::Restart);
  h.Frames(45);  // 0.75 s: a is on its way back, b is half way through its second run
  EXPECT_NEAR(a->localPosition.x, 0.5, 0.05);
  EXPECT_NEAR(b->localPosition.x, 0.5, 0.05);
  h.Frames(20);
  EXPECT_NEAR(a->localPosition.x, 0, 1e-4) << "two yoyo legs end at the start";
  EXPECT_EQ(engine::tween::CountOf(b), 1) << "an infinite loop keeps going";
}

TEST(Tween, PauseResumeKillAndDeathWithTheObject) {
  Harness h;
  auto* o = h.Make("A");
  engine::tween::LocalMoveX(o, 10, 1).SetEase(engine::Ease::Linear);
  h.Frames(6);
  engine::tween::Pause(o);
  float x = o->localPosition.x;
  h.Frames(30);
  EXPECT_FLOAT_EQ(o->localPosition.x, x);
  engine::tween::Resume(o);
  h.Frames(6);
  EXPECT_GT(o->localPosition.x, x);
  // Returns how many tweens were killed; true asks for the end value to be applied first.
  EXPECT_EQ(engine::tween::Kill(o, true), 1);
  EXPECT_FLOAT_EQ(o->localPosition.x, 10) << "kill with complete jumps to the end";
  engine::tween::LocalMoveX(o, 0, 1);
  h.rt->DestroyImmediate(o);
  h.Frames(2);  // the tween must die with its object, not touch it
  EXPECT_TRUE(h.rt->tweens().empty());
}
