// Swipe-out pickers.
#include "restaurant/packing_pickers.h"

#include <cmath>

#include "cooking/steps.h"
#include "core/prefs_store.h"

namespace {
// Lets the player swipe a copy of an item out of a scrolling list and drop it on a target. A press
// records the start point, and drag events measure the swipe from there until it passes, which
// creates one copy that then follows the finger. The release either places the copy under obj,
// replacing what was there, or lets it fall and destroys it. Subclasses add their pictures, sounds
// and particles through hooks called along this path.
engine::Vec2 PointerPixels() {
  return engine::RT().WorldToScreen(engine::PointerWorld());
}
}  // namespace

void SwipeOutPicker::EnableList(bool on) {
  engine::GameObject* list = srct.get();
  if (!list || !list->scroll) return;
  // The list stops scrolling while a copy is out; its axes come back on release.
  if (!on) {
    // Drag events call this repeatedly, so the axes are saved only the first time. For a vertical
    // list that saves false and true; a second save would store false and false, and the list
    // would stay locked after the release.
    if (!listSaved_) {
      listHorizontal_ = list->scroll->horizontal;
      listVertical_ = list->scroll->vertical;
      listSaved_ = true;
    }
    list->scroll->horizontal = list->scroll->vertical = false;
  } else if (listSaved_) {
    list->scroll->horizontal = listHorizontal_;
    list->scroll->vertical = listVertical_;
    listSaved_ = false;
  }
}

SwipeOutPicker::Swipe SwipeOutPicker::SwipePasses(engine::Vec2 d, int w, int h) const {
  const float len = std::hypot(d.x, d.y);
  // A finger that has not moved has no direction, and dividing by its length would be a division
  // by zero.
  if (len == 0) return Swipe::None;
  const engine::Vec2 n{d.x / len, d.y / len};
  // Below 0.5 on the unit vector means within 30 degrees of the axis. A 45 degree swipe has about
  // 0.71 on both axes and passes neither test.
  const bool vertical = -0.5f < n.x && n.x < 0.5f;
  const bool horizontal = -0.5f < n.y && n.y < 0.5f;
  // On a screen 800 high, the swipe (50, -210) passes: it goes below -200 and its n.x is about
  // 0.23.
  if (down && d.y < -(h / 4.0f) && n.y < 0 && vertical) return Swipe::Down;
  if (up && d.y < h / 4.0f && n.y > 0 && vertical) return Swipe::Up;
  if (left && d.y < w / 4.0f && n.x < 0 && horizontal) return Swipe::Left;
  if (right && d.y > -(w / 4.0f) && n.x > 0 && horizontal) return Swipe::Right;
  return Swipe::None;
}

// The borders themselves count as outside, and z is ignored.
bool SwipeOutPicker::InsideDropArea(engine::Vec3 p) const {
  return xG < p.x && p.x < xL && yG < p.y && p.y < yL;
}

void SwipeOutPicker::OnTouchDown() {
  firstPressPos = PointerPixels();
  objGen = true;
  objDrag = false;
  inst = false;
}

void SwipeOutPicker::OnTouchDrag() {
  secondPressPos = PointerPixels();
  currentSwip = secondPressPos - firstPressPos;
  const Swipe swipe =
      inst ? Swipe::None : SwipePasses(currentSwip, engine::RT().screenWidth, engine::RT().screenHeight);
  if (swipe != Swipe::None) {
    // Set even when there is no template, so one press passes at most one swipe.
    inst = true;
    objGen = false;
    if (swipe == Swipe::Left) objDrag = true;
    engine::GameObject* copy = templateInst ? engine::Instantiate(templateInst.get()) : nullptr;
    if (copy) {
      engine::Vec3 p = engine::PointerWorld();
      p.z = 0;
      copy->SetPosition(p);
      copy->SetActive(true);
      // A copy swiped to the right does not get scl here; Drag_ItemRovan applies it on placing.
      if (swipe != Swipe::Right)
        copy->SetLocalScale(scl);
      else
        OnRightCopy(copy);
      move = copy;
    }
  }
  if (move) {
    engine::Vec3 p = engine::PointerWorld();
    p.z = 0;
    move->SetPosition(p);
    EnableList(false);
  }
}

// A copy is placed only if it has the expected tag and lies inside the drop area. Old children are
// destroyed before the new copy is attached, or it would be removed with them, and from last to
// first so that the shrinking list skips none.
void SwipeOutPicker::OnTouchUp() {
  EnableList(true);
  engine::GameObject* copy = move.get();
  if (copy && inst) {
    if (copy->tag == "neclas" && InsideDropArea(copy->position())) {
      inst = false;
      // The new choice replaces the one placed before.
      if (engine::GameObject* parent = obj.get())
        for (int i = parent->childCount() - 1; i >= 0; --i) engine::DestroyImmediate(parent->GetChild(i));
      BeforePlace(copy);
      copy->SetParent(obj.get(), false);
      copy->SetLocalPosition(pos);
      if (copy->sprite) copy->sprite->order = i_layer;
      AfterPlace(copy);
    } else {
      // The copy needs a body to fall, so one is added if it has none. It makes one full turn and
      // is destroyed after FallSeconds.
      if (!copy->body) copy->body = std::make_unique<engine::Body>();
      copy->body->gravityScale = 1;
      copy->body->simulated = true;
      copy->body->AddForce(engine::Vec3{0, 0, 1} * -10.0f);
      copy->SetLocalScale({0.3f, 0.3f, 0});
      engine::Vec3 turn = copy->localRotation;
      turn.z += 360;
      engine::tween::LocalRotate(copy, turn, 0.5f).SetEase(engine::Ease::Linear);
      OnMissed();
      engine::Destroy(copy, FallSeconds());
    }
  }
  // Letting go of the reference keeps the next drag from pulling along a placed or falling copy.
  move = engine::ObjRef();
}

void Drag_ItemUlo::AfterPlace(engine::GameObject*) {
  cooking::PlayParticles(particl);
}

void Drag_ItemRovan::OnRightCopy(engine::GameObject* copy) {
  if (copy->sprite) {
    copy->sprite->picture = myItemLocation;
    copy->sprite->order = 40;
  }
}
// Runs before the copy is attached to obj. A voice object that is not found is skipped, and the
// second picture is used only when the stored "bagVal" is 1.
void Drag_ItemRovan::BeforePlace(engine::GameObject* copy) {
  const std::string voice = "random" + std::to_string(engine::RandomRange(1, 15));
  if (engine::GameObject* s = engine::Find(voice)) engine::RT().Play(s);
  copy->SetLocalScale(scl);
  if (PrefsStore::GetInt("bagVal") == 1 && copy->sprite) copy->sprite->picture = myItemLocation1;
  for (const char* ind : {"Ind1", "Ind2", "Ind3", "Ind4"}) cooking::ShowPicture(engine::Find(ind), false);
}
void Drag_ItemRovan::OnMissed() {
  if (engine::GameObject* s = engine::Find("Missed1")) engine::RT().Play(s);
}

namespace {
// Both pickers register the shared fields through this one list, so a new shared field is added
// here once.
template <class T>
void DescribePicker(engine::ClassBuilder<T>& r) {
  r.Field("srct", &T::srct)
      .Field("templateInst", &T::templateInst)
      .Field("move", &T::move)
      .Field("up", &T::up)
      .Field("down", &T::down)
      .Field("left", &T::left)
      .Field("right", &T::right)
      .Field("objGen", &T::objGen)
      .Field("objDrag", &T::objDrag)
      .Field("inst", &T::inst)
      .Field("firstPressPos", &T::firstPressPos)
      .Field("secondPressPos", &T::secondPressPos)
      .Field("currentSwip", &T::currentSwip)
      .Field("pos", &T::pos)
      .Field("scl", &T::scl)
      .Field("obj", &T::obj)
      .Field("xG", &T::xG)
      .Field("xL", &T::xL)
      .Field("yG", &T::yG)
      .Field("yL", &T::yL)
      .Field("i_layer", &T::i_layer);
}
}  // namespace

DINER_REGISTER(Drag_ItemUlo, "Drag_ItemUlo") {
  DescribePicker(r);
  r.Field("particl", &Drag_ItemUlo::particl);
}
DINER_REGISTER(Drag_ItemRovan, "Drag_ItemRovan") {
  DescribePicker(r);
  r.Field("myItemLocation", &Drag_ItemRovan::myItemLocation)
      .Field("myItemLocation1", &Drag_ItemRovan::myItemLocation1);
}
