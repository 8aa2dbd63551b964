// Draws a runtime's scene on the page's canvas, as the desktop window draws it: world sprites in
// drawing order (masks, flips, tint, wobble, sparkles), then the interface canvases by sort order.
#pragma once

#include <vector>

#include "app/web/web_art.h"
#include "engine/runtime.h"

namespace web {

struct ClipRect {
  float x = 0, y = 0, w = 0, h = 0;
};

class WebDrawer {
 public:
  explicit WebDrawer(WebArt& art) : art_(art) {}
  /// Draws the frame at rt.screenWidth x rt.screenHeight logical pixels.
  void Draw(const engine::Runtime& rt);
  /// Objects drawn in the last frame (sprites, images and labels).
  int drawnLastFrame() const { return drawn_; }

 private:
  void DrawWorld(const engine::Runtime& rt);
  void DrawCanvas(const engine::Runtime& rt, const engine::GameObject* canvas);
  void DrawUIObject(const engine::Runtime& rt, const engine::GameObject* o);
  void DrawSprite(const engine::Runtime& rt, const engine::GameObject* o, const std::vector<ClipRect>& masks);
  void DrawWorldLabel(const engine::Runtime& rt, const engine::GameObject* o);
  void DrawSparkles(const engine::Runtime& rt, const engine::GameObject* o, float cx, float cy, float unit);

  WebArt& art_;
  int drawn_ = 0;
};

}  // namespace web
