// Hint hands: pointing, sliding along a drag, and leaving when the step cannot be done or is done.
#include "cooking/hint_hand.h"

#include <algorithm>
#include <cmath>

#include "cooking/drag_skeleton.h"

namespace cooking {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

namespace {

// The hand picture is a finger pointing up and a little to the left; its tip sits this far
// from the picture's centre, in parts of the picture's width and height.
constexpr float kTipX = -0.2f, kTipY = 0.42f;
// A drag's loop: a rest on the thing to pick up, the slide, a rest where it goes.
constexpr float kRest = 0.35f, kSpeed = 3.5f, kMinSlide = 0.7f, kMaxSlide = 1.6f;
// After the finger lifts, a hand waits this long (seconds) before it shows again: a step that
// answers a touch a moment later (a tap's short wait, a drop that lands) makes it leave without
// a flicker.
constexpr float kQuiet = 0.3f;

bool Zero(float v) {
  return std::fabs(v) < 1e-4f;
}

// The centre of what the finger should land on: the collider's box when there is one.
Vec3 AimPoint(const GameObject* o) {
  Vec3 p = engine::RT().WorldPointOf(o);
  if (!o->IsUI() && o->collider) {
    Vec3 s = o->lossyScale();
    p = p + o->collider->center * s;
  }
  return p;
}

// World units per canvas unit, along x and y, at the screen's centre.
Vec2 WorldPerCanvas() {
  auto& rt = engine::RT();
  Vec3 a = rt.ScreenToWorld(rt.CanvasToScreen({0, 0}));
  Vec3 b = rt.ScreenToWorld(rt.CanvasToScreen({100, 100}));
  return {(b.x - a.x) / 100, (b.y - a.y) / 100};
}

// The hand's drawn size in world units.
Vec2 DrawnSize(const GameObject* hand) {
  Vec3 s = hand->lossyScale();
  if (hand->IsUI()) {
    Vec2 k = WorldPerCanvas();
    return {hand->rect->size.x * k.x * std::fabs(s.x), hand->rect->size.y * k.y * std::fabs(s.y)};
  }
  if (hand->sprite) return {hand->sprite->size.x * std::fabs(s.x), hand->sprite->size.y * std::fabs(s.y)};
  return {0, 0};
}

// Moves the hand so that its centre is at the world point `centre`.
void PutCentre(GameObject* hand, Vec3 centre) {
  auto& rt = engine::RT();
  if (hand->IsUI()) {
    // Interface objects move in canvas units: shift by the difference between where the
    // centre is drawn and where it should be.
    Vec2 now = rt.ScreenToCanvas(rt.WorldToScreen(rt.WorldPointOf(hand)));
    Vec2 want = rt.ScreenToCanvas(rt.WorldToScreen(centre));
    hand->rect->anchoredPosition.x += want.x - now.x;
    hand->rect->anchoredPosition.y += want.y - now.y;
    return;
  }
  centre.z = hand->position().z;
  hand->SetPosition(centre);
}

// The hands in play, in the order they came: an earlier hand that shows keeps later ones away.
std::vector<HintHand*>& HandsInPlay() {
  static std::vector<HintHand*> hands;
  return hands;
}

// A thing to drag can still be dragged: its drag controller, when it has one, is not taken off.
bool Draggable(const GameObject* o) {
  bool any = false;
  for (const auto& c : o->controllers())
    if (auto* d = dynamic_cast<DragController*>(c.get())) {
      if (d->enabled()) return true;
      any = true;
    }
  return !any;
}

// True when an interface object that takes touches lies over `o` at canvas point `cp` and is
// not `o` or a part of it: a touch there goes to it.
bool Covered(const GameObject* o, Vec2 cp) {
  const GameObject* top = engine::RT().HitTestUI(cp);
  for (const GameObject* p = top; p; p = p->parent())
    if (p == o) return false;
  return top != nullptr;
}

}  // namespace

bool HintHand::Touchable(const GameObject* o) {
  if (!o || !o->activeInHierarchy()) return false;
  Vec3 s = o->lossyScale();
  if (Zero(s.x) || Zero(s.y)) return false;
  // Off the screen (waiting to slide in, or gone): nothing a child can reach.
  auto& rt = engine::RT();
  Vec2 at = rt.WorldToScreen(AimPoint(o));
  if (at.x < 0 || at.y < 0 || at.x > rt.screenWidth || at.y > rt.screenHeight) return false;
  // What catches a touch: a collider with area, a button, an image that takes touches.
  bool takes = false;
  if (o->button)
    takes = o->button->interactable;
  else if (o->collider)
    takes = o->collider->enabled && !Zero(o->collider->size.x) && !Zero(o->collider->size.y);
  else
    takes = o->touchButton || (o->image && o->image->raycastTarget);
  // Under a panel or pop-up that takes the touch instead (a dimmed suggestion, a price box):
  // nothing a child can reach either (tested last: it looks through the interface).
  return takes && !Covered(o, rt.ScreenToCanvas(at));
}

Vec3 HintHand::Fingertip(const GameObject* hand) {
  Vec2 size = DrawnSize(hand);
  return engine::RT().WorldPointOf(hand) + Vec3{kTipX * size.x, kTipY * size.y, 0};
}

bool HintHand::Drawn(const GameObject* hand) {
  if (!hand || !hand->activeInHierarchy()) return false;
  Vec3 s = hand->lossyScale();
  if (Zero(s.x) || Zero(s.y)) return false;
  if (hand->sprite) return hand->sprite->enabled && hand->sprite->color.a > 0.004f;
  if (hand->image) return hand->image->enabled && hand->image->color.a > 0.004f;
  return false;
}

bool HintHand::Held(const GameObject* o) {
  const engine::PointerState& p = engine::RT().pointer();
  if (!o || !p.held) return false;
  Vec3 aim = AimPoint(o);
  Vec2 half{0.5f, 0.5f};
  if (!o->IsUI() && o->collider) {
    Vec3 s = o->lossyScale();
    half = {std::max(0.5f, o->collider->size.x * std::fabs(s.x) / 2),
            std::max(0.5f, o->collider->size.y * std::fabs(s.y) / 2)};
  }
  return std::fabs(p.world.x - aim.x) <= half.x && std::fabs(p.world.y - aim.y) <= half.y;
}

const HintHand::Use* HintHand::Wanted() const {
  for (const Use& u : uses) {
    GameObject* what = u.what.get();
    if (!Touchable(what)) continue;
    if (u.kind != Use::Tap && !Draggable(what)) continue;
    if ((u.kind == Use::Drag || u.kind == Use::Drop) && !(u.to && u.to->activeInHierarchy())) continue;
    // A tap or a drag waits until the finger is off the screen a moment; a drop shows while
    // the thing is carried.
    if (u.kind == Use::Drop ? !Held(what) : quiet_ > 0) continue;
    if (u.when && !u.when()) continue;
    if (u.done && u.done()) continue;
    return &u;
  }
  return nullptr;
}

void HintHand::SetClear(bool clear) {
  GameObject* hand = gameObject();
  engine::Color* c = hand->sprite ? &hand->sprite->color : hand->image ? &hand->image->color : nullptr;
  if (!c) return;
  if (alpha_ < 0) alpha_ = c->a;
  clear_ = clear;
  c->a = clear ? 0.0f : alpha_;
}

void HintHand::Place(const Use& u) {
  GameObject* hand = gameObject();
  Vec3 tip;
  if (u.kind == Use::Drop) {
    tip = AimPoint(u.to.get());
  } else {
    Vec3 from = AimPoint(u.what.get());
    tip = from;
    if (u.kind == Use::Drag || u.kind == Use::Swipe) {
      Vec3 dest = u.kind == Use::Drag ? AimPoint(u.to.get()) : from + u.by * 0.5f;
      if (u.kind == Use::Swipe) from = from - u.by * 0.5f;
      float slide = std::clamp(Vec3::Distance(from, dest) / kSpeed, kMinSlide, kMaxSlide);
      float loop = kRest + slide + kRest;
      clock_ = std::fmod(clock_, loop);
      float t = std::clamp((clock_ - kRest) / slide, 0.0f, 1.0f);
      t = t * t * (3 - 2 * t);  // eased: the finger lifts off and sets down gently
      tip = Vec3::Lerp(from, dest, t);
    }
  }
  Vec2 size = DrawnSize(hand);
  PutCentre(hand, tip - Vec3{kTipX * size.x, kTipY * size.y, 0});
}

HintHand::~HintHand() {
  OnDestroy();
}

void HintHand::Awake() {
  if (!listed_) HandsInPlay().push_back(this);
  listed_ = true;
}

void HintHand::OnDestroy() {
  if (!listed_) return;
  auto& hands = HandsInPlay();
  hands.erase(std::remove(hands.begin(), hands.end(), this), hands.end());
  listed_ = false;
}

void HintHand::OnEnable() {
  clock_ = 0;
  // The hand moves itself: a frame animation of its own would fight it.
  cooking::EnableAnimation(gameObject(), false);
  last_ = -1;
  Refresh();
}

void HintHand::Refresh() {
  if (!isActiveAndEnabled()) return;
  const Use* u = Wanted();
  for (HintHand* other : HandsInPlay()) {
    if (other == this) break;
    if (!other->clear_ && other->isActiveAndEnabled() && Drawn(other->gameObject())) u = nullptr;
  }
  int index = u ? static_cast<int>(u - uses.data()) : -1;
  if (index != last_) clock_ = 0;  // a new step, or back again: the drag starts over from the thing
  last_ = index;
  At = u ? u->kind == Use::Drop ? u->to.get() : u->what.get() : nullptr;
  To = u && u->kind == Use::Drag ? u->to.get() : nullptr;
  SetClear(u == nullptr);
  if (u) Place(*u);
}

void HintHand::Update() {
  float dt = engine::DeltaTime();
  clock_ += dt;
  quiet_ = engine::RT().pointer().held ? kQuiet : std::max(0.0f, quiet_ - dt);
  Refresh();
}

HintSetup& HintSetup::Add(HintHand::Use::Kind kind, Target what, Target to) {
  if (!h_) return *this;
  HintHand::Use u;
  u.kind = kind;
  u.what = what.o;
  u.to = to.o;
  h_->uses.push_back(std::move(u));
  h_->Refresh();
  return *this;
}
HintSetup& HintSetup::Tap(Target at) {
  return Add(HintHand::Use::Tap, at, nullptr);
}
HintSetup& HintSetup::Drag(Target what, Target to) {
  return Add(HintHand::Use::Drag, what, to);
}
HintSetup& HintSetup::Drop(Target what, Target to) {
  return Add(HintHand::Use::Drop, what, to);
}
HintSetup& HintSetup::Swipe(Target what, engine::Vec3 by) {
  Add(HintHand::Use::Swipe, what, nullptr);
  if (h_ && !h_->uses.empty()) h_->uses.back().by = by;
  return *this;
}
HintSetup& HintSetup::Until(std::function<bool()> done) {
  if (h_ && !h_->uses.empty()) {
    h_->uses.back().done = std::move(done);
    h_->Refresh();
  }
  return *this;
}

HintSetup& HintSetup::When(std::function<bool()> when) {
  if (h_ && !h_->uses.empty()) {
    h_->uses.back().when = std::move(when);
    h_->Refresh();
  }
  return *this;
}

namespace {
engine::GameObject* SenderIn(engine::GameObject* o, engine::ObjectId target, const std::string& message) {
  if (o->touchButton && o->touchButton->target == target && o->touchButton->message == message) return o;
  for (int i = 0; i < o->childCount(); ++i)
    if (engine::GameObject* found = SenderIn(o->GetChild(i), target, message)) return found;
  return nullptr;
}
}  // namespace

engine::GameObject* TouchButtonSending(Target target, const std::string& message) {
  if (!target) return nullptr;
  for (engine::GameObject* root : engine::RT().Roots())
    if (engine::GameObject* found = SenderIn(root, target->id(), message)) return found;
  return nullptr;
}

namespace {
bool Calls(const engine::GameObject* o, const std::string& method, std::optional<int> arg,
           const engine::GameObject* target) {
  if (!o->button) return false;
  for (const engine::ClickBinding& b : o->button->onClick) {
    if (b.method != method || (target && b.target != target->id())) continue;
    if (!arg || (b.arg.is_number() && b.arg.get<double>() == *arg)) return true;
  }
  return false;
}
void CallersIn(engine::GameObject* o, const std::string& method, std::optional<int> arg,
               const engine::GameObject* target, std::vector<engine::GameObject*>& out) {
  if (Calls(o, method, arg, target)) out.push_back(o);
  for (int i = 0; i < o->childCount(); ++i) CallersIn(o->GetChild(i), method, arg, target, out);
}
}  // namespace

std::vector<engine::GameObject*> ButtonsCalling(const std::string& method, std::optional<int> arg,
                                                Target target) {
  std::vector<engine::GameObject*> found;
  for (engine::GameObject* root : engine::RT().Roots()) CallersIn(root, method, arg, target.o, found);
  return found;
}

engine::GameObject* ButtonCalling(const std::string& method, std::optional<int> arg, Target target) {
  std::vector<engine::GameObject*> found = ButtonsCalling(method, arg, target);
  return found.empty() ? nullptr : found.front();
}

engine::GameObject* FirstButtonIn(Target o) {
  if (!o) return nullptr;
  if (o->button) return o.o;
  for (int i = 0; i < o->childCount(); ++i)
    if (engine::GameObject* found = FirstButtonIn(o->GetChild(i))) return found;
  return nullptr;
}

HintSetup Hint(Target hand) {
  if (!hand) return HintSetup(nullptr);
  if (auto* h = hand->Get<HintHand>()) return HintSetup(h);
  return HintSetup(hand->Add<HintHand>());
}

}  // namespace cooking

DINER_REGISTER(cooking::HintHand, "Cooking.HintHand") {
  r.Field("At", &cooking::HintHand::At).Field("To", &cooking::HintHand::To);
}
