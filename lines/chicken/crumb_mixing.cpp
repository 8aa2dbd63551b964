// The crumb bowl: boxes poured by tilt or tap, the salt shaker, and stirring.
#include "lines/chicken/crumb_mixing.h"

#include <cmath>

using engine::GameObject;
using engine::Sequence;
using engine::Wait;
namespace tween = engine::tween;

// Runs the crumb scene as a chain in which each step hands over to the next. A box that touches
// the bowl is set above it and opens two shared gates, `till_check` for tilting and `down_btn` for
// tapping; both ways lead to `Current_Item_Perform`, which closes the gates and starts the timed
// pour. The pour ends by enabling the next object, whose own pour controller, if it has one, takes
// over `inst` when it starts. The shaker and the stirring follow, and the end event of the
// stirring brings the Next button.
engine::CRef<Crums_Mixing_Main_FCTamsorBurger> Crums_Mixing_Main_FCTamsorBurger::inst;
// The pour controller that started last; a tilted box pours through this reference, not through a
// search on itself.
engine::CRef<Items_ScriptsTamsorBurger> Items_ScriptsTamsorBurger::inst;
// One flag for all boxes, so a tap on a box does nothing until some box has been placed.
bool Items_ScriptsTamsorBurger::down_btn = false;

namespace {
// Finds the first controller on `o` that is a T or derives from it. A null object or no match
// gives null, so callers test the result and nothing else.
template <class T>
T* On(GameObject* o) {
  if (!o) return nullptr;
  for (const auto& c : o->controllers())
    if (auto* t = dynamic_cast<T*>(c.get())) return t;
  return nullptr;
}
}  // namespace

void Crums_Mixing_Main_FCTamsorBurger::Start() {
  // The first controller to start keeps the role while the reference holds.
  if (!inst) inst = this;
  till_check = false;
  // A static outlives the scene, so a box placed but not poured in an earlier visit would leave
  // the tap gate open.
  Items_ScriptsTamsorBurger::down_btn = false;
}

// ---------------------------------------------------------------- a box onto the bowl

void Collider_Script_Crums_Mixing_FCTamsorBurger::OnContactBegin(GameObject* other) {
  // Every contact starts a sequence; the checks that decide whether it counts come after the short
  // wait in `Place`.
  StartSequence(Place(other));
}

Sequence Collider_Script_Crums_Mixing_FCTamsorBurger::Place(engine::ObjRef other) {
  co_await Wait(0.01);
  GameObject* box = gameObject();
  // `enabled()` is read after the wait because several contacts can start sequences within it; the
  // first to pass switches the controller off below, and the rest stop here. `other` is tested
  // again for having gone in the meantime.
  if (!enabled() || box->name != Game_Object || !other || other->name != Col_Game_Object) co_return;
  if (auto* main = Crums_Mixing_Main_FCTamsorBurger::inst.get()) main->till_check = true;
  // The drag goes before the box is positioned, so a finger still holding it can't pull it off its
  // spot.
  cooking::RemoveDrag(box);
  box->SetLocalPosition({x_pos, y_pos, 0});
  cooking::Hide(Hand);
  cooking::Show(till_indication);
  if (auto* tilt = On<Till_Script_Crums_Mixing_FCTamsorBurger>(box)) tilt->SetEnabled(true);
  Items_ScriptsTamsorBurger::down_btn = true;
  SetEnabled(false);  // placed once
}

// ---------------------------------------------------------------- tilting

float Till_Script_Crums_Mixing_FCTamsorBurger::TiltOf(float a) {
  // The sign test picks the pouring side and the second test cuts off small readings. An `a` of
  // -0.1 gives about 0.33, which the last line turns into 0; -0.35 gives about 2; +0.35 fails at
  // once.
  if (!(a < -0.01f && std::fabs(a) >= 0.05f)) return 0;
  float t = (std::fabs(a) - 0.05f) / 0.15f;
  return t >= 1 ? t : 0;
}

// The name must match exactly. The angle matters for tilting alone; a tap on a placed box pours it
// whatever its name.
float Till_Script_Crums_Mixing_FCTamsorBurger::PourAngle(const std::string& boxName) {
  if (boxName == "Red_chilli_box") return 15;
  if (boxName == "Flour_Box" || boxName == "crums_Box") return 30;
  return INFINITY;  // another box never pours by tilting
}

void Till_Script_Crums_Mixing_FCTamsorBurger::Update() {
  auto* main = Crums_Mixing_Main_FCTamsorBurger::inst.get();
  // `till_check` belongs to the scene, so closing it stops the tilting of every box at once.
  if (!main || !main->till_check) return;
  GameObject* box = gameObject();
  float t = TiltOf(engine::RT().accelerometer.x);
  // The turn adds up frame by frame and is not scaled by frame time. With `ROTATE_AMOUNT` 2 and a
  // tilt value of 2 a box gains 4 degrees a frame, so a flour box starting at 0 passes its 30
  // degrees on the eighth frame, at 32.
  box->SetLocalRotationZ(box->localRotation.z + t * ROTATE_AMOUNT);
  if (box->localRotation.z < PourAngle(box->name)) return;
  cooking::EnableCollider(box, false);
  if (auto* pour = Items_ScriptsTamsorBurger::inst.get()) pour->Current_Item_Perform();
}

// ---------------------------------------------------------------- the pour

void Items_ScriptsTamsorBurger::Start() {
  // Set without a test, unlike the scene controller's `inst`, because each box in turn has to
  // replace the one before it.
  inst = this;
}

void Items_ScriptsTamsorBurger::OnTouchDown() {
  if (down_btn) Current_Item_Perform();
}

// Common entry for tap and tilt. Both gates close before the sequence starts, so a second tap or a
// further tilted frame can't start another pour through them.
void Items_ScriptsTamsorBurger::Current_Item_Perform() {
  down_btn = false;
  if (auto* main = Crums_Mixing_Main_FCTamsorBurger::inst.get()) main->till_check = false;
  GameObject* box = Collide_Item.get();
  // `On` accepts a null box, so an unset `Collide_Item` gets past this line.
  if (auto* tilt = On<Till_Script_Crums_Mixing_FCTamsorBurger>(box)) tilt->SetEnabled(false);
  cooking::EnableCollider(box, false);
  StartSequence(Pour());
}

// Timed pour of about 6.2 seconds: the stream starts almost at once, the contents change size from
// 1.16 to 4.16, the box turns upright until 5.17 and is back at its resting spot by 6.17. Each
// wait covers the tween before it, so changing a duration means changing its wait too.
Sequence Items_ScriptsTamsorBurger::Pour() {
  GameObject* box = Collide_Item.get();
  co_await Wait(0.01);
  cooking::Hide(till_indication);
  cooking::Show(Particle);
  // A tapped box is still upright while a tilted one has already turned 15 or 30 degrees; setting
  // 90 gives both the same pouring pose.
  if (box) box->SetLocalRotationZ(90);
  co_await Wait(1.15);
  if (GameObject* in = Item_In_Bowl.get()) tween::Scale(in, engine::Vec3{1, 1, 0}, 3);
  cooking::Play(Collide_Item_s);
  if (GameObject* left = Material_In_Collide_Item.get()) tween::Scale(left, engine::Vec3{0.3f, 0.3f, 0}, 3);
  co_await Wait(3);
  cooking::Hub(&SoundEffect_Rovan::Celebration_s);
  cooking::PraiseParticles();
  cooking::Stop(Collide_Item_s);
  cooking::Hide(Particle);
  if (box) tween::LocalRotate(box, {0, 0, 0}, 1);
  // Slightly longer than the one-second turn, so the box is upright before it moves away.
  co_await Wait(1.01);
  if (box) tween::LocalMove(box, {Collide_Item_Pos_x, Collide_Item_Pos_y, Collide_Item_Pos_z}, 1);
  co_await Wait(1);
  cooking::Show(Next_Item_Indication);
  cooking::EnableCollider(Next_Item);
  // The next object may have no pour controller; then its collider and hint are all it gets.
  if (auto* next = On<Items_ScriptsTamsorBurger>(Next_Item.get())) next->SetEnabled(true);
  cooking::Play(Next_Vo);
  SetEnabled(false);
}

// ---------------------------------------------------------------- salt

void Salt_Bottle_Coll_Crums_Making_FCTamsorBurger::OnContactBegin(GameObject* other) {
  // Unlike the boxes, the shaker is checked at once, and `shaken_` is set before the sequence
  // starts, so repeated contacts shake it once. A contact with another object leaves it usable.
  if (shaken_ || gameObject()->name != Game_Object || !other || other->name != Col_Game_Object) return;
  shaken_ = true;
  StartSequence(Shake());
}

// The sound runs from 0.5 to 2 seconds, praise comes at 2.5, and the next item then slides in for
// 1.5 seconds. Its hint waits for the end of that slide, at 4 seconds.
Sequence Salt_Bottle_Coll_Crums_Making_FCTamsorBurger::Shake() {
  GameObject* bottle = gameObject();
  cooking::Hide(Current_Indication);
  cooking::EnableCollider(bottle, false);
  cooking::ShrinkToZero(bottle);
  cooking::Show(Active_Anim);
  cooking::Show(Active_Item);
  co_await Wait(0.5);
  cooking::Show(Sound_S);
  co_await Wait(1.5);
  cooking::Hide(Sound_S);
  co_await Wait(0.5);
  cooking::PraiseParticles();
  cooking::SpokenPraise();
  if (GameObject* next = Next_item.get()) tween::LocalMove(next, {4.46f, -0.31f, 0}, 1.5f);
  co_await Wait(1.5);
  cooking::Show(Next_Indication);
}

// ---------------------------------------------------------------- spoon and stirring

void Spoon_Collider_Crums_MixingTamsorBurger::Arrived() {
  auto* main = Crums_Mixing_Main_FCTamsorBurger::inst.get();
  if (!main) return;
  cooking::Show(main->Crums_Anim);
  cooking::EnableAnimation(main->Crums_Anim, false);  // it mixes while the spoon is stirred
  chicken::ShowWaitingBar(main->Loading_Bar_All_Item.get(), main->Front_Loading_Bar.get());
}

// The pointer form of the cast yields null for other controllers instead of throwing, so any
// controller may be passed.
bool Spoon_Collider_Crums_MixingTamsorBurger::IsStirring(const engine::Controller& c) const {
  return dynamic_cast<const Drag_Generic_Crums_Mixing_FCTamsorBurger*>(&c) != nullptr;
}

// Gives the mixing animation first and the bar's front second; without a scene controller both are
// null.
std::pair<GameObject*, GameObject*> Drag_Generic_Crums_Mixing_FCTamsorBurger::Stirred() const {
  auto* main = Crums_Mixing_Main_FCTamsorBurger::inst.get();
  if (!main) return {nullptr, nullptr};
  return {main->Crums_Anim.get(), main->Front_Loading_Bar.get()};
}

void On_Cmp_Crums_Anim_FCTamsorBurger::Deactive_Bowl_items() {
  if (auto* main = Crums_Mixing_Main_FCTamsorBurger::inst.get()) cooking::Hide(main->All_Box_Item);
}

void On_Cmp_Crums_Anim_FCTamsorBurger::On_Complete_Anim() {
  auto* main = Crums_Mixing_Main_FCTamsorBurger::inst.get();
  if (!main) return;
  // The spoon is optional here: without it the rest of the ending still runs. Its drag is removed
  // first so that the player can't hold it back while it moves up.
  if (GameObject* spoon = main->Spoon_Coll.get()) {
    cooking::RemoveDrag(spoon);
    tween::LocalMoveY(spoon, 20, 1);
  }
  cooking::WinningSound();
  cooking::PraiseParticles();
  cooking::Hub(&SoundEffect_Rovan::New_P_Sprinkle);
  cooking::Show(main->Next_Btn);
  cooking::Hide(main->Loading_Bar_All_Item);
}

// ---------------------------------------------------------------- registration

DINER_REGISTER(Crums_Mixing_Main_FCTamsorBurger, "Crums_Mixing_Main_FCTamsorBurger") {
  using C = Crums_Mixing_Main_FCTamsorBurger;
  // `till_check` is registered beside the object references although `Start` sets it to false, so
  // a value given earlier does not last.
  r.Field("till_check", &C::till_check)
      .Field("Loading_Bar_All_Item", &C::Loading_Bar_All_Item)
      .Field("Front_Loading_Bar", &C::Front_Loading_Bar)
      .Field("All_Box_Item", &C::All_Box_Item)
      .Field("Crums_Anim", &C::Crums_Anim)
      .Field("Spoon_Coll", &C::Spoon_Coll)
      .Field("Next_Btn", &C::Next_Btn)
      .Static("inst", &C::inst);
}
DINER_REGISTER(Drag_Crums_Mixing_FCTamsorBurger, "Drag_Crums_Mixing_FCTamsorBurger") {
  r.Base<LiftingDrag>();
}
DINER_REGISTER(Collider_Script_Crums_Mixing_FCTamsorBurger, "Collider_Script_Crums_Mixing_FCTamsorBurger") {
  using C = Collider_Script_Crums_Mixing_FCTamsorBurger;
  r.Field("Game_Object", &C::Game_Object)
      .Field("Col_Game_Object", &C::Col_Game_Object)
      .Field("Hand", &C::Hand)
      .Field("till_indication", &C::till_indication)
      .Field("x_pos", &C::x_pos)
      .Field("y_pos", &C::y_pos);
}
DINER_REGISTER(Till_Script_Crums_Mixing_FCTamsorBurger, "Till_Script_Crums_Mixing_FCTamsorBurger") {
  r.Field("ROTATE_AMOUNT", &Till_Script_Crums_Mixing_FCTamsorBurger::ROTATE_AMOUNT);
}
DINER_REGISTER(Items_ScriptsTamsorBurger, "Items_ScriptsTamsorBurger") {
  using C = Items_ScriptsTamsorBurger;
  // The two statics are registered as such because they belong to the class and not to one box.
  r.Field("Collide_Item", &C::Collide_Item)
      .Field("till_indication", &C::till_indication)
      .Field("Particle", &C::Particle)
      .Field("Item_In_Bowl", &C::Item_In_Bowl)
      .Field("Material_In_Collide_Item", &C::Material_In_Collide_Item)
      .Field("Next_Item_Indication", &C::Next_Item_Indication)
      .Field("Next_Item", &C::Next_Item)
      .Field("Collide_Item_s", &C::Collide_Item_s)
      .Field("Next_Vo", &C::Next_Vo)
      .Field("Collide_Item_Pos_x", &C::Collide_Item_Pos_x)
      .Field("Collide_Item_Pos_y", &C::Collide_Item_Pos_y)
      .Field("Collide_Item_Pos_z", &C::Collide_Item_Pos_z)
      .Method("Current_Item_Perform", &C::Current_Item_Perform)
      .Static("inst", &C::inst)
      .Static("down_btn", &C::down_btn);
}
DINER_REGISTER(Salt_Bottle_Coll_Crums_Making_FCTamsorBurger, "Salt_Bottle_Coll_Crums_Making_FCTamsorBurger") {
  using C = Salt_Bottle_Coll_Crums_Making_FCTamsorBurger;
  // `shaken_` is not registered; it is running state of this one shaker.
  r.Field("Game_Object", &C::Game_Object)
      .Field("Col_Game_Object", &C::Col_Game_Object)
      .Field("Active_Anim", &C::Active_Anim)
      .Field("Active_Item", &C::Active_Item)
      .Field("Current_Indication", &C::Current_Indication)
      .Field("Sound_S", &C::Sound_S)
      .Field("Next_item", &C::Next_item)
      .Field("Next_Indication", &C::Next_Indication);
}
DINER_REGISTER(Spoon_Collider_Crums_MixingTamsorBurger, "Spoon_Collider_Crums_MixingTamsorBurger") {
  r.Base<SpoonInBowl>();
}
DINER_REGISTER(Drag_Generic_Crums_Mixing_FCTamsorBurger, "Drag_Generic_Crums_Mixing_FCTamsorBurger") {
  r.Base<HeldStirDrag>();
}
DINER_REGISTER(On_Cmp_Crums_Anim_FCTamsorBurger, "On_Cmp_Crums_Anim_FCTamsorBurger") {
  // Both handlers are registered by name, so renaming a method means keeping its string in step
  // with whatever refers to it.
  r.Method("Deactive_Bowl_items", &On_Cmp_Crums_Anim_FCTamsorBurger::Deactive_Bowl_items)
      .Method("On_Complete_Anim", &On_Cmp_Crums_Anim_FCTamsorBurger::On_Complete_Anim);
}
