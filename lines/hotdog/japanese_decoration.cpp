// The decoration of the Japanese hot dog: sauce, cheese, garnish, then packing.
#include "lines/hotdog/japanese_decoration.h"

#include <algorithm>

#include "cooking/hint_hand.h"
#include "cooking/steps.h"
#include "core/game_manager.h"
#include "lines/hotdog/japanese_steps.h"

using engine::GameObject;
using japanese::MoveXY;

// Takes the roll through sauce, cheese and garnish, then hands it to packing. Sauce comes from a
// button or from the bottle dropped on the roll; both go through GiveSauce, and a delayed
// `Souce_2_anim` then locks the choice and brings the cheese bowl. The bowls share one controller
// type and form a chain through `Next_object`, each pouring once and then calling up its
// successor. `sauce_on` and `sauce_locked` on the main controller keep the two sauce routes from
// running over each other.
engine::CRef<Japanies_decoration_controler> Japanies_decoration_controler::ins;

namespace {
Japanies_decoration_controler* Scene() {
  return Japanies_decoration_controler::ins.get();
}
bool ColliderOn(const GameObject* o) {
  return o && o->collider && o->collider->enabled;
}
// The cheese bowl comes to the side of the roll.
void BringCheeseBowl(GameObject* bowl) {
  MoveXY(bowl, 444, -47, 1);
}
}  // namespace

void Japanies_decoration_controler::Start() {
  ins = this;
  sauce_on = sauce_locked = false;
  // hints: the sauce the order asks for, until a sauce is on: the bottle over the roll when it
  // holds that sauce, else its button; then each bowl over the roll as it comes
  GameObject* onto = roll.get();
  // Reads the member through `this` at each call, so the hint sees the sauce arrive later; a
  // copied bool would stay false.
  auto on = [this] { return sauce_on; };
  const int ordered = GameManager::Instance()->MainItemCount;
  auto* bottle = souce_botal ? souce_botal->Get<botal_working>() : nullptr;
  // With the bottle's picture at index 2, an order for sauce 2 hints the bottle and an order for
  // sauce 0 hints its button. A picture not in the list gives -1, which matches no button index.
  if (bottle && SauceOfBottle(cooking::PictureOf(souce_botal.get())) == ordered) {
    cooking::Hint(bottle->hand).Drag(souce_botal, onto).Until(on);
  } else {
    if (bottle) cooking::Hide(bottle->hand);
    cooking::Show(sauce_hand);
    cooking::Hint(sauce_hand).Tap(cooking::ButtonCalling("Souce_selection", ordered, gameObject())).Until(on);
  }
  cooking::Hint(chess_hand).Drag(chezz_bowl, onto);
  if (auto* cheese = chezz_bowl ? chezz_bowl->Get<chess_bowl_animtion>() : nullptr)
    cooking::Hint(chess_hand).Drag(cheese->Next_object, onto);
}

// Can run more than once before the sauce settles, so everything here overwrites the earlier
// choice.
void Japanies_decoration_controler::GiveSauce(int i) {
  sauce_on = true;
  cooking::SetPicture(souce.get(), japanese::PictureAt(souce_sprite, i));
  // The same index reads both picture lists, so they must keep the same order or the sauce and its
  // bottle stop matching.
  const std::string& bottle = japanese::PictureAt(souce_botal_sprites, i);
  for (const engine::ObjRef* b : {&souce_botal, &souce_anim1, &souce_anim2})
    cooking::SetPicture(b->get(), bottle);
  GameManager* g = GameManager::Instance();
  // Judged afresh on each call: with sauce 1 ordered, choosing 1 and then 2 leaves this false.
  g->IsMainItemCheck = i == g->MainItemCount;
  cooking::Hide(souce_botal);  // the squeezing bottle takes the standing one's place
}

void Japanies_decoration_controler::LockSauce() {
  // The cheese step begins: a later sauce would squeeze again over it and call the cheese bowl
  // back after it had left, so the sauce buttons grey out.
  sauce_locked = true;
  for (GameObject* b : cooking::ButtonsCalling("Souce_selection", {}, gameObject()))
    cooking::EnableButton(b, false);
}

// Gives the index of the first matching picture, or -1 when there is none. In a list of a, b, c
// the picture c gives 2.
int Japanies_decoration_controler::SauceOfBottle(const std::string& picture) const {
  auto it = std::find(souce_botal_sprites.begin(), souce_botal_sprites.end(), picture);
  return it == souce_botal_sprites.end() ? -1 : static_cast<int>(it - souce_botal_sprites.begin());
}

void Japanies_decoration_controler::Souce_selection(int i) {
  // Covers calls that do not come through a greyed-out button.
  if (sauce_locked) return;
  // Until the sauce has settled a later choice takes the earlier one's place; the settling
  // comes 3.5 s after the first.
  const bool first = !sauce_on;
  // `first` has to be read before this call, because GiveSauce sets `sauce_on`.
  GiveSauce(i);
  // Sauce 0 pressed at 0 s and sauce 2 at 2 s settle once, at 3.5 s, as sauce 2. A press after the
  // bottle was dropped likewise changes only the sauce, since the bottle has its own settling
  // under way.
  if (!first) return;
  cooking::Show(Souce_anim);
  Invoke("Souce_2_anim", 3.5);
}

void Japanies_decoration_controler::Souce_2_anim() {
  LockSauce();
  cooking::Show(souce_anim2);
  cooking::Stop(drag_botal_effect);
  BringCheeseBowl(chezz_bowl.get());
  GameManager::Instance()->IsDecoItemCheck = true;
  cooking::PraiseParticles();
  cooking::SpokenPraise();
  // The bowl needs 1 s to arrive, so the hand comes just after it.
  Invoke("chess_hand_invoke", 1.2);
}

void Japanies_decoration_controler::chess_hand_invoke() {
  cooking::Show(chess_hand);
  japanese::PlayParticles(final_particle.get());
  cooking::Play(add_chess);
}

void Japanies_decoration_controler::next_scne() {
  GameObject* pack = packingscene.get();
  cooking::Show(pack);
  if (GameObject* r = roll.get()) {
    // The roll changes parent before this object is switched off, so it cannot disappear with it.
    // Its local position is set afterwards because it is measured from the new parent.
    r->SetParent(pack);
    // Without a body and a collider the roll takes no further part in contacts once it is packed.
    r->body.reset();
    r->collider.reset();
    r->SetLocalPosition({0, 8, 0});
  }
  cooking::Hide(souce_anim2);
  cooking::Hide(souce_anim1);
  gameObject()->SetActive(false);
  japanese::RequestGameEndAd();
}

// ---------------------------------------------------------------- the bottle

void botal_working::OnContactBegin(GameObject* other) {
  GameObject* self = gameObject();
  // GiveSauce hides the standing bottle, so once a button has given the sauce, that bottle's
  // contacts end here.
  if (!self->activeInHierarchy()) return;
  if (other->name == "roll") {
    if (auto* scene = Scene(); scene && !scene->sauce_on) {
      // The bottle's sauce counts as if its button had been pressed.
      scene->GiveSauce(scene->SauceOfBottle(cooking::PictureOf(self)));
      cooking::Show(scene->Souce_anim);
      cooking::Play(scene->drag_botal_effect);
    }
    self->SetActive(false);
  }
  Invoke("Souce_2_anim", 3.5);
}

// The bottle's counterpart of the controller's method of the same name, working on its own
// `souce_2` and `chess_bowl`. Both must leave the sauce locked and the cheese bowl on its way.
void botal_working::Souce_2_anim() {
  cooking::Show(souce_2);
  if (auto* scene = Scene()) {
    scene->LockSauce();
    cooking::Stop(scene->drag_botal_effect);
  }
  BringCheeseBowl(chess_bowl.get());
  // The second sauce animation gives the decoration, whichever way the sauce came.
  GameManager::Instance()->IsDecoItemCheck = true;
  Invoke("chess_hand_invoke", 1.2);
}

void botal_working::chess_hand_invoke() {
  auto* scene = Scene();
  if (!scene) return;
  cooking::Show(scene->chess_hand);
  japanese::PlayParticles(scene->final_particle.get());
  cooking::Play(scene->add_chess);
}

// ---------------------------------------------------------------- cheese and garnish bowls

void chess_bowl_animtion::OnContactBegin(GameObject* other) {
  GameObject* self = gameObject();
  GameObject* me = thisObject.get();
  // The collider tested is the one on `thisObject`, which is switched off when the pour starts, so
  // a bowl pours once.
  if (!ColliderOn(me)) return;
  if (self->name == "garnishing_bowl") {
    check_for_hand_stop = true;
    if (auto* scene = Scene()) japanese::PlayParticles(scene->final_particle.get());
  }
  // `thisObject` must carry the same name as this object: the collider and the animation are
  // handled there, while the moves and the drag belong to this object.
  if (self->name != me->name || other->name != "roll") return;
  MoveXY(self, 20, 158, 1);
  engine::tween::LocalRotate(self, {0, 0, 90}, 1);
  cooking::EnableCollider(me, false);
  cooking::RestartAnimation(me);
  cooking::RemoveDrag(self);
  Invoke("ParticlePlay", 0.2);
}

void chess_bowl_animtion::ParticlePlay() {
  japanese::PlayParticles(object_particle.get());
  if (GameObject* topping = chess_on_roll.get()) {
    cooking::ShowSprite(topping, true);
    // The topping fades in over the same 5 s that `back_object` waits, so the bowl leaves when the
    // topping is fully visible. The particle source shrinks to nothing in 3 s, before the bowl
    // goes.
    engine::tween::Fade(topping, 1, 5);
  }
  japanese::ScaleTo(particle_genrater_obj.get(), {0, 0, 0}, 3);
  Invoke("back_object", 5);
}

void chess_bowl_animtion::back_object() {
  MoveXY(gameObject(), 1200, 0, 1);
  // The garnish bowl ends the chain, so its `Next_object` is simply shown. Any other bowl slides
  // its successor to 444, -47, the spot where the cheese bowl stood.
  if (gameObject()->name == "garnishing_bowl")
    cooking::Show(Next_object);
  else
    MoveXY(Next_object.get(), 444, -47, 1);
  cooking::Praise();
  check_for_hand_stop = false;
}

// Switches off the animation that the contact restarted on `thisObject`.
void chess_bowl_animtion::Stop_anim() {
  cooking::EnableAnimation(thisObject, false);
}

// ---------------------------------------------------------------- registration

DINER_REGISTER(Japanies_decoration_controler, "Japanies_decoration_controler") {
  using C = Japanies_decoration_controler;
  // `sauce_on` and `sauce_locked` are not registered as fields; Start gives them their opening
  // values.
  r.Field("souce", &C::souce)
      .Field("souce_botal", &C::souce_botal)
      .Field("souce_anim1", &C::souce_anim1)
      .Field("souce_anim2", &C::souce_anim2)
      .Field("souce_sprite", &C::souce_sprite)
      .Field("souce_botal_sprites", &C::souce_botal_sprites)
      .Field("Drag_The_botal_sound", &C::Drag_The_botal_sound)
      .Field("drag_botal_effect", &C::drag_botal_effect)
      .Field("add_red_chily", &C::add_red_chily)
      .Field("add_chess", &C::add_chess)
      .Field("add_green_chily", &C::add_green_chily)
      .Field("final_particle", &C::final_particle)
      .Field("Souce_anim", &C::Souce_anim)
      .Field("chezz_bowl", &C::chezz_bowl)
      .Field("chess_hand", &C::chess_hand)
      .Field("sauce_hand", &C::sauce_hand)
      .Field("packingscene", &C::packingscene)
      .Field("roll", &C::roll)
      .Method("Souce_selection", &C::Souce_selection)
      .Method("Souce_2_anim", &C::Souce_2_anim)
      .Method("chess_hand_invoke", &C::chess_hand_invoke)
      .Method("next_scne", &C::next_scne)
      .Static("ins", &C::ins);
}
DINER_REGISTER(botal_working, "botal_working") {
  // `Souce_2_anim` and `chess_hand_invoke` are registered for the main controller too, so a change
  // to the settling has to be made in both classes.
  r.Field("hand", &botal_working::hand)
      .Field("souce_2", &botal_working::souce_2)
      .Field("chess_bowl", &botal_working::chess_bowl)
      .Method("Souce_2_anim", &botal_working::Souce_2_anim)
      .Method("chess_hand_invoke", &botal_working::chess_hand_invoke);
}
DINER_REGISTER(chess_bowl_animtion, "chess_bowl_animtion") {
  using C = chess_bowl_animtion;
  r.Field("thisObject", &C::thisObject)
      .Field("object_particle", &C::object_particle)
      .Field("chess_on_roll", &C::chess_on_roll)
      .Field("particle_genrater_obj", &C::particle_genrater_obj)
      .Field("Next_object", &C::Next_object)
      .Field("check_for_hand_stop", &C::check_for_hand_stop)
      .Method("ParticlePlay", &C::ParticlePlay)
      .Method("back_object", &C::back_object)
      .Method("Stop_anim", &C::Stop_anim);
}
