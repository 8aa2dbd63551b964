// The game screen in a window of any shape: as wide as the window within the shapes the game
// fits its camera to, centred with bars beyond them, and window points mapped back to it (the
// mouse). No SDL here.
#pragma once

#include <algorithm>
#include <cmath>

namespace desktop {

struct Box {
  float x = 0, y = 0, w = 0, h = 0;  ///< pixels, origin top-left
};

struct Size {
  int w = 0, h = 0;
};

/// The logical screen the game draws at in an `outW` x `outH` output: `height` pixels high and
/// as wide as the output's shape, held between `narrowest` and `widest` (width / height).
inline Size GameScreen(int outW, int outH, int height, float narrowest, float widest) {
  float shape = outW > 0 && outH > 0 ? float(outW) / float(outH) : 16.0f / 9.0f;
  shape = std::clamp(shape, narrowest, widest);
  return {static_cast<int>(std::lround(height * shape)), height};
}

/// The largest `logicalW` x `logicalH` box centred in an `outW` x `outH` output (bars at the sides
/// or top and bottom).
inline Box Letterbox(int outW, int outH, int logicalW, int logicalH) {
  float s = std::min(float(outW) / logicalW, float(outH) / logicalH);
  return {(outW - logicalW * s) / 2, (outH - logicalH * s) / 2, logicalW * s, logicalH * s};
}

/// A window point (window coordinates, which differ from output pixels on high-density screens)
/// in logical pixels, origin top-left; outside the box when the point is on a bar.
inline void WindowToLogical(float x, float y, int windowW, int windowH, int outW, int outH, int logicalW,
                            int logicalH, float& lx, float& ly) {
  float px = x * float(outW) / std::max(1, windowW), py = y * float(outH) / std::max(1, windowH);
  Box b = Letterbox(outW, outH, logicalW, logicalH);
  lx = (px - b.x) * logicalW / b.w;
  ly = (py - b.y) * logicalH / b.h;
}

}  // namespace desktop
