// Paints a runtime's scene in the window: the frame's draw list (app/draw/draw_list.h) through the
// SDL renderer, with the art cache's textures.
#pragma once

#include <SDL.h>

#include "app/desktop/art_cache.h"
#include "app/draw/draw_list.h"
#include "engine/runtime.h"

namespace desktop {

class SceneDrawer {
 public:
  SceneDrawer(SDL_Renderer* renderer, ArtCache& art) : renderer_(renderer), art_(art) {}

  /// Draws into the current render target, which is rt.screenWidth x rt.screenHeight pixels.
  void Draw(const engine::Runtime& rt);

  /// Objects drawn in the last frame (sprites, images and labels), for the benchmark line.
  int drawnLastFrame() const { return drawn_; }

 private:
  bool Paint(const drawing::DrawItem& d);
  void PaintPicture(const drawing::DrawItem& d, SDL_Texture* t);
  bool PaintText(const drawing::DrawItem& d);

  SDL_Renderer* renderer_;
  ArtCache& art_;
  drawing::DrawList list_;  // kept, so its room is reused frame after frame
  int drawn_ = 0;
};

}  // namespace desktop
