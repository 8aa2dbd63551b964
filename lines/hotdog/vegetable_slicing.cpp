// The slicing station.
#include "lines/hotdog/vegetable_slicing.h"

#include "cooking/hint_hand.h"
#include "cooking/steps.h"
#include "core/prefs_store.h"
#include "lines/hotdog/japanese_steps.h"

using engine::GameObject;

// Cuts a picked vegetable slice by slice and opens the way onward once the last slice is off.
// OnClickItem resets the station and puts in the chosen pictures; each accepted knife contact then
// shows one mask and one slice, and the last one starts Finish, which ends by scheduling Reactive.
// They share CountMask: contacts count while it is below the number of masks, and a pick sets it
// to 0. Start also stores two plate flags.
void VagitableCollider::Start() {
  PrefsStore::SetInt("PastaPlate", 1);
  PrefsStore::SetInt("MeatPlate", 1);
}

void VagitableCollider::OnClickItem(int index) {
  // Buttons count from 1 and the lists from 0: index 3 uses entry 2 of the buttons and of both
  // picture lists.
  const int k = index - 1;
  cooking::Show(CuttingHandler);
  cooking::Show(hand);
  if (k >= 0 && k < static_cast<int>(Grid_btn.size())) {
    if (GameObject* sparkle = hit.get(); sparkle && Grid_btn[k])
      sparkle->SetPosition(Grid_btn[k]->position());
    japanese::PlayParticles(hit.get());
  }
  // Comes first so that the slices are hidden and back at their waiting places before they take
  // the new picture.
  ResetItem();
  for (const auto& piece : ItemPiece)
    cooking::SetPicture(piece.get(), japanese::PictureAt(ItemScliceSprt, k));
  cooking::SetPicture(CutingItem.get(), japanese::PictureAt(ItemSprt, k));
  if (GameObject* knife = Knife.get()) {
    engine::Vec3 p = knife->position();
    engine::tween::Move(knife, {4.96f, 0, p.z}, 1).SetEase(engine::Ease::Linear);
  }
}

void VagitableCollider::ResetItem() {
  for (size_t k = 0; k < ItemPiece.size(); ++k) {
    GameObject* piece = ItemPiece[k].get();
    cooking::ShowSprite(piece, false);
    // P_Pos may be shorter than ItemPiece; a slice without a place there is hidden but not moved.
    if (piece && k < P_Pos.size() && P_Pos[k]) piece->SetPosition(P_Pos[k]->position());
    if (k < Mask.size()) cooking::Hide(Mask[k]);
  }
  // Finish slid the board away to x 16, so it is put back for the next vegetable.
  if (GameObject* board = CuttingHandler.get()) board->SetPosition({-0.05f, 1.47f, 0});
  cooking::EnableCollider(gameObject());
  CountMask = 0;
  cooking::Hide(particle);
}

void VagitableCollider::OnContactBegin(GameObject* other) {
  GameObject* self = gameObject();
  const int masks = static_cast<int>(Mask.size());
  // Only a vegetable still being cut takes a cut; one already done waits for the next pick.
  if (self->name != "ItemTrigger" || other->name != "KnifeTrigger" || CountMask >= masks) return;
  if (!self->collider || !self->collider->enabled) return;
  if (!audio.empty())
    engine::RT().PlayOneShot(self, audio[engine::RandomRange(0, static_cast<int>(audio.size()))]);
  cooking::Show(Mask[CountMask]);
  if (CountMask < static_cast<int>(ItemPiece.size())) {
    GameObject* piece = ItemPiece[CountMask].get();
    cooking::ShowSprite(piece, true);
    if (piece && CountMask < static_cast<int>(ItemPiecePos.size()) && ItemPiecePos[CountMask]) {
      engine::tween::Jump(piece, ItemPiecePos[CountMask]->position(), 0.4f, 1, 0.5f);
      engine::tween::LocalRotate(piece, piece->localRotation + engine::Vec3{0, 0, 53}, 0.5f);
    }
  }
  // With three masks the cuts run at 0, 1 and 2. The third makes this 3 and starts Finish; a
  // fourth contact is turned away at the top, so Finish starts once per pick.
  ++CountMask;
  // Off from the first cut on; Reactive gives them back after the last one.
  cooking::EnableButton(btn1, false);
  cooking::EnableButton(btn2, false);
  if (CountMask == masks) StartSequence(Finish());
}

engine::Sequence VagitableCollider::Finish() {
  if (!PlayerPrefName.empty() && SetPlayerPref) PrefsStore::SetInt(PlayerPrefName, 1);
  cooking::EnableCollider(gameObject(), false);
  cooking::Show(particle);
  japanese::PlayParticles(particle.get());
  co_await engine::Wait(1);
  if (GameObject* board = CuttingHandler.get()) engine::tween::LocalMoveX(board, 16, 1);
  cooking::Show(NextBtn);
  cooking::WinningSound();
  // The slide takes one second too, so the buttons return when the board has left and a pick does
  // not reposition it in mid-move.
  Invoke("Reactive", 1);
}

void VagitableCollider::Reactive() {
  cooking::EnableButton(btn1);
  cooking::EnableButton(btn2);
}

void SlicingHints::Start() {
  GameObject* s = station.get();
  engine::CRef<VagitableCollider> cutter = s ? s->Get<VagitableCollider>() : nullptr;
  if (!cutter) return;
  engine::ObjRef board = cutter->CuttingHandler;
  if (!cutter->Grid_btn.empty())
    cooking::Hint(pick_hand).Tap(cutter->Grid_btn.front()).Until([board] {
      return board && board->activeSelf();
    });
  // The condition reads CountMask afresh at each check, and a cutter that is gone also ends the
  // hint.
  cooking::Hint(cutter->hand).Drag(cutter->Knife, s).Until([cutter] {
    return !cutter || cutter->CountMask >= static_cast<int>(cutter->Mask.size());
  });
}

DINER_REGISTER(VagitableCollider, "VagitableCollider") {
  using C = VagitableCollider;
  r.Field("CuttingHandler", &C::CuttingHandler)
      .Field("hand", &C::hand)
      .Field("hit", &C::hit)
      .Field("Grid_btn", &C::Grid_btn)
      .Field("ItemPiece", &C::ItemPiece)
      .Field("ItemScliceSprt", &C::ItemScliceSprt)
      .Field("CutingItem", &C::CutingItem)
      .Field("ItemSprt", &C::ItemSprt)
      .Field("Knife", &C::Knife)
      .Field("P_Pos", &C::P_Pos)
      .Field("Mask", &C::Mask)
      .Field("ItemPiecePos", &C::ItemPiecePos)
      .Field("particle", &C::particle)
      .Field("audio", &C::audio)
      .Field("btn1", &C::btn1)
      .Field("btn2", &C::btn2)
      .Field("NextBtn", &C::NextBtn)
      .Field("PlayerPrefName", &C::PlayerPrefName)
      .Field("SetPlayerPref", &C::SetPlayerPref)
      .Field("CountMask", &C::CountMask)
      .Method("OnClickItem", &C::OnClickItem)
      .Method("ResetItem", &C::ResetItem)
      .Method("Reactive", &C::Reactive);
}
DINER_REGISTER(SlicingHints, "SlicingHints") {
  r.Field("station", &SlicingHints::station).Field("pick_hand", &SlicingHints::pick_hand);
}
