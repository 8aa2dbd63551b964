// Box packing: box choice, flap folding, decoration and the packed food's size.
#include "restaurant/packing.h"

#include <cmath>

#include "cooking/hint_hand.h"
#include "cooking/steps.h"

// Runs the packing scene from the choice of a box to the decoration dragged onto it.
// Packing_Controller keeps the choices and switches panels as buttons are tapped. The flaps and
// the decoration share FirstMoveDrag, which follows the finger and then calls OnFirstMove once.
// Flaps report their fold to the controller through instance, and once both flags are set the flap
// in hand schedules the closing of the box. The choices are also copied to static values, so they
// can be read after the controller is gone.
engine::CRef<Packing_Controller> Packing_Controller::instance;
int Packing_Controller::lastBoxCount = 0;
int Packing_Controller::lastFlowercount = 0;

namespace {
// Gives null for an index outside the list, and ShowEntry then leaves the display's picture as it
// is. With three pictures, 0 to 2 give an entry, -1 and 3 give null.
const std::string* Entry(const std::vector<std::string>& list, int i) {
  return i >= 0 && i < int(list.size()) ? &list[i] : nullptr;
}
void ShowEntry(const engine::ObjRef& display, const std::vector<std::string>& list, int i) {
  if (const std::string* p = Entry(list, i)) cooking::SetPicture(display, *p);
}
/// Starts the object's animation from its first frame.
void StartAnimation(const engine::ObjRef& o) {
  engine::GameObject* g = o.get();
  if (!g || !g->animation) return;
  g->animation->enabled = true;
  std::string clip = g->animation->current.empty() ? g->animation->defaultClip : g->animation->current;
  // A folding clip that is not the default one (it must not play when the flap appears) is
  // the object's only clip: that one folds it.
  if (clip.empty() && !g->animation->clips.empty()) clip = g->animation->clips.front().name;
  if (!clip.empty()) engine::RT().PlayAnimation(g, clip);
  g->animation->playing = true;
}
bool Differs(engine::Vec3 a, engine::Vec3 b) {
  // A held finger that has not moved gives back the same position up to rounding.
  return std::fabs(a.x - b.x) > 1e-4f || std::fabs(a.y - b.y) > 1e-4f || std::fabs(a.z - b.z) > 1e-4f;
}
}  // namespace

// ---------------------------------------------------------------- box choice

void Packing_Controller::Awake() {
  // A packing panel shown by its food line takes the food in the same frame it appears, before
  // its first frame runs: it is the packing controller from the moment it is active.
  instance = this;
}
void Packing_Controller::Start() {
  // Both flags must start cleared, because a flap's drag handler takes the two together as the
  // signal to close the box.
  boxSideTrue = boxSideTrue1 = false;
  instance = this;
  // hints: the first box until one is chosen, then its Next; after the flaps (each has its own
  // hand) their Next; the first decoration until one is chosen, the decoration onto the box,
  // then the last Next
  cooking::Hint(GridHand)
      .Tap(cooking::FirstButtonIn(boxbg))
      .Until([this] { return boxChosen_; })
      .Tap(NextbtnBoxSelect)
      .Tap(NextbtnBoxDecorate)
      .Tap(cooking::FirstButtonIn(Flowebg))
      .Until([this] { return flowerChosen_; });
  if (auto* flower = Flower1 ? Flower1->Get<Flower_Controller>() : nullptr)
    cooking::Hint(GridHand).Tap(flower->nextbtn);
  cooking::Hint(Flowerhand).Drag(Flower1, box);
}
void Packing_Controller::OnDestroy() {
  lastBoxCount = BoxCount;
  lastFlowercount = Flowercount;
}
// Asks the live controller first. Without one it returns the value kept at the last choice or when
// the scene was left, which starts out as 0.
int Packing_Controller::ChosenBox() {
  return instance ? instance->BoxCount : lastBoxCount;
}
int Packing_Controller::ChosenFlower() {
  return instance ? instance->Flowercount : lastFlowercount;
}

// Buttons count from 1 and the picture lists from 0, so button 3 stores BoxCount 2 and shows the
// third picture of each list. Another tap replaces the whole set, which is possible until Next
// hides the panel.
void Packing_Controller::OnClickBoxSelection(int a) {
  cooking::PlayerSound(&Sound_Effect::Click_SoundPlay);
  boxChosen_ = true;
  BoxCount = a - 1;
  lastBoxCount = BoxCount;
  ShowEntry(box, boxSprite, BoxCount);
  ShowEntry(Left, LeftSprite, BoxCount);
  ShowEntry(right, RightSprite, BoxCount);
  ShowEntry(top, TopSprite, BoxCount);
  ShowEntry(Bottom, BottomSprite, BoxCount);
  ShowEntry(LeftFold, LeftSpriteFold, BoxCount);
  ShowEntry(rightFold, RightSpriteFold, BoxCount);
  cooking::ShowPicture(box, true);
  cooking::Show(NextbtnBoxSelect);
  if (MainObject) cooking::Show(MainObject);
  cooking::PlayParticles(Complete);
  cooking::PlayerSound(&Sound_Effect::effect_SoundPlay);
}

void Packing_Controller::NextbtnBoxSelectFunction() {
  cooking::PlayerSound(&Sound_Effect::Click_SoundPlay);
  cooking::Hide(boxbg);
  cooking::Hide(BoxAsset);
  cooking::Hide(NextbtnBoxSelect);
  cooking::Show(Folding_Object);
  // The food may be missing. Its scale changes at once, while its position glides to ObjectPos.
  if (MainObject) {
    MainObject->SetActive(true);
    MainObject->SetLocalScale(ObjectScale);
    engine::tween::LocalMove(MainObject.get(), ObjectPos, 1);
  }
  cooking::RequestJustStaticAd();
}

void Packing_Controller::NextbtnBoxDecorateFunction() {
  cooking::PlayerSound(&Sound_Effect::Click_SoundPlay);
  cooking::Show(BoxAsset);
  cooking::Hide(NextbtnBoxDecorate);
  cooking::Hide(Folding_Object);
  cooking::Show(Flowebg);
  // The Next button appears 0.7 seconds after the second fold, but the food is hidden only at 1.5
  // seconds. A tap in between would carry the food into the decoration panel without this line.
  if (MainObject) cooking::Hide(MainObject);
  cooking::Show(GridHand);
}

void Packing_Controller::OnClickFlowerFunction(int a) {
  cooking::PlayParticles(Complete);
  cooking::PlayerSound(&Sound_Effect::effect_SoundPlay);
  Flowercount = a - 1;
  lastFlowercount = Flowercount;
  flowerChosen_ = true;
  cooking::ShowPicture(Decorate, true);
  cooking::ShowPicture(Flower1, true);
  cooking::ShowPicture(Flower2, true);
  ShowEntry(Decorate, Decorate_Sprite, Flowercount);
  // The two flower lists cross over: Flower1 shows the second list's picture.
  ShowEntry(Flower1, Flower2_Sprite, Flowercount);
  ShowEntry(Flower2, Flower1_Sprite, Flowercount);
  cooking::EnableCollider(Flower1);
  cooking::Show(Flowerhand);
}

// ---------------------------------------------------------------- packed food size

void Packing_SizeController::Start() {
  // Switching off first makes the object go through activation again even if it was already on.
  // Only its own image is then disabled, not its children.
  if (MainPbject) {
    MainPbject->SetActive(false);
    MainPbject->SetActive(true);
    MainPbject->SetLocalScale(ItemScale);
    MainPbject->SetLocalPosition(Main_ItemPos);
    if (MainPbject->image) MainPbject->image->enabled = false;
  }
  // Each child is scaled instead of the parent, so the pieces change size without changing their
  // spacing.
  if (SprinkleObject)
    for (int i = 0; i < SprinkleObject->childCount(); ++i)
      SprinkleObject->GetChild(i)->SetLocalScale(Sprinklescale);
  for (auto& o : AllItem) cooking::Hide(o);
}

// ---------------------------------------------------------------- flaps and decoration

void FirstMoveDrag::Start() {
  Cpos = gameObject()->localPosition;
  count_bool = IsObjectMove = true;
}
// Keeps the gap between finger and object so that the object does not jump to the finger. With the
// object at x 5 and the finger at x 2 the offset is 3, and a finger moved to 2.5 puts the object
// at 5.5. The same screenPoint.z is used here and in the drag, so it cancels out and the depth
// stays.
void FirstMoveDrag::OnTouchDown() {
  engine::Vec3 p = engine::PointerWorld();
  p.z = screenPoint.z;
  offset = gameObject()->position() - p;
}
// The order matters: follow, compare with Cpos, then AfterDragEvent. The object takes one step
// with the finger before it freezes, and AfterDragEvent already sees what OnFirstMove changed. A
// press without movement leaves both flags up, so a later drag can still trigger the reaction.
void FirstMoveDrag::OnTouchDrag() {
  OnDragEvent();
  if (IsObjectMove) {
    engine::Vec3 p = engine::PointerWorld();
    p.z = screenPoint.z;
    gameObject()->SetPosition(p + offset);
    moving = true;
  }
  if (count_bool && Differs(gameObject()->localPosition, Cpos)) {
    count_bool = IsObjectMove = false;
    OnFirstMove();
  }
  AfterDragEvent();
}
void FirstMoveDrag::OnTouchUp() {
  moving = false;
}

// The base Start has to run as well, since it stores Cpos and raises the flags. A flap at local x
// 3 gets a hint swipe of -1.2, one at -3 gets +1.2.
void Apple_Flower_SwipeUlo::Start() {
  FirstMoveDrag::Start();
  // hint: a swipe across the flap towards the box's middle, until it folds (its contact box
  // goes off)
  const float inwards = gameObject()->localPosition.x > 0 ? -1.0f : 1.0f;
  cooking::Hint(hand).Swipe(gameObject(), {inwards * 1.2f, 0, 0});
}

// With the collider off, a folded flap cannot be grabbed again, and its swipe hint ends. BoxCount
// here is the flap's own number, which selects the flag to set, not the chosen box kind.
void Apple_Flower_SwipeUlo::OnFirstMove() {
  StartAnimation(Parntobject);
  cooking::EnableCollider(gameObject(), false);
  cooking::PlayerSound(&Sound_Effect::Box_SoundPlay);
  if (Packing_Controller* p = Packing_Controller::instance.get()) {
    if (BoxCount == 1)
      p->boxSideTrue1 = true;
    else if (BoxCount == 0)
      p->boxSideTrue = true;
  }
}
// Does nothing until both flaps are folded. The second flap sets its flag in OnFirstMove just
// before this call, so that same drag event starts the closing, whichever flap came first.
void Apple_Flower_SwipeUlo::AfterDragEvent() {
  Packing_Controller* p = Packing_Controller::instance.get();
  if (!p || !p->boxSideTrue || !p->boxSideTrue1) return;
  // Every held frame is a drag event; the box closes once, not once per frame.
  if (closing_) return;
  closing_ = true;
  // The strings must match the method names registered for this class. The top appears first, and
  // the food goes 0.8 seconds later, when it is already covered.
  Invoke("ActiveTop", 0.7);
  Invoke("ActiveTopmainitem", 1.5);
}
void Apple_Flower_SwipeUlo::ActiveTop() {
  cooking::Show(top);
  if (Packing_Controller* p = Packing_Controller::instance.get()) cooking::Show(p->NextbtnBoxDecorate);
  cooking::PlayerSound(&Sound_Effect::DrinkEating_Sound);
  cooking::StarsFromMid();
}
void Apple_Flower_SwipeUlo::ActiveTopmainitem() {
  if (Packing_Controller* p = Packing_Controller::instance.get()) cooking::Hide(p->MainObject);
}

// The dragged piece shrinks to nothing while ScaleOutObject goes to full size, so the decoration
// seems to pass onto the box. Hiding Flowebg ends the choice, and nextbtn becomes the way on.
void Flower_Controller::OnFirstMove() {
  if (ScaleOutObject) engine::tween::Scale(ScaleOutObject.get(), 1.0f, 0.5f);
  engine::tween::Scale(gameObject(), 0.0f, 0.7f);
  cooking::EnableCollider(gameObject(), false);
  cooking::Show(nextbtn);
  if (Packing_Controller* p = Packing_Controller::instance.get()) cooking::Hide(p->Flowebg);
  cooking::PlayerSound(&Sound_Effect::Box_SoundPlay);
  cooking::StarsFromMid();
  cooking::PlayerSound(&Sound_Effect::DrinkEating_Sound);
}

namespace {
// FirstMoveDrag is abstract and has no registration of its own, so each concrete class lists the
// shared fields through this helper.
template <class T>
void DescribeFirstMove(engine::ClassBuilder<T>& r) {
  r.Field("screenPoint", &T::screenPoint)
      .Field("offset", &T::offset)
      .Field("Cpos", &T::Cpos)
      .Field("moving", &T::moving)
      .Field("count_bool", &T::count_bool)
      .Field("IsObjectMove", &T::IsObjectMove);
}
}  // namespace

DINER_REGISTER(Packing_Controller, "Packing_Controller") {
  using P = Packing_Controller;
  r.Field("boxSprite", &P::boxSprite)
      .Field("LeftSprite", &P::LeftSprite)
      .Field("RightSprite", &P::RightSprite)
      .Field("TopSprite", &P::TopSprite)
      .Field("BottomSprite", &P::BottomSprite)
      .Field("LeftSpriteFold", &P::LeftSpriteFold)
      .Field("RightSpriteFold", &P::RightSpriteFold)
      .Field("box", &P::box)
      .Field("Left", &P::Left)
      .Field("right", &P::right)
      .Field("top", &P::top)
      .Field("Bottom", &P::Bottom)
      .Field("LeftFold", &P::LeftFold)
      .Field("rightFold", &P::rightFold)
      .Field("NextbtnBoxSelect", &P::NextbtnBoxSelect)
      .Field("NextbtnBoxDecorate", &P::NextbtnBoxDecorate)
      .Field("boxbg", &P::boxbg)
      .Field("BoxAsset", &P::BoxAsset)
      .Field("Folding_Object", &P::Folding_Object)
      .Field("Flowebg", &P::Flowebg)
      .Field("Flowerhand", &P::Flowerhand)
      .Field("GridHand", &P::GridHand)
      .Field("boxSideTrue", &P::boxSideTrue)
      .Field("boxSideTrue1", &P::boxSideTrue1)
      .Field("BoxCount", &P::BoxCount)
      .Field("Flowercount", &P::Flowercount)
      .Field("Decorate", &P::Decorate)
      .Field("Flower1", &P::Flower1)
      .Field("Flower2", &P::Flower2)
      .Field("Decorate_Sprite", &P::Decorate_Sprite)
      .Field("Flower1_Sprite", &P::Flower1_Sprite)
      .Field("Flower2_Sprite", &P::Flower2_Sprite)
      .Field("MainObject", &P::MainObject)
      .Field("ObjectPos", &P::ObjectPos)
      .Field("ObjectScale", &P::ObjectScale)
      .Field("Complete", &P::Complete)
      .Method("OnClickBoxSelection", &P::OnClickBoxSelection)
      .Method("NextbtnBoxSelectFunction", &P::NextbtnBoxSelectFunction)
      .Method("NextbtnBoxDecorateFunction", &P::NextbtnBoxDecorateFunction)
      .Method("OnClickFlowerFunction", &P::OnClickFlowerFunction)
      .Static("instance", &P::instance)
      .Static("lastBoxCount", &P::lastBoxCount)
      .Static("lastFlowercount", &P::lastFlowercount);
}
DINER_REGISTER(Packing_SizeController, "Packing_SizeController") {
  using P = Packing_SizeController;
  r.Field("MainPbject", &P::MainPbject)
      .Field("SprinkleObject", &P::SprinkleObject)
      .Field("AllItem", &P::AllItem)
      .Field("ItemScale", &P::ItemScale)
      .Field("Sprinklescale", &P::Sprinklescale)
      .Field("Main_ItemPos", &P::Main_ItemPos);
}
DINER_REGISTER(Apple_Flower_SwipeUlo, "Apple_Flower_SwipeUlo") {
  DescribeFirstMove(r);
  r.Field("Parntobject", &Apple_Flower_SwipeUlo::Parntobject)
      .Field("BoxCount", &Apple_Flower_SwipeUlo::BoxCount)
      .Field("top", &Apple_Flower_SwipeUlo::top)
      .Field("hand", &Apple_Flower_SwipeUlo::hand)
      .Method("ActiveTop", &Apple_Flower_SwipeUlo::ActiveTop)
      .Method("ActiveTopmainitem", &Apple_Flower_SwipeUlo::ActiveTopmainitem);
}
DINER_REGISTER(Flower_Controller, "Flower_Controller") {
  DescribeFirstMove(r);
  r.Field("ScaleOutObject", &Flower_Controller::ScaleOutObject).Field("nextbtn", &Flower_Controller::nextbtn);
}

// Has no effect without a packing controller, so the packing panel must be active before the food
// is handed over. A later call replaces the earlier food.
void packing::HandToPacking(engine::GameObject* food) {
  if (auto* packing = Packing_Controller::instance.get()) packing->MainObject = food;
}
