// The page's scene drawer: one pass over the world in drawing order, then each canvas in tree order.
#include "app/web/web_drawer.h"

#include <algorithm>
#include <cmath>

#include "app/desktop/draw_rules.h"
#include "app/web/canvas_calls.h"
#include "engine/object.h"

namespace web {
namespace {

using engine::GameObject;

using drawing::CarriesText;
using drawing::Hash01;
using drawing::UnderCanvas;

int Byte(float v) {
  return drawing::ColourByte(v);
}

bool OnScreen(const engine::Runtime& rt, float x, float y, float radius) {
  return x + radius >= 0 && x - radius <= rt.screenWidth && y + radius >= 0 && y - radius <= rt.screenHeight;
}

// Axis-aligned screen box of a rotated rectangle.
ClipRect BoundsOf(float cx, float cy, float w, float h, float degrees) {
  float r = degrees * engine::kDegToRad, cs = std::abs(std::cos(r)), sn = std::abs(std::sin(r));
  float bw = w * cs + h * sn, bh = w * sn + h * cs;
  return {std::floor(cx - bw / 2), std::floor(cy - bh / 2), std::ceil(bw), std::ceil(bh)};
}

// The screen minus every mask rectangle, as a few rectangles.
std::vector<ClipRect> OutsideOf(const std::vector<ClipRect>& masks, float width, float height) {
  std::vector<ClipRect> pieces{{0, 0, width, height}};
  for (const ClipRect& m : masks) {
    std::vector<ClipRect> next;
    for (const ClipRect& p : pieces) {
      float x0 = std::max(p.x, m.x), y0 = std::max(p.y, m.y);
      float x1 = std::min(p.x + p.w, m.x + m.w), y1 = std::min(p.y + p.h, m.y + m.h);
      if (x1 <= x0 || y1 <= y0) {
        next.push_back(p);
        continue;
      }
      ClipRect bands[4] = {{p.x, p.y, p.w, y0 - p.y},
                           {p.x, y1, p.w, p.y + p.h - y1},
                           {p.x, y0, x0 - p.x, y1 - y0},
                           {x1, y0, p.x + p.w - x1, y1 - y0}};
      for (const ClipRect& band : bands)
        if (band.w > 0 && band.h > 0) next.push_back(band);
    }
    pieces = std::move(next);
  }
  return pieces;
}

}  // namespace

void WebDrawer::Draw(const engine::Runtime& rt) {
  drawn_ = 0;
  dc_begin(120, 200, 245);  // a sky-blue backdrop behind every scene
  DrawWorld(rt);
  std::vector<const GameObject*> canvases;
  rt.ForEach([&](GameObject* o) {
    if (o->canvas && o->activeInHierarchy()) canvases.push_back(o);
  });
  std::stable_sort(canvases.begin(), canvases.end(), [](const GameObject* a, const GameObject* b) {
    return a->canvas->sortOrder < b->canvas->sortOrder;
  });
  for (const GameObject* c : canvases) DrawCanvas(rt, c);
}

void WebDrawer::DrawWorld(const engine::Runtime& rt) {
  struct Item {
    int order;
    const GameObject* o;
  };
  std::vector<Item> items;
  std::vector<ClipRect> masks;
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
      masks.push_back(BoundsOf(p.x, rt.screenHeight - p.y, std::abs(o->spriteMask->size.x * s.x) * unitX,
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
  for (const Item& it : items) {
    const GameObject* o = it.o;
    if (!o->particles || !o->particles->playing) continue;
    engine::Vec2 p = rt.WorldToScreen(o->position());
    DrawSparkles(rt, o, p.x, rt.screenHeight - p.y, unit * std::abs(o->lossyScale().y));
  }
}

void WebDrawer::DrawSprite(const engine::Runtime& rt, const GameObject* o,
                           const std::vector<ClipRect>& masks) {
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
    float k = 0.06f * std::sin(static_cast<float>(rt.realTime()) * 7.0f + o->id().index * 1.3f);
    w *= 1 + k;
    h *= 1 - k;
  }
  if (w < 0.5f || h < 0.5f) return;
  engine::Vec2 p = rt.WorldToScreen(o->position());
  float cx = p.x, cy = rt.screenHeight - p.y;
  if (!OnScreen(rt, cx, cy, 0.5f * std::hypot(w, h))) return;
  int id = art_.Picture(sp.picture, w, h);
  if (!id) return;
  int flipX = sp.flipX != (s.x < 0), flipY = sp.flipY != (s.y < 0);
  auto draw = [&] {
    dc_draw(id, cx, cy, w, h, -o->rotation().z, flipX, flipY, Byte(sp.color.r), Byte(sp.color.g),
            Byte(sp.color.b), sp.color.a, 1);
  };
  if (sp.mask == engine::MaskInteraction::VisibleInsideMask) {
    for (const ClipRect& m : masks) {
      dc_clip(m.x, m.y, m.w, m.h);
      draw();
      dc_unclip();
    }
  } else if (sp.mask == engine::MaskInteraction::VisibleOutsideMask && !masks.empty()) {
    for (const ClipRect& b : OutsideOf(masks, float(rt.screenWidth), float(rt.screenHeight))) {
      dc_clip(b.x, b.y, b.w, b.h);
      draw();
      dc_unclip();
    }
  } else {
    draw();
  }
  ++drawn_;
}

void WebDrawer::DrawWorldLabel(const engine::Runtime& rt, const GameObject* o) {
  const engine::Label& l = *o->label;
  float unit = rt.screenHeight / (2 * rt.orthographicSize());
  int px = static_cast<int>(l.fontSize / 100.0f * unit * std::abs(o->lossyScale().y));
  if (px < 4) return;
  engine::Vec2 p = rt.WorldToScreen(o->position());
  float cx = p.x, cy = rt.screenHeight - p.y;
  if (!OnScreen(rt, cx, cy, px * 10.0f)) return;
  dc_text(l.text.c_str(), px, Byte(l.color.r), Byte(l.color.g), Byte(l.color.b), l.color.a, 0, 0, cx, cy,
          -o->rotation().z);
  ++drawn_;
}

void WebDrawer::DrawSparkles(const engine::Runtime& rt, const GameObject* o, float cx, float cy, float unit) {
  const engine::Particles& pa = *o->particles;
  int t = art_.Sparkle();
  constexpr int kCount = 16;
  // Each sparkle is a darker rim under a pale core, so it shows on pale food as well as dark.
  int rim[3] = {Byte(pa.color.r * 0.8f), Byte(pa.color.g * 0.6f), Byte(pa.color.b * 0.4f)};
  int core[3] = {Byte(0.5f + pa.color.r * 0.5f), Byte(0.5f + pa.color.g * 0.5f),
                 Byte(0.5f + pa.color.b * 0.5f)};
  for (int i = 0; i < kCount; ++i) {
    float dir = Hash01(o->id().index, i) * 6.2831853f, speed = 0.5f + Hash01(o->id().index, i + 100);
    float life = std::fmod(pa.elapsed * 1.3f + float(i) / kCount, 1.0f);
    float r = life * speed * unit * 1.2f, size = (0.5f - 0.3f * life) * unit;
    float x = cx + std::cos(dir) * r, y = cy - std::sin(dir) * r - life * 0.2f * unit;
    if (!OnScreen(rt, x, y, size)) continue;
    float alpha = std::clamp(pa.color.a * (1 - life * life), 0.0f, 1.0f);
    double spin = life * 120.0 + i * 25.0;
    dc_draw(t, x, y, size, size, spin, 0, 0, rim[0], rim[1], rim[2], alpha, 1);
    dc_draw(t, x, y, size * 0.72f, size * 0.72f, spin, 0, 0, core[0], core[1], core[2], alpha, 1);
  }
}

void WebDrawer::DrawCanvas(const engine::Runtime& rt, const GameObject* canvas) {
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

void WebDrawer::DrawUIObject(const engine::Runtime& rt, const GameObject* o) {
  if (!o->rect) return;
  float k = rt.canvasScale();
  engine::Vec2 cc = rt.CanvasToScreen(rt.RectCenter(o)), size = rt.RectSize(o);
  float cx = cc.x, cy = rt.screenHeight - cc.y;
  float w = size.x * k, h = size.y * k;
  double angle = -o->rotation().z;
  if (o->image && o->image->enabled && o->image->color.a > 0.004f && w >= 0.5f && h >= 0.5f &&
      OnScreen(rt, cx, cy, 0.5f * std::hypot(w, h))) {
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
    engine::Color col = im.color;
    if (grey > 0) {
      // Greyed: most of the colour drained towards its brightness.
      float l = 0.3f * col.r + 0.59f * col.g + 0.11f * col.b;
      col = {col.r + (l - col.r) * grey, col.g + (l - col.g) * grey, col.b + (l - col.b) * grey, col.a};
      shade = 0.8f;
    }
    float pw = w * press, ph = h * press;
    float fill = std::clamp(im.fillAmount, 0.0f, 1.0f);
    if (fill > 0) {
      int r = Byte(col.r * shade), g = Byte(col.g * shade), b = Byte(col.b * shade);
      float a = std::clamp(col.a * alpha, 0.0f, 1.0f);
      if (picture.empty()) {
        // A plain coloured panel; only upright ones are interface panels in practice.
        dc_rect(cx - pw / 2, cy - ph / 2, pw * fill, ph, r, g, b, a);
      } else if (int id = art_.Picture(picture, w, h, !CarriesText(o))) {
        dc_draw(id, cx, cy, pw, ph, angle, 0, 0, r, g, b, a, fill);
      }
      ++drawn_;
    }
  }
  if (o->label && o->label->enabled && !o->label->text.empty()) {
    const engine::Label& l = *o->label;
    int px = static_cast<int>(l.fontSize * k * std::abs(o->lossyScale().y));
    if (px >= 4 && OnScreen(rt, cx, cy, std::max(w, h) + px * 4.0f)) {
      dc_text(l.text.c_str(), px, Byte(l.color.r), Byte(l.color.g), Byte(l.color.b), l.color.a,
              w >= 8 ? w : 0, h >= 8 ? h : 0, cx, cy, angle);
      ++drawn_;
    }
  }
  if (o->particles && o->particles->playing) DrawSparkles(rt, o, cx, cy, 100 * k);
}

}  // namespace web
