// Tweens: easing curves, the handle's setters, and the kinds of tween.
#include "engine/tween.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/runtime.h"
#include "engine/tween_data.h"

namespace engine {

namespace {

// Four parabola pieces, each shifted to its own centre; the comma assigns the shifted t before the
// square is taken. For t = 0.5 the second piece applies: t becomes about -0.045, and 7.5625 * t *
// t + 0.75 gives 0.765625. The last piece reaches exactly 1 at t = 1, up to rounding.
float OutBounce(float t) {
  const float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) return t -= 1.5f / d, n * t * t + 0.75f;
  if (t < 2.5f / d) return t -= 2.25f / d, n * t * t + 0.9375f;
  return t -= 2.625f / d, n * t * t + 0.984375f;
}

}  // namespace

// Maps linear progress to eased progress. The input is clamped but the result is not: OutBack and
// OutElastic go past 1 on the way, so callers must accept values outside 0..1.
float Evaluate(Ease ease, float t) {
  t = Clamp01(t);
  const float pi = 3.14159265358979f;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return t * t;
    case Ease::Default:
    case Ease::OutQuad:
      return 1 - (1 - t) * (1 - t);
    case Ease::InOutQuad:
      return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2;
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::InOutBounce:
      // Two half-size bounces joined at 0.5, the first one mirrored. For t = 0.25 it is (1 -
      // OutBounce(0.5)) / 2, about 0.117; for t = 0.75 it is (1 + OutBounce(0.5)) / 2, about
      // 0.883.
      return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    case Ease::OutElastic: {
      // The ends are returned as they are because the formula does not settle: at t = 1 it gives 1
      // + 0.5 / 1024, so a tween would stop slightly past its target.
      if (t <= 0 || t >= 1) return t;
      const float c4 = (2 * pi) / 3;
      return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * c4) + 1;
    }
    case Ease::OutSine:
      return std::sin(t * pi / 2);
    case Ease::InSine:
      return 1 - std::cos(t * pi / 2);
    case Ease::InOutSine:
      return -(std::cos(pi * t) - 1) / 2;
    case Ease::OutBack: {
      const float c1 = 1.70158f, c3 = c1 + 1;
      // Overshoots and comes back: t = 0.5 already gives about 1.088, and t = 1 gives 1 because
      // both powers are then zero.
      return 1 + c3 * std::pow(t - 1, 3.0f) + c1 * std::pow(t - 1, 2.0f);
    }
  }
  // A value with no case above behaves as linear.
  return t;
}

// ---------------------------------------------------------------- handle

namespace {
// Handles hold an id, not a pointer, and look the tween up on each call. With no current runtime
// or no such tween this is null, and the setters then do nothing but still return the handle for
// chaining.
TweenData* Data(uint32_t id) {
  Runtime* rt = Runtime::CurrentOrNull();
  return rt ? rt->tweens().Find(id) : nullptr;
}
}  // namespace

TweenHandle& TweenHandle::SetEase(Ease ease) {
  if (auto* t = Data(id_)) t->ease = ease;
  return *this;
}
TweenHandle& TweenHandle::SetLoops(int loops, LoopType type) {
  if (auto* t = Data(id_)) {
    // Zero loops is stored as one play; negative counts are kept as given.
    t->loops = loops == 0 ? 1 : loops;
    t->loopType = type;
  }
  return *this;
}
TweenHandle& TweenHandle::SetDelay(float seconds) {
  if (auto* t = Data(id_)) {
    t->delay = seconds;
    if (t->completeNow && seconds > 0) {
      // Not applied at once after all: it waits for its delay.
      t->completeNow = false;
      // With `started` cleared, Kill(true) during the delay captures the start value afresh before
      // it applies the end.
      t->started = false;
    }
  }
  return *this;
}
TweenHandle& TweenHandle::SetUnscaled(bool unscaled) {
  if (auto* t = Data(id_)) t->unscaled = unscaled;
  return *this;
}
TweenHandle& TweenHandle::OnComplete(std::function<void()> fn) {
  // Replaces an earlier callback; there is one per tween.
  if (auto* t = Data(id_)) t->onComplete = std::move(fn);
  return *this;
}
TweenHandle& TweenHandle::OnUpdate(std::function<void()> fn) {
  if (auto* t = Data(id_)) t->onUpdate = std::move(fn);
  return *this;
}
TweenHandle& TweenHandle::SetRelative(bool relative) {
  if (auto* t = Data(id_)) t->relative = relative;
  return *this;
}
// Ends the tween, with `complete` first putting the object in its final state. If the owner no
// longer exists, the final state is skipped but onComplete still runs.
void TweenHandle::Kill(bool complete) {
  auto* t = Data(id_);
  if (!t) return;
  Runtime& rt = Runtime::Current();
  if (complete) {
    if (GameObject* o = rt.Get(t->owner)) {
      // A tween that never started has no start value yet, and `apply` reads it.
      if (!t->started) t->capture(o);
      t->apply(o, 1, 1);
    }
  }
  // Marked before the callback runs, so a tween::Kill on the same object from inside onComplete
  // passes over this tween.
  t->killed = true;
  if (complete && t->onComplete) t->onComplete();
}
bool TweenHandle::IsActive() const {
  return Data(id_) != nullptr;
}

// ---------------------------------------------------------------- tween kinds

namespace {

using Capture = std::function<void(GameObject*)>;
using Apply = std::function<void(GameObject*, float, float)>;

// Registers a tween with the current runtime. A null or dead object, or no runtime, gives an empty
// handle. The owner is kept by id, so `capture` and `apply` are handed the object when they run; a
// negative duration becomes 0.
TweenHandle Make(GameObject* o, float seconds, Capture capture, Apply apply) {
  Runtime* rt = Runtime::CurrentOrNull();
  if (!rt || !o || !o->alive()) return {};
  auto t = std::make_unique<TweenData>();
  t->owner = o->id();
  t->duration = std::max(0.0f, seconds);
  t->capture = std::move(capture);
  t->apply = std::move(apply);
  return TweenHandle(rt->tweens().Add(std::move(t)));
}

/// A tween between a captured start value and `to` along one accessor.
template <class V, class Get, class Set>
TweenHandle Between(GameObject* o, V to, float seconds, Get get, Set set) {
  // Shared by both callbacks: `capture` writes it and `apply` reads it. It is filled when the
  // tween captures, not when it is created, so changes made to the object in between are taken
  // into account.
  auto from = std::make_shared<V>();
  return Make(
      o, seconds, [from, get](GameObject* g) { *from = get(g); },
      [from, to, set](GameObject* g, float e, float) { set(g, *from, to, e); });
}

// `e` is not clamped, so an overshooting ease carries past `b`: from 0 to 10 with e = 1.088 gives
// 10.88.
Vec3 Mix(Vec3 a, Vec3 b, float e) {
  return a + (b - a) * e;
}
Vec2 Mix(Vec2 a, Vec2 b, float e) {
  return a + (b - a) * e;
}

// The first of sprite, image and label that exists gives the start alpha; an object with none
// reads as 1.
float AlphaOf(GameObject* g) {
  if (g->sprite) return g->sprite->color.a;
  if (g->image) return g->image->color.a;
  if (g->label) return g->label->color.a;
  return 1;
}
// Writes all the parts present, not just the one AlphaOf read, so after the first step they share
// one alpha.
void SetAlpha(GameObject* g, float a) {
  if (g->sprite) g->sprite->color.a = a;
  if (g->image) g->image->color.a = a;
  if (g->label) g->label->color.a = a;
}

}  // namespace

namespace tween {

TweenHandle Move(GameObject* o, Vec3 to, float s) {
  return Between(
      o, to, s, [](GameObject* g) { return g->position(); },
      [](GameObject* g, Vec3 a, Vec3 b, float e) { g->SetPosition(Mix(a, b, e)); });
}
namespace {
/// One axis of the world position (`axis` is &Vec3::x, &Vec3::y or &Vec3::z).
TweenHandle MoveAxis(GameObject* o, float Vec3::*axis, float to, float s) {
  return Between(
      o, to, s, [axis](GameObject* g) { return g->position().*axis; },
      [axis](GameObject* g, float a, float b, float e) {
        // The position is read again at each step and one axis replaced, so MoveX and MoveY can
        // run together on one object without undoing each other.
        Vec3 p = g->position();
        p.*axis = Lerp(a, b, e);
        g->SetPosition(p);
      });
}
/// One axis of the local position.
TweenHandle LocalMoveAxis(GameObject* o, float Vec3::*axis, float to, float s) {
  return Between(
      o, to, s, [axis](GameObject* g) { return g->localPosition.*axis; },
      [axis](GameObject* g, float a, float b, float e) {
        // As in MoveAxis, the other two axes keep whatever they hold at this step.
        Vec3 p = g->localPosition;
        p.*axis = Lerp(a, b, e);
        g->SetLocalPosition(p);
      });
}
}  // namespace

TweenHandle MoveX(GameObject* o, float to, float s) {
  return MoveAxis(o, &Vec3::x, to, s);
}
TweenHandle MoveY(GameObject* o, float to, float s) {
  return MoveAxis(o, &Vec3::y, to, s);
}
TweenHandle LocalMove(GameObject* o, Vec3 to, float s) {
  return Between(
      o, to, s, [](GameObject* g) { return g->localPosition; },
      [](GameObject* g, Vec3 a, Vec3 b, float e) { g->SetLocalPosition(Mix(a, b, e)); });
}
TweenHandle LocalMoveX(GameObject* o, float to, float s) {
  return LocalMoveAxis(o, &Vec3::x, to, s);
}
TweenHandle LocalMoveY(GameObject* o, float to, float s) {
  return LocalMoveAxis(o, &Vec3::y, to, s);
}
TweenHandle LocalMoveZ(GameObject* o, float to, float s) {
  return LocalMoveAxis(o, &Vec3::z, to, s);
}

namespace {
// The eased `e` moves the base point along the line while `raw` times the hops, so an ease changes
// the travel but not the rhythm of the jumps. At least one hop is made.
TweenHandle JumpImpl(GameObject* o, Vec3 to, float power, int jumps, float s, bool local) {
  auto from = std::make_shared<Vec3>();
  jumps = std::max(1, jumps);
  return Make(
      o, s, [from, local](GameObject* g) { *from = local ? g->localPosition : g->position(); },
      [from, to, power, jumps, local](GameObject* g, float e, float raw) {
        Vec3 p = Mix(*from, to, e);
        // Each hop is a parabola over its share of the time.
        float phase = std::fmod(raw * jumps, 1.0f);
        if (raw >= 1) phase = 0;
        // The factor 4 makes `power` the height of a hop: with 2 jumps, raw = 0.25 gives phase 0.5
        // and 4 * 0.5 * 0.5 = 1, the top; raw = 0.5 gives phase 0, back on the line.
        p.y += power * 4 * phase * (1 - phase);
        if (local)
          g->SetLocalPosition(p);
        else
          g->SetPosition(p);
      });
}
}  // namespace

TweenHandle Jump(GameObject* o, Vec3 to, float power, int jumps, float s) {
  return JumpImpl(o, to, power, jumps, s, false);
}
TweenHandle LocalJump(GameObject* o, Vec3 to, float power, int jumps, float s) {
  return JumpImpl(o, to, power, jumps, s, true);
}
TweenHandle Scale(GameObject* o, Vec3 to, float s) {
  return Between(
      o, to, s, [](GameObject* g) { return g->localScale; },
      [](GameObject* g, Vec3 a, Vec3 b, float e) { g->SetLocalScale(Mix(a, b, e)); });
}
TweenHandle Scale(GameObject* o, float to, float s) {
  return Scale(o, Vec3{to, to, to}, s);
}
// Each angle is mixed as a plain number, with no search for the shorter way round: from 350 to 10
// the halfway value is 180, not 0.
TweenHandle Rotate(GameObject* o, Vec3 to, float s) {
  return Between(
      o, to, s, [](GameObject* g) { return g->rotation(); },
      [](GameObject* g, Vec3 a, Vec3 b, float e) { g->SetRotation(Mix(a, b, e)); });
}
TweenHandle LocalRotate(GameObject* o, Vec3 to, float s) {
  return Between(
      o, to, s, [](GameObject* g) { return g->localRotation; },
      [](GameObject* g, Vec3 a, Vec3 b, float e) { g->SetLocalRotation(Mix(a, b, e)); });
}
// Without a rect the start reads as zero and nothing is written, yet the tween is still added. The
// rect is checked at each step, as it may come or go meanwhile.
TweenHandle AnchorMove(GameObject* o, Vec2 to, float s) {
  return Between(
      o, to, s, [](GameObject* g) { return g->rect ? g->rect->anchoredPosition : Vec2{}; },
      [](GameObject* g, Vec2 a, Vec2 b, float e) {
        if (g->rect) g->rect->anchoredPosition = Mix(a, b, e);
      });
}
TweenHandle AnchorMoveX(GameObject* o, float to, float s) {
  return Between(
      o, to, s, [](GameObject* g) { return g->rect ? g->rect->anchoredPosition.x : 0.0f; },
      [](GameObject* g, float a, float b, float e) {
        // Writes x alone, so an AnchorMoveY can run beside it.
        if (g->rect) g->rect->anchoredPosition.x = Lerp(a, b, e);
      });
}
TweenHandle AnchorMoveY(GameObject* o, float to, float s) {
  return Between(
      o, to, s, [](GameObject* g) { return g->rect ? g->rect->anchoredPosition.y : 0.0f; },
      [](GameObject* g, float a, float b, float e) {
        if (g->rect) g->rect->anchoredPosition.y = Lerp(a, b, e);
      });
}
TweenHandle Fade(GameObject* o, float alpha, float s) {
  return Between(o, alpha, s, AlphaOf,
                 [](GameObject* g, float a, float b, float e) { SetAlpha(g, Lerp(a, b, e)); });
}
// Starts from the sprite's colour, or the image's if there is no sprite, and writes both. Unlike
// Fade it leaves labels alone.
TweenHandle Tint(GameObject* o, Color to, float s) {
  return Between(
      o, to, s,
      [](GameObject* g) { return g->sprite ? g->sprite->color : (g->image ? g->image->color : Color{}); },
      [](GameObject* g, Color a, Color b, float e) {
        // Alpha is mixed too, so a Fade running on the same object writes the same value and the
        // later write of a step wins.
        Color c{Lerp(a.r, b.r, e), Lerp(a.g, b.g, e), Lerp(a.b, b.b, e), Lerp(a.a, b.a, e)};
        if (g->sprite) g->sprite->color = c;
        if (g->image) g->image->color = c;
      });
}
TweenHandle Fill(GameObject* o, float amount, float s) {
  return Between(
      o, amount, s, [](GameObject* g) { return g->image ? g->image->fillAmount : 0.0f; },
      [](GameObject* g, float a, float b, float e) {
        if (g->image) g->image->fillAmount = Lerp(a, b, e);
      });
}
// Nothing is captured, as the start is given. The owner only ties the tween to an object: it must
// be alive here, and Kill and Pause find the tween through it.
TweenHandle Float(GameObject* owner, float from, float to, float s, std::function<void(float)> set) {
  return Make(
      owner, s, [](GameObject*) {}, [from, to, set](GameObject*, float e, float) { set(Lerp(from, to, e)); });
}
TweenHandle PunchScale(GameObject* o, Vec3 amount, float s) {
  auto base = std::make_shared<Vec3>();
  return Make(
      o, s, [base](GameObject* g) { *base = g->localScale; },
      [base, amount](GameObject* g, float, float raw) {
        // Rises and falls once, damped towards the end: raw = 0.5 gives 1 * 0.75, so an amount of
        // 0.2 adds 0.15 to the scale. `e` is unused, so the eased value has no effect.
        float k = std::sin(raw * 3.14159265f) * (1 - raw * 0.5f);
        // From raw = 1 on the offset is exactly zero, which restores the captured scale without
        // the rounding left by the sine.
        g->SetLocalScale(*base + amount * (raw >= 1 ? 0 : k));
      });
}

// Returns how many tweens this call ended; those already killed but still in the list are not
// counted again. With `complete`, each one's onComplete runs inside the loop.
int Kill(GameObject* o, bool complete) {
  Runtime* rt = Runtime::CurrentOrNull();
  if (!rt || !o) return 0;
  int n = 0;
  for (auto& t : rt->tweens().all())
    if (!t->killed && t->owner == o->id()) {
      TweenHandle(t->id).Kill(complete);
      ++n;
    }
  return n;
}
// Flags the tweens the object has now; one added later starts unpaused by this call.
void Pause(GameObject* o) {
  if (Runtime* rt = Runtime::CurrentOrNull(); rt && o)
    for (auto& t : rt->tweens().all())
      if (t->owner == o->id()) t->paused = true;
}
void Resume(GameObject* o) {
  if (Runtime* rt = Runtime::CurrentOrNull(); rt && o)
    for (auto& t : rt->tweens().all())
      if (t->owner == o->id()) t->paused = false;
}
// Paused tweens count as well; killed ones still in the list do not.
int CountOf(GameObject* o) {
  Runtime* rt = Runtime::CurrentOrNull();
  if (!rt || !o) return 0;
  return static_cast<int>(std::count_if(rt->tweens().all().begin(), rt->tweens().all().end(),
                                        [&](const auto& t) { return !t->killed && t->owner == o->id(); }));
}

}  // namespace tween
}  // namespace engine
