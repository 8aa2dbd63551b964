// The draw list: one pass over the world in drawing order, then each canvas in tree order.
#include "app/draw/draw_list.h"

#include <algorithm>
#include <cmath>

#include "app/draw/draw_rules.h"
#include "engine/object.h"

namespace drawing {
namespace {

using engine::GameObject;

// Axis-aligned screen box of a rotated rectangle.
PixelRect BoundsOf(float cx, float cy, float w, float h, float degrees) {
  // The absolute sine and cosine give the extent of the turned box on each axis: 100 x 50 turned
  // by 90 degrees becomes 50 x 100.
  float r = degrees * engine::kDegToRad, cs = std::abs(std::cos(r)), sn = std::abs(std::sin(r));
  float bw = w * cs + h * sn, bh = w * sn + h * cs;
  return {static_cast<int>(std::floor(cx - bw / 2)), static_cast<int>(std::floor(cy - bh / 2)),
          static_cast<int>(std::ceil(bw)), static_cast<int>(std::ceil(bh))};
}

// The screen minus every mask rectangle, as a few rectangles (each mask cuts the pieces it
// overlaps into at most four bands around it).
std::vector<PixelRect> OutsideOf(const std::vector<PixelRect>& masks, int width, int height) {
  // The pieces never overlap each other, so a translucent sprite drawn once per piece is not
  // blended twice. A mask of 200 x 200 at (100, 100) on an 800 x 600 screen leaves 800 x 100
  // above, 800 x 300 below, 100 x 200 left and 500 x 200 right.
  std::vector<PixelRect> pieces{{0, 0, width, height}};
  for (const PixelRect& m : masks) {
    std::vector<PixelRect> next;
    for (const PixelRect& p : pieces) {
      int x0 = std::max(p.x, m.x), y0 = std::max(p.y, m.y);
      int x1 = std::min(p.x + p.w, m.x + m.w), y1 = std::min(p.y + p.h, m.y + m.h);
      // An empty mask, or one that misses this piece, leaves it whole.
      if (m.w <= 0 || m.h <= 0 || x1 <= x0 || y1 <= y0) {
        next.push_back(p);
        continue;
      }
      // Top and bottom bands span the piece's full width; left and right cover only the height of
      // the overlap, which keeps the corners from being counted twice.
      PixelRect bands[4] = {{p.x, p.y, p.w, y0 - p.y},
                            {p.x, y1, p.w, p.y + p.h - y1},
                            {p.x, y0, x0 - p.x, y1 - y0},
                            {x1, y0, p.x + p.w - x1, y1 - y0}};
      // Bands vanish where the mask reaches the piece's edge. A mask over the whole screen leaves
      // no pieces at all.
      for (const PixelRect& band : bands)
        if (band.w > 0 && band.h > 0) next.push_back(band);
    }
    pieces = std::move(next);
  }
  return pieces;
}

float Opacity(float a) {
  return std::clamp(a, 0.0f, 1.0f);
}

class Builder {
 public:
  Builder(const engine::Runtime& rt, DrawList& out) : rt_(rt), out_(out) {}

  void Build() {
    // The world goes in first, so every canvas paints over it.
    out_.clear();
    World();
    std::vector<const GameObject*> canvases;
    rt_.ForEach([&](GameObject* o) {
      if (o->canvas && o->activeInHierarchy()) canvases.push_back(o);
    });
    // The stable sort keeps canvases with equal sortOrder in the order ForEach visited them.
    std::stable_sort(canvases.begin(), canvases.end(), [](const GameObject* a, const GameObject* b) {
      return a->canvas->sortOrder < b->canvas->sortOrder;
    });
    for (const GameObject* c : canvases) Canvas(c);
  }

 private:
  bool OnScreen(float x, float y, float radius) const {
    return x + radius >= 0 && x - radius <= rt_.screenWidth && y + radius >= 0 &&
           y - radius <= rt_.screenHeight;
  }

  // ------------------------------------------------------------ world

  void World() {
    struct Item {
      int order;
      const GameObject* o;
    };
    std::vector<Item> items;
    // Pixels per world unit: orthographicSize is half the visible height, so a size of 5 on a 600
    // pixel screen gives 60.
    float unit = rt_.screenHeight / (2 * rt_.orthographicSize());
    // A camera with an aspect of its own stretches the world sideways over the screen.
    float unitX = rt_.screenWidth / (2 * rt_.orthographicSize() * rt_.cameraAspect());
    rt_.ForEach([&](GameObject* o) {
      bool drawable = (o->sprite && o->sprite->enabled && !o->sprite->picture.empty()) ||
                      (o->label && o->label->enabled && !o->label->text.empty()) ||
                      (o->particles && o->particles->playing) || (o->spriteMask && o->spriteMask->enabled);
      if (!drawable || o->IsUI() || !o->activeInHierarchy() || UnderCanvas(o)) return;
      // Masks are gathered in this first pass, whatever their place in the drawing order, because
      // Sprite needs the complete set to choose a clip and to cut the outside pieces.
      if (o->spriteMask && o->spriteMask->enabled) {
        engine::Vec2 p = rt_.WorldToScreen(o->position());
        engine::Vec3 s = o->lossyScale();
        // WorldToScreen measures y from the bottom while the list has its origin at the top left,
        // hence the subtraction here and wherever a centre is computed.
        out_.masks.push_back(BoundsOf(p.x, rt_.screenHeight - p.y,
                                      std::abs(o->spriteMask->size.x * s.x) * unitX,
                                      std::abs(o->spriteMask->size.y * s.y) * unit, o->rotation().z));
      }
      // An object without a sprite sorts as order 0. Equal orders keep the ForEach order through
      // the stable sort.
      items.push_back({o->sprite ? o->sprite->order : 0, o});
    });
    std::stable_sort(items.begin(), items.end(),
                     [](const Item& a, const Item& b) { return a.order < b.order; });
    for (const Item& it : items) {
      // An object's own label follows its sprite directly, so a sprite with a higher order can
      // cover both.
      const GameObject* o = it.o;
      if (o->sprite && o->sprite->enabled && !o->sprite->picture.empty()) Sprite(o);
      if (o->label && o->label->enabled && !o->label->text.empty()) WorldLabel(o);
    }
    // Sparkles fly over the food they celebrate.
    for (const Item& it : items) {
      const GameObject* o = it.o;
      if (!o->particles || !o->particles->playing) continue;
      engine::Vec2 p = rt_.WorldToScreen(o->position());
      Sparkles(o, p.x, rt_.screenHeight - p.y, unit * std::abs(o->lossyScale().y));
    }
  }

  void Sprite(const GameObject* o) {
    const engine::Sprite& sp = *o->sprite;
    if (sp.color.a <= 0.004f) return;
    // With no mask in the scene there is nowhere for such a sprite to show.
    if (sp.mask == engine::MaskInteraction::VisibleInsideMask && out_.masks.empty()) return;
    float unit = rt_.screenHeight / (2 * rt_.orthographicSize());
    float unitX = rt_.screenWidth / (2 * rt_.orthographicSize() * rt_.cameraAspect());
    engine::Vec3 s = o->lossyScale();
    // Stretched sideways, a turned sprite's own axes stretch by how far they lie along the screen's x.
    float kx = unit, ky = unit;
    if (unitX != unit) {
      float r = o->rotation().z * engine::kDegToRad, cs = std::cos(r), sn = std::sin(r);
      // Lengths on screen of the sprite's own axes, one world unit long. Unturned they are unitX
      // and unit; at 90 degrees they swap.
      kx = std::hypot(cs * unitX, sn * unit);
      ky = std::hypot(sn * unitX, cs * unit);
    }
    float w = sp.size.x * std::abs(s.x) * kx, h = sp.size.y * std::abs(s.y) * ky;
    if (sp.wobble) {
      // The jelly look: a gentle squash and stretch.
      float k = 0.06f * std::sin(static_cast<float>(rt_.realTime()) * 7.0f + o->id().index * 1.3f);
      // Width and height change by up to 6% in opposite directions, so the area stays nearly
      // constant. The object's index shifts the phase, so neighbours do not wobble in step.
      w *= 1 + k;
      h *= 1 - k;
    }
    if (w < 0.5f || h < 0.5f) return;
    engine::Vec2 p = rt_.WorldToScreen(o->position());
    float cx = p.x, cy = rt_.screenHeight - p.y;
    // Half the diagonal reaches the corners at any angle, so a turned sprite is never dropped
    // while part of it is visible.
    if (!OnScreen(cx, cy, 0.5f * std::hypot(w, h))) return;
    DrawItem& d = Add(DrawItem::Kind::Picture, &sp.picture, cx, cy, w, h, -o->rotation().z);
    d.artW = w, d.artH = h;
    // The box was sized from absolute scales, so a negative scale must come back as a flip. A
    // flipped sprite with a negative scale cancels out.
    d.flipX = sp.flipX != (s.x < 0);
    d.flipY = sp.flipY != (s.y < 0);
    // Turned half round about y (a car driving back the other way), a flat picture shows its mirror.
    if (std::cos(o->rotation().y * 3.14159265f / 180) < 0) d.flipX = !d.flipX;
    Tint(d, sp.color.r, sp.color.g, sp.color.b, sp.color.a);
    if (sp.mask == engine::MaskInteraction::VisibleInsideMask) {
      d.clip = Clip::InsideMasks;
    } else if (sp.mask == engine::MaskInteraction::VisibleOutsideMask && !out_.masks.empty()) {
      // Outside-mask sprites are clipped only when masks exist; otherwise they keep Clip::None and
      // draw whole. The pieces are worked out when first needed and then shared by later sprites.
      d.clip = Clip::OutsideMasks;
      if (out_.outsideMasks.empty())
        out_.outsideMasks = OutsideOf(out_.masks, rt_.screenWidth, rt_.screenHeight);
    }
  }

  void WorldLabel(const GameObject* o) {
    const engine::Label& l = *o->label;
    float unit = rt_.screenHeight / (2 * rt_.orthographicSize());
    // A font size of 100 is one world unit high before scaling: size 36 at 60 pixels per unit
    // gives 21.6, cut to 21.
    int px = static_cast<int>(l.fontSize / 100.0f * unit * std::abs(o->lossyScale().y));
    if (px < 4) return;
    engine::Vec2 p = rt_.WorldToScreen(o->position());
    float cx = p.x, cy = rt_.screenHeight - p.y;
    // The text has not been measured here, so ten times its height stands in for its reach.
    if (!OnScreen(cx, cy, px * 10.0f)) return;
    Text(l, px, 0, 0, cx, cy, -o->rotation().z);
  }

  void Sparkles(const GameObject* o, float cx, float cy, float unit) {
    const engine::Particles& pa = *o->particles;
    constexpr int kCount = 16;
    // Each sparkle is a darker rim under a pale core, so it shows on pale food as well as dark.
    const float rim[3] = {pa.color.r * 0.8f, pa.color.g * 0.6f, pa.color.b * 0.4f};
    const float core[3] = {0.5f + pa.color.r * 0.5f, 0.5f + pa.color.g * 0.5f, 0.5f + pa.color.b * 0.5f};
    for (int i = 0; i < kCount; ++i) {
      // Direction and speed come from the object's index and the sparkle's number, so no state per
      // sparkle is stored. Adding 100 gives the speed a different input from the direction.
      float dir = Hash01(o->id().index, i) * 6.2831853f, speed = 0.5f + Hash01(o->id().index, i + 100);
      // Each sparkle is offset by a sixteenth of a cycle, so they leave in a steady stream; a
      // cycle lasts 1 / 1.3, about 0.77 s. At elapsed 0, sparkle 8 is already at 0.5.
      float life = std::fmod(pa.elapsed * 1.3f + float(i) / kCount, 1.0f);
      // Over its life a sparkle moves outwards and shrinks from 0.5 to 0.2 units.
      float r = life * speed * unit * 1.2f, size = (0.5f - 0.3f * life) * unit;
      float x = cx + std::cos(dir) * r, y = cy - std::sin(dir) * r - life * 0.2f * unit;
      if (!OnScreen(x, y, size)) continue;
      float alpha = pa.color.a * (1 - life * life);
      double spin = life * 120.0 + i * 25.0;
      Tint(Add(DrawItem::Kind::Sparkle, nullptr, x, y, size, size, spin), rim[0], rim[1], rim[2], alpha);
      Tint(Add(DrawItem::Kind::Sparkle, nullptr, x, y, size * 0.72f, size * 0.72f, spin), core[0], core[1],
           core[2], alpha);
    }
  }

  // ------------------------------------------------------------ interface

  void Canvas(const GameObject* canvas) {
    // Depth first in tree order; a nested canvas is drawn in its own turn.
    std::vector<const GameObject*> stack{canvas};
    while (!stack.empty()) {
      const GameObject* o = stack.back();
      stack.pop_back();
      // Checking only the object's own flag is enough: the canvas was active in the hierarchy, and
      // children of an inactive object are never pushed.
      if (!o->activeSelf()) continue;
      if (o != canvas && o->canvas) continue;
      UIObject(o);
      // Pushed last to first, so the first child is popped first and later siblings paint over
      // earlier ones.
      for (int i = o->childCount() - 1; i >= 0; --i) stack.push_back(o->GetChild(i));
    }
  }

  void UIObject(const GameObject* o) {
    // An object without a rect draws nothing itself, but Canvas still visits its children.
    if (!o->rect) return;
    float k = rt_.canvasScale();
    engine::Vec2 cc = rt_.CanvasToScreen(rt_.RectCenter(o)), size = rt_.RectSize(o);
    float cx = cc.x, cy = rt_.screenHeight - cc.y;
    float w = size.x * k, h = size.y * k;
    double angle = -o->rotation().z;
    if (o->image && o->image->enabled && o->image->color.a > 0.004f && w >= 0.5f && h >= 0.5f &&
        OnScreen(cx, cy, 0.5f * std::hypot(w, h)))
      UIImage(o, cx, cy, w, h, angle);
    if (o->label && o->label->enabled && !o->label->text.empty()) {
      const engine::Label& l = *o->label;
      int px = static_cast<int>(l.fontSize * k * std::abs(o->lossyScale().y));
      // A box side under 8 pixels is passed as 0, meaning no wrapping or no shrinking, so a label
      // on a tiny or zero-sized rect still shows in full.
      if (px >= 4 && OnScreen(cx, cy, std::max(w, h) + px * 4.0f))
        Text(l, px, w >= 8 ? static_cast<int>(w) : 0, h >= 8 ? static_cast<int>(h) : 0, cx, cy, angle);
    }
    if (o->particles && o->particles->playing) Sparkles(o, cx, cy, 100 * k);
  }

  void UIImage(const GameObject* o, float cx, float cy, float w, float h, double angle) {
    const engine::Image& im = *o->image;
    const std::string* picture = &im.picture;
    float shade = 1, grey = 0, alpha = 1, press = 1;
    // Not being interactable takes precedence over being pressed. In either state a dedicated
    // picture replaces the usual one; without it the usual one is tinted instead.
    if (const engine::Button* b = o->button.get()) {
      if (!b->interactable) {
        if (!b->disabledPicture.empty())
          picture = &b->disabledPicture;
        else
          grey = 0.75f, alpha = 0.75f;
      } else if (b->pressed) {
        if (!b->pressedPicture.empty())
          picture = &b->pressedPicture;
        else
          shade = 0.78f;
        press = 0.95f;
      }
    }
    engine::Color col = im.color;
    if (grey > 0) {
      // Greyed: most of the colour drained towards its brightness.
      float l = 0.3f * col.r + 0.59f * col.g + 0.11f * col.b;
      // Moves each channel 75% of the way to the brightness: pure red has l = 0.3 and becomes
      // (0.475, 0.225, 0.225), which the shade of 0.8 then darkens to (0.38, 0.18, 0.18).
      col = {col.r + (l - col.r) * grey, col.g + (l - col.g) * grey, col.b + (l - col.b) * grey, col.a};
      shade = 0.8f;
    }
    // Pressed, the picture shrinks a little about its centre; it is made for its full size.
    bool panel = picture->empty();
    DrawItem& d = Add(panel ? DrawItem::Kind::Panel : DrawItem::Kind::Picture, panel ? nullptr : picture, cx,
                      cy, w * press, h * press, angle);
    d.artW = w, d.artH = h;
    // The picture keeps its own label only when CarriesText finds none on the object, so the
    // wording does not appear twice.
    d.withLabel = !panel && !CarriesText(o);
    Tint(d, col.r * shade, col.g * shade, col.b * shade, col.a * alpha);
    d.fill = std::clamp(im.fillAmount, 0.0f, 1.0f);
  }

  // ------------------------------------------------------------ items

  DrawItem& Add(DrawItem::Kind kind, const std::string* name, float cx, float cy, float w, float h,
                double angle) {
    // The reference is good only until the next Add, which may move the vector's storage, so
    // callers finish with one item before adding another.
    DrawItem& d = out_.items.emplace_back();
    d.kind = kind;
    d.name = name;
    d.cx = cx, d.cy = cy, d.w = w, d.h = h;
    d.angle = angle;
    return d;
  }

  static void Tint(DrawItem& d, float r, float g, float b, float a) {
    d.r = ColourByte(r), d.g = ColourByte(g), d.b = ColourByte(b);
    d.alpha = Opacity(a);
  }

  void Text(const engine::Label& l, int px, int wrap, int maxHeight, float cx, float cy, double angle) {
    DrawItem& d = Add(DrawItem::Kind::Text, &l.text, cx, cy, 0, 0, angle);
    d.px = px, d.wrap = wrap, d.maxHeight = maxHeight;
    Tint(d, l.color.r, l.color.g, l.color.b, l.color.a);
  }

  const engine::Runtime& rt_;
  DrawList& out_;
};

}  // namespace

// The builder lives only for this call, but the items keep pointers to strings inside rt's
// objects.
void BuildDrawList(const engine::Runtime& rt, DrawList& out) {
  Builder(rt, out).Build();
}

}  // namespace drawing
