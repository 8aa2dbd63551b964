// The batter spoon and the bun knives of the hot-dog line, and the bun-cutting hook.
#include "lines/hotdog/drags.h"

#include "cooking/steps.h"
#include "lines/hotdog/bun_cutting.h"

namespace {
void Wobble(const engine::ObjRef& o, bool on) {
  if (o && o->sprite) o->sprite->wobble = on;
}
}  // namespace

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

void Drag_Generic::OnPickUp() {
  if (auto* cutting = bunCutting::ins.get()) cooking::Show(cutting->Loading);
}

// The end of a knife stroke: the markers go, and a stroke across more than six markers cuts
// the bun. The skeleton returns the knife to its start after this.
void Drag_Generic::OnReleased() {
  bunCutting* cutting = bunCutting::ins.get();
  if (!cutting) return;
  for (const engine::ObjRef& marker : cutting->arrow_array) cooking::ShowSprite(marker, false);
  if (cutting->count > 6) {
    if (cutting->kinf) engine::tween::LocalMove(cutting->kinf.get(), {196, -1229, 0}, 1);
    cooking::Hide(cutting->hand);
    if (cutting->drag_count == 1) {
      cooking::Show(cutting->bun_cut1);
      cooking::Play(cutting->drag_to_plate);
      cooking::Show(cutting->cut_hand);
    }
    if (cutting->drag_count == 2) cooking::Show(cutting->bun_cut2);
  }
  cutting->count = 0;
}

DINER_REGISTER(Drag_Generic_for_mixing, "Drag_Generic_for_mixing") {
  r.Base<BoundedDragController>()
      .Field("bowl", &Drag_Generic_for_mixing::bowl)
      .Field("str", &Drag_Generic_for_mixing::str);
}
DINER_REGISTER(Drag_Generic, "Drag_Generic") {
  r.Base<BoundedDragController>();
}
DINER_REGISTER(Drag_Generic1, "Drag_Generic1") {
  r.Base<Drag_Generic>();
}
