// Hot-dog roll wrapping: each roll dragged over the sausages hands over to the packing controller.
#include "lines/hotdog/rolls.h"

#include <cmath>

#include "audio/sound_hub.h"
#include "cooking/hint_hand.h"
#include "cooking/steps.h"
#include "lines/hotdog/sausage_packing.h"

int Apple_Cover_Swipe::count_cover = 13;
int Apple_Cover_Swipe::Active_Next_Btn_Count = 0;

namespace {
// A wrapping swipe's way across the sheet, world units.
constexpr engine::Vec3 kSwipe{2.0f, 0, 0};
bool Differs(engine::Vec3 a, engine::Vec3 b) {
  return std::fabs(a.x - b.x) > 1e-4f || std::fabs(a.y - b.y) > 1e-4f || std::fabs(a.z - b.z) > 1e-4f;
}
}  // namespace

void Apple_Cover_Swipe::Start() {
  count = 0;
  count_cover = 13;
  Active_Next_Btn_Count = 0;
  Cpos = gameObject()->localPosition;
  count_bool = true;
  // hints: the swipe that folds the sheet over the sausage, then the one that rolls it up
  cooking::Hint(hand_roll1).Swipe(gameObject(), kSwipe);
  if (roll2) cooking::Hint(hand_roll2).Swipe(roll2, kSwipe);
}

void Apple_Cover_Swipe::OnTouchDown() {
  offset_ = gameObject()->position() - engine::PointerWorld();
}
void Apple_Cover_Swipe::OnTouchDrag() {
  StartSequence(DragStep());
}

engine::Sequence Apple_Cover_Swipe::DragStep() {
  engine::GameObject* self = gameObject();
  engine::Vec3 p = engine::PointerWorld() + offset_;
  p.z = self->position().z;
  self->SetPosition(p);
  if (moved_) {
    moved_ = false;
    if (self->name == "plate_dough") cooking::ShowPicture(sausage, false);
    if (roll2) {
      roll2->SetActive(true);
      cooking::EnableCollider(roll2);
    }
    self->SetLocalPosition(objpos);
    cooking::Hide(hand_roll1);
    cooking::EnableCollider(self, false);
    count += 1;
    cooking::Show(hand_roll2);
    if (self->name == "roll3") {
      cooking::Hide(hand_roll2);
      if (engine::GameObject* anim = engine::Find("anim_obj"); anim && anim->animation) {
        anim->animation->enabled = true;
        const std::string clip = anim->animation->defaultClip;
        if (!clip.empty()) engine::RT().PlayAnimation(anim, clip);
      }
      packing_sausage_controler* packing = packing_sausage_controler::ins.get();
      // The first roll brings the second sheet; the second sheet, once used, stays out of play.
      if (packing && count == 1) cooking::EnableCollider(packing->dough_2);
      if (count == 2) {
        cooking::Show(next);
        if (SoundEffect_Rovan::Instance) {
          SoundEffect_Rovan::Instance->Celebration_s();
          SoundEffect_Rovan::Instance->P_Winning_Star();
        }
      }
      if (packing) cooking::EnableCollider(packing->pan);
    }
    // Deactivating stops this step; it is the last thing it does.
    self->SetActive(false);
    co_return;
  }
  if (Differs(self->localPosition, Cpos)) {
    Cpos = self->localPosition;
    moved_ = true;
  }
  co_await engine::Wait(0.5);
}

DINER_REGISTER(Apple_Cover_Swipe, "Apple_Cover_Swipe") {
  using A = Apple_Cover_Swipe;
  r.Field("Cpos", &A::Cpos)
      .Field("objpos", &A::objpos)
      .Field("count", &A::count)
      .Field("roll2", &A::roll2)
      .Field("hand_roll1", &A::hand_roll1)
      .Field("hand_roll2", &A::hand_roll2)
      .Field("sausage", &A::sausage)
      .Field("next", &A::next)
      .Static("count_cover", &A::count_cover)
      .Static("Active_Next_Btn_Count", &A::Active_Next_Btn_Count);
}
