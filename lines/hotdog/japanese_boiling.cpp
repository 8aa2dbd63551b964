// Frying the wrapped rolls: oil, two rolls, the lid, the steam.
#include "lines/hotdog/japanese_boiling.h"

#include "cooking/hint_hand.h"
#include "cooking/steps.h"
#include "lines/hotdog/japanese_steps.h"

using engine::GameObject;
using japanese::MoveXY;

// Runs the frying scene as a chain of contacts and delayed calls. The controller slides the pan
// and the oil bottle in, and the bottle's contact with the pan starts a pour that ends with the
// roll tray arriving. Each roll that touches the pan then adds to the controller's shared
// `roll_count`, and the second one closes the lid and schedules the finish. The bottle and the
// rolls reach the controller through `ins`, which Start sets, so they test it for null before use.
engine::CRef<Boiling_hotDog_controler> Boiling_hotDog_controler::ins;

namespace {
Boiling_hotDog_controler* Scene() {
  return Boiling_hotDog_controler::ins.get();
}
// False for a null object, a missing collider or a disabled one, so callers need no null check of
// their own.
bool ColliderOn(const GameObject* o) {
  return o && o->collider && o->collider->enabled;
}
}  // namespace

void Boiling_hotDog_controler::Start() {
  ins = this;
  MoveXY(pan.get(), -1.31f, 0.88f, 1);
  MoveXY(oil_botal.get(), 428, 27, 1);
  roll_count = 0;
  // The pan and the bottle take 1 s to slide in; the hand waits 1.3 s so that it points at things
  // already in place.
  Invoke("Hand_active", 1.3);
  // hints: the oil into the pan, then each roll
  cooking::Hint(Hand).Drag(oil_botal, pan);
  for (roll1_script* roll : engine::RT().FindObjectsOfType<roll1_script>(true))
    cooking::Hint(roll_hand).Drag(roll->gameObject(), pan);
}

void Boiling_hotDog_controler::Hand_active() {
  cooking::Show(Hand);
  cooking::Play(add_oil);
}

void Boiling_hotDog_controler::Next_scene() {
  japanese::LeaveFor("creamim_the_HotDog");
}

// ---------------------------------------------------------------- oil

void Oil_script::OnContactBegin(GameObject* other) {
  GameObject* self = gameObject();
  // The collider is switched off below on the first accepted contact, so touching the pan again
  // cannot start a second pour.
  if (other->name != "pan" || !ColliderOn(self)) return;
  MoveXY(self, 216, 152, 1);
  cooking::EnableCollider(self, false);
  // Without its drag the bottle can no longer be pulled away while the timed moves carry it.
  cooking::RemoveDrag(self);
  Invoke("Oil_Active", 1.2);
}

// Counted from the contact, the pour starts at 1.2 s, the oil begins to spread at 2.2 s, the
// bottle leaves at 4.4 s and the roll hand shows at 6 s.
void Oil_script::Oil_Active() {
  japanese::TurnZ(gameObject(), 60, 0.5f);
  cooking::Show(oil_particle);
  cooking::Play(gameObject());
  Invoke("particle_run", 1);
}

void Oil_script::particle_run() {
  japanese::ScaleTo(oil_in_pan.get(), {1.03f, 0.89f, 1}, 2);
  // Slightly longer than the 2 s growth of the oil, so the stream stops only after the pan has
  // filled.
  Invoke("Back_the_oil", 2.2);
}

void Oil_script::Back_the_oil() {
  cooking::Hide(oil_particle);
  cooking::Stop(gameObject());
  MoveXY(gameObject(), 1216, 152, 1);
  MoveXY(Roll_tray.get(), 421, -53, 1.5f);
  cooking::WinningSound();
  cooking::PraiseParticles();
  Invoke("Active_roll_hand", 1.6);
}

void Oil_script::Active_roll_hand() {
  if (!Scene()) return;
  cooking::Show(Scene()->roll_hand);
  cooking::Play(Scene()->put_sausage_in_pan);
}

// ---------------------------------------------------------------- the rolls

void roll1_script::OnContactBegin(GameObject* other) {
  GameObject* self = gameObject();
  auto* scene = Scene();
  // Once in the pan the roll is gone from the tray: it counts once.
  if (other->name != "pan" || !scene || !self->activeInHierarchy()) return;
  // Only the name "Hot_Dog2" picks the second roll; any other name shows the first.
  cooking::Show(self->name == "Hot_Dog2" ? roll2_in_dough : roll1_in_dough);
  self->SetActive(false);
  if (++scene->roll_count == 2) {
    // The lid and the tray are read from whichever roll lands second, so both rolls need these
    // fields set for either order to work.
    MoveXY(pan_cap.get(), 1.61f, 0.59f, 1);
    MoveXY(tray.get(), 1200, 0, 1);
    // This roll is already inactive here, so the finish depends on delayed calls still running on
    // an inactive object.
    Invoke("Last_animataion", 1.4);
  }
}

void roll1_script::Last_animataion() {
  auto* scene = Scene();
  if (!scene) return;
  cooking::EnableAnimation(scene->roll1);
  cooking::EnableAnimation(scene->roll2);
  cooking::Show(scene->outer);
  Invoke("Next_scene", 2.8);
}

// Unlike the controller's method of the same name, this one stays in the scene and only reveals
// the button for leaving it.
void roll1_script::Next_scene() {
  auto* scene = Scene();
  if (!scene) return;
  MoveXY(scene->Oven_up.get(), -3.8f, -1.56f, 1);
  cooking::Show(scene->white_smoke);
  cooking::Show(scene->next);
  japanese::PlayParticles(scene->final_particle.get());
}

// ---------------------------------------------------------------- registration

DINER_REGISTER(Boiling_hotDog_controler, "Boiling_hotDog_controler") {
  using C = Boiling_hotDog_controler;
  r.Field("pan", &C::pan)
      .Field("oil_botal", &C::oil_botal)
      .Field("Hand", &C::Hand)
      .Field("roll_hand", &C::roll_hand)
      .Field("roll_count", &C::roll_count)
      .Field("outer", &C::outer)
      .Field("roll1", &C::roll1)
      .Field("roll2", &C::roll2)
      .Field("next", &C::next)
      .Field("add_oil", &C::add_oil)
      .Field("put_sausage_in_pan", &C::put_sausage_in_pan)
      .Field("final_particle", &C::final_particle)
      .Field("Oven_up", &C::Oven_up)
      .Field("white_smoke", &C::white_smoke)
      .Method("Hand_active", &C::Hand_active)
      .Method("Next_scene", &C::Next_scene)
      .Static("ins", &C::ins);
}
DINER_REGISTER(Oil_script, "Oil_script") {
  using C = Oil_script;
  r.Field("oil_particle", &C::oil_particle)
      .Field("oil_in_pan", &C::oil_in_pan)
      .Field("Roll_tray", &C::Roll_tray)
      .Method("Oil_Active", &C::Oil_Active)
      .Method("particle_run", &C::particle_run)
      .Method("Back_the_oil", &C::Back_the_oil)
      .Method("Active_roll_hand", &C::Active_roll_hand);
}
DINER_REGISTER(roll1_script, "roll1_script") {
  using C = roll1_script;
  // The Invoke calls above use these method names as strings, so a rename has to change both
  // places.
  r.Field("roll1_in_dough", &C::roll1_in_dough)
      .Field("roll2_in_dough", &C::roll2_in_dough)
      .Field("pan_cap", &C::pan_cap)
      .Field("tray", &C::tray)
      .Method("Last_animataion", &C::Last_animataion)
      .Method("Next_scene", &C::Next_scene);
}
