// Pointer, back key, hit-testing and the camera and canvas conversions.
#include <algorithm>
#include <cmath>

#include "engine/reflect.h"
#include "engine/runtime.h"

namespace engine {

void Runtime::PointerDown(Vec3 world) {
  inputQueue_.push_back({InputEvent::Down, world});
}
void Runtime::PointerMove(Vec3 world) {
  inputQueue_.push_back({InputEvent::Move, world});
}
void Runtime::PointerUp() {
  inputQueue_.push_back({InputEvent::Up, pointer_.world});
}
void Runtime::BackKey() {
  inputQueue_.push_back({InputEvent::Back, {}});
}

// ---------------------------------------------------------------- camera

GameObject* Runtime::mainCamera() const {
  if (cameraFrame_ == frame_) {
    GameObject* cached = Get(cameraCache_);
    if (cached && cached->camera && cached->activeInHierarchy()) return cached;
  }
  GameObject* named = nullptr;
  GameObject* any = nullptr;
  ForEach([&](GameObject* o) {
    if (!o->camera || !o->activeInHierarchy()) return;
    if (!named && (o->name == "Main Camera" || o->tag == "MainCamera")) named = o;
    if (!any) any = o;
  });
  GameObject* found = named ? named : any;
  cameraCache_ = found ? found->id() : ObjectId{};
  cameraFrame_ = found ? frame_ : -1;
  return found;
}

float Runtime::orthographicSize() const {
  GameObject* c = mainCamera();
  return c ? c->camera->orthographicSize : 3.6f;
}

Vec3 Runtime::cameraPosition() const {
  GameObject* c = mainCamera();
  return c ? c->position() : Vec3{0, 0, -10};
}

Vec2 Runtime::WorldToScreen(Vec3 w) const {
  Vec3 cam = cameraPosition();
  float s = orthographicSize();
  return {(w.x - cam.x) / (2 * s * aspect()) * screenWidth + screenWidth / 2.0f,
          (w.y - cam.y) / (2 * s) * screenHeight + screenHeight / 2.0f};
}

Vec3 Runtime::ScreenToWorld(Vec2 p) const {
  Vec3 cam = cameraPosition();
  float s = orthographicSize();
  return {cam.x + (p.x - screenWidth / 2.0f) / screenWidth * 2 * s * aspect(),
          cam.y + (p.y - screenHeight / 2.0f) / screenHeight * 2 * s, 0};
}

Vec2 Runtime::ScreenToCanvas(Vec2 p) const {
  float k = canvasScale();
  return {(p.x - screenWidth / 2.0f) / k, (p.y - screenHeight / 2.0f) / k};
}

Vec2 Runtime::CanvasToScreen(Vec2 c) const {
  float k = canvasScale();
  return {c.x * k + screenWidth / 2.0f, c.y * k + screenHeight / 2.0f};
}

namespace {
struct RectBox {
  Vec2 min, size;
};
}  // namespace

static RectBox LayoutOf(const Runtime& rt, const GameObject* o) {
  const GameObject* p = o->parent();
  RectBox parent;
  if (!p || p->canvas || !p->IsUI()) {
    // The canvas: matches the screen's height at 1080 units.
    float w = rt.screenWidth / rt.canvasScale();
    parent = {{-w / 2, -540}, {w, 1080}};
    if (!o->rect) return parent;
    if (p && !p->canvas && !p->IsUI()) parent = {{-w / 2, -540}, {w, 1080}};
  } else {
    parent = LayoutOf(rt, p);
  }
  if (!o->rect || o->canvas) return parent;
  const UIRect& r = *o->rect;
  Vec2 size{(r.anchorMax.x - r.anchorMin.x) * parent.size.x + r.size.x,
            (r.anchorMax.y - r.anchorMin.y) * parent.size.y + r.size.y};
  Vec2 anchor{Lerp(r.anchorMin.x, r.anchorMax.x, r.pivot.x), Lerp(r.anchorMin.y, r.anchorMax.y, r.pivot.y)};
  Vec2 pivotPos{parent.min.x + anchor.x * parent.size.x + r.anchoredPosition.x,
                parent.min.y + anchor.y * parent.size.y + r.anchoredPosition.y};
  return {{pivotPos.x - r.pivot.x * size.x, pivotPos.y - r.pivot.y * size.y}, size};
}

Vec2 Runtime::RectCenter(const GameObject* o) const {
  RectBox b = LayoutOf(*this, o);
  return {b.min.x + b.size.x / 2, b.min.y + b.size.y / 2};
}

Vec2 Runtime::RectSize(const GameObject* o) const {
  RectBox b = LayoutOf(*this, o);
  Vec3 s = o->lossyScale();
  return {b.size.x * std::abs(s.x), b.size.y * std::abs(s.y)};
}

Vec3 Runtime::WorldPointOf(const GameObject* o) const {
  if (!o) return {};
  if (o->IsUI() || o->canvas) return ScreenToWorld(CanvasToScreen(RectCenter(o)));
  return o->position();
}

// ---------------------------------------------------------------- hit-testing

GameObject* Runtime::HitTest(Vec3 world) const {
  GameObject* best = nullptr;
  int bestOrder = 0;
  float bestZ = 0;
  ForEach([&](GameObject* o) {
    if (o->IsUI() || !o->collider || !o->collider->enabled || !o->activeInHierarchy()) return;
    const Collider& c = *o->collider;
    Vec3 s = o->lossyScale();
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

static bool UITouchable(const GameObject* o) {
  return o->button || o->scroll || (o->image && o->image->raycastTarget && o->image->enabled);
}

static int CanvasOrder(const GameObject* o) {
  for (const GameObject* p = o; p; p = p->parent())
    if (p->canvas) return p->canvas->sortOrder;
  return 0;
}

GameObject* Runtime::HitTestUI(Vec2 cp) const {
  GameObject* best = nullptr;
  int bestOrder = 0;
  ForEach([&](GameObject* o) {
    if (!o->IsUI() || !UITouchable(o) || !o->activeInHierarchy()) return;
    Vec2 c = RectCenter(o), s = RectSize(o);
    if (std::abs(cp.x - c.x) > s.x / 2 || std::abs(cp.y - c.y) > s.y / 2) return;
    int order = CanvasOrder(o);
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

void Runtime::HandleInput() {
  pointer_.down = pointer_.up = false;
  backPressed_ = false;
  while (!inputQueue_.empty()) {
    InputEvent ev = inputQueue_.front();
    inputQueue_.pop_front();
    Vec2 cp = ScreenToCanvas(WorldToScreen(ev.world));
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
        touchTarget_ = uiPress_ = dragScroll_ = {};
        if (GameObject* ui = HitTestUI(cp)) {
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
        GameObject* ui = Get(uiPress_);
        if (!pointer_.held || !ui) break;
        Vec2 delta{cp.x - lastCanvas_.x, cp.y - lastCanvas_.y};
        lastCanvas_ = cp;
        if (!uiDragging_ && std::hypot(cp.x - pressCanvas_.x, cp.y - pressCanvas_.y) > 12) {
          uiDragging_ = true;
          if (GameObject* sv = ScrollAncestor(ui)) {
            dragScroll_ = sv->id();
            sv->scroll->dragging = true;
            if (ui->button) ui->button->pressed = false;  // a swipe is not a click
            Tell(sv, [&](Controller* c) { c->OnBeginDrag(cp); });
          }
          if (ui != Get(dragScroll_)) Tell(ui, [&](Controller* c) { c->OnBeginDrag(cp); });
        }
        if (uiDragging_) {
          if (GameObject* sv = Get(dragScroll_)) {
            if (GameObject* content = Get(sv->scroll->content); content && content->rect) {
              if (sv->scroll->horizontal) content->rect->anchoredPosition.x += delta.x;
              if (sv->scroll->vertical) content->rect->anchoredPosition.y += delta.y;
            }
            Tell(sv, [&](Controller* c) { c->OnDrag(delta); });
          }
          if (ui != Get(dragScroll_)) Tell(ui, [&](Controller* c) { c->OnDrag(delta); });
        }
        break;
      }
      case InputEvent::Up: {
        if (!pointer_.held) break;
        pointer_.up = true;
        pointer_.held = false;
        if (GameObject* ui = Get(uiPress_)) {
          if (uiDragging_) {
            if (GameObject* sv = Get(dragScroll_)) {
              sv->scroll->dragging = false;
              Tell(sv, [&](Controller* c) { c->OnEndDrag(cp); });
            }
            if (ui != Get(dragScroll_)) Tell(ui, [&](Controller* c) { c->OnEndDrag(cp); });
          }
          bool click = ui->button && ui->button->pressed;
          if (ui->button) ui->button->pressed = false;
          Tell(ui, [](Controller* c) { c->OnTouchUp(); });
          if (click && IsSelfOrAncestor(ui, HitTestUI(cp))) Click(ui);
        }
        if (GameObject* hit = Get(touchTarget_)) {
          Tell(hit, [](Controller* c) { c->OnTouchUp(); });
          if (hit->touchButton && hit->touchButton->pressed) {
            hit->touchButton->pressed = false;
            if (hit->sprite && !hit->touchButton->normalPicture.empty())
              hit->sprite->picture = hit->touchButton->normalPicture;
            if (HitTest(ev.world) == hit && !hit->touchButton->message.empty()) {
              GameObject* target = Get(hit->touchButton->target);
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
    if (GameObject* hit = Get(touchTarget_)) Tell(hit, [](Controller* c) { c->OnTouchDrag(); });
    if (GameObject* ui = Get(uiPress_)) Tell(ui, [](Controller* c) { c->OnTouchDrag(); });
  }
}

}  // namespace engine
