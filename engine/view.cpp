// View: finding the main camera, and the world, screen and canvas conversions.
#include "engine/view.h"

#include <cmath>

#include "engine/runtime.h"

namespace engine {

// Finds the main camera and converts between world units, screen pixels and canvas units on top of
// it. World conversions read the camera's position, size and aspect through mainCamera, each with
// a fallback when there is no camera, while canvas conversions need only the screen size.
// Interface rectangles are laid out from the canvas down in canvas units, and WorldPointOf chains
// them through the screen into the world.
GameObject* View::mainCamera() const {
  // The camera found stays the answer until objects are created, destroyed, moved in the
  // tree or switched on or off (and while it still is an active camera).
  if (cameraVersion_ == rt_.treeVersion() || cameraFrame_ == rt_.frameCount()) {
    GameObject* cached = rt_.Get(cameraCache_);
    if (cached && cached->camera && cached->activeInHierarchy()) return cached;
  }
  GameObject* named = nullptr;
  GameObject* any = nullptr;
  rt_.ForEach([&](GameObject* o) {
    if (!o->camera || !o->activeInHierarchy()) return;
    if (!named && (o->name == "Main Camera" || o->tag == "MainCamera")) named = o;
    if (!any) any = o;
  });
  GameObject* found = named ? named : any;
  // A failed search clears the cache and stores frame -1 and version 0 instead of the current
  // ones.
  cameraCache_ = found ? found->id() : ObjectId{};
  cameraFrame_ = found ? rt_.frameCount() : -1;
  cameraVersion_ = found ? rt_.treeVersion() : 0;
  return found;
}

float View::orthographicSize() const {
  GameObject* c = mainCamera();
  return c ? c->camera->orthographicSize : 3.6f;
}

float View::cameraAspect() const {
  GameObject* c = mainCamera();
  return c && c->camera->aspect > 0 ? c->camera->aspect : rt_.aspect();
}

Vec3 View::cameraPosition() const {
  GameObject* c = mainCamera();
  return c ? c->position() : Vec3{0, 0, -10};
}

// The orthographic size is half the visible height. With the camera at y 0, size 3.6 and 720
// pixels, y 1.8 gives 1.8 / 7.2 * 720 + 360 = 540.
Vec2 View::WorldToScreen(Vec3 w) const {
  Vec3 cam = cameraPosition();
  float s = orthographicSize();
  return {(w.x - cam.x) / (2 * s * cameraAspect()) * rt_.screenWidth + rt_.screenWidth / 2.0f,
          (w.y - cam.y) / (2 * s) * rt_.screenHeight + rt_.screenHeight / 2.0f};
}

// Inverse of WorldToScreen for x and y; z is always 0, whatever the camera's depth.
Vec3 View::ScreenToWorld(Vec2 p) const {
  Vec3 cam = cameraPosition();
  float s = orthographicSize();
  return {cam.x + (p.x - rt_.screenWidth / 2.0f) / rt_.screenWidth * 2 * s * cameraAspect(),
          cam.y + (p.y - rt_.screenHeight / 2.0f) / rt_.screenHeight * 2 * s, 0};
}

// Pixels per canvas unit, taken from the height alone: 720 pixels give 2/3, so a 1280 pixel wide
// screen spans 1920 units.
float View::canvasScale() const {
  return float(rt_.screenHeight) / 1080.0f;
}

Vec2 View::ScreenToCanvas(Vec2 p) const {
  float k = canvasScale();
  return {(p.x - rt_.screenWidth / 2.0f) / k, (p.y - rt_.screenHeight / 2.0f) / k};
}

Vec2 View::CanvasToScreen(Vec2 c) const {
  float k = canvasScale();
  return {c.x * k + rt_.screenWidth / 2.0f, c.y * k + rt_.screenHeight / 2.0f};
}

namespace {
struct RectBox {
  Vec2 min, size;
};

// Recurses up through interface parents until it meets the canvas, a plain object or no parent,
// then resolves each rectangle against its parent's box on the way back. Scale is not applied
// here.
RectBox LayoutOf(const Runtime& rt, const GameObject* o) {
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
  // Anchors apart stretch with the parent and r.size is added: anchors 0 to 1 in a 1920 wide
  // parent with size -100 give 1820. Equal anchors leave just r.size.
  Vec2 size{(r.anchorMax.x - r.anchorMin.x) * parent.size.x + r.size.x,
            (r.anchorMax.y - r.anchorMin.y) * parent.size.y + r.size.y};
  Vec2 anchor{Lerp(r.anchorMin.x, r.anchorMax.x, r.pivot.x), Lerp(r.anchorMin.y, r.anchorMax.y, r.pivot.y)};
  Vec2 pivotPos{parent.min.x + anchor.x * parent.size.x + r.anchoredPosition.x,
                parent.min.y + anchor.y * parent.size.y + r.anchoredPosition.y};
  // Steps back from the pivot to the lower-left corner: pivot 0.5 at x 0 with width 200 gives min
  // x -100.
  return {{pivotPos.x - r.pivot.x * size.x, pivotPos.y - r.pivot.y * size.y}, size};
}
}  // namespace

Vec2 View::RectCenter(const GameObject* o) const {
  RectBox b = LayoutOf(rt_, o);
  return {b.min.x + b.size.x / 2, b.min.y + b.size.y / 2};
}

Vec2 View::RectSize(const GameObject* o) const {
  RectBox b = LayoutOf(rt_, o);
  Vec3 s = o->lossyScale();
  // Absolute values keep the size positive for objects mirrored by a negative scale.
  return {b.size.x * std::abs(s.x), b.size.y * std::abs(s.y)};
}

Vec3 View::WorldPointOf(const GameObject* o) const {
  // A null object yields a default Vec3, which callers can't tell from a real position.
  if (!o) return {};
  if (o->IsUI() || o->canvas) return ScreenToWorld(CanvasToScreen(RectCenter(o)));
  return o->position();
}

}  // namespace engine
