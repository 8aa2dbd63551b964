// The verbs of cooking steps and the by-name links to a scene's other controllers.
#include "cooking/steps.h"

#include "audio/sound_hub.h"
#include "cooking/drag_skeleton.h"
#include "effects/celebration.h"

namespace cooking {

void Show(Target o) {
  if (o) o->SetActive(true);
}
void Hide(Target o) {
  if (o) o->SetActive(false);
}
void ShowSprite(Target o, bool shown) {
  if (o && o->sprite) o->sprite->enabled = shown;
}
void Play(Target o) {
  if (!o) return;
  // "Play" names a sound source or a particle effect; an object may carry both.
  if (o->audio) engine::RT().Play(o.o);
  if (o->particles) engine::RT().PlayParticles(o.o);
}
void Stop(Target o) {
  if (!o) return;
  if (o->audio) engine::RT().StopSound(o.o);
  if (o->particles) engine::RT().StopParticles(o.o);
}
void EnableCollider(Target o, bool enabled) {
  if (o && o->collider) o->collider->enabled = enabled;
}
void EnableButton(Target o, bool enabled) {
  if (o && o->button) o->button->interactable = enabled;
}
void EnableAnimation(Target o, bool enabled) {
  if (!o || !o->animation) return;
  o->animation->enabled = enabled;
  // An animation switched on that never started plays its first clip.
  if (enabled && !o->animation->playing) engine::RT().Rebind(o.o);
}
void RestartAnimation(Target o) {
  if (!o || !o->animation) return;
  o->animation->enabled = true;
  engine::RT().Rebind(o.o);
}
void HopInPlace(Target o, float height, int hops, float seconds) {
  if (o) engine::tween::Jump(o.o, o->position(), height, hops, seconds);
}
void ShrinkToZero(Target o) {
  if (o) o->localScale = {0, 0, 0};
}
void SetOrder(Target o, int order) {
  if (o && o->sprite) o->sprite->order = order;
}

void FollowFinger(Target o) {
  if (!o) return;
  engine::Vec3 w = engine::PointerWorld();
  w.z = 0;
  o->SetPosition(w);
}

void DropNewest(std::vector<engine::ObjRef>& pieces) {
  if (pieces.empty()) return;
  if (engine::GameObject* last = pieces.back().get()) engine::Destroy(last);
  pieces.pop_back();
}

// The engine keeps a controller for its object's lifetime; a removed drag is switched off
// for good, which is what "can never be picked up again" needs.
void RemoveDrag(Target o) {
  if (!o) return;
  for (const auto& c : o->controllers())
    if (auto* d = dynamic_cast<DragController*>(c.get())) d->SetEnabled(false);
}
bool HasDrag(Target o) {
  if (!o) return false;
  for (const auto& c : o->controllers())
    if (auto* d = dynamic_cast<DragController*>(c.get()); d && d->enabled()) return true;
  return false;
}

void RestoreDrag(Target o, const std::string& className) {
  if (!o || HasDrag(o)) return;
  for (const auto& c : o->controllers())
    if (auto* d = dynamic_cast<DragController*>(c.get());
        d && d->classInfo() && d->classInfo()->IsA(className)) {
      d->SetEnabled(true);
      return;
    }
  o->AddByClass(className);
}

void MixingOn(Target hint, Target meat, Target anim, Target soundObject, Target bar, Target sound) {
  Hide(hint);
  Hide(meat);
  Show(anim);
  EnableAnimation(anim);
  Show(soundObject);
  EnableAnimation(bar);
  Play(sound);
}

void MixingOff(Target anim, Target soundObject, Target bar, Target sound) {
  EnableAnimation(anim, false);
  Hide(soundObject);
  EnableAnimation(bar, false);
  Stop(sound);
}

// ---------------------------------------------------------------- praise and the sound hub

// A scene without a celebration controller or a run without the hub (a scene opened on its
// own by the driver) simply stays quiet.
void SpokenPraise() {
  if (auto* c = SceneCompleteCelebration_Controller::instance.get()) c->OnVoiceOverSound();
}
void PraiseParticles() {
  if (auto* c = SceneCompleteCelebration_Controller::instance.get()) c->OnplayParticleVoiceOver();
}
void Praise() {
  SpokenPraise();
  PraiseParticles();
}
void WinningSound() {
  if (auto* c = SceneCompleteCelebration_Controller::instance.get()) c->OnCeleBrationSound();
}
void Hub(const std::string& operation) {
  if (auto* hub = SoundEffect_Rovan::Instance.get()) engine::CallMethod(*hub, operation);
}

}  // namespace cooking
