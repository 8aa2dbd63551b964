// Cheese choice and grating.
#include "lines/pizza/cheese_grating.h"

#include "cooking/hint_hand.h"
#include "core/game_manager.h"
#include "lines/pizza/pizza_common.h"

using engine::GameObject;

// Runs the grating step: a cheese block dropped on its matching grater picks the cheese, and three
// taps on that grater's button grate it. One controller holds the scene references and publishes
// itself through `ins`; the block and button controllers keep no references of their own and reach
// everything through Grating(). So the holder's Start must have run before a block or button is
// touched. An accepted drop records the choice in GameManager, swaps in the chosen grater's
// objects and shows the tap hint; the button's own `count` then selects the stage shown by each
// tap.
engine::CRef<chess_cresing_controlerRovanPizza> chess_cresing_controlerRovanPizza::ins;

void chess_cresing_controlerRovanPizza::Start() {
  ins = this;
  // hints: a cheese block onto its grater (either one, until one is in), then the grater's button
  auto& rt = engine::RT();
  engine::ObjRef yellow = rt.Find("Chess2/yellow_chess"), white = rt.Find("Chees1/white_chess");
  // Captures by value, because the hints keep calling this after Start has returned.
  // OnContactBegin deactivates the accepted block, which turns the condition true for both drag
  // hints at once; a block that was not found also counts as chosen.
  auto chosen = [yellow, white] {
    return !yellow || !white || !yellow->activeSelf() || !white->activeSelf();
  };
  cooking::Hint(chess_hand).Drag(yellow, rt.Find("cresher")).Until(chosen);
  cooking::Hint(chess_hand).Drag(white, rt.Find("cresher1")).Until(chosen);
  cooking::Hint(BTN_HAND).Tap(rt.Find("Grating_Yellow/chess_btn"));
  cooking::Hint(BTN_HAND).Tap(rt.Find("Grating_White/chess_btn_whtihe"));
}

// Precondition: `ins` has been set by the holder's Start. There is no fallback for an empty
// reference.
static chess_cresing_controlerRovanPizza& Grating() {
  return *chess_cresing_controlerRovanPizza::ins.operator->();
}

// While held, the block is taken out of its bowl and hung under `panle`, with its tween controller
// stopped so that it does not compete with the finger. OnTouchUp reverses both.
void chess_settingRovanPizza::OnTouchDown() {
  auto& g = Grating();
  pizza::StopTweenController(gameObject());
  gameObject()->SetParent(g.panle.get());
}

void chess_settingRovanPizza::OnTouchUp() {
  auto& g = Grating();
  GameObject* self = gameObject();
  pizza::StartTweenController(self);
  // The object's name decides which parent it returns to, matching the paths used in Start:
  // "Chess2/yellow_chess" and "Chees1/white_chess". Renaming a block would leave it under `panle`.
  if (self->name == "yellow_chess")
    self->SetParent(g.chess2.get());
  else if (self->name == "white_chess")
    self->SetParent(g.chees1.get());
}

void chess_settingRovanPizza::OnContactBegin(GameObject* other) {
  auto& g = Grating();
  GameObject* self = gameObject();
  // Only matching pairs count. The yellow block on "cresher1" makes both flags false, so the drop
  // is ignored and the block can be tried again.
  bool yellow = self->name == "yellow_chess" && other->name == "cresher";
  bool white = self->name == "white_chess" && other->name == "cresher1";
  if (!yellow && !white) return;
  // The choice is stored as 2 for yellow and 1 for white.
  GameManager::Instance()->chess_value = yellow ? 2 : 1;
  if (white) cooking::Show(g.BTN_HAND.get());
  cooking::Show((yellow ? g.cressing_obj : g.cresing_obj2).get());
  cooking::Hide((yellow ? g.cresing_obj2 : g.cressing_obj).get());
  cooking::Hide((yellow ? g.creasing2 : g.creasing1).get());
  // Both bowls slide away whichever cheese was chosen, since the choice is final from here on.
  engine::tween::LocalMove(g.bowl1.get(), {1500, 1, 0}, 1);
  engine::tween::LocalMove(g.bowl2.get(), {1500, 1, 0}, 1);
  if (yellow) cooking::Show(g.BTN_HAND.get());
  // Dropping the grater's body and deactivating the block end this pairing, so the same drop is
  // not handled twice.
  other->body.reset();
  self->SetActive(false);
}

// Each tap hides the button, shows the next stage for its colour and brings the button back a
// second later. The colour comes from the button's name; anything other than "chess_btn_whtihe" is
// treated as yellow.
void chess_animation_controlerRovanPizza::OnTouchDown() {
  auto& g = Grating();
  GameObject* self = gameObject();
  bool white = self->name == "chess_btn_whtihe";
  self->SetActive(false);
  cooking::EnableCollider(self, false);
  auto stage = [](std::initializer_list<GameObject*> objs) {
    for (GameObject* o : objs) cooking::Show(o);
  };
  if (count == 0) {
    if (white)
      stage({g.first_animator1.get(), g.active11.get(), g.chess1_animation1.get()});
    else
      stage({g.first_animator.get(), g.active1.get()});
    cooking::Play(g.cheseplay.get());
    // The sizes are absolute, not multiplied: 0.7 after the first tap, 0.5 after the second and 0
    // after the third.
    self->SetLocalScale({0.7f, 0.7f, 1});
  } else if (count == 1) {
    if (white)
      stage({g.sceond_animator1.get(), g.active12.get(), g.chess1_animation2.get()});
    else
      stage({g.sceond_animator.get(), g.active2.get(), g.chess_animation2.get()});
    self->SetLocalScale({0.5f, 0.5f, 1});
    cooking::Play(g.cheseplay.get());
  } else if (count == 2) {
    if (white)
      stage({g.third_animator1.get(), g.active13.get(), g.chess1_animation3.get()});
    else
      stage({g.third_animator.get(), g.active3.get(), g.chess_animation3.get()});
    // Zero width and height leave nothing of the button to see once the grating is done.
    self->SetLocalScale({0, 0, 1});
    cooking::Play(g.cheseplay.get());
    cooking::Hide(g.BTN_HAND.get());
    cooking::Show(g.Next.get());
    cooking::WinningSound();
    cooking::PraiseParticles();
  }
  // Raised after the branches, so they see the number of earlier taps: the first tap runs with 0,
  // the third with 2.
  ++count;
  // The button is already inactive here, so its return depends on the delayed call still reaching
  // it.
  Invoke("Re_active_boxCollider", 1);
}

void chess_animation_controlerRovanPizza::Re_active_boxCollider() {
  if (count > 3) return;
  cooking::EnableCollider(gameObject(), true);
  gameObject()->SetActive(true);
}

DINER_REGISTER(chess_cresing_controlerRovanPizza, "chess_cresing_controlerRovanPizza") {
  using M = chess_cresing_controlerRovanPizza;
  r.Field("chess_hand", &M::chess_hand)
      .Field("BTN_HAND", &M::BTN_HAND)
      .Field("cressing_obj", &M::cressing_obj)
      .Field("cresing_obj2", &M::cresing_obj2)
      .Field("creasing1", &M::creasing1)
      .Field("creasing2", &M::creasing2)
      .Field("bowl1", &M::bowl1)
      .Field("bowl2", &M::bowl2)
      .Field("panle", &M::panle)
      .Field("chees1", &M::chees1)
      .Field("chess2", &M::chess2)
      .Field("first_animator", &M::first_animator)
      .Field("sceond_animator", &M::sceond_animator)
      .Field("third_animator", &M::third_animator)
      .Field("active1", &M::active1)
      .Field("active2", &M::active2)
      .Field("active3", &M::active3)
      .Field("chess_animation2", &M::chess_animation2)
      .Field("chess_animation3", &M::chess_animation3)
      .Field("first_animator1", &M::first_animator1)
      .Field("sceond_animator1", &M::sceond_animator1)
      .Field("third_animator1", &M::third_animator1)
      .Field("active11", &M::active11)
      .Field("active12", &M::active12)
      .Field("active13", &M::active13)
      .Field("chess1_animation1", &M::chess1_animation1)
      .Field("chess1_animation2", &M::chess1_animation2)
      .Field("chess1_animation3", &M::chess1_animation3)
      .Field("Next", &M::Next)
      .Field("cheseplay", &M::cheseplay)
      .Static("ins", &M::ins);
}
// Nothing to register: the block has no fields and reads the scene through Grating().
DINER_REGISTER(chess_settingRovanPizza, "chess_settingRovanPizza") {}
DINER_REGISTER(chess_animation_controlerRovanPizza, "chess_animation_controlerRovanPizza") {
  // Invoke in OnTouchDown asks for this method by its string, so both spellings must stay the
  // same.
  r.Field("count", &chess_animation_controlerRovanPizza::count)
      .Method("Re_active_boxCollider", &chess_animation_controlerRovanPizza::Re_active_boxCollider);
}
