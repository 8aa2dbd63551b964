// Draws a runtime's scene: world sprites in drawing order (with masks, flips, tint, wobble and
// sparkles), then the interface canvases by sort order (images with fill, labels, buttons).
#pragma once

#include <SDL.h>

#include "app/desktop/art_cache.h"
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
  struct MaskRect {
    SDL_Rect rect;
  };
  void DrawWorld(const engine::Runtime& rt);
  void DrawCanvas(const engine::Runtime& rt, const engine::GameObject* canvas);
  void DrawUIObject(const engine::Runtime& rt, const engine::GameObject* o);
  void DrawSprite(const engine::Runtime& rt, const engine::GameObject* o, const std::vector<SDL_Rect>& masks);
  void DrawWorldLabel(const engine::Runtime& rt, const engine::GameObject* o);
  void DrawSparkles(const engine::Runtime& rt, const engine::GameObject* o, SDL_FPoint centre, float unit);
  bool OnScreen(const engine::Runtime& rt, SDL_FPoint centre, float radius) const;

  SDL_Renderer* renderer_;
  ArtCache& art_;
  int drawn_ = 0;
};

}  // namespace desktop
