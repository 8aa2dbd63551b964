// The counter's shared helpers. A scene without the shell's sound player, celebration controller
// or ad facade simply stays quiet; lines the counter only reads are reached by registered names.
#include "cooking/counter_calls.h"

#include "ads/ad_facade.h"
#include "audio/sound_effect.h"
#include "effects/celebration.h"
#include "platform/services.h"

namespace counter {

// Gives the counter's controllers access to scene objects and shell services that tolerates gaps.
// The object helpers test the reference, and the component where they touch one, so an unfilled
// field or an object without that component turns the call into a no-op. The service helpers keep
// no state of their own between calls. `FieldObject` takes another path, reading a controller's
// field through its registered class information instead of its C++ type.
void Show(const engine::ObjRef& o, bool on) {
  if (o) o->SetActive(on);
}
void SetText(const engine::ObjRef& o, const std::string& text) {
  if (o && o->label) o->label->text = text;
}
std::string TextOf(const engine::ObjRef& o) {
  return o && o->label ? o->label->text : std::string();
}
void PlaySound(const engine::ObjRef& o) {
  if (o) engine::RT().Play(o.get());
}
void ShowPicture(const engine::ObjRef& o, bool on) {
  if (!o) return;
  // The two tests are independent: an object with both a sprite and an image has both switched,
  // and the object itself stays active.
  if (o->sprite) o->sprite->enabled = on;
  if (o->image) o->image->enabled = on;
}
void SetPicture(const engine::ObjRef& o, const std::string& picture) {
  if (!o) return;
  if (o->sprite) o->sprite->picture = picture;
  if (o->image) o->image->picture = picture;
}
void EnableCollider(const engine::ObjRef& o, bool on) {
  if (o && o->collider) o->collider->enabled = on;
}
void EnableButton(const engine::ObjRef& o, bool on) {
  if (o && o->button) o->button->interactable = on;
}
void PlayParticles(const engine::ObjRef& o) {
  if (o) engine::RT().PlayParticles(o.get());
}
void StopParticles(const engine::ObjRef& o) {
  if (o) engine::RT().StopParticles(o.get());
}

// Looks through the objects for the first controller of the class; the `!found` test keeps later
// matches from replacing it. The field must be registered under this name, or the result is null.
engine::GameObject* FieldObject(const std::string& className, const std::string& field) {
  engine::Controller* found = nullptr;
  engine::RT().ForEach([&](engine::GameObject* o) {
    if (!found) found = o->GetByClass(className);
  });
  const engine::FieldInfo* f = found ? found->classInfo()->FindField(field) : nullptr;
  if (!f) return nullptr;
  engine::Value v = f->get(*found, engine::EncodeMode::Clone);
  // An object reference is encoded as an object with an "$id" pair, so [7, 2] becomes `ObjectId{7,
  // 2}`. A field of another kind, such as a number, gives null.
  if (!v.is_object() || !v.contains("$id")) return nullptr;
  return engine::RT().Get(engine::ObjectId{v["$id"][0].get<uint32_t>(), v["$id"][1].get<uint32_t>()});
}

void SoundManager(const std::string& operation) {
  // The player is looked up on "Sound_Manager" at each call (the surviving one after a load).
  if (Sound_Effect* s = Sound_Effect::Find()) engine::CallMethod(*s, operation);
}
void CelebrationSoundAndParticles() {
  if (SceneCompleteCelebration_Controller* c = SceneCompleteCelebration_Controller::instance.get()) {
    c->OnCeleBrationSound();
    c->OnplayParticleVoiceOver();
  }
}
void HideBanner() {
  AssignAdIds_VK::HideBanner();
}
void RequestJustStaticAd() {
  AssignAdIds_VK::CallInterstitialAd(Adspref::JustStatic);
}
void OpenRatePage() {
  std::string url = AssignAdIds_VK::RateLink();
  if (!url.empty()) platform::Get().Sys().OpenUrl(url);
}
void StarsFromMid() {
  if (engine::GameObject* o = engine::Find("Stars From Mid")) engine::RT().PlayParticles(o);
}

}  // namespace counter
