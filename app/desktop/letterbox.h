// Where the 16:9 logical screen sits in a window of any shape, and window points mapped back to
// it (the mouse). No SDL here.
#pragma once

#include <algorithm>

namespace desktop {

struct Box {
  float x = 0, y = 0, w = 0, h = 0;  ///< pixels, origin top-left
};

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
