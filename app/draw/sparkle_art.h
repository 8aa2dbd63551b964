// The sparkle particles draw: a soft white four-pointed star with a glow at its heart, tinted
// per sparkle by the window and the page alike.
#pragma once

#include "app/desktop/picture_art.h"

namespace drawing {

inline desktop::PictureArt SparkleArt() {
  desktop::PictureArt art;
  desktop::ShapePart star;
  star.kind = desktop::ShapePart::Kind::Star;
  star.points = 4;
  star.inner = 0.28f;
  star.fill = {1, 1, 1, 1};
  star.outline.reset();
  desktop::ShapePart glow;
  glow.kind = desktop::ShapePart::Kind::Ellipse;
  glow.x = glow.y = 0.3f;
  glow.w = glow.h = 0.4f;
  glow.fill = {1, 1, 1, 0.9f};
  glow.outline.reset();
  art.parts = {star, glow};
  return art;
}

/// The side in pixels the sparkle is rasterised at.
inline constexpr int kSparkleSide = 48;

}  // namespace drawing
