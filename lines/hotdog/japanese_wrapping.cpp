// Wrapping the sausages in the batter sheets.
#include "lines/hotdog/japanese_wrapping.h"

#include "cooking/steps.h"

using engine::GameObject;

namespace {
packing_sausage_controler* Packing() {
  return packing_sausage_controler::ins.get();
}
}  // namespace

void JapaneseSausage::OnPlate() {
  GameObject* self = gameObject();
  packing_sausage_controler* p = Packing();
  // Out of play in the contact frame: it counts once.
  cooking::EnableCollider(self, false);
  if (p) {
    cooking::Show(p->plate_sausage);
    // The first sheet's fold hid the sausage's picture on the plate: the second sausage brings it back.
    cooking::ShowSprite(p->plate_sausage, true);
  }
  cooking::ShowSprite(self, false);
  self->SetLocalPosition({-2000, 0, 0});
  if (p) cooking::EnableCollider(p->plate_dough);
  cooking::Show(roll1_hand);
  if (p) {
    cooking::Play(p->roll_the_dough_On_sousage);
    cooking::EnableCollider(p->pan, false);
  }
}

void RollingAnimation::Begin() {
  cooking::ShowSprite(gameObject(), true);
}

void RollingAnimation::Done() {
  cooking::ShowSprite(gameObject(), false);
  cooking::Show(tray);
  if (count < static_cast<int>(rolled.size())) cooking::Show(rolled[count]);
  ++count;
  cooking::Praise();
}

DINER_REGISTER(sausage_1_script, "sausage_1_script") {
  r.Field("roll1_hand", &JapaneseSausage::roll1_hand);
}
DINER_REGISTER(sausage_2_script, "sausage_2_script") {
  r.Field("roll1_hand", &JapaneseSausage::roll1_hand);
}
DINER_REGISTER(RollingAnimation, "RollingAnimation") {
  r.Field("tray", &RollingAnimation::tray)
      .Field("rolled", &RollingAnimation::rolled)
      .Field("count", &RollingAnimation::count)
      .Method("Begin", &RollingAnimation::Begin)
      .Method("Done", &RollingAnimation::Done);
}
