// The batter spoon and the bun knives of the hot-dog line, and the bun-cutting hook.
#include "lines/hotdog/drags.h"

#include "cooking/steps.h"
#include "lines/hotdog/japanese_mixing.h"

namespace {
// The scene's bun-cutting controller, reached by its game name.
const cooking::SceneLink kBunCutting{"bunCutting"};

void Wobble(const engine::ObjRef& o, bool on) {
  if (o && o->sprite) o->sprite->wobble = on;
}
}  // namespace

void Drag_Generic_for_mixing::OnPickUp() {
  if (auto* mixing = japanies_hot_dog_mixing::ins.get()) cooking::Hide(mixing->spoon_hand);
}
void Drag_Generic_for_mixing::OnFollowBeforeClamp() {
  cooking::EnableAnimation(bowl);
  cooking::Play(gameObject());
  Wobble(str, true);
}
void Drag_Generic_for_mixing::OnReleaseBeforeClamp() {
  cooking::EnableAnimation(bowl, false);
  Wobble(str, false);
}
void Drag_Generic_for_mixing::OnReleased() {
  cooking::Stop(gameObject());
}

void Drag_Generic::HideHint() {
  cooking::Hide(hand);
}
void Drag_Generic1::HideHint() {
  kBunCutting.Hide("hand");
}

void Drag_Generic::OnPickUp() {
  HideHint();
  kBunCutting.Show("Loading");
}

// The end of a knife stroke: the markers go, and a stroke across more than six markers cuts
// the bun. The skeleton returns the knife to its start after this.
void Drag_Generic::OnReleased() {
  for (engine::GameObject* marker : kBunCutting.Objs("arrow_array")) cooking::ShowSprite(marker, false);
  if (kBunCutting.Int("count") > 6) {
    if (engine::GameObject* knife = kBunCutting.Obj("kinf"))
      engine::tween::LocalMove(knife, {196, -1229, 0}, 1);
    kBunCutting.Hide("hand");
    cooking::ShowSprite(kBunCutting.Obj("Drag_bun_hand"), false);
    int buns = kBunCutting.Int("drag_count");
    if (buns == 1) {
      kBunCutting.Show("bun_cut1");
      kBunCutting.Play("drag_to_plate");
      kBunCutting.Show("cut_hand");
    }
    if (buns == 2) kBunCutting.Show("bun_cut2");
  }
  kBunCutting.SetInt("count", 0);
}

namespace {
template <class T>
void Knife(engine::ClassBuilder<T>& r) {
  r.template Base<BoundedDragController>().Field("hand", &T::hand);
}
}  // namespace

DINER_REGISTER(Drag_Generic_for_mixing, "Drag_Generic_for_mixing") {
  r.Base<BoundedDragController>()
      .Field("bowl", &Drag_Generic_for_mixing::bowl)
      .Field("str", &Drag_Generic_for_mixing::str);
}
DINER_REGISTER(Drag_Generic, "Drag_Generic") {
  Knife(r);
}
DINER_REGISTER(Drag_Generic1, "Drag_Generic1") {
  r.Base<Drag_Generic>();
}
