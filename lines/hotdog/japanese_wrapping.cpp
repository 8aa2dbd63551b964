// Wrapping the sausages in the batter sheets.
#include "lines/hotdog/japanese_wrapping.h"

#include "cooking/steps.h"
#include "lines/hotdog/japanese_steps.h"

using engine::GameObject;

namespace {
packing_sausage_controler* Packing() {
  return packing_sausage_controler::ins.get();
}
}  // namespace

GameObject* JapaneseSausage::Hint() const {
  return Packing() ? Packing()->sausage_hand.get() : nullptr;
}

void JapaneseSausage::OnPlate() {
  GameObject* self = gameObject();
  packing_sausage_controler* p = Packing();
  // Out of play in the contact frame: it counts once.
  cooking::EnableCollider(self, false);
  if (p) {
    cooking::ShowSprite(p->sausage_hand, false);
    cooking::Show(p->plate_sausage);
  }
  cooking::ShowSprite(self, false);
  self->localPosition = {-2000, 0, 0};
  if (p) cooking::EnableCollider(p->plate_dough);
  cooking::Show(roll1_hand);
  if (p) {
    cooking::Play(p->roll_the_dough_On_sousage);
    cooking::EnableCollider(p->pan, false);
  }
}

void plate_dough_script::OnTouchUp() {
  GameObject* self = gameObject();
  packing_sausage_controler* p = Packing();
  // Only a sheet with a sausage on it rolls: the sausage switches the sheet on.
  if (!p || !self->collider || !self->collider->enabled) return;
  cooking::Show(p->roll2);
  if (count < static_cast<int>(rolled.size())) cooking::Show(rolled[count]);
  ++count;
  cooking::EnableCollider(self, false);
  cooking::Hide(p->plate_sausage);
  cooking::Hide(p->roll_hand);
  cooking::Praise();
  // The sausages do not bring in what comes next, so the roll does: the second sheet after
  // the first roll, the Next button after the second.
  if (count == 1) {
    cooking::EnableCollider(p->dough_2);
    cooking::Show(p->dough_hand);
    cooking::ShowSprite(p->dough_hand, true);
  } else if (count == 2) {
    cooking::Show(p->next);
    japanese::PlayParticles(p->final_particle.get());
    cooking::WinningSound();
    cooking::Hub(&SoundEffect_Rovan::Part_s);
  }
  self->SetActive(false);
}

DINER_REGISTER(sausage_1_script, "sausage_1_script") {
  r.Field("roll1_hand", &JapaneseSausage::roll1_hand);
}
DINER_REGISTER(sausage_2_script, "sausage_2_script") {
  r.Field("roll1_hand", &JapaneseSausage::roll1_hand);
}
DINER_REGISTER(plate_dough_script, "plate_dough_script") {
  r.Field("rolled", &plate_dough_script::rolled).Field("count", &plate_dough_script::count);
}
