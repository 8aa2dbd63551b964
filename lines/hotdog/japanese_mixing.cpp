// The batter bowl: each piece's pouring steps and the hand-over to the next piece.
#include "lines/hotdog/japanese_mixing.h"

#include "cooking/hint_hand.h"
#include "cooking/steps.h"
#include "lines/hotdog/japanese_steps.h"

using engine::GameObject;
using engine::Wait;
using japanese::MoveXY;
using japanese::TurnZ;

// Leads the player through the batter by keeping one ingredient in play at a time. A piece that
// touches "bowl" is locked by the shared BatterPiece code, which then runs that piece's own Pour
// sequence. Each Pour ends by showing the next hint and switching on the next collider, from flour
// through cabbage, both eggs and water to the spoon. The pieces reach each other only through the
// controller in ins, so its Start has to run before any Pour does. An animation event at the end
// of the stirring calls Ending, which offers the way to the next scene.
engine::CRef<japanies_hot_dog_mixing> japanies_hot_dog_mixing::ins;

namespace {
japanies_hot_dog_mixing* Mixing() {
  return japanies_hot_dog_mixing::ins.get();
}
// Praise with the particles first, as every batter step ends.
void PraiseParticlesFirst() {
  // Flour, cabbage and the first egg end with this; the second egg and the jug call
  // cooking::Praise instead.
  cooking::PraiseParticles();
  cooking::SpokenPraise();
}
// Where the pieces go once they are done: off the right edge.
constexpr float kGoneX = 2000, kGoneY = 1;
}  // namespace

void japanies_hot_dog_mixing::Start() {
  // Has to come before the hint loop below, because each piece's Hint() reads its hand through ins
  // and would give null.
  ins = this;
  // The flour is left out on purpose, so it is the one ingredient that can be moved at first. Each
  // of these four is switched on by the Pour before it.
  for (const engine::ObjRef* piece : {&cabbage_bowl, &egg1, &egg2, &water_jug})
    cooking::EnableCollider(*piece, false);
  cooking::Show(four_hand);
  // hints: each piece into the bowl in its turn, then the spoon
  GameObject* bowl = engine::RT().Find("bowl");
  // HintInto calls the virtual Hint(), so each piece supplies its own hand and a new piece class
  // needs no change here.
  for (BatterPiece* piece : engine::RT().FindObjectsOfType<BatterPiece>(true)) piece->HintInto(bowl);
  cooking::Hint(spoon_hand).Drag(spoon, bowl);  // then stir
}

void japanies_hot_dog_mixing::Next_func() {
  japanese::LeaveFor("2-fry_dough");
}

// ---------------------------------------------------------------- the pieces

bool BatterPiece::InPlay() const {
  // The collider doubles as the state of the piece: it is off both before the piece's turn and
  // after its use, and in either case touches and contacts are ignored.
  const GameObject* self = gameObject();
  return self->collider && self->collider->enabled;
}

void BatterPiece::HintInto(GameObject* bowl) {
  cooking::Hint(Hint()).Drag(gameObject(), bowl);
}

void BatterPiece::OnTouchDown() {
  if (!InPlay()) return;
  cooking::SetOrder(gameObject(), 20);
  cooking::Hide(shadow);
}

void BatterPiece::OnTouchUp() {
  // A piece already in the bowl keeps its hint and shadow away.
  if (!InPlay()) return;
  // The order comes from the piece's class: 2 for flour and cabbage, 4 for the eggs and 20 for the
  // jug.
  cooking::SetOrder(gameObject(), RestingOrder());
  cooking::Show(shadow);
}

void BatterPiece::OnContactBegin(GameObject* other) {
  if (other->name != "bowl" || !InPlay()) return;
  GameObject* self = gameObject();
  cooking::Hide(shadow);
  // This must come before Pour starts: with the collider off, a second contact cannot pour again,
  // and a release during the pouring leaves the drawing order and the shadow alone.
  cooking::EnableCollider(self, false);
  // From here on the piece is moved by the tweens in Pour, which a drag still attached would work
  // against.
  cooking::RemoveDrag(self);
  StartSequence(Pour());
}

GameObject* flour_script::Hint() const {
  return Mixing() ? Mixing()->four_hand.get() : nullptr;
}

engine::Sequence flour_script::Pour() {
  GameObject* self = gameObject();
  auto* m = Mixing();
  MoveXY(self, 244, 164, 0.5f);
  co_await Wait(0.5);
  TurnZ(self, 60, 0.5f);
  // The tilt takes 0.5 s, so the flour starts to fall 0.1 s after the bag has stopped turning.
  co_await Wait(0.6);
  japanese::PlayParticles(flour_particle.get());
  cooking::Play(self);
  japanese::ScaleTo(m->flour_in_bowl.get(), engine::Vec3::One(), 2);
  // Matches the two-second growth of the flour in the bowl, so the praise comes when the bowl is
  // filled, 3.1 s after the contact.
  co_await Wait(2);
  PraiseParticlesFirst();
  cooking::Stop(self);
  TurnZ(self, 0, 0.5f);
  MoveXY(self, kGoneX, kGoneY, 1);
  // The cabbage is next.
  cooking::Show(m->cabbage_hand);
  cooking::Play(m->gabbage_vo);
  // The cabbage is unlocked while the flour bag is still moving away, so the player need not wait
  // for it.
  cooking::EnableCollider(m->cabbage_bowl);
}

GameObject* cabbage_script::Hint() const {
  return Mixing() ? Mixing()->cabbage_hand.get() : nullptr;
}

engine::Sequence cabbage_script::Pour() {
  GameObject* self = gameObject();
  auto* m = Mixing();
  // Puts the bowl in place at once, where the flour bag glides there.
  japanese::PlaceXY(self, 130, 164);
  co_await Wait(0.5);
  TurnZ(self, 60, 0.5f);
  co_await Wait(1);
  japanese::PlayParticles(cabbage_particle.get());
  cooking::Play(self);
  // The leaves shrink from 1.5 to 3.7 s while the pile in the bowl grows from 2 to 4 s, so the
  // cabbage seems to pass from one to the other.
  japanese::ScaleTo(cabbage.get(), engine::Vec3{}, 2.2f);
  co_await Wait(0.5);
  japanese::ScaleTo(m->cabbage_in_bowl.get(), engine::Vec3::One(), 2);
  co_await Wait(2);
  cooking::StopParticles(cabbage_particle.get());
  cooking::Stop(self);
  PraiseParticlesFirst();
  TurnZ(self, 0, 0.5f);
  // Lets the half-second turn back to upright finish before the bowl slides away.
  co_await Wait(1);
  MoveXY(self, kGoneX, kGoneY, 1);
  // The first egg is next.
  cooking::Show(m->egg_hand);
  cooking::Play(m->egg_vo);
  cooking::EnableCollider(m->egg1);
}

GameObject* egg1_script::Hint() const {
  return Mixing() ? Mixing()->egg_hand.get() : nullptr;
}

engine::Sequence egg1_script::Pour() {
  GameObject* self = gameObject();
  auto* m = Mixing();
  cooking::RestartAnimation(self);
  cooking::Play(self);
  // The length of the cracking step: the egg in the bowl appears only after it, so a longer
  // animation needs a longer wait.
  co_await Wait(2.1);
  PraiseParticlesFirst();
  cooking::Show(m->egg1_in_bowl);
  co_await Wait(0.5);
  // The second egg is next, with the same hint.
  cooking::Show(m->egg_hand);
  // The first egg stays where its animation leaves it; no move follows here.
  cooking::EnableCollider(m->egg2);
}

GameObject* egg2_script::Hint() const {
  return Mixing() ? Mixing()->egg_hand.get() : nullptr;
}

engine::Sequence egg2_script::Pour() {
  GameObject* self = gameObject();
  auto* m = Mixing();
  cooking::Play(self);
  cooking::RestartAnimation(self);
  co_await Wait(2.1);
  cooking::Praise();
  cooking::Show(m->egg2_in_bowl);
  co_await Wait(0.5);
  // The dish leaves only now, after both eggs have been used.
  MoveXY(egg_bowl.get(), kGoneX, kGoneY, 1);
  // The water is next.
  cooking::Show(m->water_hand);
  cooking::Play(m->water_vo);
  cooking::EnableCollider(m->water_jug);
}

GameObject* jug_script::Hint() const {
  return Mixing() ? Mixing()->water_hand.get() : nullptr;
}

engine::Sequence jug_script::Pour() {
  GameObject* self = gameObject();
  auto* m = Mixing();
  // The mirror image of the flour step, with x and the tilt negative, so the jug pours from the
  // left.
  MoveXY(self, -244, 164, 0.5f);
  co_await Wait(0.5);
  TurnZ(self, -60, 0.5f);
  co_await Wait(0.6);
  // Picture 1 is the pouring jug and picture 0 the upright one, which is put back once the two
  // seconds of pouring are over.
  cooking::SetPicture(self, japanese::PictureAt(jug_Sprite, 1));
  japanese::ScaleTo(water_layer.get(), engine::Vec3::One(), 1);
  cooking::Play(self);
  japanese::ScaleTo(m->water_in_bowl.get(), engine::Vec3::One(), 2);
  co_await Wait(2);
  cooking::Stop(self);
  TurnZ(self, 0, 0.5f);
  cooking::SetPicture(self, japanese::PictureAt(jug_Sprite, 0));
  cooking::Hide(water_layer);
  cooking::Praise();
  co_await Wait(0.5);
  MoveXY(self, kGoneX, kGoneY, 1);
  MoveXY(m->spoon.get(), 105, 65, 1);
  // The same one second as the spoon's move above, so the spoon cannot be used before it arrives.
  // This falls 4.6 s after the contact.
  Invoke("spone_work", 1);
}

void jug_script::spone_work() {
  auto* m = Mixing();
  if (!m) return;
  GameObject* spoon = m->spoon.get();
  // This is the last unlock in the chain; the spoon is no BatterPiece, so its end is handled by
  // Ending.
  cooking::EnableCollider(spoon);
  cooking::SetPicture(spoon, japanese::PictureAt(m->spoon_sprite, 1));
  cooking::SetOrder(spoon, 4);
  cooking::Show(m->spoon_hand);
  cooking::Play(m->mix_the_doug);
}

// ---------------------------------------------------------------- stirring done

void ending_mixing_scene::Ending() {
  GameObject* s = spoon.get();
  // The drag goes first, so a finger still on the spoon does not pull it back after it is placed
  // off screen below.
  cooking::RemoveDrag(s);
  cooking::Show(next);
  if (auto* m = Mixing()) cooking::SetPicture(s, japanese::PictureAt(m->spoon_sprite, 0));
  // Placed at once rather than by a tween, and z becomes 1 here, while MoveXY would keep the old
  // z.
  if (s) s->SetLocalPosition({2000, 1, 1});
  cooking::Stop(s);
  cooking::Hub(&SoundEffect_Rovan::New_P_Confetty);
  cooking::Hub(&SoundEffect_Rovan::Celebration_s);
}

// ---------------------------------------------------------------- registration

namespace {
template <class T>
void Piece(engine::ClassBuilder<T>& r) {
  // The shadow belongs to the base class, so each piece registers it through this helper; a new
  // shared field needs adding only here.
  r.Field("shadow", &BatterPiece::shadow);
}
}  // namespace

DINER_REGISTER(japanies_hot_dog_mixing, "japanies_hot_dog_mixing") {
  using M = japanies_hot_dog_mixing;
  r.Field("flour", &M::flour)
      .Field("cabbage_bowl", &M::cabbage_bowl)
      .Field("egg1", &M::egg1)
      .Field("egg2", &M::egg2)
      .Field("water_jug", &M::water_jug)
      .Field("spoon", &M::spoon)
      .Field("flour_in_bowl", &M::flour_in_bowl)
      .Field("cabbage_in_bowl", &M::cabbage_in_bowl)
      .Field("egg1_in_bowl", &M::egg1_in_bowl)
      .Field("egg2_in_bowl", &M::egg2_in_bowl)
      .Field("water_in_bowl", &M::water_in_bowl)
      .Field("four_hand", &M::four_hand)
      .Field("cabbage_hand", &M::cabbage_hand)
      .Field("egg_hand", &M::egg_hand)
      .Field("water_hand", &M::water_hand)
      .Field("spoon_hand", &M::spoon_hand)
      .Field("spoon_sprite", &M::spoon_sprite)
      .Field("Next", &M::Next)
      .Field("gabbage_vo", &M::gabbage_vo)
      .Field("egg_vo", &M::egg_vo)
      .Field("water_vo", &M::water_vo)
      .Field("mix_the_doug", &M::mix_the_doug)
      .Method("Next_func", &M::Next_func)
      .Static("ins", &M::ins);
}
DINER_REGISTER(flour_script, "flour_script") {
  Piece(r);
  r.Field("flour_particle", &flour_script::flour_particle);
}
DINER_REGISTER(cabbage_script, "cabbage_script") {
  Piece(r);
  r.Field("cabbage_particle", &cabbage_script::cabbage_particle).Field("cabbage", &cabbage_script::cabbage);
}
DINER_REGISTER(egg1_script, "egg1_script") {
  Piece(r);
}
DINER_REGISTER(egg2_script, "egg2_script") {
  Piece(r);
  r.Field("egg_bowl", &egg2_script::egg_bowl);
}
DINER_REGISTER(jug_script, "jug_script") {
  Piece(r);
  r.Field("jug_Sprite", &jug_script::jug_Sprite)
      .Field("water_layer", &jug_script::water_layer)
      .Method("spone_work", &jug_script::spone_work);
}
DINER_REGISTER(ending_mixing_scene, "ending_mixing_scene") {
  r.Field("spoon", &ending_mixing_scene::spoon)
      .Field("next", &ending_mixing_scene::next)
      .Method("Ending", &ending_mixing_scene::Ending);
}
