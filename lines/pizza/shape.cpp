// The shape scene: shape choice and main-item check, rolling and cutting.
#include "lines/pizza/shape.h"

#include "cooking/hint_hand.h"
#include "core/game_manager.h"
#include "lines/pizza/pizza_common.h"

using engine::GameObject;

// The choice that drives the scene: OnClickSelection stores a number from 1, pizza::Shape turns it
// into a list index from 0, and the cutting view picks its pictures by that index. Zero means
// nothing chosen yet, which also keeps the choice hint alive. It is static, so Start clears what
// an earlier visit left.
int SelectRovanPizza::select_value = 0;
// Set in Start, so it is null until the cutting view has started; the users below test it first.
engine::CRef<Main_shape_CuttingRovanPizza> Main_shape_CuttingRovanPizza::ins;
// Written by the rolling pin and read by the dough station: it is what tells a dragged pin from
// one merely resting on the dough.
bool RollerRovanPizza::is_scale = false;
engine::CRef<Shape_itemTriggerRovanPizza> Shape_itemTriggerRovanPizza::ins;

// ---------------------------------------------------------------- shape choice

void SelectRovanPizza::Start() {
  select_value = 0;
  piza_value = 0;
  // hint: the shape the order asks for (the shape buttons are numbered in the order bubble's
  // shape order), the first when the order names none
  GameObject* ordered =
      cooking::ButtonCalling("OnClickSelection", GameManager::Instance()->MainItemCount + 1, gameObject());
  // Falls back to button 1 when no button carries the ordered number, so the hint still has
  // something to point at.
  if (!ordered) ordered = cooking::ButtonCalling("OnClickSelection", 1, gameObject());
  cooking::Hint(choice_hand).Tap(ordered).Until([] { return select_value != 0; });
}

// The choice is stored first because Activating_items reads it through pizza::Shape. Button 2, for
// example, selects index 1 and matches the order when MainItemCount is 1. Without a cutting view
// the choice and the order check are still recorded.
void SelectRovanPizza::OnClickSelection(int a) {
  select_value = a;
  if (Main_shape_CuttingRovanPizza* m = Main_shape_CuttingRovanPizza::ins.get()) {
    cooking::Show(m->roller.get());
    cooking::Show(m->hand.get());
    cooking::Show(m->oldshape.get());
    m->Activating_items();
  }
  // The shape buttons are numbered in the order bubble's shape order, from 1.
  GameManager::Instance()->IsMainItemCheck = select_value == GameManager::Instance()->MainItemCount + 1;
}

// Hides everything before showing one, so an index outside the list leaves all of it hidden.
static void ShowOnly(std::vector<engine::ObjRef>& list, int index) {
  for (auto& o : list) cooking::Hide(o.get());
  if (index >= 0 && index < int(list.size())) cooking::Show(list[index].get());
}

// Steps through 0 to 3 and wraps: 3 goes to 0 here, and 0 goes to 3 in the left version. This only
// changes the picture on view; select_value is left alone.
void SelectRovanPizza::Chaging_piza() {
  piza_value = piza_value >= 3 ? 0 : piza_value + 1;
  ShowOnly(piza, piza_value);
}
void SelectRovanPizza::Chaging_piza_left() {
  piza_value = piza_value <= 0 ? 3 : piza_value - 1;
  ShowOnly(piza, piza_value);
}

// ---------------------------------------------------------------- cutting view

void Main_shape_CuttingRovanPizza::Start() {
  ins = this;
  // hint: roll the pin over the dough until it is full size (the pin then leaves)
  cooking::Hint(hand).Drag(roller, outer);
  // Hand, pin and outer wait here until a shape is chosen: OnClickSelection shows the first two,
  // and Activating_items the last.
  cooking::Hide(hand.get());
  cooking::Hide(outer.get());
  for (auto& c : cutter_shap) cooking::Hide(c.get());
  cooking::Hide(roller.get());
  cooking::Show(oldshape.get());
}

// Dresses the view for the chosen shape, so select_value must be set before the call. Each list is
// checked on its own, and one that is too short leaves its picture as it was.
void Main_shape_CuttingRovanPizza::Activating_items() {
  int s = pizza::Shape();
  if (auto* p = pizza::PerShape(new1)) cooking::SetPicture(old1.get(), *p);
  if (auto* p = pizza::PerShape(new2)) cooking::SetPicture(old2.get(), *p);
  if (auto* p = pizza::PerShape(lines_sprite)) cooking::SetPicture(line.get(), *p);
  ShowOnly(cut_shap, s);
  if (auto* p = pizza::PerShape(cut_upper_sprite)) cooking::SetPicture(Cut_uper.get(), *p);
  if (s < int(cutter_shap.size())) cooking::Show(cutter_shap[s].get());
  cooking::Show(outer.get());
}

// Goes from rolling to cutting within the same scene: the old view and the pin give way to
// newshape.
void Main_shape_CuttingRovanPizza::OnclickNext_Dough() {
  cooking::Hide(oldshape.get());
  cooking::Show(newshape.get());
  cooking::Hide(roller.get());
  cooking::Hide(nextbtn.get());
  cooking::RequestGameEndAd();
}

// The cut dough appears at once; the button to the next scene and the particles follow one second
// later, after both waits.
engine::Sequence Main_shape_CuttingRovanPizza::OnclickShape_Cut() {
  cooking::Hide(olddough.get());
  cooking::Show(newdough.get());
  co_await engine::Wait(0.5);
  co_await engine::Wait(0.5);
  cooking::Show(nextbtnscen.get());
  engine::RT().PlayParticles(hit.get());
}

// Does nothing without a cutting view. The particles belong to the rolling station, a separate
// object, so that reference gets its own test.
void activate_shapRovanPizza::Shap_active() {
  Main_shape_CuttingRovanPizza* m = Main_shape_CuttingRovanPizza::ins.get();
  if (!m) return;
  cooking::Hide(m->false_obj.get());
  cooking::Show(m->true_obj.get());
  cooking::Show(m->nextbtnscen.get());
  engine::tween::LocalMove(m->Cut_uper.get(), {-0.06f, -9.05f, 1}, 2);
  cooking::WinningSound();
  if (Shape_itemTriggerRovanPizza::ins)
    engine::RT().PlayParticles(Shape_itemTriggerRovanPizza::ins->hit.get());
}

void end_hand_MRovanPizza::hand_off() {
  if (Main_shape_CuttingRovanPizza::ins)
    cooking::ShowSprite(Main_shape_CuttingRovanPizza::ins->hand.get(), false);
}

// ---------------------------------------------------------------- rolling pin

void RollerRovanPizza::Start() {
  isroller = false;
  // Static, so it is cleared here in case the pin was still being dragged when an earlier scene
  // ended.
  is_scale = false;
}

// isroller must be true before Flip starts, since its loop tests the flag first and would
// otherwise end at once. Touching alone doesn't roll: is_scale stays false until the first drag.
void RollerRovanPizza::OnTouchDown() {
  isroller = true;
  StartSequence(Flip());
  is_scale = false;
}
// Once set, this holds until the finger lifts or a new touch begins, so a pause in the movement
// doesn't stop the rolling.
void RollerRovanPizza::OnTouchDrag() {
  is_scale = true;
}
void RollerRovanPizza::OnTouchUp() {
  isroller = false;
  is_scale = false;
}

// Mirrors the pin every 0.2 s to make it look as if it turns. The flag is tested once per 0.4 s
// cycle, so after release the cycle runs out and the pin ends unflipped.
engine::Sequence RollerRovanPizza::Flip() {
  GameObject* self = gameObject();
  while (isroller) {
    if (self->sprite) self->sprite->flipY = true;
    co_await engine::Wait(0.2);
    if (self->sprite) self->sprite->flipY = false;
    co_await engine::Wait(0.2);
  }
}

// ---------------------------------------------------------------- rolling station

void Shape_itemTriggerRovanPizza::Start() {
  ins = this;
  count_click = 0;
}

// Runs for as long as the pin touches the dough. Sound and animation need only the contact, growth
// also needs a drag, and done_ shuts it all off once the dough is full size.
void Shape_itemTriggerRovanPizza::OnContactStay(GameObject* other) {
  if (other->tag != "Player" || done_) return;
  cooking::Play(audio.get());
  cooking::EnableAnimation(completedough.get(), true);
  cooking::EnableAnimation(outer.get(), true);
  if (!RollerRovanPizza::is_scale) return;
  // Scaled by frame time, so the speed doesn't depend on the frame rate: 0.2 per second means a
  // dough starting at 0.5 needs about 2.5 s of rolling.
  float grow = 0.2f * engine::DeltaTime();
  GameObject* full = completedough.get();
  if (full->localScale.x <= 1) full->SetLocalScale({full->localScale.x + grow, full->localScale.y + grow, 0});
  // The old dough shrinks at the rate the new one grows, so one seems to turn into the other.
  GameObject* flat = dough.get();
  if (flat->localScale.x >= 0) flat->SetLocalScale({flat->localScale.x - grow, flat->localScale.y - grow, 0});
  // The growth test above still adds a step at exactly 1 or just below, so the size can end
  // slightly over 1; hence a comparison with "at least" here.
  if (full->localScale.x >= 1) {
    // Latched first, so that the button, praise and removal of the pin happen once even if contact
    // is reported again.
    done_ = true;
    cooking::Show(nextbtn.get());
    cooking::EnableAnimation(outer.get(), false);
    cooking::Hide(outer.get());
    cooking::EnableCollider(other, false);
    cooking::RemoveDrag(other);
    other->SetLocalPosition({12000, 1, 1});
    cooking::EnableAnimation(full, false);
    cooking::Stop(audio.get());
    cooking::Praise();
  }
}

// Lifting the pin off only pauses the work: the progress is kept in the two doughs' scales, and
// the next contact goes on from there.
void Shape_itemTriggerRovanPizza::OnContactEnd(GameObject* other) {
  if (other->tag != "Player") return;
  cooking::EnableAnimation(completedough.get(), false);
  cooking::EnableAnimation(outer.get(), false);
  cooking::Stop(audio.get());
}

// ---------------------------------------------------------------- registration

DINER_REGISTER(SelectRovanPizza, "SelectRovanPizza") {
  // "OnClickSelection" is also the string Start uses to find the shape buttons, so the two names
  // must change together.
  r.Field("piza_value", &SelectRovanPizza::piza_value)
      .Field("piza", &SelectRovanPizza::piza)
      .Field("choice_hand", &SelectRovanPizza::choice_hand)
      .Method("OnClickSelection", &SelectRovanPizza::OnClickSelection)
      .Method("Chaging_piza", &SelectRovanPizza::Chaging_piza)
      .Method("Chaging_piza_left", &SelectRovanPizza::Chaging_piza_left)
      .Static("select_value", &SelectRovanPizza::select_value);
}
DINER_REGISTER(Main_shape_CuttingRovanPizza, "Main_shape_CuttingRovanPizza") {
  using M = Main_shape_CuttingRovanPizza;
  r.Field("roller", &M::roller)
      .Field("hand", &M::hand)
      .Field("oldshape", &M::oldshape)
      .Field("newshape", &M::newshape)
      .Field("nextbtn", &M::nextbtn)
      .Field("nextbtnscen", &M::nextbtnscen)
      .Field("olddough", &M::olddough)
      .Field("newdough", &M::newdough)
      .Field("hit", &M::hit)
      .Field("outer", &M::outer)
      .Field("old1", &M::old1)
      .Field("old2", &M::old2)
      .Field("line", &M::line)
      .Field("Cut_uper", &M::Cut_uper)
      .Field("false_obj", &M::false_obj)
      .Field("true_obj", &M::true_obj)
      .Field("cutter_shap", &M::cutter_shap)
      .Field("cut_shap", &M::cut_shap)
      .Field("new1", &M::new1)
      .Field("new2", &M::new2)
      .Field("lines_sprite", &M::lines_sprite)
      .Field("cut_upper_sprite", &M::cut_upper_sprite)
      .Method("Activating_items", &M::Activating_items)
      .Method("OnclickNext_Dough", &M::OnclickNext_Dough)
      .Method("OnclickShape_Cut", &M::OnclickShape_Cut)
      .Static("ins", &M::ins);
}
DINER_REGISTER(RollerRovanPizza, "RollerRovanPizza") {
  r.Field("isroller", &RollerRovanPizza::isroller).Static("is_scale", &RollerRovanPizza::is_scale);
}
DINER_REGISTER(Shape_itemTriggerRovanPizza, "Shape_itemTriggerRovanPizza") {
  using M = Shape_itemTriggerRovanPizza;
  r.Field("completedough", &M::completedough)
      .Field("dough", &M::dough)
      .Field("nextbtn", &M::nextbtn)
      .Field("hit", &M::hit)
      .Field("audio", &M::audio)
      .Field("outer", &M::outer)
      .Field("roller", &M::roller)
      .Field("count_click", &M::count_click)
      .Static("ins", &M::ins);
}
DINER_REGISTER(activate_shapRovanPizza, "activate_shapRovanPizza") {
  r.Method("Shap_active", &activate_shapRovanPizza::Shap_active);
}
DINER_REGISTER(end_hand_MRovanPizza, "end_hand_MRovanPizza") {
  // Called by name; no code here calls it directly.
  r.Method("hand_off", &end_hand_MRovanPizza::hand_off);
}
