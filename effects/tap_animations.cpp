// Tap animations, the moving car and the wheels.
#include "effects/tap_animations.h"

#include <cmath>

#include "effects/celebration.h"

// Runs tap-started animations, a moving car and its spinning wheels. Each wheel keeps its own
// angle and advances it every update, while the car moves itself and, when tapped, turns round and
// gives its wheels a new rate. The sign of that rate sets which way they spin.
void Animation_play::OnTouchDown() {
  if (auto* a = gameObject()->animation.get()) {
    a->enabled = true;
    if (!a->defaultClip.empty()) engine::RT().PlayAnimation(gameObject(), a->defaultClip);
  }
  Invoke("wait", 2);
}

void Animation_play::wait() {
  if (auto* a = gameObject()->animation.get()) a->enabled = false;
  engine::RT().Rebind(gameObject());
}

void stop_animRovan::AnimationStart() {
  if (auto* a = gameObject()->animation.get()) a->enabled = true;
}

void stop_animRovan::stop_anim_fun() {
  if (auto* a = gameObject()->animation.get()) a->enabled = false;
  // Goes through the scene's shared celebration controller, which must have started by now.
  SceneCompleteCelebration_Controller::instance->OnCeleBrationSound();
  SceneCompleteCelebration_Controller::instance->OnplayParticleVoiceOver();
}

void ZRovanPizza::Update() {
  // Subtracting makes a positive rate lower the angle: at 200, a tenth of a second takes it from 0
  // to -20.
  speed -= engine::DeltaTime() * multiple;
  gameObject()->SetLocalRotation({0, 0, speed});
}

void Translate::Update() {
  engine::GameObject* o = gameObject();
  // Along its own x axis: turned 180 degrees about y it drives the other way.
  const float dir = std::fabs(o->localRotation.y - 180) < 0.5f ? -1.0f : 1.0f;
  o->SetLocalPositionX(o->localPosition.x + dir * CarSpeed * engine::DeltaTime());
}

void Translate::OnTouchDown() {
  engine::GameObject* o = gameObject();
  float rate = 0;
  // Exact comparison fits the values set here, 0 and 180; at another angle the tap changes
  // nothing.
  if (o->localRotation.y == 0) {
    o->SetLocalRotationY(180);
    rate = 400;
  } else if (o->localRotation.y == 180) {
    o->SetLocalRotationY(0);
    rate = -400;
  } else {
    return;
  }
  // Only direct children are searched, so a wheel nested deeper keeps its rate.
  for (int i = 0; i < o->childCount(); ++i)
    if (auto* wheel = o->GetChild(i)->Get<ZUloSelf>()) wheel->multiple = rate;
}

DINER_REGISTER(Animation_play, "Animation_play") {
  r.Method("wait", &Animation_play::wait);
}
DINER_REGISTER(stop_animRovan, "stop_animRovan") {
  r.Method("AnimationStart", &stop_animRovan::AnimationStart)
      .Method("stop_anim_fun", &stop_animRovan::stop_anim_fun);
}
DINER_REGISTER(ZRovanPizza, "ZRovanPizza") {
  r.Field("speed", &ZRovanPizza::speed).Field("multiple", &ZRovanPizza::multiple);
}
DINER_REGISTER(ZUloSelf, "ZUloSelf") {
  r.Base<ZRovanPizza>();
}
DINER_REGISTER(Translate, "Translate") {
  r.Field("CarSpeed", &Translate::CarSpeed);
}
