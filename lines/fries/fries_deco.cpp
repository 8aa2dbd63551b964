// Fries decoration: box choice, stick placement, sauce choice and the hand-over to packing.
#include "lines/fries/fries_deco.h"

#include "cooking/hint_hand.h"
#include "cooking/pickers.h"
#include "cooking/steps.h"
#include "core/game_manager.h"
#include "restaurant/order_menu.h"
#include "restaurant/packing.h"
#include "restaurant/selection.h"

using engine::Ease;
using engine::Sequence;
using engine::Wait;
namespace tw = engine::tween;

engine::CRef<Fries_Deco_MainFriesMakeTamsor> Fries_Deco_MainFriesMakeTamsor::inst;
engine::CRef<Fries_Generator_TemplatesFriesMakeTamsor> Fries_Generator_TemplatesFriesMakeTamsor::inst;
// Shared by all sticks and the source: a stick's contact sets it, and the source reads it at
// release to keep or drop the newest stick.
bool Fries_Generator_TemplatesFriesMakeTamsor::insideToping = false;

namespace {
/// The fries are judged against the order only when the customer ordered fries; inside a
/// burger or sandwich meal the order's indices belong to the main part, whose checks stand.
bool FriesAreTheOrder() {
  return Selection_Ulo::Ordered() == order_menu::kFries;
}

// An unset reference gives an empty handle, so callers chain SetEase without checking that the
// panel exists.
engine::TweenHandle AnchorX(const engine::ObjRef& o, float x, float seconds) {
  if (!o) return {};
  return cooking::SlideX(o.get(), x, seconds);
}
}  // namespace

// ---------------------------------------------------------------- box choice

void Fries_Deco_MainFriesMakeTamsor::Start() {
  // The first controller to start is kept; a later one does not replace it while the reference
  // still holds.
  if (!inst) inst = this;
  // A static outlives the scene, so a value left from an earlier visit is cleared before the first
  // stick is made.
  Fries_Generator_TemplatesFriesMakeTamsor::insideToping = false;
  StartSequence(BoxGridIn());
  // hint: a stick from the fries into the box chosen
  if (auto* fries = engine::RT().FindObjectOfType<Fries_Generator_TemplatesFriesMakeTamsor>(true))
    for (int i = 0; i < int(Box_Active.size()); ++i)
      if (Box_Active[i])
        cooking::Hint(Fries_Ind)
            .Drag(fries->gameObject(), Box_Active[i]->FindChild("Fries_Box_Coll"))
            .When([this, i] { return boxvalue == i; });
  ChoiceHints();
}

void Fries_Deco_MainFriesMakeTamsor::ChoiceHints() {
  // hints: the box the order asks for, Ok, a slant (any will do: the first), the sauce button
  // once a stick is in, then the ordered sauce; inside a meal the order is the main part's and
  // any box and sauce will do: the first
  GameManager* gm = GameManager::Instance();
  // Read once here, so the hints stay with the kind of order found when the scene starts.
  const bool ordered = FriesAreTheOrder();
  // Finds the button that calls the method with number n, and falls back to button 1 when there is
  // none.
  auto choice = [this](const char* method, int n) {
    engine::GameObject* b = cooking::ButtonCalling(method, n, gameObject());
    return b ? b : cooking::ButtonCalling(method, 1, gameObject());
  };
  // The order counts from 0 and the buttons from 1: MainItemCount 2 points the hand at button 3,
  // which stores boxvalue 2. The hint ends on any box, not just the ordered one.
  cooking::Hint(Choice_Hand).Tap(choice("Boxes_Btn", ordered ? gm->MainItemCount + 1 : 1)).Until([this] {
    return boxChosen_;
  });
  cooking::Hint(Choice_Hand).Tap(Ok_Btn).Until([this] { return boxConfirmed_; });
  auto* fries = engine::RT().FindObjectOfType<Fries_Generator_TemplatesFriesMakeTamsor>(true);
  // The hint outlives this call, so it holds a checked reference instead of the raw pointer; if
  // the source goes away, the hint simply ends.
  engine::CRef<Fries_Generator_TemplatesFriesMakeTamsor> source(fries);
  cooking::Hint(Choice_Hand).Tap(cooking::ButtonCalling("Fries_Change_Sprite", 1)).Until([source] {
    return !source || source->fries_rotation != 0;
  });
  cooking::Hint(Choice_Hand).Tap(Souce_Btn).Until([this] { return sauceOpened_; });
  cooking::Hint(Choice_Hand).Tap(choice("Souce_Btn_Grid", ordered ? gm->DecoItemCount + 1 : 1)).Until([this] {
    return sauceChosen_;
  });
}

Sequence Fries_Deco_MainFriesMakeTamsor::BoxGridIn() {
  AnchorX(Box_Grid, 0, 1.5f).SetEase(Ease::OutBounce);
  // The wait equals the slide time, so the scroll hint and the voice start only when the grid is
  // in place.
  co_await Wait(1.5);
  cooking::EnableControllerIn<ScrollHint>(Box_Grid);
  cooking::PlaySound(vo_box);
}

// Can be tapped repeatedly before Ok. Every box is hidden first, so only the latest choice shows,
// and the check against the order is made anew each time. Button 2 stores boxvalue 1 and shows the
// second box; a number beyond the list shows none but is still stored and checked.
void Fries_Deco_MainFriesMakeTamsor::Boxes_Btn(int btn) {
  cooking::Praise();
  for (auto& b : Box_Active) cooking::Hide(b);
  boxvalue = btn - 1;
  boxChosen_ = true;
  if (boxvalue >= 0 && boxvalue < int(Box_Active.size())) cooking::Show(Box_Active[boxvalue]);
  cooking::Show(Ok_Btn);
  GameManager* gm = GameManager::Instance();
  if (FriesAreTheOrder()) gm->IsMainItemCheck = btn == gm->MainItemCount + 1;
}

// The argument is not used: the box confirmed is the one the last Boxes_Btn call stored. The box
// grid leaves to the left while the fries grid comes in.
void Fries_Deco_MainFriesMakeTamsor::Ok_Btn_F(int /*btn*/) {
  boxConfirmed_ = true;
  AnchorX(Ok_Btn, 1000, 1).SetEase(Ease::OutBounce);
  cooking::WinningSound();
  if (confetty) engine::RT().PlayParticles(confetty.get());
  AnchorX(Box_Grid, -1000, 1).SetEase(Ease::OutBounce);
  AnchorX(Fries_grid, 0, 1.5f).SetEase(Ease::OutBounce);
  // Timed to the 1.5 second slide above, so the voice speaks when the fries grid has arrived.
  Invoke("Fries_Grid_Vo", 1.5);
}

void Fries_Deco_MainFriesMakeTamsor::Fries_Grid_Vo() {
  cooking::PlaySound(vo_fries);
}

// ---------------------------------------------------------------- sauce and finish

void Fries_Deco_MainFriesMakeTamsor::Souce_Btn_() {
  // Ends the hint on the sauce button and lets the hand move on to the sauces.
  sauceOpened_ = true;
  cooking::PlaySound(Click_1);
  cooking::WinningSound();
  if (confetty) engine::RT().PlayParticles(confetty.get());
  AnchorX(Souce_Btn, 1000, 1.5f).SetEase(Ease::OutBounce);
  cooking::Hide(Box_Grid);
  cooking::Show(Souce_Grid);
  cooking::Hide(Dell_Btn);
  cooking::Hide(Template_Generated_Items);  // no more sticks can be added or removed
  AnchorX(Fries_grid, -1000, 1.5f);
  AnchorX(Souce_Grid, 0, 1.5f).SetEase(Ease::OutBounce);
  // The scroll hint and the voice wait for the sauce grid to finish its 1.5 second slide.
  Invoke("Souce_Grid_Scroll", 1.5);
}

void Fries_Deco_MainFriesMakeTamsor::Souce_Grid_Scroll() {
  cooking::EnableControllerIn<ScrollHint>(Souce_Grid);
  cooking::PlaySound(vo_sauce);
}

// Another sauce may be picked afterwards: the picture comes from Change_Sprite_Souce and not from
// the sticks, so a new choice replaces the old one, and the order check follows the last tap.
void Fries_Deco_MainFriesMakeTamsor::Souce_Btn_Grid(int btn) {
  cooking::PlaySound(Click_2);
  if (btn >= 1 && btn <= int(Change_Sprite_Souce.size())) {
    std::string picture = cooking::PictureOf(Change_Sprite_Souce[btn - 1].get());
    // Goes by tag and not by templates_List, so every object found with the tag "Fries" and a
    // sprite takes the sauced picture.
    for (engine::GameObject* f : engine::RT().FindAllWithTag("Fries"))
      if (f->sprite) f->sprite->picture = picture;
  }
  sauceChosen_ = true;
  cooking::Show(Next_Btn);
  cooking::Hide(Fries_Ind);
  cooking::Hub(&SoundEffect_Rovan::Celebration_s);
  cooking::Hub(&SoundEffect_Rovan::P_Winning_Star);
  GameManager* gm = GameManager::Instance();
  // DecoItemCount 0 is matched by button 1. When fries are only part of a meal, the result already
  // stored is left alone.
  if (FriesAreTheOrder()) gm->IsDecoItemCheck = btn == gm->DecoItemCount + 1;
}

void Fries_Deco_MainFriesMakeTamsor::OnCheckNextbtn() {
  // A choice outside the list gives no box; the packing panel still opens, but no box is moved or
  // handed over.
  engine::GameObject* box =
      boxvalue >= 0 && boxvalue < int(Box_Active.size()) ? Box_Active[boxvalue].get() : nullptr;
  if (box) {
    // The sticks join the box before it is moved, keeping their places in it, so they travel with
    // it to its new position and on into packing. Moving the box first would leave them behind.
    if (auto* gen = Fries_Generator_TemplatesFriesMakeTamsor::inst.get())
      for (auto& stick : gen->templates_List)
        if (stick) stick->SetParent(box, true);
    box->SetLocalPosition({0, 8, 0});
  }
  cooking::Show(packing);
  // The packing comes over this screen: its panels and buttons go, so none shows through the
  // packing nor hands the fries over a second time.
  for (const engine::ObjRef* o : {&Souce_Grid, &Souce_Btn, &Ok_Btn, &Dell_Btn, &Next_Btn}) cooking::Hide(*o);
  cooking::WinningSound();
  cooking::PraiseParticles();
  // The hand-over is put off briefly and done by name in wait(), so this object must stay active
  // until then.
  Invoke("wait", 0.1);
}

void Fries_Deco_MainFriesMakeTamsor::wait() {
  // The box is handed over before this object is switched off, so it is passed on while the screen
  // is still active. The range is checked again because boxvalue may match no box.
  if (boxvalue >= 0 && boxvalue < int(Box_Active.size())) packing::HandToPacking(Box_Active[boxvalue].get());
  gameObject()->SetActive(false);
}

// ---------------------------------------------------------------- fries source

void Fries_Generator_TemplatesFriesMakeTamsor::Start() {
  if (!inst) inst = this;
}

// Stores the slant for sticks made from now on; those already placed keep theirs. A value other
// than 0 also ends the style hint. The stick source then slides to its place and the placing hint
// appears.
void Fries_Generator_TemplatesFriesMakeTamsor::Fries_Change_Sprite(int btn) {
  fries_rotation = btn;
  if (auto* deco = Fries_Deco_MainFriesMakeTamsor::inst.get()) {
    if (deco->Template_Generated_Items)
      tw::LocalMove(deco->Template_Generated_Items.get(), {0, 0, 0}, 1).SetEase(Ease::OutBounce);
    cooking::Show(deco->Fries_Ind);
  }
}

void Fries_Generator_TemplatesFriesMakeTamsor::OnTouchDown() {
  // Only the object with this name makes sticks, and only when it has a template to copy.
  if (gameObject()->name != "Fries_generated" || !template_obj) return;
  engine::Vec3 w = engine::PointerWorld();
  // The stick is kept on the z = 0 plane, whatever depth the pointer position carries.
  w.z = 0;
  engine::GameObject* stick = engine::Instantiate(template_obj.get());
  // The copy is switched on explicitly, so the template itself may stay hidden in the scene.
  stick->SetActive(true);
  stick->SetPosition(w);
  stick->SetLocalRotation({0, 0, 0});
  if (stick->collider) stick->collider->SetSize({0.2668562f, 0, 0});
  // Styles 2 and 3 lean 21 degrees in opposite directions, and style 2 is also mirrored. The flip
  // is written for every picked style, so it does not depend on how the template is set.
  switch (fries_rotation) {
    case 1:
      stick->SetLocalRotation({0, 0, 0});
      if (stick->sprite) stick->sprite->flipX = false;
      break;
    case 2:
      stick->SetLocalRotation({0, 0, 21});
      if (stick->sprite) stick->sprite->flipX = true;
      break;
    case 3:
      stick->SetLocalRotation({0, 0, -21});
      if (stick->sprite) stick->sprite->flipX = false;
      break;
    default:  // no style picked yet: the template's slant
      stick->SetLocalRotation(template_obj->localRotation);
      break;
  }
  if (auto* deco = Fries_Deco_MainFriesMakeTamsor::inst.get()) cooking::Hide(deco->Fries_Ind);
  // Done after the position and slant are set; the stick keeps its place in the world, under the
  // finger, when it changes parent.
  if (Fries_Box_Parent) stick->SetParent(Fries_Box_Parent.get(), true);
  // Marks a stick whose placement is undecided. The release clears it, so a later release without
  // a new stick cannot drop one already placed.
  instantiateObj = true;
  // The new stick must make its own contact with the box; one made by the previous stick does not
  // count.
  insideToping = false;
  isMouseDown = true;
  lastObject = stick;
  // Added last, so the newest entry is the stick under the finger, which is what a failed
  // placement drops.
  templates_List.push_back(stick);
}

// Carries the held stick and settles it on release. With three sticks placed, a fourth released
// outside the box is dropped and three remain; released while touching the box, it stays as the
// fourth.
void Fries_Generator_TemplatesFriesMakeTamsor::Update() {
  if (isMouseDown && lastObject) cooking::FollowFinger(lastObject);
  if (engine::RT().pointer().up) {
    isMouseDown = false;
    // Both flags are needed: one says the stick missed the box, the other that this touch made a
    // stick at all.
    if (!insideToping && instantiateObj) cooking::DropNewest(templates_List);
    instantiateObj = false;
  }
}

// Takes sticks away newest first, one for each call, with the same helper that drops a missed
// stick.
void Fries_Generator_TemplatesFriesMakeTamsor::RemoveLastItem() {
  cooking::DropNewest(templates_List);
}

// Reacts only when a stick meets the box's contact area, not when sticks touch each other. The
// flag is set during the drag, so it is ready when Update handles the release. The sauce and
// delete buttons appear here, because there is now a stick to work with.
void Topping_Collider_FriesFriesMakeTamsor::OnContactBegin(engine::GameObject* other) {
  if (gameObject()->tag != "Fries" || other->name != "Fries_Box_Coll") return;
  Fries_Generator_TemplatesFriesMakeTamsor::insideToping = true;
  cooking::SpokenPraise();
  if (auto* deco = Fries_Deco_MainFriesMakeTamsor::inst.get()) {
    cooking::Show(deco->Souce_Btn);
    cooking::Show(deco->Dell_Btn);
    AnchorX(deco->Souce_Btn, -322, 1).SetEase(Ease::OutBounce);
  }
}

// A stick dragged over the box and out again clears the flag, so releasing it outside drops it.
void Topping_Collider_FriesFriesMakeTamsor::OnContactEnd(engine::GameObject* other) {
  if (gameObject()->tag == "Fries" && other->name == "Fries_Box_Coll")
    Fries_Generator_TemplatesFriesMakeTamsor::insideToping = false;
}

// ---------------------------------------------------------------- list hint and eating

void Scroll_Move_ScriptFriesMakeTamsor::Start() {
  // The resting height is taken before anything moves, so the hint can end there; it replaces a
  // stopValue set in the scene. Objects with a rect are measured by their anchored position,
  // others by their local one.
  stopValue = gameObject()->rect ? gameObject()->rect->anchoredPosition.y : gameObject()->localPosition.y;
  StartSequence(Hint());
}

// Each move runs on its own while the sequence waits for it, so the moves follow one another and
// do not compete. With timeToMove 0.5, the list is at upperValue after 0.5 seconds, at lowerValue
// after 1 and back at rest after 1.5.
Sequence Scroll_Move_ScriptFriesMakeTamsor::Hint() {
  engine::GameObject* c = Container.get();
  if (!c) co_return;
  auto moveY = [c](float y, float t) { return c->rect ? tw::AnchorMoveY(c, y, t) : tw::LocalMoveY(c, y, t); };
  moveY(float(upperValue), timeToMove);
  co_await Wait(timeToMove);
  moveY(float(lowerValue), timeToMove);
  co_await Wait(timeToMove);
  moveY(stopValue, timeToMove);
}

// Does nothing unless _G_Eat is 1, so touching the fries at other times leaves them whole. A
// missing sound object only makes the bite silent.
void Fries_Eat_ScriptFriesMakeTamsor::Fries_Deactive() {
  if (GameManager::Instance()->_G_Eat != 1) return;
  if (engine::GameObject* s = engine::Find("Eating_Sound")) engine::RT().Play(s);
  // The piece is not destroyed: its collider shrinks to nothing and its sprite is turned off, so
  // the object and its controllers remain.
  if (gameObject()->collider) gameObject()->collider->SetSize({0, 0, 0});
  if (gameObject()->sprite) gameObject()->sprite->enabled = false;
}

// ---------------------------------------------------------------- registration

DINER_REGISTER(Fries_Deco_MainFriesMakeTamsor, "Fries_Deco_MainFriesMakeTamsor") {
  using C = Fries_Deco_MainFriesMakeTamsor;
  // The names are the link to code that works by text: Invoke calls "Fries_Grid_Vo",
  // "Souce_Grid_Scroll" and "wait", and the hints look up "Boxes_Btn" and "Souce_Btn_Grid". Rename
  // both sides together.
  r.Field("Box_Active", &C::Box_Active)
      .Field("Ok_Btn", &C::Ok_Btn)
      .Field("Box_Grid", &C::Box_Grid)
      .Field("Souce_Grid", &C::Souce_Grid)
      .Field("Fries_grid", &C::Fries_grid)
      .Field("Template_Generated_Items", &C::Template_Generated_Items)
      .Field("Souce_Btn", &C::Souce_Btn)
      .Field("Dell_Btn", &C::Dell_Btn)
      .Field("Next_Btn", &C::Next_Btn)
      .Field("Fries_Ind", &C::Fries_Ind)
      .Field("packing", &C::packing)
      .Field("Change_Sprite_Souce", &C::Change_Sprite_Souce)
      .Field("Click_1", &C::Click_1)
      .Field("Click_2", &C::Click_2)
      .Field("Click_3", &C::Click_3)
      .Field("vo_box", &C::vo_box)
      .Field("vo_fries", &C::vo_fries)
      .Field("vo_sauce", &C::vo_sauce)
      .Field("Template_Object_Btn", &C::Template_Object_Btn)
      .Field("Template_Object", &C::Template_Object)
      .Field("boxvalue", &C::boxvalue)
      .Field("confetty", &C::confetty)
      .Field("Choice_Hand", &C::Choice_Hand)
      .Method("Boxes_Btn", &C::Boxes_Btn)
      .Method("Ok_Btn_F", &C::Ok_Btn_F)
      .Method("Souce_Btn_", &C::Souce_Btn_)
      .Method("Souce_Btn_Grid", &C::Souce_Btn_Grid)
      .Method("OnCheckNextbtn", &C::OnCheckNextbtn)
      .Method("Fries_Grid_Vo", &C::Fries_Grid_Vo)
      .Method("Souce_Grid_Scroll", &C::Souce_Grid_Scroll)
      .Method("wait", &C::wait)
      .Static("inst", &C::inst);
}
DINER_REGISTER(Fries_Generator_TemplatesFriesMakeTamsor, "Fries_Generator_TemplatesFriesMakeTamsor") {
  using C = Fries_Generator_TemplatesFriesMakeTamsor;
  r.Field("template_obj", &C::template_obj)
      .Field("Fries_Box_Parent", &C::Fries_Box_Parent)
      .Field("templates_List", &C::templates_List)
      .Field("active_object", &C::active_object)
      .Field("lastObject", &C::lastObject)
      .Field("isMouseDown", &C::isMouseDown)
      .Field("instantiateObj", &C::instantiateObj)
      .Field("fries_rotation", &C::fries_rotation)
      .Field("Rotation_value", &C::Rotation_value)
      .Field("Souce_Btn", &C::Souce_Btn)
      .Field("Ok_Btn", &C::Ok_Btn)
      .Field("count", &C::count)
      .Method("Fries_Change_Sprite", &C::Fries_Change_Sprite)
      .Method("RemoveLastItem", &C::RemoveLastItem)
      .Static("insideToping", &C::insideToping)
      .Static("inst", &C::inst);
}
// Nothing to configure: the stick's tag and the box's name decide everything this controller does.
DINER_REGISTER(Topping_Collider_FriesFriesMakeTamsor, "Topping_Collider_FriesFriesMakeTamsor") {}
DINER_REGISTER(Scroll_Move_ScriptFriesMakeTamsor, "Scroll_Move_ScriptFriesMakeTamsor") {
  using C = Scroll_Move_ScriptFriesMakeTamsor;
  r.Field("Container", &C::Container)
      .Field("upperValue", &C::upperValue)
      .Field("lowerValue", &C::lowerValue)
      .Field("timeToMove", &C::timeToMove)
      .Field("stopValue", &C::stopValue);
}
DINER_REGISTER(Fries_Eat_ScriptFriesMakeTamsor, "Fries_Eat_ScriptFriesMakeTamsor") {
  r.Method("Fries_Deactive", &Fries_Eat_ScriptFriesMakeTamsor::Fries_Deactive);
}
