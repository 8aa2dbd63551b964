// "Baking": plates, oven door, tray into the oven, take-out.
#include "lines/pizza/baking.h"

#include "cooking/hint_hand.h"
#include "effects/tap_animations.h"
#include "lines/pizza/pizza_common.h"
#include "lines/pizza/toppings.h"

using engine::GameObject;
using engine::Wait;
using pizza::MoveXY;
using pizza::ScaleXY;
using pizza::TurnZ;

// Takes the pizza from six ingredient plates through the oven to the baked result. Plates run
// Empty and raise save_value; the sixth calls OnclickPIzza, which brings the door into play, and
// Ovenbtn then frees the tray. The tray's contact inside the oven starts the clock, waitdoor swaps
// in the baked pictures, and Onclickanimate brings the tray out and stops the clock. The other
// objects find the scene controller through instance, set in its Start, while ispizza and
// save_value are shared as statics.
engine::CRef<Main_BakingROvanPizza> Main_BakingROvanPizza::instance;
bool Main_BakingROvanPizza::ispizza = false;
int Plate_collisionROvanPizza::save_value = 0;

namespace pizza {
void RunClock(GameObject* clock, bool on) {
  if (!clock) return;
  if (clock->audio) clock->audio->mute = !on;
  if (on)
    cooking::Play(clock);
  else
    cooking::Stop(clock);
  // Walks the whole tree under the clock with an explicit stack, so a hand at any depth is found.
  // Just the ZRovanPizza controllers are switched; others on the same objects are left as they
  // are.
  std::vector<GameObject*> todo{clock};
  while (!todo.empty()) {
    GameObject* o = todo.back();
    todo.pop_back();
    for (auto& c : o->controllers())
      if (dynamic_cast<ZRovanPizza*>(c.get())) c->SetEnabled(on);
    for (int i = 0; i < o->childCount(); ++i) todo.push_back(o->GetChild(i));
  }
}
}  // namespace pizza

static void PlayRandomClip(GameObject* source, const std::vector<std::string>& clips) {
  if (clips.empty()) return;
  engine::RT().PlayOneShot(source, clips[engine::RandomRange(0, int(clips.size()))]);
}

// ---------------------------------------------------------------- scene controller

void Main_BakingROvanPizza::Start() {
  instance = this;
  // Everything is hidden first, then the entry of the current shape is shown; a shape without an
  // entry leaves its list hidden.
  for (auto& p : piza_shaps) cooking::Hide(p.get());
  for (auto& d : destbine) cooking::Hide(d.get());
  if (auto* p = pizza::PerShape(piza_shaps)) cooking::Show(p->get());
  if (auto* d = pizza::PerShape(destbine)) cooking::Show(d->get());
  ispizza = true;
  // hints: tap the oven door open, then carry the tray into the oven
  cooking::Hint(hand).Tap(door);
  cooking::Hint(platehand).Drag(Main_plate, engine::Find("Oven_Inside"));
}

void Main_BakingROvanPizza::OnclickPIzza() {
  GameObject* p = Pizza_Main.get();
  // A pizza without a collider gets one as large as its sprite, because a drag needs something to
  // touch. An existing collider keeps its size.
  if (!p->collider) {
    p->collider = std::make_unique<engine::Collider>();
    if (p->sprite) p->collider->SetSize({p->sprite->size.x, p->sprite->size.y, 0});
  }
  p->collider->SetEnabled(true);
  if (!cooking::HasDrag(p)) p->Add<DragRovanPizza>();
  p->body.reset();
  cooking::Show(hand.get());
  cooking::EnableCollider(door.get(), true);
}

void Main_BakingROvanPizza::Ovenbtn() {
  cooking::Play(put_tray_in_oven.get());
  cooking::EnableCollider(Main_plate.get(), true);
  cooking::Hide(door.get());
  cooking::EnableCollider(door.get(), false);
  cooking::Show(ovenobj.get());
  cooking::Show(platehand.get());
  cooking::Hide(hand.get());
  cooking::Show(opendoor.get());
}

// Started by waitdoor half a second after the tray went in. Counted from that contact, the sound
// starts at 2.5 s, the door is hidden at 3.5 s, and at 4.5 s the button to the next scene shows
// and the clock stops.
engine::Sequence Main_BakingROvanPizza::Onclickanimate() {
  co_await Wait(2);
  cooking::Play(audio.get());
  co_await Wait(1);
  cooking::Hide(door.get());
  GameObject* tray = Main_plate.get();
  tray->SetParent(main_item.get());
  MoveXY(tray, 0, -1.54f, 1);
  ScaleXY(tray, 1, 1, 1);
  engine::RT().PlayParticles(hit.get());
  cooking::Stop(audio.get());
  co_await Wait(1);
  cooking::Show(mextscenetbn.get());
  // The first scaling took one second and is over by now, so the two do not pull on the same
  // scale: 0.5 in the oven, then 1, then 1.5.
  ScaleXY(tray, 1.5f, 1.5f, 1);
  pizza::RunClock(clock_.get(), false);
}

// ---------------------------------------------------------------- plates

void Plate_collisionROvanPizza::Awake() {
  // hint: tip this plate over the pizza; while it is carried, the pizza's hand says where
  GameObject* pizza = engine::FindWithTag("Player");
  cooking::Hint(hand1).Drag(gameObject(), pizza);
  cooking::Hint(hand2).Drop(gameObject(), pizza);
  cooking::Show(hand2);
}

void Plate_collisionROvanPizza::OnContactBegin(GameObject* other) {
  GameObject* self = gameObject();
  // Empty drops the collider before its first wait, so further contacts of the same plate end here
  // and it is counted once.
  if (other->tag != "Player" || !self->collider || !self->collider->enabled) return;
  StartSequence(Empty());
}

// Counted from the contact: the view zooms in for 0.5 s, nextitem tilts at 1.5 s and its animation
// starts at 2 s, plateitem shows at 2.5 s, the view returns at 3.5 s, and the plate is deactivated
// at 5.2 s.
engine::Sequence Plate_collisionROvanPizza::Empty() {
  GameObject* self = gameObject();
  ++save_value;
  cooking::RemoveDrag(self);
  // Its box is gone for good.
  self->collider.reset();

  for (GameObject* o : {bg.get(), MainItem.get(), table.get(), nextitem.get()}) ScaleXY(o, 1.3f, 1.3f, 0.5f);
  MoveXY(MainItem.get(), -0.09f, 0.63f, 0.5f);
  MoveXY(nextitem.get(), 1.47f, -0.66f, 0.5f);

  co_await Wait(1.5);
  TurnZ(nextitem.get(), 35, 0.5f);
  co_await Wait(0.5);
  cooking::EnableAnimation(nextitem.get(), true);
  PlayRandomClip(self, audio);
  co_await Wait(0.5);
  cooking::Show(plateitem.get());

  co_await Wait(1);
  cooking::Hide(current_item.get());
  cooking::EnableAnimation(nextitem.get(), false);
  for (GameObject* o : {bg.get(), MainItem.get(), table.get(), nextitem.get()}) ScaleXY(o, 1, 1, 0.5f);
  MoveXY(MainItem.get(), 0, 0, 0.5f);
  MoveXY(nextitem.get(), 4.05f, -1.82f, 0.5f);
  TurnZ(nextitem.get(), 0, 0.5f);
  engine::RT().PlayParticles(hit.get());

  co_await Wait(1);
  MoveXY(nextitem.get(), 12, -1.82f, 0.7f);
  co_await Wait(0.7);
  // Deactivating stops the object's sequences, so what follows must stay in this same step: a
  // co_await placed below would keep nextobj from appearing.
  self->SetActive(false);
  cooking::Show(nextobj.get());
  // Tested for exactly 6 at the end of the plate's run, though the count rose at its contact.
  if (save_value == 6 && Main_BakingROvanPizza::instance) Main_BakingROvanPizza::instance->OnclickPIzza();
}

void Mouse_downRovanPizza::OnTouchDown() {
  // Taps before the sixth plate do nothing. The reset below makes later taps end here as well, and
  // the next round of plates counts from 0.
  if (Plate_collisionROvanPizza::save_value != 6) return;
  cooking::Hide(hand.get());
  cooking::Show(hand1.get());
  Plate_collisionROvanPizza::save_value = 0;
}

// ---------------------------------------------------------------- the oven

void Oven_scriptROvanPizza::Start() {
  cooking::ShowSprite(mild.get(), false);
}

void Oven_scriptROvanPizza::OnContactBegin(GameObject* other) {
  if (other->name != "Main_plate") return;
  auto* baking = Main_BakingROvanPizza::instance.get();
  cooking::Hide(plate_hand.get());
  // The closed door covers every topping.
  topping_placingRovanPizza* placer = topping_placingRovanPizza::instance.get();
  // One above the placer's count: a count of 14 gives order 15, and without a placer the assumed
  // 10 gives 11.
  if (baking) cooking::SetOrder(baking->door.get(), (placer ? placer->count : 10) + 1);
  cooking::RemoveDrag(other);
  cooking::EnableCollider(other, false);
  other->SetLocalScale({0.5f, 0.5f, 0.5f});
  other->SetLocalPosition({2.17f, 2.178f, 0});
  if (baking) cooking::Hide(baking->opendoor.get());
  cooking::Hide(hand.get());
  if (auto* m = other->Get<Mouse_downRovanPizza>()) m->SetEnabled(false);

  PlayRandomClip(gameObject(), audio);
  Invoke("waitdoor", 0.5);
  pizza::RunClock(clock_.get(), true);
}

void Oven_scriptROvanPizza::waitdoor() {
  cooking::Show(door.get());
  cooking::Show(lite.get());
  // The door is shown first, so the change from raw to baked happens behind it.
  if (auto* placer = topping_placingRovanPizza::instance.get()) placer->CookAll();
  int s = pizza::Shape();
  // Both lists must reach the shape; if either is too short the raw picture stays.
  if (s < int(piza.size()) && s < int(Baked_piza.size())) cooking::SetPicture(piza[s].get(), Baked_piza[s]);
  if (s < int(souce.size()) && s < int(baked_souce.size()))
    cooking::SetPicture(souce[s].get(), baked_souce[s]);
  Main_BakingROvanPizza::ispizza = false;
  // The sequence runs on the scene controller, not on the oven; without a controller the tray is
  // not taken out.
  if (auto* baking = Main_BakingROvanPizza::instance.get()) baking->StartSequence(baking->Onclickanimate());
}

// ---------------------------------------------------------------- registration

DINER_REGISTER(Main_BakingROvanPizza, "Main_BakingROvanPizza") {
  using M = Main_BakingROvanPizza;
  r.Field("Pizza_Main", &M::Pizza_Main)
      .Field("Main_plate", &M::Main_plate)
      .Field("door", &M::door)
      .Field("hand", &M::hand)
      .Field("ovenobj", &M::ovenobj)
      .Field("platehand", &M::platehand)
      .Field("hit", &M::hit)
      .Field("mextscenetbn", &M::mextscenetbn)
      .Field("audio", &M::audio)
      .Field("clock_", &M::clock_)
      .Field("main_item", &M::main_item)
      .Field("piza_shaps", &M::piza_shaps)
      .Field("destbine", &M::destbine)
      .Field("opendoor", &M::opendoor)
      .Field("put_tray_in_oven", &M::put_tray_in_oven)
      .Method("OnclickPIzza", &M::OnclickPIzza)
      .Method("Ovenbtn", &M::Ovenbtn)
      .Method("Onclickanimate", &M::Onclickanimate)
      .Static("instance", &M::instance)
      .Static("ispizza", &M::ispizza);
}
DINER_REGISTER(Plate_collisionROvanPizza, "Plate_collisionROvanPizza") {
  using M = Plate_collisionROvanPizza;
  r.Field("hand1", &M::hand1)
      .Field("hand2", &M::hand2)
      .Field("current_item", &M::current_item)
      .Field("plateitem", &M::plateitem)
      .Field("bg", &M::bg)
      .Field("table", &M::table)
      .Field("nextitem", &M::nextitem)
      .Field("MainItem", &M::MainItem)
      .Field("nextobj", &M::nextobj)
      .Field("hit", &M::hit)
      .Field("audio", &M::audio)
      .Method("Empty", &M::Empty)
      .Static("save_value", &M::save_value);
}
DINER_REGISTER(Mouse_downRovanPizza, "Mouse_downRovanPizza") {
  r.Field("hand", &Mouse_downRovanPizza::hand).Field("hand1", &Mouse_downRovanPizza::hand1);
}
DINER_REGISTER(Oven_scriptROvanPizza, "Oven_scriptROvanPizza") {
  using M = Oven_scriptROvanPizza;
  r.Field("hand", &M::hand)
      .Field("door", &M::door)
      .Field("lite", &M::lite)
      .Field("audio", &M::audio)
      .Field("clock_", &M::clock_)
      .Field("plate_hand", &M::plate_hand)
      .Field("mild", &M::mild)
      .Field("Baked_piza", &M::Baked_piza)
      .Field("baked_souce", &M::baked_souce)
      .Field("piza", &M::piza)
      .Field("souce", &M::souce)
      .Method("waitdoor", &M::waitdoor);
}
