// View: the main camera, and conversions between world, screen and canvas units.
#pragma once

#include <cstdint>

#include "engine/handle.h"
#include "engine/math.h"

namespace engine {

class GameObject;
class Runtime;

class View {
 public:
  explicit View(const Runtime& rt) : rt_(rt) {}
  View(const View&) = delete;
  View& operator=(const View&) = delete;

  /// The active camera named "Main Camera" (or tagged MainCamera), else the first active one.
  GameObject* mainCamera() const;
  float orthographicSize() const;
  /// Width / height of the world the camera shows: its own aspect if it has one, else the screen's.
  float cameraAspect() const;
  Vec3 cameraPosition() const;
  Vec2 WorldToScreen(Vec3 world) const;  ///< pixels, origin bottom-left
  Vec3 ScreenToWorld(Vec2 screen) const;
  Vec2 ScreenToCanvas(Vec2 screen) const;  ///< canvas units, origin at the centre
  Vec2 CanvasToScreen(Vec2 canvas) const;
  float canvasScale() const;
  /// Centre of an interface object's rectangle in canvas units, and its size.
  Vec2 RectCenter(const GameObject* o) const;
  Vec2 RectSize(const GameObject* o) const;
  /// Where an object is in world units (interface objects converted from the canvas).
  Vec3 WorldPointOf(const GameObject* o) const;
  /// Looks for the camera again (a new scene).
  void Reset() {
    cameraFrame_ = -1;
    cameraVersion_ = 0;
  }

 private:
  const Runtime& rt_;
  // The main camera found this frame (the drawer asks for it once per sprite).
  mutable ObjectId cameraCache_;
  mutable int64_t cameraFrame_ = -1;
  mutable uint64_t cameraVersion_ = 0;  ///< the tree version it was found at (0: none)
};

}  // namespace engine
