// What a frame of a scene draws, in drawing order, free of SDL and of the browser: the world's
// sprites and labels by drawing order, the sparkles over them, then each canvas's images, labels
// and sparkles in tree order. The window and the page paint the same list, each its own way.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/runtime.h"

namespace drawing {

/// A screen rectangle in whole pixels (origin top-left).
struct PixelRect {
  int x = 0, y = 0, w = 0, h = 0;
};

/// Which part of the screen a drawing shows in, by the scene's sprite masks.
enum class Clip : uint8_t {
  None,
  InsideMasks,   ///< drawn once inside each mask rectangle
  OutsideMasks,  ///< drawn once in each piece of the screen outside every mask
};

struct DrawItem {
  enum class Kind : uint8_t {
    Picture,  ///< `*name` from the sprite table (or a picture file in the data folder)
    Panel,    ///< a plain rectangle of the colour
    Sparkle,  ///< the soft four-pointed sparkle, tinted
    Text,     ///< `*name` is the text
  };
  Kind kind = Kind::Picture;
  /// The picture's name or the text, owned by the scene's object: paint the list before the
  /// scene steps again.
  const std::string* name = nullptr;
  /// Pictures: the size (pixels) the picture is made for, and whether it keeps its own label.
  float artW = 0, artH = 0;
  bool withLabel = true;
  /// The drawn box: centre and size in screen pixels (texts: the centre only); turned by `angle`
  /// degrees clockwise about the centre, mirrored along its own axes.
  float cx = 0, cy = 0, w = 0, h = 0;
  double angle = 0;
  bool flipX = false, flipY = false;
  /// The tint (pictures are multiplied by it; texts are drawn in it), 0..255, and the opacity 0..1.
  int r = 255, g = 255, b = 255;
  float alpha = 1;
  /// Pictures and panels: only this fraction 0..1 of the box is drawn, from its left edge (0: the
  /// picture is still made, nothing is drawn).
  float fill = 1;
  Clip clip = Clip::None;
  /// Texts: the text's height in pixels, the width it wraps at and the height it shrinks to fit
  /// (0: neither).
  int px = 0, wrap = 0, maxHeight = 0;
  /// Counted among the objects drawn (sparkles are not).
  bool counted() const { return kind != Kind::Sparkle; }
};

struct DrawList {
  std::vector<DrawItem> items;
  /// The screen boxes of the enabled sprite masks, and the screen outside all of them.
  std::vector<PixelRect> masks, outsideMasks;
  void clear() {
    items.clear();
    masks.clear();
    outsideMasks.clear();
  }
  /// The rectangles an item's clip draws it in (none for Clip::None).
  const std::vector<PixelRect>& ClipRects(Clip clip) const {
    return clip == Clip::InsideMasks ? masks : outsideMasks;
  }
};

/// The frame of `rt` at rt.screenWidth x rt.screenHeight pixels, into `out` (cleared first).
void BuildDrawList(const engine::Runtime& rt, DrawList& out);

}  // namespace drawing
