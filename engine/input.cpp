// Input router: pointer and back key, hit-testing, touch and drag delivery, button clicks.
#include <algorithm>
#include <cmath>

#include "engine/input.h"
#include "engine/reflect.h"
#include "engine/runtime.h"

namespace engine {

// Each event carries its own position. A release takes the position of the last queued press
// or move, not the handled pointer's: a press and release queued in one frame (a quick click, a
// touch screen's tap) must land where the press did.
void InputRouter::PointerDown(Vec3 world) {
  queuedWorld_ = world;
  queue_.push_back({InputEvent::Down, world});
}
void InputRouter::PointerMove(Vec3 world) {
  queuedWorld_ = world;
  queue_.push_back({InputEvent::Move, world});
}
void InputRouter::PointerUp() {
  queue_.push_back({InputEvent::Up, queuedWorld_});
}
void InputRouter::PointerUp(Vec3 world) {
  queuedWorld_ = world;
  queue_.push_back({InputEvent::Up, world});
}

// Replays the waiting presses and releases over the handled state without consuming them. With
// nothing held, a queued Down gives true, and Down followed by Up gives false.
bool InputRouter::heldOnceQueued() const {
  bool held = pointer_.held;
  for (const InputEvent& e : queue_) {
    if (e.kind == InputEvent::Down) held = true;
    if (e.kind == InputEvent::Up) held = false;
  }
  return held;
}
void InputRouter::BackKey() {
  queue_.push_back({InputEvent::Back, {}});
}

// Drops the press in progress but leaves the queue alone, so events already waiting are still
// handled by the next Handle.
void InputRouter::Reset() {
  pointer_ = {};
  touchTarget_ = uiPress_ = dragScroll_ = {};
  uiDragging_ = false;
}

// ---------------------------------------------------------------- hit-testing

GameObject* InputRouter::HitTest(Vec3 world) const {
  // The box test uses world x and y only, with half sizes taken from the scale, so rotation does
  // not change the box's extent. Depth matters only for choosing among the boxes hit.
  GameObject* best = nullptr;
  int bestOrder = 0;
  float bestZ = 0;
  rt_.ForEachActive([&](GameObject* o) {
    if (o->IsUI() || !o->collider || !o->collider->enabled) return;
    const Collider& c = *o->collider;
    Vec3 s = o->lossyScale();
    // The absolute value keeps mirrored objects touchable: a width of 2 at scale -1.5 gives a half
    // width of 1.5.
    float hx = std::abs(c.size.x * s.x) / 2, hy = std::abs(c.size.y * s.y) / 2;
    if (hx <= 0 || hy <= 0) return;  // a box with no area catches no touch
    Vec3 center = o->TransformPoint(c.center);
    if (std::abs(world.x - center.x) > hx || std::abs(world.y - center.y) > hy) return;
    int order = o->sprite ? o->sprite->order : 0;
    float z = center.z;
    // Topmost: higher drawing order, then nearer the camera, then later in the tree.
    if (!best || order > bestOrder || (order == bestOrder && z <= bestZ)) {
      best = o;
      bestOrder = order;
      bestZ = z;
    }
  });
  return best;
}

// A button or scroll view catches touches even without an image; a plain image needs both its
// flags on.
static bool UITouchable(const GameObject* o) {
  return o->button || o->scroll || (o->image && o->image->raycastTarget && o->image->enabled);
}

// The nearest canvas going up decides, so a nested canvas overrides the one around it.
static int CanvasOrder(const GameObject* o) {
  for (const GameObject* p = o; p; p = p->parent())
    if (p->canvas) return p->canvas->sortOrder;
  return 0;
}

GameObject* InputRouter::HitTestUI(Vec2 cp) const {
  GameObject* best = nullptr;
  int bestOrder = 0;
  rt_.ForEachActive([&](GameObject* o) {
    if (!o->IsUI() || !UITouchable(o)) return;
    Vec2 c = rt_.RectCenter(o), s = rt_.RectSize(o);
    if (std::abs(cp.x - c.x) > s.x / 2 || std::abs(cp.y - c.y) > s.y / 2) return;
    int order = CanvasOrder(o);
    // With equal canvas order the later visited object replaces the earlier one, hence >= and not
    // >.
    if (!best || order >= bestOrder) {
      best = o;
      bestOrder = order;
    }
  });
  return best;
}

// ---------------------------------------------------------------- pointer delivery

namespace {
template <class F>
void Tell(GameObject* o, F fn) {
  if (!o) return;
  // The list is copied because a handler may add controllers and so invalidate an iterator over
  // the object's own list. Being active is checked just before each call, so a controller switched
  // off by an earlier handler is skipped. The copied pointers need the controllers to stay
  // allocated until the loop ends.
  std::vector<Controller*> list;
  for (const auto& c : o->controllers()) list.push_back(c.get());
  for (Controller* c : list)
    if (c->isActiveAndEnabled()) {
      Runtime::RunningScope scope(Runtime::Current(), c);
      fn(c);
    }
}
GameObject* ScrollAncestor(GameObject* o) {
  for (GameObject* p = o; p; p = p->parent())
    if (p->scroll) return p;
  return nullptr;
}
bool IsSelfOrAncestor(GameObject* maybeAncestor, GameObject* o) {
  for (GameObject* p = o; p; p = p->parent())
    if (p == maybeAncestor) return true;
  return false;
}
}  // namespace

void InputRouter::Handle() {
  // These flags last for one Handle call, while held carries over. A press and release queued
  // together leave both down and up set, with held false.
  pointer_.down = pointer_.up = false;
  backPressed_ = false;
  while (!queue_.empty()) {
    InputEvent ev = queue_.front();
    queue_.pop_front();
    Vec2 cp = rt_.ScreenToCanvas(rt_.WorldToScreen(ev.world));
    switch (ev.kind) {
      case InputEvent::Back:
        backPressed_ = true;
        break;
      case InputEvent::Down: {
        if (pointer_.held) break;  // one pointer only
        pointer_.down = pointer_.held = true;
        pointer_.world = ev.world;
        pressCanvas_ = lastCanvas_ = cp;
        uiDragging_ = false;
        // The old targets are cleared first, and then at most one of uiPress_ and touchTarget_ is
        // set: an interface hit keeps the press from reaching the scene behind it.
        touchTarget_ = uiPress_ = dragScroll_ = {};
        if (GameObject* ui = HitTestUI(cp)) {
          // Kept as an id and looked up again for each event, because the object may be destroyed
          // between press and release.
          uiPress_ = ui->id();
          if (ui->button && ui->button->interactable) ui->button->pressed = true;
          Tell(ui, [](Controller* c) { c->OnTouchDown(); });
        } else if (GameObject* hit = HitTest(ev.world)) {
          touchTarget_ = hit->id();
          if (hit->touchButton) {
            hit->touchButton->pressed = true;
            if (hit->sprite && !hit->touchButton->pressedPicture.empty())
              hit->sprite->picture = hit->touchButton->pressedPicture;
          }
          Tell(hit, [](Controller* c) { c->OnTouchDown(); });
        }
        break;
      }
      case InputEvent::Move: {
        pointer_.world = ev.world;
        GameObject* ui = rt_.Get(uiPress_);
        // Only presses on the interface go on to drag handling; a pressed scene object hears
        // OnTouchDrag at the end of Handle instead.
        if (!pointer_.held || !ui) break;
        Vec2 delta{cp.x - lastCanvas_.x, cp.y - lastCanvas_.y};
        lastCanvas_ = cp;
        // The distance is measured from the press point, so slow movement adds up. From (100,
        // 100), a move to (109, 108) is about 12.04 away and starts a drag, while (110, 106) is
        // about 11.66 and does not.
        if (!uiDragging_ && std::hypot(cp.x - pressCanvas_.x, cp.y - pressCanvas_.y) > 12) {
          uiDragging_ = true;
          if (GameObject* sv = ScrollAncestor(ui)) {
            dragScroll_ = sv->id();
            sv->scroll->dragging = true;
            // This happens only under a scroll view; elsewhere a dragged button stays pressed and
            // can still click on release.
            if (ui->button) ui->button->pressed = false;  // a swipe is not a click
            Tell(sv, [&](Controller* c) { c->OnBeginDrag(cp); });
          }
          // The pressed object may be the scroll view itself, which must not be told twice.
          if (ui != rt_.Get(dragScroll_)) Tell(ui, [&](Controller* c) { c->OnBeginDrag(cp); });
        }
        if (uiDragging_) {
          // Looked up again because the OnBeginDrag handlers above may have destroyed it. The
          // content moves before OnDrag is sent, so handlers see the new position.
          if (GameObject* sv = rt_.Get(dragScroll_)) {
            if (GameObject* content = rt_.Get(sv->scroll->content); content && content->rect) {
              if (sv->scroll->horizontal) content->rect->anchoredPosition.x += delta.x;
              if (sv->scroll->vertical) content->rect->anchoredPosition.y += delta.y;
            }
            Tell(sv, [&](Controller* c) { c->OnDrag(delta); });
          }
          if (ui != rt_.Get(dragScroll_)) Tell(ui, [&](Controller* c) { c->OnDrag(delta); });
        }
        break;
      }
      case InputEvent::Up: {
        // A release without a handled press is dropped, for example one that arrives after Reset.
        if (!pointer_.held) break;
        pointer_.up = true;
        pointer_.held = false;
        pointer_.world = ev.world;
        if (GameObject* ui = rt_.Get(uiPress_)) {
          if (uiDragging_) {
            if (GameObject* sv = rt_.Get(dragScroll_)) {
              sv->scroll->dragging = false;
              Tell(sv, [&](Controller* c) { c->OnEndDrag(cp); });
            }
            if (ui != rt_.Get(dragScroll_)) Tell(ui, [&](Controller* c) { c->OnEndDrag(cp); });
          }
          // Read before OnTouchUp runs, so a handler that changes the button does not alter
          // whether this release counts as a click.
          bool click = ui->button && ui->button->pressed;
          if (ui->button) ui->button->pressed = false;
          Tell(ui, [](Controller* c) { c->OnTouchUp(); });
          // The release must land on the pressed object or something inside it, so letting go over
          // a button's own label still clicks.
          if (click && IsSelfOrAncestor(ui, HitTestUI(cp))) Click(ui);
        }
        if (GameObject* hit = rt_.Get(touchTarget_)) {
          Tell(hit, [](Controller* c) { c->OnTouchUp(); });
          if (hit->touchButton && hit->touchButton->pressed) {
            hit->touchButton->pressed = false;
            if (hit->sprite && !hit->touchButton->normalPicture.empty())
              hit->sprite->picture = hit->touchButton->normalPicture;
            // Releasing elsewhere restores the picture but sends no message, which lets the player
            // slide off to cancel.
            if (HitTest(ev.world) == hit && !hit->touchButton->message.empty()) {
              GameObject* target = rt_.Get(hit->touchButton->target);
              SendMessage(target ? target : hit, hit->touchButton->message);
            }
          }
        }
        touchTarget_ = uiPress_ = dragScroll_ = {};
        uiDragging_ = false;
        break;
      }
    }
  }
  // While the pointer is held, the object it went down on hears a drag every frame.
  if (pointer_.held) {
    // A press handled in this same call already gets its first drag here; one also released in it
    // gets none.
    if (GameObject* hit = rt_.Get(touchTarget_)) Tell(hit, [](Controller* c) { c->OnTouchDrag(); });
    if (GameObject* ui = rt_.Get(uiPress_)) Tell(ui, [](Controller* c) { c->OnTouchDrag(); });
  }
}

// ---------------------------------------------------------------- buttons

bool InputRouter::Click(GameObject* o) {
  // True means the click got past these checks, even if some bindings below then fail.
  if (!o || !o->button || !o->activeInHierarchy() || !o->button->interactable) return false;
  Button copy = *o->button;  // a handler may rebind or destroy the button
  for (const auto& b : copy.onClick) {
    GameObject* target = rt_.Get(b.target);
    if (!target) {
      rt_.Error("button " + o->Path() + ": bound object " + b.targetPath + " is gone");
      // A failed binding is reported and skipped, so the remaining bindings and listeners still
      // run.
      continue;
    }
    // Without a class name the method goes to the target object as a message; with one, only that
    // controller is called.
    if (b.className.empty()) {
      SendMessage(target, b.method, b.arg);
      continue;
    }
    Controller* c = target->GetByClass(b.className);
    if (!c) {
      rt_.Error("button " + o->Path() + ": " + target->Path() + " has no " + b.className);
      continue;
    }
    if (!CallMethod(*c, b.method, b.arg))
      rt_.Error("button " + o->Path() + ": " + b.className + " has no method " + b.method);
  }
  // Listeners run after the bindings and come from the copy, so one added during this click first
  // hears the next.
  for (const auto& fn : copy.listeners)
    if (fn) fn();
  return true;
}

}  // namespace engine
