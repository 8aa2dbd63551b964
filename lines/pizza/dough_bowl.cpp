// The dough bowl's pourers and mixer, and the stirring spoon.
#include "lines/pizza/dough_bowl.h"

#include "cooking/hint_hand.h"
#include "lines/pizza/pizza_common.h"

using engine::GameObject;
using engine::Wait;
using pizza::MoveXY;
using pizza::ScaleXY;
using pizza::TurnZ;

namespace {
// tilt, grows, tilts, angle, settle, pour delay, uniform, pour time, pour wait, rest, leave, exit,
// stream, delayed start
const PourerMoves kFlour{{2.61f, 0.98f},   true, true, 68.18f, 0.5f, 0.5f, true, 1, 2, {4.37f, -1.58f}, 0.7f,
                         {12.74f, -1.58f}, true, false};
// Salt tilts the other way (-60 degrees) and leaves to the left. Its pouring ends 3.5 seconds
// after contact: 1 settling, 0.5 delay, 2 pouring. Another 0.7 of rest and 0.7 of exit make 4.9 in
// all.
const PourerMoves kSalt{{-2.93f, 1.45f},   false, true, -60, 1, 0.5f, false, 1, 2, {-3.86f, -0.53f}, 0.7f,
                        {-12.74f, -0.53f}, true,  false};
// Water neither grows nor turns, because its pour is an animation; the angle of 0 is unused. The
// delay of -1 selects the one-frame wait, and with the delayed start the sound and animation begin
// after that frame.
const PourerMoves kWater{{1.02f, 1.96f},   false, false, 0, 1, -1, false, 3, 3.2f, {2.57f, -1.42f}, 1.7f,
                         {12.74f, -0.53f}, false, true};
}  // namespace

namespace {
// hint: drag the thing into the bowl; while it is carried, the bowl's hand says where to let go.
void BowlHints(GameObject* self, engine::ObjRef& hand1, engine::ObjRef& hand2) {
  // The bowl is found by its tag, the same "Player" tag that OnContactBegin tests, so the hints
  // point at the object that accepts the drop.
  GameObject* bowl = engine::FindWithTag("Player");
  cooking::Hint(hand1).Drag(self, bowl);
  cooking::Hint(hand2).Drop(self, bowl);
  cooking::Show(hand2);
}
}  // namespace

// Hints are set up once, before any contact; the mixer shares the same helper.
void PizzaPourer::Awake() {
  BowlHints(gameObject(), hand1, hand2);
}

void PizzaPourer::OnContactBegin(GameObject* other) {
  GameObject* self = gameObject();
  // Once accepted its collider is off: a second contact with the bowl starts nothing.
  if (other->tag != "Player" || !self->collider || !self->collider->enabled) return;
  StartSequence(Pour());
}

// Runs one pour from contact to exit, taking positions and timings from Moves() and leaving the
// picture or animation to StartPouring and StopPouring. With the flour values, pouring starts at
// 0.5 seconds, the contents grow from 1 to 2, pouring stops at 3, the jug leaves at 3.7 and is
// switched off at 4.4.
engine::Sequence PizzaPourer::Pour() {
  GameObject* self = gameObject();
  const PourerMoves& m = Moves();
  // Drag and collider go before the first wait. Otherwise the player could pull the tool out of
  // its tweens, or a second contact could start another Pour.
  cooking::RemoveDrag(self);
  cooking::EnableCollider(self, false);
  // The table is enlarged for the length of the pour and set back to 1 when it stops.
  ScaleXY(table.get(), 1.3f, 1.3f, 0.5f);

  MoveXY(self, m.tilt.x, m.tilt.y, 0.5f);
  if (m.grows) ScaleXY(self, 1.3f, 1.3f, 0.5f);
  if (m.tilts) TurnZ(self, m.angle, 0.5f);
  // `settle` should not be shorter than the half-second tweens above, or pouring would begin while
  // the tool is still moving. Flour uses exactly 0.5, salt and water 1.
  co_await Wait(m.settle);

  if (m.hasStream) cooking::Show(hit.get());
  // The start hook and the sound run on exactly one side of the delay: before it for flour and
  // salt, after it for water.
  if (!m.startsWithDelay) {
    StartPouring();
    cooking::Play(pourSound.get());
  }
  // A negative delay means a single frame, not a skipped wait.
  if (m.pourDelay < 0)
    co_await engine::NextFrame();
  else
    co_await Wait(m.pourDelay);
  if (m.startsWithDelay) {
    StartPouring();
    cooking::Play(pourSound.get());
  }
  // Only flour grows to a scale of 1 on all axes; salt and water use the scale fields, which can
  // be set per object and default to 1.
  engine::Vec3 target = m.uniformTarget ? engine::Vec3::One() : engine::Vec3{scale_x, scale_y, scale_z};
  engine::tween::Scale(scaleitem.get(), target, m.pourTime);
  // The wait has to outlast the growth, since what follows ends the pour: 2 against 1 second for
  // flour and salt, 3.2 against 3 for water.
  co_await Wait(m.pourWait);

  StopPouring();
  ScaleXY(table.get(), 1, 1, 0.5f);
  // Scale and turn are reset without asking `grows` or `tilts`, so every pourer ends upright at
  // scale 1, even one that never grew.
  ScaleXY(self, 1, 1, 0.5f);
  TurnZ(self, 0, 0.5f);
  MoveXY(self, m.rest.x, m.rest.y, 0.5f);
  if (m.hasStream) cooking::Hide(hit.get());
  cooking::Stop(pourSound.get());
  cooking::Praise();

  // Each `leaveDelay` is longer than the half-second return, so the move to `rest` is over before
  // the exit move starts on the same object.
  co_await Wait(m.leaveDelay);
  MoveXY(self, m.exit.x, m.exit.y, 0.7f);
  // The next tool appears while this one is still leaving.
  cooking::Show(nextobj.get());
  engine::RT().PlayParticles(part.get());

  // As long as the exit move, so the tool is switched off only once it has arrived. Shortening one
  // without the other would make it vanish on the way.
  co_await Wait(0.7);
  cooking::Play(closingSound.get());
  self->SetActive(false);
}

const PourerMoves& Bowel_CoollisionRovanPizza::Moves() const {
  return kFlour;
}
void Bowel_CoollisionRovanPizza::StartPouring() {
  // The pouring picture is the second entry; with fewer than two the jug keeps its current
  // picture.
  if (jug_sprites.size() > 1) cooking::SetPicture(gameObject(), jug_sprites[1]);
}
void Bowel_CoollisionRovanPizza::StopPouring() {
  if (!jug_sprites.empty()) cooking::SetPicture(gameObject(), jug_sprites[0]);
}

// Salt overrides neither hook, so its pour shows only through the movement, the stream and the
// sound.
const PourerMoves& Bowel_Coollision1RovanPizza::Moves() const {
  return kSalt;
}

const PourerMoves& Bowel_Coollision2RovanPizza::Moves() const {
  return kWater;
}
void Bowel_Coollision2RovanPizza::StartPouring() {
  cooking::EnableAnimation(anim.get(), true);
}
// Rebinds the animation before switching it off, in the same order as Mix does.
void Bowel_Coollision2RovanPizza::StopPouring() {
  engine::RT().Rebind(anim.get());
  cooking::EnableAnimation(anim.get(), false);
}

// ---------------------------------------------------------------- the mixer

void Bowel_Coollision3RovanPizza::Awake() {
  BowlHints(gameObject(), hand1, hand2);
}

void Bowel_Coollision3RovanPizza::OnContactBegin(GameObject* other) {
  GameObject* self = gameObject();
  // The same guard as the pourers use: Mix turns the collider off, so later contacts are ignored.
  if (other->tag != "Player" || !self->collider || !self->collider->enabled) return;
  StartSequence(Mix());
}

engine::Sequence Bowel_Coollision3RovanPizza::Mix() {
  GameObject* self = gameObject();
  cooking::RemoveDrag(self);
  cooking::EnableCollider(self, false);
  cooking::ShowSprite(MIXTURE.get(), true);
  cooking::EnableAnimation(anim.get(), true);
  cooking::Show(scaleitem.get());

  co_await Wait(0.5);
  cooking::EnableAnimation(anim.get(), true);
  cooking::Play(audio.get());

  co_await Wait(2);
  // The separate ingredients go only now, after `scaleitem` and the mixture have been on screen
  // for the whole stir, so the bowl is not left empty between the two.
  cooking::Hide(water.get());
  cooking::Hide(dough.get());
  cooking::Hide(flour.get());
  engine::RT().Rebind(anim.get());
  cooking::EnableAnimation(anim.get(), false);
  cooking::Stop(audio.get());
  ScaleXY(table.get(), 1, 1, 0.5f);
  cooking::Hide(outer.get());

  co_await Wait(1.5);
  cooking::WinningSound();
  MoveXY(self, -12.74f, -0.53f, 0.7f);
  engine::RT().PlayParticles(part.get());
  cooking::Show(nextobj.get());

  // Matches the 0.7 second exit move above.
  co_await Wait(0.7);
  self->SetActive(false);
}

// ---------------------------------------------------------------- stirring spoon

void spone_triggerRovanpizza::OnContactBegin(GameObject* other) {
  if (other->name != "bowl") return;
  // The order is the reverse of the flour jug's: entry 0 is the active picture here, entry 1 the
  // resting one.
  if (!spone_sprite.empty()) cooking::SetPicture(gameObject(), spone_sprite[0]);
  cooking::EnableAnimation(other, true);
  pizza::Jelly(souce.get(), true);
  pizza::Jelly(final_souce.get(), true);
}

// Undoes OnContactBegin step by step, so the bowl's animation and both sauces move only while the
// spoon touches. Anything added to one handler needs its counterpart in the other.
void spone_triggerRovanpizza::OnContactEnd(GameObject* other) {
  if (other->name != "bowl") return;
  if (spone_sprite.size() > 1) cooking::SetPicture(gameObject(), spone_sprite[1]);
  cooking::EnableAnimation(other, false);
  pizza::Jelly(souce.get(), false);
  pizza::Jelly(final_souce.get(), false);
}

void end_scneRovanPizza::End() {
  // Collider and drag go before the spoon slides off, so it cannot be grabbed again or stir the
  // bowl on its way out.
  cooking::EnableCollider(spone.get(), false);
  cooking::RemoveDrag(spone.get());
  cooking::Show(next.get());
  engine::tween::LocalMove(spone.get(), {1500, 0, 0}, 1);
  cooking::WinningSound();
  cooking::Show(particle.get());
}

// ---------------------------------------------------------------- registration

template <class T>
static void PourerFields(engine::ClassBuilder<T>& r) {
  // Holds the fields shared by the three pourers. `hit` is left to the flour and salt
  // registrations, because water has no stream.
  r.Field("hand1", &PizzaPourer::hand1)
      .Field("hand2", &PizzaPourer::hand2)
      .Field("scaleitem", &PizzaPourer::scaleitem)
      .Field("scale_x", &PizzaPourer::scale_x)
      .Field("scale_y", &PizzaPourer::scale_y)
      .Field("scale_z", &PizzaPourer::scale_z)
      .Field("nextobj", &PizzaPourer::nextobj)
      .Field("table", &PizzaPourer::table)
      .Field("part", &PizzaPourer::part)
      .Method("Pour", &PizzaPourer::Pour);
}

DINER_REGISTER(Bowel_CoollisionRovanPizza, "Bowel_CoollisionRovanPizza") {
  PourerFields(r);
  // Each pourer registers the shared sound members under its own keys: `pourSound` is "audio1"
  // here, "audio2" for salt and "audio3" for water. The key, not the member name, is the
  // registered name.
  r.Field("hit", &PizzaPourer::hit)
      .Field("nextitem", &Bowel_CoollisionRovanPizza::nextitem)
      .Field("jug_sprites", &Bowel_CoollisionRovanPizza::jug_sprites)
      .Field("audio1", &PizzaPourer::pourSound)
      .Field("add_flour", &PizzaPourer::closingSound);
}
DINER_REGISTER(Bowel_Coollision1RovanPizza, "Bowel_Coollision1RovanPizza") {
  PourerFields(r);
  r.Field("hit", &PizzaPourer::hit)
      .Field("audio2", &PizzaPourer::pourSound)
      .Field("add_salt", &PizzaPourer::closingSound);
}
DINER_REGISTER(Bowel_Coollision2RovanPizza, "Bowel_Coollision2RovanPizza") {
  PourerFields(r);
  r.Field("anim", &Bowel_Coollision2RovanPizza::anim)
      .Field("audio3", &PizzaPourer::pourSound)
      .Field("maxing_items", &PizzaPourer::closingSound);
}
DINER_REGISTER(Bowel_Coollision3RovanPizza, "Bowel_Coollision3RovanPizza") {
  using M = Bowel_Coollision3RovanPizza;
  r.Field("hand1", &M::hand1)
      .Field("hand2", &M::hand2)
      .Field("scaleitem", &M::scaleitem)
      .Field("anim", &M::anim)
      .Field("nextobj", &M::nextobj)
      .Field("table", &M::table)
      .Field("water", &M::water)
      .Field("dough", &M::dough)
      .Field("flour", &M::flour)
      .Field("part", &M::part)
      .Field("audio", &M::audio)
      .Field("outer", &M::outer)
      .Field("MIXTURE", &M::MIXTURE)
      .Method("Mix", &M::Mix);
}
DINER_REGISTER(spone_triggerRovanpizza, "spone_triggerRovanpizza") {
  r.Field("spone_sprite", &spone_triggerRovanpizza::spone_sprite)
      .Field("souce", &spone_triggerRovanpizza::souce)
      .Field("final_souce", &spone_triggerRovanpizza::final_souce);
}
DINER_REGISTER(end_scneRovanPizza, "end_scneRovanPizza") {
  r.Field("spone", &end_scneRovanPizza::spone)
      .Field("next", &end_scneRovanPizza::next)
      .Field("particle", &end_scneRovanPizza::particle)
      .Method("End", &end_scneRovanPizza::End);
}
