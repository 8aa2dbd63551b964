// The burger and fries lines' feedback calls: praise and the sound hub through the cooking
// toolkit's verbs, the ad facade, and the machine's vibration.
#include "cooking/meal_feedback.h"

#include "ads/ad_facade.h"
#include "cooking/steps.h"
#include "effects/vibration.h"

namespace meal {

void Praise() {
  cooking::Praise();
}
void SpokenPraise() {
  cooking::SpokenPraise();
}
void PraiseParticles() {
  cooking::PraiseParticles();
}
void WinningSound() {
  cooking::WinningSound();
}
void HubCelebration() {
  cooking::Hub("Celebration_s");
}
void HubWinningStar() {
  cooking::Hub("P_Winning_Star");
}
void HubConfetty() {
  cooking::Hub("P_Confetty");
}
void HubNewConfetty() {
  cooking::Hub("New_P_Confetty");
}
// The machine's buzzing is the shell's loop vibration; it needs no scene object of its own.
LoopVibrationFriedTamsor& Buzz() {
  static LoopVibrationFriedTamsor buzz;
  return buzz;
}
void StartMachineVibration() {
  Buzz().LoopVibration_F();
}
void StopMachineVibration() {
  Buzz().StopVib();
}
void RequestGameEndAd() {
  AssignAdIds_VK::CallInterstitialAd(Adspref::GameEnd);
}

void PlaySound(const engine::ObjRef& o) {
  if (o) engine::RT().Play(o.get());
}
void StopSound(const engine::ObjRef& o) {
  if (o) engine::RT().StopSound(o.get());
}
void RestartAnimation(const engine::ObjRef& o) {
  engine::GameObject* g = o.get();
  if (!g || !g->animation) return;
  g->animation->enabled = true;
  g->animation->time = 0;
  g->animation->playing = true;
  if (g->animation->current.empty()) g->animation->current = g->animation->defaultClip;
}
void EnableAnimation(const engine::ObjRef& o, bool on) {
  engine::GameObject* g = o.get();
  if (!g || !g->animation) return;
  engine::Animation& an = *g->animation;
  an.enabled = on;
  if (!on) return;
  // An animation that never ran starts with its default clip, or its only one.
  if (an.current.empty())
    an.current = !an.defaultClip.empty() || an.clips.empty() ? an.defaultClip : an.clips[0].name;
  an.playing = true;
}
void Show(const engine::ObjRef& o, bool on) {
  if (o) o->SetActive(on);
}
void EnableCollider(const engine::ObjRef& o, bool on) {
  if (o && o->collider) o->collider->enabled = on;
}
void EnableButton(const engine::ObjRef& o, bool on) {
  if (o && o->button) o->button->interactable = on;
}
engine::TweenHandle SlideX(engine::GameObject* o, float x, float seconds) {
  if (o && o->rect) return engine::tween::AnchorMoveX(o, x, seconds);
  return engine::tween::LocalMoveX(o, x, seconds);
}
engine::TweenHandle HopInPlace(engine::GameObject* o, float height, int hops, float seconds) {
  return engine::tween::LocalJump(o, o->localPosition, height, hops, seconds);
}

void EnableControllerIn(engine::GameObject* root, const char* cls) {
  if (!root) return;
  if (engine::Controller* c = root->GetByClass(cls)) {
    c->SetEnabled(true);
    return;
  }
  for (int i = 0; i < root->childCount(); ++i) EnableControllerIn(root->GetChild(i), cls);
}
std::string PictureOf(const engine::GameObject* o) {
  if (!o) return {};
  if (o->sprite) return o->sprite->picture;
  if (o->image) return o->image->picture;
  return {};
}

}  // namespace meal
