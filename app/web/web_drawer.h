// Paints a runtime's scene on the page's canvas: the frame's draw list (app/draw/draw_list.h)
// through the page's Canvas 2D calls, with the page's pictures.
#pragma once

#include "app/draw/draw_list.h"
#include "app/web/web_art.h"
#include "engine/runtime.h"

namespace web {

class WebDrawer {
 public:
  explicit WebDrawer(WebArt& art) : art_(art) {}
  /// Draws the frame at rt.screenWidth x rt.screenHeight logical pixels.
  void Draw(const engine::Runtime& rt);
  /// Objects drawn in the last frame (sprites, images and labels).
  int drawnLastFrame() const { return drawn_; }

 private:
  bool Paint(const drawing::DrawItem& d);

  WebArt& art_;
  drawing::DrawList list_;  // kept, so its room is reused frame after frame
  int drawn_ = 0;
};

}  // namespace web
