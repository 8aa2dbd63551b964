// The fried chicken line's shape index, lifting and stirring drags, waiting bars and Next.
#include "lines/chicken/chicken_common.h"

#include <cstring>

#include "ads/ad_facade.h"
#include "core/game_manager.h"

namespace chicken {

// Gives the chicken line its shape lookup, waiting bars, ad requests, carrying and stirring drags
// and Next button. The lookup turns the 1-based choice in GameManager into an index: with four
// entries, 3 gives 2, while 0 and 5 both give 0. An empty list gives 0 too, so PerShape tests for
// that first. The drags act through pick-up, follow and release hooks, and take their tags and
// objects from derived classes.
int Shape(size_t count) {
  int k = GameManager::Instance()->Fri_Chick_Meat - 1;
  return k >= 0 && size_t(k) < count ? k : 0;
}

engine::GameObject* PerShapeObject(const std::vector<engine::ObjRef>& list) {
  const engine::ObjRef* r = PerShape(list);
  return r ? r->get() : nullptr;
}

void ShowWaitingBar(engine::GameObject* panel, engine::GameObject* front) {
  cooking::Show(panel);
  // Activating the panel starts its front's clip; the bar fills only while the player stirs.
  cooking::EnableAnimation(front, false);
}

void RequestGameEndAd() {
  AssignAdIds_VK::CallInterstitialAd(Adspref::GameEnd);
}
void ShowBanner() {
  AssignAdIds_VK::ShowBanner();
}

}  // namespace chicken

// ---------------------------------------------------------------- lifting drag

void LiftingDrag::OnPickUp() {
  engine::GameObject* o = gameObject();
  // An item whose tag is not in the table keeps its drawing order; if a tag is listed twice, the
  // later row wins.
  for (const TagOrder& t : Orders())
    if (o->tag == t.tag) cooking::SetOrder(o, t.held);
  Upright();
}

void LiftingDrag::OnReleased() {
  engine::GameObject* o = gameObject();
  for (const TagOrder& t : Orders())
    if (o->tag == t.tag) cooking::SetOrder(o, t.rest);
  Upright();
}

void LiftingDrag::Upright() {
  const char* name = UprightName();
  engine::GameObject* o = gameObject();
  // An empty name switches this off, so even an unnamed object is not turned.
  if (*name && o->name == name) o->SetLocalRotation({0, 0, 0});
}

// ---------------------------------------------------------------- stirring held still

void HeldStirDrag::OnPickUp() {
  gameObject()->SetLocalRotation({0, 0, 0});
}
void HeldStirDrag::OnFollow() {
  // Asked for again on each call, so no pointer to the bowl or bar is kept between frames.
  auto [bowl, bar] = Stirred();
  cooking::EnableAnimation(bowl, true);
  cooking::EnableAnimation(bar, true);
}
void HeldStirDrag::OnReleased() {
  auto [bowl, bar] = Stirred();
  cooking::EnableAnimation(bowl, false);
  cooking::EnableAnimation(bar, false);
}

// ---------------------------------------------------------------- Next

void Chicken_Next_Btn::OnClickNext() {
  // With no scene set the player stays here, but the ad is still requested.
  if (!Next_Scene.empty()) engine::LoadScene(Next_Scene);
  chicken::RequestGameEndAd();
}

DINER_REGISTER(Chicken_Next_Btn, "Chicken_Next_Btn") {
  r.Field("Next_Scene", &Chicken_Next_Btn::Next_Scene).Method("OnClickNext", &Chicken_Next_Btn::OnClickNext);
}
// Orders is pure virtual, so only derived drags can be created.
DINER_REGISTER(LiftingDrag, "Chicken.LiftingDrag") {
  r.Base<DragController>();
}
DINER_REGISTER(HeldStirDrag, "Chicken.HeldStirDrag") {
  r.Base<BoundedDragController>();
}
