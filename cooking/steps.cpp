// The game's verb set.
#include "cooking/steps.h"

#include "ads/ad_facade.h"
#include "audio/sound_hub.h"
#include "cooking/drag_skeleton.h"
#include "effects/celebration.h"
#include "platform/services.h"

namespace cooking {

// Implements small free functions that act on scene objects, the engine runtime and a few shared
// controllers. Functions that write to an object test the Target, and where needed its component,
// so an empty reference makes the call do nothing; the two that return a tween handle pass the
// object on to the tween library instead. Nothing is kept here between calls: state lives in the
// objects, and the celebration controller, sound hub and player are looked up afresh each time.
// Removing and restoring drags are a pair built on the controllers' enabled flag.
void Show(Target o) {
  if (o) o->SetActive(true);
}
void Hide(Target o) {
  if (o) o->SetActive(false);
}
void SetShown(Target o, bool shown) {
  if (o) o->SetActive(shown);
}

void ShowSprite(Target o, bool shown) {
  if (o && o->sprite) o->sprite->enabled = shown;
}
void ShowPicture(Target o, bool shown) {
  if (!o) return;
  if (o->sprite) o->sprite->enabled = shown;
  if (o->image) o->image->enabled = shown;
}
void SetPicture(Target o, const std::string& picture) {
  if (!o) return;
  if (o->sprite) o->sprite->picture = picture;
  if (o->image) o->image->picture = picture;
}
std::string PictureOf(Target o) {
  if (!o) return {};
  // A sprite wins even when its picture name is empty; the image is read only when the object has
  // no sprite.
  if (o->sprite) return o->sprite->picture;
  if (o->image) return o->image->picture;
  return {};
}
void SetText(Target o, const std::string& text) {
  if (o && o->label) o->label->text = text;
}
std::string TextOf(Target o) {
  return o && o->label ? o->label->text : std::string();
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
// Unlike Play, this does not check that the object carries a sound source; any existing object is
// handed to the engine.
void PlaySound(Target o) {
  if (o) engine::RT().Play(o.o);
}
void StopSound(Target o) {
  if (o) engine::RT().StopSound(o.o);
}
void PlayParticles(Target o) {
  if (o) engine::RT().PlayParticles(o.o);
}
void StopParticles(Target o) {
  if (o) engine::RT().StopParticles(o.o);
}

void EnableCollider(Target o, bool enabled) {
  if (o && o->collider) o->collider->SetEnabled(enabled);
}
void EnableButton(Target o, bool enabled) {
  if (o && o->button) o->button->interactable = enabled;
}
// Switching off does not clear the playing flag here. An animation paused in mid-clip is therefore
// not rebound when it is switched on again, while one whose flag is false starts over.
void EnableAnimation(Target o, bool enabled) {
  if (!o || !o->animation) return;
  o->animation->enabled = enabled;
  // An animation switched on that never started plays its first clip.
  if (enabled && !o->animation->playing) engine::RT().Rebind(o.o);
}
// Rebinds even while a clip is playing, which EnableAnimation would leave running.
void RestartAnimation(Target o) {
  if (!o || !o->animation) return;
  o->animation->enabled = true;
  engine::RT().Rebind(o.o);
}
void ContinueAnimation(Target o, bool enabled) {
  if (!o || !o->animation) return;
  engine::Animation& an = *o->animation;
  an.enabled = enabled;
  if (!enabled) return;
  // The `||` binds tighter than `?:`, so an empty clip list selects the default clip and
  // `clips[0]` is never read out of range. With no default and clips "a" and "b", the result is
  // "a"; with neither, the name stays empty.
  if (an.current.empty())
    an.current = !an.defaultClip.empty() || an.clips.empty() ? an.defaultClip : an.clips[0].name;
  // The time is left alone, which is what lets the clip go on from where it stopped.
  an.playing = true;
}
// Rewinds by setting the time to 0 instead of rebinding, so the current clip is kept rather than
// replaced by the default one.
void ReplayAnimation(Target o) {
  if (!o || !o->animation) return;
  engine::Animation& an = *o->animation;
  an.enabled = true;
  an.time = 0;
  an.playing = true;
  if (an.current.empty()) an.current = an.defaultClip;
}

// The landing point is read once, at the call; an object that is moving at that moment jumps back
// to where it was then.
void HopInPlace(Target o, float height, int hops, float seconds) {
  if (o) engine::tween::Jump(o.o, o->position(), height, hops, seconds);
}
engine::TweenHandle HopInPlaceLocal(Target o, float height, int hops, float seconds) {
  return engine::tween::LocalJump(o.o, o ? o->localPosition : engine::Vec3{}, height, hops, seconds);
}
engine::TweenHandle SlideX(Target o, float x, float seconds) {
  if (o && o->rect) return engine::tween::AnchorMoveX(o.o, x, seconds);
  return engine::tween::LocalMoveX(o.o, x, seconds);
}
void ShrinkToZero(Target o) {
  if (o) o->SetLocalScale({0, 0, 0});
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

// An entry whose object is already gone is still popped, so the next call reaches the piece before
// it. The object is destroyed first because popping discards the list's reference to it.
void DropNewest(std::vector<engine::ObjRef>& pieces) {
  if (pieces.empty()) return;
  if (engine::GameObject* last = pieces.back().get()) engine::Destroy(last);
  pieces.pop_back();
}

// The engine keeps a controller for its object's lifetime; a removed drag is switched off
// for good, which is what "can never be picked up again" needs.
void RemoveDrag(Target o) {
  if (!o) return;
  // The loop does not stop at the first match: every drag controller is switched off, so HasDrag
  // is false afterwards. They stay attached, which lets RestoreDrag find them again.
  for (const auto& c : o->controllers())
    if (auto* d = dynamic_cast<DragController*>(c.get())) d->SetEnabled(false);
}
bool HasDrag(Target o) {
  if (!o) return false;
  for (const auto& c : o->controllers())
    if (auto* d = dynamic_cast<DragController*>(c.get()); d && d->enabled()) return true;
  return false;
}

void RestoreDrag(Target o, const SceneLink& drag) {
  // An enabled drag of any class blocks the restore, so this call never puts a second active drag
  // beside it.
  if (!o || HasDrag(o)) return;
  for (const auto& c : o->controllers())
    if (auto* d = dynamic_cast<DragController*>(c.get());
        d && d->classInfo() && d->classInfo()->IsA(drag.className())) {
      // Reusing the switched-off controller keeps the values its fields already hold; a new one is
      // added only when no attached drag matches the class.
      d->SetEnabled(true);
      return;
    }
  o->AddByClass(drag.className());
}

// The animation object is shown before its animation is enabled, so it is already active if a
// rebind follows.
void MixingOn(Target hint, Target meat, Target anim, Target soundObject, Target bar, Target sound) {
  Hide(hint);
  Hide(meat);
  Show(anim);
  EnableAnimation(anim);
  Show(soundObject);
  EnableAnimation(bar);
  Play(sound);
}

// Not a full reverse of MixingOn: the animation object stays visible, and the hint and meat stay
// hidden until the caller shows them.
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
void WinningSoundAndParticles() {
  if (auto* c = SceneCompleteCelebration_Controller::instance.get()) {
    c->OnCeleBrationSound();
    c->OnplayParticleVoiceOver();
  }
}
void Hub(HubOperation operation) {
  // The operation must not be null, since calling through a null member pointer is undefined.
  // Without a hub the request is dropped, not kept for later.
  if (auto* hub = SoundEffect_Rovan::Instance.get()) (hub->*operation)();
}
void PlayerSound(PlayerOperation operation) {
  // The player is looked up on "Sound_Manager" at each call (the surviving one after a load).
  if (Sound_Effect* s = Sound_Effect::Find()) (s->*operation)();
}
void StarsFromMid() {
  if (engine::GameObject* o = engine::Find("Stars From Mid")) engine::RT().PlayParticles(o);
}

// ---------------------------------------------------------------- ads

void RequestGameEndAd() {
  AssignAdIds_VK::CallInterstitialAd(Adspref::GameEnd);
}
void RequestJustStaticAd() {
  AssignAdIds_VK::CallInterstitialAd(Adspref::JustStatic);
}
void ShowBanner() {
  AssignAdIds_VK::ShowBanner();
}
void HideBanner() {
  AssignAdIds_VK::HideBanner();
}
void OpenRatePage() {
  std::string url = AssignAdIds_VK::RateLink();
  if (!url.empty()) platform::Get().Sys().OpenUrl(url);
}

}  // namespace cooking
