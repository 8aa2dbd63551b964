// The scene drawer: one pass over the world in drawing order, then each canvas in tree order.
#include "app/desktop/scene_drawer.h"

#include <algorithm>
#include <cmath>

#include "app/desktop/draw_rules.h"
#include "engine/object.h"

namespace desktop {
namespace {

using engine::GameObject;

using drawing::CarriesText;
using drawing::Hash01;
using drawing::UnderCanvas;

Uint8 Byte(float v) {
  return static_cast<Uint8>(drawing::ColourByte(v));
}

// The screen minus every mask rectangle, as a few rectangles (each mask cuts the pieces it
// overlaps into at most four bands around it).
std::vector<SDL_Rect> OutsideOf(const std::vector<SDL_Rect>& masks, int width, int height) {
  std::vector<SDL_Rect> pieces{{0, 0, width, height}};
  for (const SDL_Rect& m : masks) {
    std::vector<SDL_Rect> next;
    for (const SDL_Rect& p : pieces) {
      SDL_Rect cut;
      if (!SDL_IntersectRect(&p, &m, &cut)) {
        next.push_back(p);
        continue;
      }
      SDL_Rect bands[4] = {{p.x, p.y, p.w, cut.y - p.y},
                           {p.x, cut.y + cut.h, p.w, p.y + p.h - cut.y - cut.h},
                           {p.x, cut.y, cut.x - p.x, cut.h},
                           {cut.x + cut.w, cut.y, p.x + p.w - cut.x - cut.w, cut.h}};
      for (const SDL_Rect& band : bands)
        if (band.w > 0 && band.h > 0) next.push_back(band);
    }
    pieces = std::move(next);
  }
  return pieces;
}

// Axis-aligned screen box of a rotated rectangle.
SDL_Rect BoundsOf(SDL_FPoint c, float w, float h, float degrees) {
  float r = degrees * engine::kDegToRad, cs = std::abs(std::cos(r)), sn = std::abs(std::sin(r));
  float bw = w * cs + h * sn, bh = w * sn + h * cs;
  return {static_cast<int>(std::floor(c.x - bw / 2)), static_cast<int>(std::floor(c.y - bh / 2)),
          static_cast<int>(std::ceil(bw)), static_cast<int>(std::ceil(bh))};
}

}  // namespace

bool SceneDrawer::OnScreen(const engine::Runtime& rt, SDL_FPoint c, float radius) const {
  return c.x + radius >= 0 && c.x - radius <= rt.screenWidth && c.y + radius >= 0 &&
         c.y - radius <= rt.screenHeight;
}

void SceneDrawer::Draw(const engine::Runtime& rt) {
  drawn_ = 0;
  DrawWorld(rt);
  std::vector<const GameObject*> canvases;
  rt.ForEach([&](GameObject* o) {
    if (o->canvas && o->activeInHierarchy()) canvases.push_back(o);
  });
  std::stable_sort(canvases.begin(), canvases.end(), [](const GameObject* a, const GameObject* b) {
    return a->canvas->sortOrder < b->canvas->sortOrder;
  });
  for (const GameObject* c : canvases) DrawCanvas(rt, c);
  SDL_RenderSetClipRect(renderer_, nullptr);
}

// ---------------------------------------------------------------- world

void SceneDrawer::DrawWorld(const engine::Runtime& rt) {
  struct Item {
    int order;
    const GameObject* o;
  };
  std::vector<Item> items;
  std::vector<SDL_Rect> masks;
  float unit = rt.screenHeight / (2 * rt.orthographicSize());
  // A camera with an aspect of its own stretches the world sideways over the screen.
  float unitX = rt.screenWidth / (2 * rt.orthographicSize() * rt.cameraAspect());
  rt.ForEach([&](GameObject* o) {
    bool drawable = (o->sprite && o->sprite->enabled && !o->sprite->picture.empty()) ||
                    (o->label && o->label->enabled && !o->label->text.empty()) ||
                    (o->particles && o->particles->playing) || (o->spriteMask && o->spriteMask->enabled);
    if (!drawable || o->IsUI() || !o->activeInHierarchy() || UnderCanvas(o)) return;
    if (o->spriteMask && o->spriteMask->enabled) {
      engine::Vec2 p = rt.WorldToScreen(o->position());
      engine::Vec3 s = o->lossyScale();
      masks.push_back(BoundsOf({p.x, rt.screenHeight - p.y}, std::abs(o->spriteMask->size.x * s.x) * unitX,
                               std::abs(o->spriteMask->size.y * s.y) * unit, o->rotation().z));
    }
    items.push_back({o->sprite ? o->sprite->order : 0, o});
  });
  std::stable_sort(items.begin(), items.end(),
                   [](const Item& a, const Item& b) { return a.order < b.order; });
  for (const Item& it : items) {
    const GameObject* o = it.o;
    if (o->sprite && o->sprite->enabled && !o->sprite->picture.empty()) DrawSprite(rt, o, masks);
    if (o->label && o->label->enabled && !o->label->text.empty()) DrawWorldLabel(rt, o);
  }
  // Sparkles fly over the food they celebrate.
  for (const Item& it : items) {
    const GameObject* o = it.o;
    if (!o->particles || !o->particles->playing) continue;
    engine::Vec2 p = rt.WorldToScreen(o->position());
    DrawSparkles(rt, o, {p.x, rt.screenHeight - p.y}, unit * std::abs(o->lossyScale().y));
  }
}

void SceneDrawer::DrawSprite(const engine::Runtime& rt, const GameObject* o,
                             const std::vector<SDL_Rect>& masks) {
  const engine::Sprite& sp = *o->sprite;
  if (sp.color.a <= 0.004f) return;
  if (sp.mask == engine::MaskInteraction::VisibleInsideMask && masks.empty()) return;
  float unit = rt.screenHeight / (2 * rt.orthographicSize());
  float unitX = rt.screenWidth / (2 * rt.orthographicSize() * rt.cameraAspect());
  engine::Vec3 s = o->lossyScale();
  // Stretched sideways, a turned sprite's own axes stretch by how far they lie along the screen's x.
  float kx = unit, ky = unit;
  if (unitX != unit) {
    float r = o->rotation().z * engine::kDegToRad, cs = std::cos(r), sn = std::sin(r);
    kx = std::hypot(cs * unitX, sn * unit);
    ky = std::hypot(sn * unitX, cs * unit);
  }
  float w = sp.size.x * std::abs(s.x) * kx, h = sp.size.y * std::abs(s.y) * ky;
  if (sp.wobble) {
    // The jelly look: a gentle squash and stretch.
    float k = 0.06f * std::sin(static_cast<float>(rt.realTime()) * 7.0f + o->id().index * 1.3f);
    w *= 1 + k;
    h *= 1 - k;
  }
  if (w < 0.5f || h < 0.5f) return;
  engine::Vec2 p = rt.WorldToScreen(o->position());
  SDL_FPoint c{p.x, rt.screenHeight - p.y};
  if (!OnScreen(rt, c, 0.5f * std::hypot(w, h))) return;
  SDL_Texture* t = art_.Picture(sp.picture, w, h);
  if (!t) return;
  SDL_SetTextureColorMod(t, Byte(sp.color.r), Byte(sp.color.g), Byte(sp.color.b));
  SDL_SetTextureAlphaMod(t, Byte(sp.color.a));
  int flip = SDL_FLIP_NONE;
  if (sp.flipX != (s.x < 0)) flip |= SDL_FLIP_HORIZONTAL;
  if (sp.flipY != (s.y < 0)) flip |= SDL_FLIP_VERTICAL;
  // Turned half round about y (a car driving back the other way), a flat picture shows its mirror.
  if (std::cos(o->rotation().y * 3.14159265f / 180) < 0) flip ^= SDL_FLIP_HORIZONTAL;
  SDL_FRect dst{c.x - w / 2, c.y - h / 2, w, h};
  double angle = -o->rotation().z;
  // Opaque, upright pictures (backdrops, counters) skip blending: much cheaper on a software renderer.
  bool solid = art_.Opaque(t) && Byte(sp.color.a) == 255 && angle == 0;
  SDL_SetTextureBlendMode(t, solid ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  auto draw = [&] {
    SDL_RenderCopyExF(renderer_, t, nullptr, &dst, angle, nullptr, static_cast<SDL_RendererFlip>(flip));
  };
  if (sp.mask == engine::MaskInteraction::VisibleInsideMask) {
    for (const SDL_Rect& m : masks) {
      SDL_RenderSetClipRect(renderer_, &m);
      draw();
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
  } else if (sp.mask == engine::MaskInteraction::VisibleOutsideMask && !masks.empty()) {
    for (const SDL_Rect& b : OutsideOf(masks, rt.screenWidth, rt.screenHeight)) {
      SDL_RenderSetClipRect(renderer_, &b);
      draw();
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
  } else {
    draw();
  }
  ++drawn_;
}

void SceneDrawer::DrawWorldLabel(const engine::Runtime& rt, const GameObject* o) {
  const engine::Label& l = *o->label;
  float unit = rt.screenHeight / (2 * rt.orthographicSize());
  int px = static_cast<int>(l.fontSize / 100.0f * unit * std::abs(o->lossyScale().y));
  if (px < 4) return;
  engine::Vec2 p = rt.WorldToScreen(o->position());
  SDL_FPoint c{p.x, rt.screenHeight - p.y};
  if (!OnScreen(rt, c, px * 10.0f)) return;
  TextTexture t = art_.Text(l.text, px, {Byte(l.color.r), Byte(l.color.g), Byte(l.color.b), 255}, 0, 0);
  if (!t.texture) return;
  SDL_SetTextureAlphaMod(t.texture, Byte(l.color.a));
  SDL_FRect dst{c.x - t.width / 2.0f, c.y - t.height / 2.0f, float(t.width), float(t.height)};
  SDL_RenderCopyExF(renderer_, t.texture, nullptr, &dst, -o->rotation().z, nullptr, SDL_FLIP_NONE);
  ++drawn_;
}

void SceneDrawer::DrawSparkles(const engine::Runtime& rt, const GameObject* o, SDL_FPoint c, float unit) {
  const engine::Particles& pa = *o->particles;
  SDL_Texture* t = art_.Sparkle();
  if (!t) return;
  constexpr int kCount = 16;
  // Each sparkle is a darker rim under a pale core, so it shows on pale food as well as dark.
  SDL_Color rim{Byte(pa.color.r * 0.8f), Byte(pa.color.g * 0.6f), Byte(pa.color.b * 0.4f), 255};
  SDL_Color core{Byte(0.5f + pa.color.r * 0.5f), Byte(0.5f + pa.color.g * 0.5f),
                 Byte(0.5f + pa.color.b * 0.5f), 255};
  for (int i = 0; i < kCount; ++i) {
    float dir = Hash01(o->id().index, i) * 6.2831853f, speed = 0.5f + Hash01(o->id().index, i + 100);
    float life = std::fmod(pa.elapsed * 1.3f + float(i) / kCount, 1.0f);
    float r = life * speed * unit * 1.2f, size = (0.5f - 0.3f * life) * unit;
    SDL_FPoint at{c.x + std::cos(dir) * r, c.y - std::sin(dir) * r - life * 0.2f * unit};
    if (!OnScreen(rt, at, size)) continue;
    Uint8 alpha = Byte(pa.color.a * (1 - life * life));
    double spin = life * 120.0 + i * 25.0;
    SDL_FRect outer{at.x - size / 2, at.y - size / 2, size, size};
    SDL_FRect inner{at.x - size * 0.36f, at.y - size * 0.36f, size * 0.72f, size * 0.72f};
    SDL_SetTextureAlphaMod(t, alpha);
    SDL_SetTextureColorMod(t, rim.r, rim.g, rim.b);
    SDL_RenderCopyExF(renderer_, t, nullptr, &outer, spin, nullptr, SDL_FLIP_NONE);
    SDL_SetTextureColorMod(t, core.r, core.g, core.b);
    SDL_RenderCopyExF(renderer_, t, nullptr, &inner, spin, nullptr, SDL_FLIP_NONE);
  }
}

// ---------------------------------------------------------------- interface

void SceneDrawer::DrawCanvas(const engine::Runtime& rt, const GameObject* canvas) {
  // Depth first in tree order; a nested canvas is drawn in its own turn.
  std::vector<const GameObject*> stack{canvas};
  while (!stack.empty()) {
    const GameObject* o = stack.back();
    stack.pop_back();
    if (!o->activeSelf()) continue;
    if (o != canvas && o->canvas) continue;
    DrawUIObject(rt, o);
    for (int i = o->childCount() - 1; i >= 0; --i) stack.push_back(o->GetChild(i));
  }
}

void SceneDrawer::DrawUIObject(const engine::Runtime& rt, const GameObject* o) {
  if (!o->rect) return;
  float k = rt.canvasScale();
  engine::Vec2 cc = rt.CanvasToScreen(rt.RectCenter(o)), size = rt.RectSize(o);
  SDL_FPoint c{cc.x, rt.screenHeight - cc.y};
  float w = size.x * k, h = size.y * k;
  double angle = -o->rotation().z;
  if (o->image && o->image->enabled && o->image->color.a > 0.004f && w >= 0.5f && h >= 0.5f &&
      OnScreen(rt, c, 0.5f * std::hypot(w, h))) {
    const engine::Image& im = *o->image;
    std::string picture = im.picture;
    float shade = 1, grey = 0, alpha = 1, press = 1;
    if (const engine::Button* b = o->button.get()) {
      if (!b->interactable) {
        if (!b->disabledPicture.empty())
          picture = b->disabledPicture;
        else
          grey = 0.75f, alpha = 0.75f;
      } else if (b->pressed) {
        if (!b->pressedPicture.empty())
          picture = b->pressedPicture;
        else
          shade = 0.78f;
        press = 0.95f;
      }
    }
    SDL_Texture* t = picture.empty() ? art_.White() : art_.Picture(picture, w, h, !CarriesText(o));
    if (t) {
      engine::Color col = im.color;
      if (grey > 0) {
        // Greyed: most of the colour drained towards its brightness.
        float l = 0.3f * col.r + 0.59f * col.g + 0.11f * col.b;
        col = {col.r + (l - col.r) * grey, col.g + (l - col.g) * grey, col.b + (l - col.b) * grey, col.a};
        shade = 0.8f;
      }
      SDL_SetTextureColorMod(t, Byte(col.r * shade), Byte(col.g * shade), Byte(col.b * shade));
      SDL_SetTextureAlphaMod(t, Byte(col.a * alpha));
      bool solid = art_.Opaque(t) && Byte(col.a * alpha) == 255 && angle == 0;
      SDL_SetTextureBlendMode(t, solid ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
      float pw = w * press, ph = h * press;
      float fill = std::clamp(im.fillAmount, 0.0f, 1.0f);
      if (fill > 0) {
        int tw = 1, th = 1;
        SDL_QueryTexture(t, nullptr, nullptr, &tw, &th);
        // Horizontal fill from the left; turns about the whole rectangle's centre.
        SDL_Rect src{0, 0, std::max(1, static_cast<int>(std::lround(tw * fill))), th};
        SDL_FRect dst{c.x - pw / 2, c.y - ph / 2, pw * fill, ph};
        SDL_FPoint pivot{pw / 2, ph / 2};
        SDL_RenderCopyExF(renderer_, t, fill < 1 ? &src : nullptr, &dst, angle, &pivot, SDL_FLIP_NONE);
        ++drawn_;
      }
    }
  }
  if (o->label && o->label->enabled && !o->label->text.empty()) {
    const engine::Label& l = *o->label;
    int px = static_cast<int>(l.fontSize * k * std::abs(o->lossyScale().y));
    if (px >= 4 && OnScreen(rt, c, std::max(w, h) + px * 4.0f)) {
      int wrap = w >= 8 ? static_cast<int>(w) : 0;
      TextTexture t = art_.Text(l.text, px, {Byte(l.color.r), Byte(l.color.g), Byte(l.color.b), 255}, wrap,
                                h >= 8 ? static_cast<int>(h) : 0);
      if (t.texture) {
        SDL_SetTextureAlphaMod(t.texture, Byte(l.color.a));
        SDL_FRect dst{c.x - t.width / 2.0f, c.y - t.height / 2.0f, float(t.width), float(t.height)};
        SDL_RenderCopyExF(renderer_, t.texture, nullptr, &dst, angle, nullptr, SDL_FLIP_NONE);
        ++drawn_;
      }
    }
  }
  if (o->particles && o->particles->playing) DrawSparkles(rt, o, c, 100 * k);
}

}  // namespace desktop
