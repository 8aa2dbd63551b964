// The sauce scene's ingredients, shaker and beater.
#include "lines/pizza/sauce.h"

#include "cooking/hint_hand.h"
#include "lines/pizza/pizza_common.h"

using engine::GameObject;
using engine::Wait;

// The count shared by all ingredient kinds: jars, vegetables and the shaker each add one when
// accepted, then ask Beater_func for the beater, which comes once the count passes 4. Being static
// it outlives the scene, so Start has to zero it.
int wagitalbe_scriptRovanPizza::scene_val = 0;

namespace {
// Looks at the image before the sprite, the same order as SetColor, so a colour read here and
// written back there lands on the same component. With neither, a default colour is returned.
engine::Color ColorOf(GameObject* o) {
  if (o->image) return o->image->color;
  if (o->sprite) return o->sprite->color;
  return {};
}
void SetColor(GameObject* o, engine::Color c) {
  if (o->image)
    o->image->color = c;
  else if (o->sprite)
    o->sprite->color = c;
}
template <class T>
T* FindInScene() {
  return engine::RT().FindObjectOfType<T>(true);
}
}  // namespace

// ---------------------------------------------------------------- main controller

void wagitalbe_scriptRovanPizza::Start() {
  val = 0;
  // Without this reset a second visit would begin with the old count, and the beater would come on
  // the first ingredient.
  scene_val = 0;
  dss = FindInScene<down_scriptRovanPizza>();
  cooking::ShowBanner();
  // hints: each jar and vegetable into the bowl (the hand over the bowl says where while one is
  // carried), then, once the fifth is in, the beater stirs
  auto& rt = engine::RT();
  GameObject* into = engine::Find("bowl");
  for (auto* jar : rt.FindObjectsOfType<drag_objects_scriptsRovanPizza>()) {
    cooking::Hint(hand).Drag(jar->gameObject(), into);
    cooking::Hint(jar->hand).Drop(jar->gameObject(), into);
  }
  for (auto* veg : rt.FindObjectsOfType<VagitablesRovanPizza>()) {
    cooking::Hint(hand).Drag(veg->gameObject(), into);
    cooking::Hint(veg->hand).Drop(veg->gameObject(), into);
  }
  // The hint's condition outlives this call, so it captures a reference it can test; once the
  // beater is gone the hint counts as finished.
  engine::CRef<sauce_beaterRovanPizza> stir(beater->Get<sauce_beaterRovanPizza>());
  // Shares the threshold of Beater_func, so the hint waits for the beater. It ends when the dough
  // shows final_look, the picture OnContactBegin of the beater sets on the finishing stroke.
  cooking::Hint(hand)
      .Drag(beater, rt.Find("Stage/bowl/mixing_clider"))
      .When([] { return scene_val > 4; })
      .Until([stir] { return !stir || cooking::PictureOf(stir->final_dough) == stir->final_look; });
}

// Called after each accepted ingredient and does nothing up to the fourth. From the fifth on, a
// repeated call only moves the beater to the same local spot again.
void wagitalbe_scriptRovanPizza::Beater_func() {
  if (scene_val > 4) engine::tween::LocalMove(beater.get(), {200, 0, 0}, 1);
}

// Pairs with Box_func_On: Pour calls this at its start and Return calls the other at its end. Null
// entries and objects without a collider are skipped, which is how emptied jars stay out of both
// loops.
void wagitalbe_scriptRovanPizza::Box_func() {
  for (auto& o : drag_objects)
    if (o && o->collider) o->collider->SetEnabled(false);
  cooking::Show(panel.get());
}

// Re-enables every collider still present in the list, whatever turned it off. A jar that must
// stay out therefore has to lose its collider altogether, as Return does.
void wagitalbe_scriptRovanPizza::Box_func_On() {
  for (auto& o : drag_objects)
    if (o && o->collider) o->collider->SetEnabled(true);
  cooking::Hide(panel.get());
}

void wagitalbe_scriptRovanPizza::Next() {
  engine::LoadScene("5-pouring");
  cooking::RequestGameEndAd();
}

void wagitalbe_scriptRovanPizza::vagitable_func(int) {}

// ---------------------------------------------------------------- poured ingredients

void drag_objects_scriptsRovanPizza::OnEnable() {
  wss = FindInScene<wagitalbe_scriptRovanPizza>();
}
void drag_objects_scriptsRovanPizza::Start() {
  set_value = false;
}

void drag_objects_scriptsRovanPizza::OnTouchDown() {
  if (GameObject* b = engine::Find("bowl")) engine::tween::Scale(b, 1.1f, 0.5f);
}

// The snap back applies only to a jar that was not accepted. After acceptance Pour owns the
// position, and putting the jar back here would pull it away from the bowl in mid-pour.
void drag_objects_scriptsRovanPizza::OnTouchUp() {
  if (GameObject* b = engine::Find("bowl")) engine::tween::Scale(b, 1.0f, 0.5f);
  if (!set_value) gameObject()->SetLocalPosition({old_position_x, old_position_y, old_position_z});
}

// set_value turns away further contacts once the jar is accepted, so one jar counts once. The
// other two tests let through only the named jar meeting the bowl.
void drag_objects_scriptsRovanPizza::OnContactBegin(GameObject* other) {
  if (set_value || gameObject()->name != this_object->name || other->name != "bowl") return;
  StartSequence(Pour());
}

// Runs on a fixed clock: the jar tips at 0 s, the particles and sound start at 0.5 s, the bowl's
// portion starts growing at 0.8 s, and the stream stops at 2.3 s. Return then takes another 1.5 s,
// so the other ingredients stay blocked for about 3.8 s in all.
engine::Sequence drag_objects_scriptsRovanPizza::Pour() {
  GameObject* self = gameObject();
  pizza::StopTweenController(parent.get());
  // Counted at the start of the pour, though the beater is asked for only at the end of Return.
  ++wagitalbe_scriptRovanPizza::scene_val;
  cooking::Play(vo.get());
  cooking::EnableAnimation(self, true);
  // Set before the first wait, so a finger lifted during the pour finds the jar already accepted
  // and OnTouchUp leaves it in place.
  set_value = true;
  wss->Box_func();
  // The parent changes before the position is set, because the coordinates below are local to the
  // panel.
  self->SetParent(panel.get());
  // Ends the player's hold, so that dragging can't fight the scripted movement.
  cooking::RemoveDrag(self);
  self->SetLocalPosition({500, 153, 0});
  pizza::TurnZ(self, 100, 0.5f, engine::Ease::Default);

  co_await Wait(0.5);
  engine::RT().PlayParticles(particle.get());
  cooking::Play(self);

  co_await Wait(0.3);
  // Pepper is a pinch: it fills the bowl only to 0.6.
  float s = self->name == "pepper" ? 0.6f : 1.0f;
  // The portion grows for 2 s but the stream stops after 1.5 s, so it settles for the last half
  // second while the jar is already turning upright.
  pizza::ScaleXY(object_in_bowl.get(), s, s, 2, engine::Ease::Default);

  co_await Wait(1.5);
  engine::RT().StopParticles(particle.get());
  cooking::Stop(self);
  // Awaited as part of this sequence, so the jar starts back only after the stream and sound have
  // stopped.
  co_await Return();
}

engine::Sequence drag_objects_scriptsRovanPizza::Return() {
  GameObject* self = gameObject();
  pizza::TurnZ(self, 0, 0.5f, engine::Ease::Default);
  cooking::EnableAnimation(self, false);
  // Back under its own place first, since the stored start position is local to that parent. The
  // jar turns upright for 0.5 s before it travels.
  self->SetParent(button_place.get());
  co_await Wait(0.5);
  engine::tween::LocalMove(self, {old_position_x, old_position_y, old_position_z}, 1);
  // Matches the length of the move, so the tick appears and the others are unblocked as the jar
  // arrives.
  co_await Wait(1);
  cooking::ShowPicture(tick.get(), true);
  wss->Beater_func();
  wss->Box_func_On();
  cooking::Praise();
  cooking::RemoveDrag(self);
  // Gone for good: a later Box_func_On must not bring this jar back into play.
  self->collider.reset();
}

// ---------------------------------------------------------------- vegetables

bool VagitablesRovanPizza::Mine() const {
  // Acts only when the object carrying this script has the same name as this_obj; otherwise
  // touches and contacts are ignored.
  return gameObject()->name == this_obj->name;
}
void VagitablesRovanPizza::OnEnable() {
  wss = FindInScene<wagitalbe_scriptRovanPizza>();
}

// The bowl jumps to 0.9 while the vegetable is held and OnTouchUp sets it to 0.88, with no tween
// in between.
void VagitablesRovanPizza::OnTouchDown() {
  if (!Mine()) return;
  bowl->SetLocalScale({0.9f, 0.9f, 1});
}

void VagitablesRovanPizza::OnTouchUp() {
  if (!Mine()) return;
  bowl->SetLocalScale({0.88f, 0.88f, 1});
  gameObject()->SetLocalPosition({posi_x, posi_y, posi_z});
}

// The bowl is recognised by its tag here, not by name as with the jars. The collider test is the
// guard against double counting: acceptance switches the collider off, so a second contact returns
// early.
void VagitablesRovanPizza::OnContactBegin(GameObject* other) {
  GameObject* self = gameObject();
  if (!Mine() || other->tag != "Finish" || !self->collider || !self->collider->enabled) return;
  pizza::StopTweenController(parent.get());
  // StopTweenController above acts on the parent; the vegetable's own tweens are held here so they
  // don't move it after it is parked.
  engine::tween::Pause(self);
  engine::RT().PlayParticles(obj_particles.get());
  cooking::Play(vo.get());
  cooking::EnableCollider(self, false);
  cooking::RemoveDrag(self);
  // A world position far from the stage takes the vegetable out of view while its object stays
  // active.
  this_obj->SetPosition({12540, 0, 0});
  cooking::ShowPicture(tic.get(), true);
  // The method is named by a string, which has to match the "Show" registered below. The half
  // second lets the particles play before the vegetable appears in the bowl.
  Invoke("Show", 0.5);
  // Counted and reported in one go, without the jar's delay, so a vegetable that comes fifth calls
  // the beater at once.
  ++wagitalbe_scriptRovanPizza::scene_val;
  wss->Beater_func();
}

void VagitablesRovanPizza::Show() {
  cooking::ShowPicture(bowl_obj.get(), true);
  cooking::Praise();
}

// ---------------------------------------------------------------- shaker

void down_scriptRovanPizza::Start() {
  vs = FindInScene<wagitalbe_scriptRovanPizza>();
  touch = false;
}

// The sound answers every tap, but touch lets the rest happen only once per scene.
void down_scriptRovanPizza::OnTouchDown() {
  cooking::Play(gameObject());
  if (touch) return;
  touch = true;
  // The range test keeps the array lookups in Shake within bounds, since value - 1 is used as an
  // index.
  if (vs->val >= 1 && vs->val <= 3) StartSequence(Shake(vs->val));
}

engine::Sequence down_scriptRovanPizza::Shake(int value) {
  static constexpr int kImage[] = {0, 0, 1, 2};  // garlic, oregano, tomato by value
  GameObject* burst[] = {garlic_particles.get(), tamato_particle.get(), organo_particle.get()};
  GameObject* image[] = {garlic_image.get(), organo_image.get(), tamato_image.get()};
  engine::RT().PlayParticles(burst[value - 1]);
  co_await Wait(1);
  cooking::ShowPicture(image[kImage[value]], true);
  // Counts only after the one-second burst, just before Beater_func reads the count, so the
  // shaker's own portion is included in the test.
  ++wagitalbe_scriptRovanPizza::scene_val;
  vs->Box_func_On();
  // Ticks are optional: with a shorter list the ingredient still counts but gets no mark.
  if (value - 1 < int(ticks.size())) cooking::ShowPicture(ticks[value - 1].get(), true);
  vs->Beater_func();
}

// ---------------------------------------------------------------- beater

void sauce_beaterRovanPizza::Start() {
  // Stays hidden until the first stroke, when OnContactBegin shows it.
  cooking::Hide(outer.get());
}
void sauce_beaterRovanPizza::OnTouchDown() {
  bowl->SetLocalScale({1.1f, 1.1f, 1.1f});
}
void sauce_beaterRovanPizza::OnTouchUp() {
  bowl->SetLocalScale({1, 1, 1});
}

// One stroke is one entry into the mixing area; staying inside adds nothing, so the player has to
// leave and come back. OnContactEnd stops the motion and sound in between, while the fades gained
// so far stay.
void sauce_beaterRovanPizza::OnContactBegin(GameObject* other) {
  // Comes before the name test, so any contact ends the swelling from OnTouchDown.
  bowl->SetLocalScale({1, 1, 1});
  GameObject* self = gameObject();
  if (self->name != "beater" || other->name != "mixing_clider") return;
  pizza::Jelly(souses.get(), true);
  pizza::Jelly(complete_sauce.get(), true);
  cooking::Play(self);
  cooking::Show(outer.get());
  cooking::EnableAnimation(bowl.get(), true);
  // The gauge rises by a tenth per stroke whatever the number of dough pieces, and is clamped so
  // that it stays full at 1.
  if (inner->image) inner->image->fillAmount = engine::Clamp01(inner->image->fillAmount + 0.1f);
  // Each stroke fades the dough in by 0.1 per dough piece, the sauce just ahead of it.
  for (size_t i = 0; i < DoughObjects.size(); ++i) {
    // Only the number of DoughObjects matters here, as it sets the speed. From alpha 0 with three
    // pieces, the first stroke brings the dough to 0.3 and the sauce to 0.4.
    engine::Color d = ColorOf(final_dough.get());
    SetColor(final_dough.get(), {1, 1, 1, d.a + 0.1f});
    SetColor(complete_sauce.get(), {1, 1, 1, ColorOf(final_dough.get()).a + 0.1f});
    // The sauce runs 0.1 ahead, so this is reached when the dough is at about 0.9: nine steps from
    // alpha 0, which is the third stroke with three pieces. The margin below 1 absorbs rounding in
    // the repeated additions.
    if (ColorOf(complete_sauce.get()).a >= 0.95f) {
      // This picture is also the signal that ends the stirring hint set up in the main
      // controller's Start.
      cooking::SetPicture(final_dough.get(), final_look);
      engine::tween::LocalMove(self, {7000, 0, 0}, 1);
      cooking::Hide(outer.get());
      cooking::Hide(souses.get());
      engine::tween::Scale(next.get(), 1.5f, 1);
      engine::RT().PlayParticles(win.get());
    }
  }
}

// Undoes the wobble, bowl animation and sound of OnContactBegin under the same name test, but
// leaves outer showing between strokes.
void sauce_beaterRovanPizza::OnContactEnd(GameObject* other) {
  if (gameObject()->name != "beater" || other->name != "mixing_clider") return;
  pizza::Jelly(souses.get(), false);
  pizza::Jelly(complete_sauce.get(), false);
  cooking::EnableAnimation(bowl.get(), false);
  cooking::Stop(gameObject());
}

void sauce_controlerRovanPizza::Stop_Animation_func() {
  cooking::EnableAnimation(gameObject(), false);
}

// ---------------------------------------------------------------- registration

DINER_REGISTER(wagitalbe_scriptRovanPizza, "wagitalbe_scriptRovanPizza") {
  using M = wagitalbe_scriptRovanPizza;
  r.Field("hand", &M::hand)
      .Field("panel", &M::panel)
      .Field("beater", &M::beater)
      .Field("scrllable", &M::scrllable)
      .Field("val", &M::val)
      .Field("dss", &M::dss)
      .Field("drag_objects", &M::drag_objects)
      .Field("grid_buttons", &M::grid_buttons)
      .Method("Beater_func", &M::Beater_func)
      .Method("Box_func", &M::Box_func)
      .Method("Box_func_On", &M::Box_func_On)
      .Method("Next", &M::Next)
      .Method("vagitable_func", &M::vagitable_func)
      .Static("scene_val", &M::scene_val);
}
DINER_REGISTER(drag_objects_scriptsRovanPizza, "drag_objects_scriptsRovanPizza") {
  using M = drag_objects_scriptsRovanPizza;
  // No methods are listed, as Pour and Return are started directly from code.
  r.Field("old_position_x", &M::old_position_x)
      .Field("old_position_y", &M::old_position_y)
      .Field("old_position_z", &M::old_position_z)
      .Field("this_object", &M::this_object)
      .Field("panel", &M::panel)
      .Field("object_in_bowl", &M::object_in_bowl)
      .Field("button_place", &M::button_place)
      .Field("tick", &M::tick)
      .Field("set_value", &M::set_value)
      .Field("particle", &M::particle)
      .Field("vo", &M::vo)
      .Field("hand", &M::hand)
      .Field("wss", &M::wss)
      .Field("parent", &M::parent);
}
DINER_REGISTER(VagitablesRovanPizza, "VagitablesRovanPizza") {
  using M = VagitablesRovanPizza;
  // Show has to stay registered under this exact name, because OnContactBegin invokes it by
  // string.
  r.Field("posi_x", &M::posi_x)
      .Field("posi_y", &M::posi_y)
      .Field("posi_z", &M::posi_z)
      .Field("this_obj", &M::this_obj)
      .Field("bowl_obj", &M::bowl_obj)
      .Field("tic", &M::tic)
      .Field("bowl", &M::bowl)
      .Field("obj_particles", &M::obj_particles)
      .Field("vo", &M::vo)
      .Field("hand", &M::hand)
      .Field("wss", &M::wss)
      .Field("parent", &M::parent)
      .Method("Show", &M::Show);
}
DINER_REGISTER(down_scriptRovanPizza, "down_scriptRovanPizza") {
  using M = down_scriptRovanPizza;
  r.Field("vs", &M::vs)
      .Field("touch", &M::touch)
      .Field("garlic_particles", &M::garlic_particles)
      .Field("tamato_particle", &M::tamato_particle)
      .Field("organo_particle", &M::organo_particle)
      .Field("garlic_image", &M::garlic_image)
      .Field("organo_image", &M::organo_image)
      .Field("tamato_image", &M::tamato_image)
      .Field("ticks", &M::ticks);
}
DINER_REGISTER(sauce_beaterRovanPizza, "sauce_beaterRovanPizza") {
  using M = sauce_beaterRovanPizza;
  r.Field("DoughObjects", &M::DoughObjects)
      .Field("final_dough", &M::final_dough)
      .Field("bowl", &M::bowl)
      .Field("outer", &M::outer)
      .Field("inner", &M::inner)
      .Field("complete_sauce", &M::complete_sauce)
      .Field("next", &M::next)
      .Field("win", &M::win)
      .Field("final_look", &M::final_look)
      .Field("souses", &M::souses);
}
DINER_REGISTER(sauce_controlerRovanPizza, "sauce_controlerRovanPizza") {
  // Registered by name so that an animation event can call it; no code here calls it directly.
  r.Method("Stop_Animation_func", &sauce_controlerRovanPizza::Stop_Animation_func);
}
