// Frying the batter sheets: oil, the spoon's two portions, and the skimmer.
#include "lines/hotdog/japanese_fry_dough.h"

#include "cooking/hint_hand.h"
#include "cooking/steps.h"
#include "lines/hotdog/japanese_steps.h"

using engine::GameObject;
using engine::Wait;
using japanese::MoveXY;
using japanese::TurnZ;

// Runs the oil, batter and fried-sheet steps as a chain in which each step brings in or unlocks
// the next. Contact with the object named "pan" starts the oil pouring, each spoon portion and
// each lift of a sheet, while timed Invoke calls and animation events carry the rest. The
// colliders act as locks: a tool's collider goes off when its step is taken, and another step has
// to switch it on again. The spoon and the skimmer each keep their own count, and this count
// chooses between the first and the second sheet.
engine::CRef<roll_fry_controler> roll_fry_controler::ins;

namespace {
// The pizza line's drag that holds its tweens still while carried, reached by its registered name.
const cooking::SceneLink kPizzaDrag{"Drag_Rovan"};
// Gives false for a null object or one without a collider, so contact handlers can use it as their
// single "still in play" test.
bool ColliderOn(const GameObject* o) {
  return o && o->collider && o->collider->enabled;
}
// The result is null until roll_fry_controler::Start has set ins, so callers test it before use.
roll_fry_controler* Scene() {
  return roll_fry_controler::ins.get();
}
// Looks the pan up by the same name that the contact handlers compare with, so renaming the object
// breaks both the hints and the contacts.
GameObject* Pan() {
  return engine::RT().Find("pan");
}
}  // namespace

void roll_fry_controler::Start() {
  japanese::ShowBanner();
  ins = this;
  MoveXY(pan.get(), -0.17f, 1.5f, 1);
  // The delay equals the pan's one-second move, so the oil is offered when the pan is in place.
  // The string must stay the same as the name registered below.
  Invoke("oil_hand_fun", 1);
  cooking::Hint(oil_hand).Drag(oil, pan);  // hint: the oil into the pan
}

void roll_fry_controler::oil_hand_fun() {
  cooking::Show(oil_hand);
  cooking::EnableCollider(oil);
}

// ---------------------------------------------------------------- oil

void oil_scprite::OnContactBegin(GameObject* other) {
  // Pour switches this collider off as its first step, so a later touch of the pan fails this test
  // and cannot start a second pouring.
  if (other->name != "pan" || !ColliderOn(gameObject())) return;
  StartSequence(Pour());
}

// The waits add up to 5 s: the bottle moves at 0.5 s, tilts at 1 s, the oil spreads from 1.5 to
// 3.5 s, the bottle leaves at 4 s and the next hint comes at 5 s. A changed tween length needs its
// matching wait changed too.
engine::Sequence oil_scprite::Pour() {
  GameObject* self = gameObject();
  cooking::EnableCollider(self, false);
  // The drag has to go before the tweens below, or the player's finger and the tween would both
  // move the bottle.
  cooking::RemoveDrag(self);
  co_await Wait(0.5);
  MoveXY(self, 263, 167, 0.5f);
  co_await Wait(0.5);
  TurnZ(self, 60, 0.2f);
  japanese::PlayParticles(oil_particles.get());
  japanese::PlayParticles(oil_effect.get());
  cooking::Play(self);
  co_await Wait(0.5);
  japanese::ScaleTo(oil_in_bowl.get(), {1.18f, 1.04f, 1}, 2);
  co_await Wait(2);
  cooking::Stop(self);
  cooking::StopParticles(oil_particles.get());
  TurnZ(self, 0, 0.2f);
  co_await Wait(0.5);
  MoveXY(self, 2000, 1, 1);
  // The batter comes in while the bottle goes out; both moves take 1 s, which the wait below
  // covers before the hint is shown.
  MoveXY(pandough.get(), -446, -7, 1);
  cooking::SpokenPraise();
  co_await Wait(1);
  cooking::Show(pan_hand);
  if (Scene()) cooking::Play(Scene()->add_dough_sound);
}

// ---------------------------------------------------------------- the batter spoon

void spoon_filling_doug::Start() {
  cooking::EnableAnimation(gameObject(), false);
  // Both values are also registered fields, so they are set here to make play begin at portion 0
  // with the spoon free.
  isActive = false;
  count = 0;
  // hint: a portion into the pan, twice
  cooking::Hint(hand).Drag(gameObject(), Pan()).Until([this] { return count >= 2; });
}

void spoon_filling_doug::OnTouchDown() {
  // Touches during a pouring are ignored, so they cannot hide the batter or change the drawing
  // order halfway through.
  if (isActive) return;
  cooking::SetOrder(gameObject(), 20);
  cooking::Show(doun_in_spoon);
}
void spoon_filling_doug::OnTouchUp() {
  if (isActive) return;
  cooking::SetOrder(gameObject(), 2);
  cooking::Hide(doun_in_spoon);
}

void spoon_filling_doug::OnContactBegin(GameObject* other) {
  GameObject* self = gameObject();
  // A count of 2 means both portions are poured, so further contacts do nothing.
  if (other->name != "pan" || isActive || !ColliderOn(self) || count > 1) return;
  isActive = true;
  cooking::EnableCollider(self, false);
  cooking::Show(doun_in_spoon);
  cooking::SetOrder(self, 20);
  cooking::RemoveDrag(self);
  cooking::RestartAnimation(self);
  cooking::Play(self);
  // The count goes up only at the end of Animation_run, so both methods pick the same sheet for
  // one portion: 0 gives dough_in_bowl, 1 gives dough_in_bowl1.
  GameObject* sheet = (count == 0 ? dough_in_bowl : dough_in_bowl1).get();
  // The sheet's own animation stays off while the tween scales it up; Animation_run switches it on
  // for the frying.
  cooking::EnableAnimation(sheet, false);
  japanese::ScaleTo(sheet, engine::Vec3::One(), 1);
}

void spoon_filling_doug::Animation_end() {
  GameObject* self = gameObject();
  cooking::Stop(self);
  self->SetLocalPosition({0.48f, 0.98f, 0});
  // isActive stays true through this 1.5 s pause, so the spoon still ignores touches and contacts.
  Invoke("Animation_run", 1.5);
}

void spoon_filling_doug::Animation_run() {
  GameObject* self = gameObject();
  if (GameObject* batter = doun_in_spoon.get(); batter && batter->sprite)
    batter->sprite->color = engine::Color{1, 1, 1, 1};
  isActive = false;
  // The bowl goes while the sheet fries; the spoon can be taken again once the sheet is on the
  // plate and the bowl is back (the skimmer switches it on).
  MoveXY(bowl.get(), -2000, 1, 1);
  cooking::Show(doun_in_spoon);
  // One above the spoon's own order of 20, so the batter is drawn over it.
  cooking::SetOrder(doun_in_spoon, 21);
  // Undoes the RemoveDrag from OnContactBegin. The collider stays off here, so the drag alone does
  // not put the spoon back in play.
  cooking::RestoreDrag(self, kPizzaDrag);
  japanese::TintWhite(oil_in_bowl.get(), 0.5f);
  if (count == 0) {
    cooking::Show(Outer);
    cooking::EnableAnimation(dough_in_bowl);
  } else if (count == 1) {
    cooking::Show(Outer1);
    cooking::EnableAnimation(dough_in_bowl1);
  }
  // Raised last because the branches above need the old value. Going from 1 to 2 also meets the
  // end condition of the hint set in Start.
  ++count;
}

// ---------------------------------------------------------------- the sheets are fried

void doug_picking::Dough_kipper() {
  MoveXY(plate.get(), 426, -57, 1);
  MoveXY(Spone_holder.get(), -385, 66, 1);
  cooking::EnableAnimation(gameObject(), false);
  // Waits out the two one-second moves, so the hint appears once the plate and the skimmer have
  // arrived.
  Invoke("Pan_hand", 1);
}

void doug_picking::Pan_hand() {
  cooking::Show(pan_hand);
  SetEnabled(false);
}

// ---------------------------------------------------------------- the skimmer

void Dough_Kipper::Start() {
  // hints: the skimmer into the pan for a fried sheet, then with it onto the plate
  engine::ObjRef sheet = spone_dough;
  // The reference is captured by value, because the hints call this test after Start has returned.
  auto carrying = [sheet] { return sheet && sheet->activeSelf(); };
  cooking::Hint(panhand).Drag(gameObject(), Pan()).Until(carrying);
  cooking::Hint(plate_hand).Drag(gameObject(), plate).When(carrying);
}

void Dough_Kipper::OnContactBegin(GameObject* other) {
  if (!ColliderOn(gameObject())) return;
  if (other->name == "pan") {
    // The sheet in the pan is hidden as the one on the skimmer is shown, so a single sheet seems
    // to move.
    cooking::Hide(count == 0 ? dough : dough1);
    cooking::Play(gameObject());
    cooking::Show(spone_dough);
    cooking::Show(plate_hand);
    cooking::EnableCollider(plate);
    return;
  }
  // Only a skimmer that carries a sheet can put one on the plate.
  if (other->name != "plate" || !spone_dough || !spone_dough->activeSelf()) return;
  // Hiding it also ends the carrying state, so another plate contact does nothing until the pan
  // has been touched again.
  cooking::Hide(spone_dough);
  cooking::EnableCollider(gameObject(), false);
  cooking::PraiseParticles();
  cooking::SpokenPraise();
  if (count == 0) {
    cooking::Show(dough_in_plate);
    cooking::ShowSprite(stri, false);
    MoveXY(gameObject(), -385, -828, 1);
    // The bowl returns to the spot where the oil step first put the batter, x -446 and y -7.
    MoveXY(bowl.get(), -446, -7, 1);
    cooking::SetOrder(spone, 2);
    // Animation_run left this collider off, so this line is what lets the spoon be used again.
    cooking::EnableCollider(spone);  // the second portion
  } else {
    cooking::Show(dough_in_plate1);
    cooking::Show(Next);
    cooking::Hub(&SoundEffect_Rovan::Celebration_s);
    cooking::Hub(&SoundEffect_Rovan::Part_s);
    if (Scene()) japanese::PlayParticles(Scene()->final_particle.get());
  }
}

void Dough_Kipper::Reset_spone_kiper_box_collider() {
  cooking::EnableCollider(gameObject());
  // The count is set rather than raised, so a repeated event still means the second sheet. It must
  // happen after the first sheet is on the plate, since OnContactBegin reads 0 as the first.
  count = 1;
}

void Dough_Kipper::Next_scene() {
  japanese::LeaveFor("4_fry_rolls");
}

void AnimationEventRelay::Relay() {
  engine::SendMessage(target.get(), method);
}

// ---------------------------------------------------------------- registration

DINER_REGISTER(roll_fry_controler, "roll_fry_controler") {
  using C = roll_fry_controler;
  r.Field("pan", &C::pan)
      .Field("oil_hand", &C::oil_hand)
      .Field("oil", &C::oil)
      .Field("add_oil_sounds", &C::add_oil_sounds)
      .Field("add_dough_sound", &C::add_dough_sound)
      .Field("final_particle", &C::final_particle)
      .Method("oil_hand_fun", &C::oil_hand_fun)
      .Static("ins", &C::ins);
}
DINER_REGISTER(oil_scprite, "oil_scprite") {
  using C = oil_scprite;
  r.Field("oil_particles", &C::oil_particles)
      .Field("oil_effect", &C::oil_effect)
      .Field("oil_in_bowl", &C::oil_in_bowl)
      .Field("pandough", &C::pandough)
      .Field("pan_hand", &C::pan_hand);
}
DINER_REGISTER(spoon_filling_doug, "spoon_filling_doug") {
  using C = spoon_filling_doug;
  r.Field("count", &C::count)
      .Field("isActive", &C::isActive)
      .Field("dough_in_bowl", &C::dough_in_bowl)
      .Field("dough_in_bowl1", &C::dough_in_bowl1)
      .Field("doun_in_spoon", &C::doun_in_spoon)
      .Field("bowl", &C::bowl)
      .Field("hand", &C::hand)
      .Field("oil_in_bowl", &C::oil_in_bowl)
      .Field("Outer", &C::Outer)
      .Field("Outer1", &C::Outer1)
      .Method("Animation_end", &C::Animation_end)
      .Method("Animation_run", &C::Animation_run);
}
DINER_REGISTER(doug_picking, "doug_picking") {
  r.Field("plate", &doug_picking::plate)
      .Field("Spone_holder", &doug_picking::Spone_holder)
      .Field("pan_hand", &doug_picking::pan_hand)
      .Method("Dough_kipper", &doug_picking::Dough_kipper)
      .Method("Pan_hand", &doug_picking::Pan_hand);
}
DINER_REGISTER(Dough_Kipper, "Dough_Kipper") {
  using C = Dough_Kipper;
  // Start does not reset count, so the value held at the start picks the first sheet: 0 stands for
  // dough.
  r.Field("count", &C::count)
      .Field("dough", &C::dough)
      .Field("dough1", &C::dough1)
      .Field("spone_dough", &C::spone_dough)
      .Field("panhand", &C::panhand)
      .Field("plate_hand", &C::plate_hand)
      .Field("dough_in_plate", &C::dough_in_plate)
      .Field("dough_in_plate1", &C::dough_in_plate1)
      .Field("plate", &C::plate)
      .Field("bowl", &C::bowl)
      .Field("Next", &C::Next)
      .Field("spone", &C::spone)
      .Field("stri", &C::stri)
      .Method("Reset_spone_kiper_box_collider", &C::Reset_spone_kiper_box_collider)
      .Method("Next_scene", &C::Next_scene);
}
DINER_REGISTER(AnimationEventRelay, "AnimationEventRelay") {
  r.Field("target", &AnimationEventRelay::target)
      .Field("method", &AnimationEventRelay::method)
      .Method("Relay", &AnimationEventRelay::Relay);
}
