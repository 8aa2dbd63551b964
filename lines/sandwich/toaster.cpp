// The toaster scene.
#include "lines/sandwich/toaster.h"

#include <algorithm>

#include "cooking/steps.h"
#include "core/game_manager.h"

using engine::Sequence;
using engine::Wait;

namespace Sandwich {

engine::CRef<Toaster_Making_Main_SWTamsorSandwich> Toaster_Making_Main_SWTamsorSandwich::_inst;

void Toaster_Making_Main_SWTamsorSandwich::Start() {
  // Published so that a toast reaching the plate can find this scene's Next_Btn.
  if (!_inst) _inst = this;
  // Any value but 2 keeps the pictures already set in the scene.
  if (GameManager::Instance()->_G_Bread != 2) return;
  // The lists are paired by index, and the shorter one sets the limit: with 5 objects and 4
  // pictures the first 4 change and the fifth keeps its own.
  size_t n = std::min(Current_Toast.size(), Change_Toast_Sprite.size());
  for (size_t i = 0; i < n; ++i)
    if (Current_Toast[i] && Current_Toast[i]->sprite)
      Current_Toast[i]->sprite->picture = Change_Toast_Sprite[i];
}

// ---------------------------------------------------------------- a slice into the toaster

bool Toaster_Coll_Before_ToastTamsorSandwich::Matches(engine::GameObject* other) const {
  // Both sides are checked: this object must bear the name set in _Game_Obj, and it must have
  // touched the toaster.
  return gameObject()->name == _Game_Obj && other->name == "Toaster_Collider";
}

// Runs as a coroutine that is suspended at each wait. From the drop to a toast ready for picking
// up it takes 0.5 + 3 + 0.7 = 4.2 s.
Sequence Toaster_Coll_Before_ToastTamsorSandwich::Accepted(engine::ObjRef) {
  engine::GameObject* slice = gameObject();
  cooking::Hub(&SoundEffect_Rovan::Celebration_s);
  cooking::PraiseParticles();
  // The collider and the drag go before the move starts, so the slice is not dragged or dropped
  // again on its way into the slot.
  cooking::EnableCollider(slice, false);
  cooking::RemoveDrag(slice);
  engine::tween::Move(slice, {pose_x_game_obj, pose_y_game_obj, 0}, 0.5f);
  // The slices share one hand: it moves on to the other slice by itself.

  co_await Wait(0.5);
  cooking::Play(Smoke_Particle);
  cooking::ShrinkToZero(slice);  // the slice is down in its slot
  cooking::Show(Loading_Bar_Item);
  cooking::EnableAnimation(Front_Bar);
  cooking::Show(Anim_Obj);
  cooking::RestartAnimation(Anim_Obj);

  // The toasting time, during which the bar and the animation run.
  co_await Wait(3);
  if (In_Item)  // the toast pops up
    engine::tween::LocalMoveY(In_Item.get(), In_Item_Pose, 0.7f).SetEase(engine::Ease::OutBounce);

  // As long as the toast's rise, so its collider comes on only once it is fully up.
  co_await Wait(0.7);
  cooking::EnableCollider(In_Item);
  cooking::Hide(Loading_Bar_Item);
  cooking::Show(Next_Indication);
  // The count is shared by the slices, so the voice line plays for the first toast up; the second
  // makes it 2 and stays silent.
  if (++count == 1) cooking::Play(Vo_Ready_Toast);
}

// ---------------------------------------------------------------- a toast onto the plate

bool Toaster_Coll_After_ToastTamsorSandwich::Matches(engine::GameObject* other) const {
  return gameObject()->name == _Game_Obj && other->name == "Ready_Plate_Collider";
}

Sequence Toaster_Coll_After_ToastTamsorSandwich::Accepted(engine::ObjRef) {
  engine::GameObject* toast = gameObject();
  cooking::Hide(Current_Indication);
  cooking::EnableCollider(toast, false);
  cooking::RemoveDrag(toast);
  count += 1;
  // Starts at 5 and is shared by the toasts: the first is drawn at 6, the second at 7.
  Sorting_Layer += 1;
  cooking::SetOrder(toast, Sorting_Layer);  // the second toast lies on the first
  if (count == 1) {
    // The first toast rests at y -0.3 and ends here. The next goes to y 0, so it lies 0.3 higher
    // and shows as the upper one.
    engine::tween::LocalMove(toast, {5.5f, -0.3f, 0}, 0.5f);
    cooking::Hub(&SoundEffect_Rovan::Celebration_s);
    co_return;
  }
  engine::tween::LocalMove(toast, {5.5f, 0, 0}, 0.5f);
  // Shorter than the 0.5 s move, so the star sound and the Next button come just before the toast
  // settles.
  co_await Wait(0.3);
  cooking::Hub(&SoundEffect_Rovan::New_P_star_Side);
  // With no main published the button is skipped, but the winning sound still plays.
  if (auto* main = Toaster_Making_Main_SWTamsorSandwich::_inst.get()) cooking::Show(main->Next_Btn);
  cooking::WinningSound();
}

}  // namespace Sandwich

// ---------------------------------------------------------------- registration

DINER_REGISTER(Sandwich::Toaster_Making_Main_SWTamsorSandwich,
               "Sandwich.Toaster_Making_Main_SWTamsorSandwich") {
  using C = Sandwich::Toaster_Making_Main_SWTamsorSandwich;
  r.Field("Next_Btn", &C::Next_Btn)
      .Field("Current_Toast", &C::Current_Toast)
      .Field("Change_Toast_Sprite", &C::Change_Toast_Sprite)
      .Static("_inst", &C::_inst);
}
DINER_REGISTER(Sandwich::Toaster_Coll_Before_ToastTamsorSandwich,
               "Sandwich.Toaster_Coll_Before_ToastTamsorSandwich") {
  using C = Sandwich::Toaster_Coll_Before_ToastTamsorSandwich;
  r.Field("_Game_Obj", &C::_Game_Obj)
      .Field("pose_x_game_obj", &C::pose_x_game_obj)
      .Field("pose_y_game_obj", &C::pose_y_game_obj)
      .Field("Anim_Obj", &C::Anim_Obj)
      .Field("In_Item", &C::In_Item)
      .Field("In_Item_Pose", &C::In_Item_Pose)
      .Field("Loading_Bar_Item", &C::Loading_Bar_Item)
      .Field("Front_Bar", &C::Front_Bar)
      .Field("Smoke_Particle", &C::Smoke_Particle)
      .Field("Current_Indication", &C::Current_Indication)
      .Field("Next_Indication", &C::Next_Indication)
      .Field("Vo_Ready_Toast", &C::Vo_Ready_Toast)
      .Static("count", &C::count);
}
DINER_REGISTER(Sandwich::Toaster_Coll_After_ToastTamsorSandwich,
               "Sandwich.Toaster_Coll_After_ToastTamsorSandwich") {
  using C = Sandwich::Toaster_Coll_After_ToastTamsorSandwich;
  // Current_Indication is inherited from the station base, while both counters are statics and so
  // are registered with Static.
  r.Field("_Game_Obj", &C::_Game_Obj)
      .Field("Current_Indication", &C::Current_Indication)
      .Static("count", &C::count)
      .Static("Sorting_Layer", &C::Sorting_Layer);
}
