// The window's back end of the draw list: each item a texture copy, clipped to the masks it asks for.
#include "app/desktop/scene_drawer.h"

#include <algorithm>
#include <cmath>

#include "app/draw/draw_rules.h"

namespace desktop {
namespace {

using drawing::DrawItem;

Uint8 Byte(float v) {
  return static_cast<Uint8>(drawing::ColourByte(v));
}

}  // namespace

// Rebuilds the list for this frame, then paints it in list order, so later items cover earlier
// ones. The counter restarts at zero each time and grows only for items that Paint reports as
// drawn and that ask to be counted.
void SceneDrawer::Draw(const engine::Runtime& rt) {
  drawn_ = 0;
  drawing::BuildDrawList(rt, list_);
  for (const DrawItem& d : list_.items)
    if (Paint(d) && d.counted()) ++drawn_;
  SDL_RenderSetClipRect(renderer_, nullptr);
}

// Returns false when there is no texture or nothing of the fill to show. Text and sparkles return
// before the clipping code, so the clip, fill and flip settings act only on pictures and panels.
bool SceneDrawer::Paint(const DrawItem& d) {
  if (d.kind == DrawItem::Kind::Text) return PaintText(d);
  SDL_Texture* t = d.kind == DrawItem::Kind::Sparkle ? art_.Sparkle()
                   : d.kind == DrawItem::Kind::Panel ? art_.White()
                                                     : art_.Picture(*d.name, d.artW, d.artH, d.withLabel);
  if (!t) return false;
  // Colour and alpha mods stay on a texture after the copy, so each paint sets them again;
  // otherwise a reused texture would keep the previous item's tint.
  SDL_SetTextureColorMod(t, static_cast<Uint8>(d.r), static_cast<Uint8>(d.g), static_cast<Uint8>(d.b));
  SDL_SetTextureAlphaMod(t, Byte(d.alpha));
  if (d.kind == DrawItem::Kind::Sparkle) {
    SDL_FRect dst{d.cx - d.w / 2, d.cy - d.h / 2, d.w, d.h};
    SDL_RenderCopyExF(renderer_, t, nullptr, &dst, d.angle, nullptr, SDL_FLIP_NONE);
    return true;
  }
  // Opaque, upright pictures (backdrops, counters) skip blending: much cheaper on a software renderer.
  bool solid = art_.Opaque(t) && Byte(d.alpha) == 255 && d.angle == 0;
  SDL_SetTextureBlendMode(t, solid ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  if (d.fill <= 0) return false;
  if (d.clip == drawing::Clip::None) {
    PaintPicture(d, t);
  } else {
    // SDL holds a single clip rectangle, so the picture is painted once per rectangle. Where two
    // rectangles overlapped, a translucent picture would blend twice.
    for (const drawing::PixelRect& r : list_.ClipRects(d.clip)) {
      SDL_Rect clip{r.x, r.y, r.w, r.h};
      SDL_RenderSetClipRect(renderer_, &clip);
      PaintPicture(d, t);
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
  }
  return true;
}

void SceneDrawer::PaintPicture(const DrawItem& d, SDL_Texture* t) {
  int flip = SDL_FLIP_NONE;
  if (d.flipX) flip |= SDL_FLIP_HORIZONTAL;
  if (d.flipY) flip |= SDL_FLIP_VERTICAL;
  if (d.fill >= 1) {
    SDL_FRect dst{d.cx - d.w / 2, d.cy - d.h / 2, d.w, d.h};
    SDL_RenderCopyExF(renderer_, t, nullptr, &dst, d.angle, nullptr, static_cast<SDL_RendererFlip>(flip));
    return;
  }
  // A horizontal fill from the left; it turns about the whole box's centre.
  int tw = 1, th = 1;
  SDL_QueryTexture(t, nullptr, nullptr, &tw, &th);
  // With a 200 pixel texture and a fill of 0.25 the source is 50 pixels wide, and an 80 wide item
  // gets a 20 wide target. The minimum of 1 keeps a tiny fill from rounding to an empty source.
  SDL_Rect src{0, 0, std::max(1, static_cast<int>(std::lround(tw * d.fill))), th};
  SDL_FRect dst{d.cx - d.w / 2, d.cy - d.h / 2, d.w * d.fill, d.h};
  // The pivot counts from the target's top-left corner. A null pivot would mean the centre of the
  // shortened strip, so a rotated bar would shift as it fills.
  SDL_FPoint pivot{d.w / 2, d.h / 2};
  SDL_RenderCopyExF(renderer_, t, &src, &dst, d.angle, &pivot, static_cast<SDL_RendererFlip>(flip));
}

bool SceneDrawer::PaintText(const DrawItem& d) {
  // The colour is requested fully opaque; the item's own opacity is applied below as an alpha mod.
  SDL_Color colour{static_cast<Uint8>(d.r), static_cast<Uint8>(d.g), static_cast<Uint8>(d.b), 255};
  TextTexture t = art_.Text(*d.name, d.px, colour, d.wrap, d.maxHeight);
  if (!t.texture) return false;
  SDL_SetTextureAlphaMod(t.texture, Byte(d.alpha));
  SDL_FRect dst{d.cx - t.width / 2.0f, d.cy - t.height / 2.0f, float(t.width), float(t.height)};
  SDL_RenderCopyExF(renderer_, t.texture, nullptr, &dst, d.angle, nullptr, SDL_FLIP_NONE);
  return true;
}

}  // namespace desktop
