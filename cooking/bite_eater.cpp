// The counting eater.
#include "cooking/bite_eater.h"

#include "cooking/steps.h"
#include "core/game_manager.h"

using engine::Sequence;
using engine::Wait;

namespace {
// Turns touches on the food into bite marks and a running count, gated by `_G_Eat`: unless it is
// 1, a touch changes nothing. An accepted touch switches off the colliders under `TempParent`,
// counts a fresh press and stamps a copy of the template at the pointer. The "Eat" tag ties the
// two halves together, since `Agin_Btn` finds the bites by it when it destroys them and sets the
// count back to zero.
void CollectColliders(engine::GameObject* o, std::vector<engine::ObjRef>& out) {
  if (o->collider) {
    o->collider->SetEnabled(false);
    out.push_back(o);
  }
  for (int i = 0; i < o->childCount(); ++i) CollectColliders(o->GetChild(i), out);
}
}  // namespace

// ---------------------------------------------------------------- counting eater

void BiteEater::OnTouchDown() {
  if (GameManager::Instance()->_G_Eat != 1) return;
  // The food's parts must not catch touches for other controllers while it is eaten.
  if (TempParent && TempParent->childCount() > 0) CollectColliders(TempParent.get(), Tempcol);
  const engine::PointerState& p = engine::RT().pointer();
  if (p.down) {
    count += 1;
    if (eat_s && !engine::RT().IsPlaying(eat_s.get())) engine::RT().Play(eat_s.get());
  }
  if (_template) {
    engine::GameObject* bite = engine::Instantiate(_template.get());
    // Without a parent, local coordinates are world coordinates, so the pointer's world position
    // can be written directly.
    bite->SetParent(nullptr, false);
    bite->SetLocalPosition({p.world.x, p.world.y, 0});
    bite->SetLocalRotation(gameObject()->localRotation);
    bite->tag = "Eat";
  }
  // The test is for equality, so the press that takes the count from 20 to 21 does not celebrate
  // again; `Agin_Btn` must zero the count first.
  if (count == 20) {
    if (engine::GameObject* next = engine::Find(NextButtonName()))
      cooking::SlideX(next, 0, 1.5f).SetEase(engine::Ease::OutBounce);
    cooking::Hub(&SoundEffect_Rovan::Celebration_s);
    cooking::Hub(&SoundEffect_Rovan::P_Winning_Star);
  }
}

Sequence BiteEater::Agin_Btn() {
  co_await Wait(0.1);
  count = 0;
  for (engine::GameObject* bite : engine::RT().FindAllWithTag("Eat")) engine::Destroy(bite);
  if (Eat_Again) engine::tween::LocalJump(Eat_Again.get(), {10, 4, 0}, 1, 1, 1);
  if (Next_Btn) cooking::SlideX(Next_Btn.get(), 10, 1.5f).SetEase(engine::Ease::OutBounce);
  if (Eat_Btn) engine::tween::LocalJump(Eat_Btn.get(), {0, 4, 0}, 1, 1, 1);
}

DINER_REGISTER(BiteEater, "Cooking.BiteEater") {
  r.Field("_template", &BiteEater::_template)
      .Field("eat_s", &BiteEater::eat_s)
      .Field("TempParent", &BiteEater::TempParent)
      .Field("Eat_Btn", &BiteEater::Eat_Btn)
      .Field("Eat_Again", &BiteEater::Eat_Again)
      .Field("Next_Btn", &BiteEater::Next_Btn)
      .Method("Agin_Btn", &BiteEater::Agin_Btn);
}
