// The burger and fries lines' feedback calls. The celebration controller, sound hub, vibration
// and ad facade belong to the shell; until they are wired in, these calls only log.
#include "lines/burger/meal_feedback.h"

namespace burger {

// Drives sounds, animations, visibility, touch and click switches and short tweens on objects that
// the scenes refer to. The helpers that take an ObjRef do nothing when it is empty or when the
// component they need is missing, so callers can pass unassigned fields. Both animation helpers
// fill in the default clip when no current one is set. The tween helpers return their handle for
// the caller to chain on.
void Praise() {
  SpokenPraise();
  PraiseParticles();
}
void SpokenPraise() {}
void PraiseParticles() {}
void WinningSound() {}
void HubCelebration() {}
void HubWinningStar() {}
void HubConfetty() {}
void HubNewConfetty() {}
void StartMachineVibration() {}
void StopMachineVibration() {}
void RequestGameEndAd() {}

void PlaySound(const engine::ObjRef& o) {
  if (o) engine::RT().Play(o.get());
}
void StopSound(const engine::ObjRef& o) {
  if (o) engine::RT().StopSound(o.get());
}
// Rewinds to time 0 even in the middle of a run, but keeps a current clip that is already set.
void RestartAnimation(const engine::ObjRef& o) {
  engine::GameObject* g = o.get();
  if (!g || !g->animation) return;
  g->animation->enabled = true;
  g->animation->time = 0;
  g->animation->playing = true;
  if (g->animation->current.empty()) g->animation->current = g->animation->defaultClip;
}
// Leaves the clip time alone, unlike RestartAnimation; switching off clears only the enabled flag.
void EnableAnimation(const engine::ObjRef& o, bool on) {
  engine::GameObject* g = o.get();
  if (!g || !g->animation) return;
  g->animation->enabled = on;
  if (on) {
    g->animation->playing = true;
    if (g->animation->current.empty()) g->animation->current = g->animation->defaultClip;
  }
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
  // Interface objects move by their anchor, others by local x, so the same x means a different
  // place for each kind.
  if (o && o->rect) return engine::tween::AnchorMoveX(o, x, seconds);
  return engine::tween::LocalMoveX(o, x, seconds);
}
engine::TweenHandle HopInPlace(engine::GameObject* o, float height, int hops, float seconds) {
  // The landing point is the position at the moment of the call, and o must not be null because it
  // is read here.
  return engine::tween::LocalJump(o, o->localPosition, height, hops, seconds);
}

void EnableControllerIn(engine::GameObject* root, const char* cls) {
  if (!root) return;
  if (engine::Controller* c = root->GetByClass(cls)) {
    c->SetEnabled(true);
    return;
  }
  // A match ends the search only in its own branch; siblings are still searched, so several
  // controllers can be enabled.
  for (int i = 0; i < root->childCount(); ++i) EnableControllerIn(root->GetChild(i), cls);
}
void HandToPacking(engine::GameObject* /*food*/) {}
std::string PictureOf(const engine::GameObject* o) {
  if (!o) return {};
  if (o->sprite) return o->sprite->picture;
  if (o->image) return o->image->picture;
  return {};
}

}  // namespace burger
