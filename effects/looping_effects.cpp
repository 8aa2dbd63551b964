// Looping attention effects and the scale-in helper.
#include "effects/looping_effects.h"

#include <cmath>

using engine::Ease;
using engine::LoopType;
using engine::Vec3;
namespace tween = engine::tween;

// Starts attention effects as their objects become active. The tween loops first kill what their
// handle still holds, then start an endless back-and-forth tween that the disable handler kills.
// The jelly wobble chains two tweens through one handle. Blinking and item nudging are sequences
// that alternate changes with waits, and the scale-in helper works from a resting size recorded
// before its first activation.
void jellyeffectRovan::OnEnable() {
  Run({0.9f, 1, 1}, 0.3f, {1, 0.9f, 1}, 0.8f);
}

// Plays the first leg once, and its completion callback starts the endless second leg. With the
// base values the object narrows to (0.9, 1), then swings between that and (1, 0.9), because the
// second tween starts where the first ended.
void jellyeffectRovan::Run(Vec3 first, float firstSeconds, Vec3 second, float secondSeconds) {
  tween_.Kill();
  engine::GameObject* o = gameObject();
  // The callback stores the second tween through this pointer into the member, so it must not run
  // once the controller is gone.
  engine::TweenHandle* slot = &tween_;
  tween_ =
      tween::Scale(o, first, firstSeconds)
          .SetEase(Ease::OutElastic)
          .OnComplete([o, slot, second, secondSeconds] {
            *slot =
                tween::Scale(o, second, secondSeconds).SetEase(Ease::OutElastic).SetLoops(-1, LoopType::Yoyo);
          });
}

void jellyeffectRovan::OnDisable() {
  // Both legs share the handle, so this one kill stops whichever is running.
  tween_.Kill();
}

void Jelly_Effect_Topping_Items::OnEnable() {
  // Only the scales and times differ from the base wobble; the disable handler is inherited and
  // still stops it.
  Run({Scale_1, Scale_1, Scale_1}, 0.15f, {Scale_2, Scale_2, Scale_2}, 0.5f);
}

void LoopingTween::OnDisable() {
  tween_.Kill();
}

void ScaleBtnEffectRovan::OnEnable() {
  tween_.Kill();
  tween_ = tween::Scale(gameObject(), Vec3{1.1f, 1.1f, 1}, 0.5f)
               .SetEase(Ease::OutElastic)
               .SetLoops(-1, LoopType::Yoyo);
}

void scale_btn_effectRovanPizza::OnEnable() {
  tween_.Kill();
  tween_ = tween::Scale(gameObject(), Vec3{1.1f, 1.1f, 1}, 0.5f)
               .SetEase(Ease::InOutBounce)
               .SetLoops(-1, LoopType::Yoyo);
}

void ButtonEffectRovan::OnEnable() {
  tween_.Kill();
  engine::GameObject* o = gameObject();
  // Starts the swing 5 degrees past the current angle. From 0 it starts at 5 and has 10 degrees to
  // go to -5, which at 45 degrees per second takes about 0.22 s each way.
  o->SetLocalRotationZ(o->localRotation.z + 5);
  // 45 degrees per second over the swing from where it now is to -5.
  const float seconds = std::abs(o->localRotation.z + 5) / 45.0f;
  // Copies the whole rotation so x and y stay as they are and only z turns.
  Vec3 to = o->localRotation;
  to.z = -5;
  tween_ = tween::LocalRotate(o, to, seconds).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
}

void headEffect::OnEnable() {
  tween_.Kill();
  engine::GameObject* o = gameObject();
  // From a resting angle of 0 the nod starts at -1 and travels 2 degrees to 1.
  o->SetLocalRotationZ(o->localRotation.z - 1);
  Vec3 to = o->localRotation;
  to.z = 1;
  tween_ = tween::LocalRotate(o, to, 0.7f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
}

void NoseEffect::OnEnable() {
  tween_.Kill();
  // Drawn anew at each activation, so several objects with this effect need not move in step.
  const float period = engine::RandomRange(0.5f, 1.1f);
  tween_ = tween::Scale(gameObject(), Vec3{x, y, 1}, period)
               .SetEase(Ease::OutElastic)
               .SetLoops(-1, LoopType::Yoyo);
}

// Looks up each object by name, and a missing one skips only its own step. The button's move is
// not kept in `tween_`, so disabling this controller does not stop it through that handle.
void NoseEffect::endscene() {
  if (engine::GameObject* next = engine::Find("next"))
    tween::Move(next, {8.91f, -1.14f, next->position().z}, 1).SetEase(Ease::OutBounce);
  for (const char* name : {"subpar1", "subpar2"})
    if (engine::GameObject* p = engine::Find(name)) engine::RT().PlayParticles(p);
  for (const char* name : {"task5", "task4"})
    if (engine::GameObject* s = engine::Find(name)) engine::RT().Play(s);
}

void DownArrowEffectRovanPizza::OnEnable() {
  tween_.Kill();
  const Vec3 p = gameObject()->position();
  // From y = 2 the arrow bobs between 2 and 1.8. The target z is -1, so an object at another depth
  // also moves in z.
  tween_ = tween::Move(gameObject(), {p.x, p.y - 0.2f, -1}, 0.5f)
               .SetEase(Ease::OutSine)
               .SetLoops(-1, LoopType::Yoyo);
}

void DownArrowEffect1::OnEnable() {
  tween_.Kill();
  engine::GameObject* o = gameObject();
  // The target height is taken from the x coordinate, as the arrow was first tuned.
  const Vec3 to{o->localPosition.x, o->position().x - 0.01f, -1};
  tween_ = tween::LocalMove(o, to, 0.5f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
}

void BlinkEffectRovanPizza::OnEnable() {
  StartSequence(Blink());
}

// Hides the sprite by setting its alpha to 0, waits up to a second, shows it and waits again. The
// waits suspend the endless loop so the game can go on. Both colours are white, so any tint on the
// sprite is replaced. The sprite is fetched again after each wait and skipped if there is none.
engine::Sequence BlinkEffectRovanPizza::Blink() {
  for (;;) {
    if (auto* s = gameObject()->sprite.get()) s->color = {1, 1, 1, 0};
    time_ = engine::RandomRange(0.0f, 1.0f);
    co_await engine::Wait(time_);
    if (auto* s = gameObject()->sprite.get()) s->color = {1, 1, 1, 1};
    time_ = engine::RandomRange(0.0f, 1.0f);
    co_await engine::Wait(time_);
  }
}

void DownArrowEffect1RovanPizza::Start() {
  StartSequence(Nudge());
  // Nudge loops for as long as `obj` has entries, so this call is what ends it. The string matches
  // the method name registered below; change both together.
  Invoke("RemoveSelf", 5);
}

engine::Sequence DownArrowEffect1RovanPizza::Nudge() {
  while (!obj.empty()) {
    // Waiting at the top means that an empty reference, which takes the `continue` below, still
    // pauses before the next try.
    co_await engine::Wait(0.5);
    engine::GameObject* o = obj[engine::RandomRange(0, static_cast<int>(obj.size()))].get();
    if (!o) continue;
    const Vec3 p = o->position();
    tween::Move(o, {p.x, p.y + 0.2f, 0}, 0.5f).SetEase(Ease::OutSine);
    // As long as the rise takes, so the fall starts after it. A full round lasts about 1.5 s,
    // which leaves room for three in the 5 s.
    co_await engine::Wait(0.5);
    // Read again after the rise: an item at y = 1 has reached 1.2 and is sent back to 1.
    const Vec3 q = o->position();
    tween::Move(o, {q.x, q.y - 0.2f, 0}, 0.5f);
    co_await engine::Wait(0.5);
  }
}

void DownArrowEffect1RovanPizza::RemoveSelf() {
  StopAllSequences();
  SetEnabled(false);
}

// Must run before the first OnEnable or OnDisable, since those set the scale to 0.7 or zero and
// the resting size would be lost.
void ScaleInHelper::Awake() {
  restScale_ = gameObject()->localScale;
}

void ScaleInHelper::OnEnable() {
  engine::GameObject* o = gameObject();
  // Either grow from 0.7 to its resting size, or from where it is (zero once hidden) to 0.7.
  Vec3 target{0.7f, 0.7f, 0.7f};
  if (toTransform == 1) {
    target = restScale_;
    // Needed on each activation because OnDisable leaves the scale at zero. With a delay, the
    // object waits at 0.7 until the tween begins.
    o->SetLocalScale({0.7f, 0.7f, 0.7f});
  }
  auto t = tween::Scale(o, target, time_).SetEase(EaseType).SetDelay(delay);
  if (loopType == 1) t.SetLoops(-1, LoopType::Restart);
  if (loopType == 2) t.SetLoops(-1, LoopType::Yoyo);
}

void ScaleInHelper::OnDisable() {
  gameObject()->SetLocalScale({0, 0, 0});
}

DINER_REGISTER(jellyeffectRovan, "jellyeffectRovan") {}
DINER_REGISTER(jellyeffectRovanPizza, "jellyeffectRovanPizza") {
  r.Base<jellyeffectRovan>();
}
DINER_REGISTER(jellyeffect_BurgerFriedTamsor, "jellyeffect_BurgerFriedTamsor") {
  r.Base<jellyeffectRovan>();
}
DINER_REGISTER(Jelly_Effect_Topping_Items, "Jelly_Effect_Topping_Items") {
  r.Field("Scale_1", &Jelly_Effect_Topping_Items::Scale_1)
      .Field("Scale_2", &Jelly_Effect_Topping_Items::Scale_2);
}
// Adds nothing of its own; `Scale_1` and `Scale_2` come from the base registration.
DINER_REGISTER(Jelly_Effect_Topping_ItemsTamsorBurger, "Jelly_Effect_Topping_ItemsTamsorBurger") {
  r.Base<Jelly_Effect_Topping_Items>();
}
DINER_REGISTER(Jelly_Effect_Topping_Items_BurgerFriedTamsor, "Jelly_Effect_Topping_Items_BurgerFriedTamsor") {
  r.Base<Jelly_Effect_Topping_Items>();
}
DINER_REGISTER(ScaleBtnEffectRovan, "ScaleBtnEffectRovan") {}
DINER_REGISTER(ScaleBtnEffect_BurgerFriedTamsor, "ScaleBtnEffect_BurgerFriedTamsor") {
  r.Base<ScaleBtnEffectRovan>();
}
DINER_REGISTER(scale_btn_effectRovanPizza, "scale_btn_effectRovanPizza") {}
DINER_REGISTER(ButtonEffectRovan, "ButtonEffectRovan") {}
DINER_REGISTER(ButtonEffectRovanPIzza, "ButtonEffectRovanPIzza") {
  r.Base<ButtonEffectRovan>();
}
DINER_REGISTER(headEffect, "headEffect") {}
DINER_REGISTER(NoseEffect, "NoseEffect") {
  r.Field("x", &NoseEffect::x).Field("y", &NoseEffect::y).Method("endscene", &NoseEffect::endscene);
}
DINER_REGISTER(DownArrowEffectRovanPizza, "DownArrowEffectRovanPizza") {}
DINER_REGISTER(DownArrowEffect1, "DownArrowEffect1") {}
DINER_REGISTER(BlinkEffectRovanPizza, "BlinkEffectRovanPizza") {
  r.Field("time_", &BlinkEffectRovanPizza::time_).Method("Blink", &BlinkEffectRovanPizza::Blink);
}
DINER_REGISTER(DownArrowEffect1RovanPizza, "DownArrowEffect1RovanPizza") {
  r.Field("obj", &DownArrowEffect1RovanPizza::obj)
      .Method("Nudge", &DownArrowEffect1RovanPizza::Nudge)
      .Method("RemoveSelf", &DownArrowEffect1RovanPizza::RemoveSelf);
}
DINER_REGISTER(ScaleInHelper, "ScaleInHelper") {
  r.Field("EaseType", &ScaleInHelper::EaseType)
      .Field("loopType", &ScaleInHelper::loopType)
      .Field("toTransform", &ScaleInHelper::toTransform)
      .Field("time_", &ScaleInHelper::time_)
      .Field("delay", &ScaleInHelper::delay);
}
