// Sausages into buns: the scene controller and the pieces of the simple line.
#include "lines/hotdog/sausage_packing.h"

#include "ads/ad_facade.h"
#include "audio/sound_effect.h"
#include "audio/sound_hub.h"
#include "cooking/hint_hand.h"
#include "cooking/steps.h"
#include "core/game_manager.h"
#include "shell/navigation.h"

// Runs the packing of two buns and two sausages as a chain in which a finished step switches on
// the collider of the next piece. Start leaves just the first bun in play; a piece that touches
// the plate runs its OnPlate, which takes the piece away and shows its counterpart on the plate. A
// sausage also schedules a call one second later, which brings the second tray or ends the scene.
// Pieces reach the shared objects through ins, so the controller's Start has to run before the
// first drop.
engine::CRef<packing_sausage_controler> packing_sausage_controler::ins;

namespace {
packing_sausage_controler* Ins() {
  return packing_sausage_controler::ins.get();
}
}  // namespace

void packing_sausage_controler::Start() {
  ins = this;
  cooking::EnableCollider(dough_1, true);
  cooking::EnableCollider(dough_2, false);
  cooking::EnableCollider(sausage_1, false);
  cooking::EnableCollider(sausage_2, false);
  cooking::Hide(sausage_hand);
  cooking::Show(dough_hand);
  cooking::Play(drag_dough_sound);
  // hints: each bun, then its sausage, onto the plate
  engine::GameObject* plate = engine::RT().Find(kRollMakingPlate);
  cooking::Hint(dough_hand).Drag(dough_1, plate).Drag(dough_2, plate);
  cooking::Hint(sausage_hand).Drag(sausage_1, plate).Drag(sausage_2, plate);
}

// Product 1 leads to boiling and 2 to decoration; a value such as 3 gives an empty string, which
// Next_scene takes as nothing to load.
const char* packing_sausage_controler::NextSceneFor(int sceneValue) {
  switch (sceneValue) {
    case 1:
      return "Boiling_hotDogs";
    case 2:
      return "simple_hotDog_Decoration";
    default:
      return "";
  }
}

void packing_sausage_controler::Next_scene() {
  const std::string scene = NextSceneFor(GameManager::Instance()->scene_value);
  if (!scene.empty()) LoadSceneIfBuilt(scene);
  AssignAdIds_VK::CallInterstitialAd(Adspref::GameEnd);
}

// ---- the pieces

void PlatePiece::OnContactBegin(engine::GameObject* other) {
  engine::GameObject* self = gameObject();
  // An OnPlate has to disable the piece's collider: a repeated contact then fails here and the
  // step cannot count twice.
  if (!other || other->name != kRollMakingPlate || !self->collider || !self->collider->enabled) return;
  OnPlate();
}

void dough_script::OnPlate() {
  packing_sausage_controler* p = Ins();
  engine::GameObject* self = gameObject();
  cooking::EnableCollider(self, false);
  if (p) cooking::ShowSprite(p->plate_dough, true);
  cooking::ShowSprite(self, false);
  // The piece is parked far away with its sprite off instead of being deactivated, so the object
  // itself stays active.
  self->SetLocalPosition({2000, 1, 0});
  if (p) {
    cooking::Show(p->sausage_hand);
    cooking::Play(p->drag_sausage_sound);
  }
  if (Sound_Effect* s = Sound_Effect::Find()) s->Drag_SoundPlay();
  cooking::EnableCollider(susuage_1, true);
}

// The base call turns on the sprite alone. A swipe that folds plate_dough ends by deactivating the
// whole object, so Show follows to bring it back for the second piece.
void dough_script1::OnPlate() {
  dough_script::OnPlate();
  if (packing_sausage_controler* p = Ins()) cooking::Show(p->plate_dough);
}

void sausage_1_simple::OnPlate() {
  packing_sausage_controler* p = Ins();
  engine::GameObject* self = gameObject();
  // The sausage takes itself out of play in the contact frame, so it counts once.
  cooking::EnableCollider(self, false);
  if (p) cooking::Show(p->plate_sausage);
  cooking::ShowSprite(self, false);
  self->SetLocalPosition({-2000, 0, 0});
  if (p) {
    cooking::EnableCollider(p->plate_dough, true);
    cooking::EnableCollider(p->pan, false);
  }
  cooking::Praise();
  // After is virtual: the second sausage shares this code but gets tray_movement1 scheduled in
  // place of tray_movement. Both names are strings and must match the Method entries at the end.
  Invoke(After(), 1);
}

void sausage_1_simple::tray_movement() {
  packing_sausage_controler* p = Ins();
  if (!p) return;
  if (engine::GameObject* pan = p->pan.get()) engine::tween::LocalMove(pan, {1200, 0, 0}, 1);
  cooking::Show(next_tray);
  cooking::Show(p->dough_hand);
  cooking::EnableCollider(p->dough_2, true);
  // Without ready the first hot dog stays on the plate. With it the plate is emptied, and the next
  // drops turn the two pictures on again: plate_dough by the second bun, plate_sausage by the
  // second sausage.
  if (ready) {
    cooking::Show(ready);
    cooking::Hide(p->plate_sausage);
    cooking::ShowSprite(p->plate_dough, false);
  }
}

void sausage_2_simple::OnPlate() {
  sausage_1_simple::OnPlate();
  if (packing_sausage_controler* p = Ins()) cooking::ShowSprite(p->plate_dough, true);
}

// Runs in place of tray_movement for the last sausage, so no further bun is enabled; with no
// controller the Next button does not appear.
void sausage_2_simple::tray_movement1() {
  packing_sausage_controler* p = Ins();
  if (!p) return;
  if (engine::GameObject* pan = p->pan.get()) engine::tween::LocalMove(pan, {1200, 0, 0}, 1);
  cooking::Show(p->next);
  engine::RT().PlayParticles(p->final_particle.get());
  cooking::WinningSound();
  cooking::Hub(&SoundEffect_Rovan::Part_s);
}

DINER_REGISTER(packing_sausage_controler, "packing_sausage_controler") {
  using P = packing_sausage_controler;
  r.Field("sausage_hand", &P::sausage_hand)
      .Field("dough_hand", &P::dough_hand)
      .Field("dough_1", &P::dough_1)
      .Field("dough_2", &P::dough_2)
      .Field("sausage_1", &P::sausage_1)
      .Field("sausage_2", &P::sausage_2)
      .Field("plate_sausage", &P::plate_sausage)
      .Field("plate_dough", &P::plate_dough)
      .Field("roll2", &P::roll2)
      .Field("roll_hand", &P::roll_hand)
      .Field("pan", &P::pan)
      .Field("next", &P::next)
      .Field("drag_dough_sound", &P::drag_dough_sound)
      .Field("drag_sausage_sound", &P::drag_sausage_sound)
      .Field("roll_the_dough_On_sousage", &P::roll_the_dough_On_sousage)
      .Field("final_particle", &P::final_particle)
      .Method("Next_scene", &P::Next_scene)
      .Static("ins", &P::ins);
}
DINER_REGISTER(dough_script, "dough_script") {
  r.Field("susuage_1", &dough_script::susuage_1);
}
DINER_REGISTER(dough_script1, "dough_script1") {
  r.Base<dough_script>();
}
DINER_REGISTER(sausage_1_simple, "sausage_1_simple") {
  r.Field("next_tray", &sausage_1_simple::next_tray)
      .Field("ready", &sausage_1_simple::ready)
      .Method("tray_movement", &sausage_1_simple::tray_movement);
}
DINER_REGISTER(sausage_2_simple, "sausage_2_simple") {
  r.Base<sausage_1_simple>().Method("tray_movement1", &sausage_2_simple::tray_movement1);
}
