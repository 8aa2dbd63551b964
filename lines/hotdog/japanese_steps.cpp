// The Japanese hot-dog line's small verbs.
#include "lines/hotdog/japanese_steps.h"

#include "ads/ad_facade.h"
#include "shell/navigation.h"

namespace tween = engine::tween;

namespace japanese {

// Wraps tween, particle, ad and scene calls so that the cooking steps can use them in one line.
// The object helpers do nothing for a null object, and the tween ones then return an empty handle.
// The coordinates a caller does not give are read when the call is made, not while the tween runs.
engine::TweenHandle MoveXY(engine::GameObject* o, float x, float y, float seconds) {
  if (!o) return {};
  return tween::LocalMove(o, {x, y, o->localPosition.z}, seconds);
}
void PlaceXY(engine::GameObject* o, float x, float y) {
  if (o) o->SetLocalPosition({x, y, o->localPosition.z});
}
engine::TweenHandle TurnZ(engine::GameObject* o, float degrees, float seconds) {
  if (!o) return {};
  engine::Vec3 r = o->localRotation;
  return tween::LocalRotate(o, {r.x, r.y, degrees}, seconds);
}
engine::TweenHandle ScaleTo(engine::GameObject* o, engine::Vec3 to, float seconds) {
  if (!o) return {};
  return tween::Scale(o, to, seconds);
}

const std::string& PictureAt(const std::vector<std::string>& pictures, int i) {
  static const std::string kNone;
  // With two pictures, 0 and 1 are valid, while -1 and 2 give kNone. It is static so that the
  // returned reference stays valid.
  return i >= 0 && i < static_cast<int>(pictures.size()) ? pictures[i] : kNone;
}
void TintWhite(engine::GameObject* o, float a) {
  if (o && o->sprite) o->sprite->color = engine::Color{1, 1, 1, a};
}
void PlayParticles(engine::GameObject* o) {
  if (!o) return;
  o->SetActive(true);
  engine::RT().PlayParticles(o);
}

void RequestGameEndAd() {
  AssignAdIds_VK::CallInterstitialAd(Adspref::GameEnd);
}
void ShowBanner() {
  AssignAdIds_VK::ShowBanner();
}
void LeaveFor(const std::string& scene) {
  LoadSceneIfBuilt(scene);
  RequestGameEndAd();
}

}  // namespace japanese
