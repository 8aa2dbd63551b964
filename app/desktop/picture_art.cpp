// Sprite-table entries: parsing, the look of unknown pictures, and a soft-edged rasteriser
// built on signed distances (one distance function per shape kind).
#include "app/desktop/picture_art.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace desktop {
namespace {

using Json = nlohmann::json;

float Clamp01(float v) {
  return v < 0 ? 0 : (v > 1 ? 1 : v);
}

// Alpha is kept, so a rim derived from a see-through fill is just as see-through.
Rgba Darker(Rgba c, float k) {
  return {c.r * k, c.g * k, c.b * k, c.a};
}

struct P {
  float x, y;
};

float Len(float x, float y) {
  return std::sqrt(x * x + y * y);
}

// Projects p onto the segment and clamps to its ends. From (0,0) to (10,0), the point (13,4) has t
// = 1.3, clamped to 1, and so lies 5 away. A segment of no length is measured as the point a.
float SegmentDistance(P p, P a, P b) {
  float bx = b.x - a.x, by = b.y - a.y, px = p.x - a.x, py = p.y - a.y;
  float l2 = bx * bx + by * by;
  float t = l2 > 0 ? std::clamp((px * bx + py * by) / l2, 0.0f, 1.0f) : 0.0f;
  return Len(px - bx * t, py - by * t);
}

// The distance to the nearest edge, negative inside. Inside is decided by the even-odd rule: a ray
// to the right flips the flag at each edge it crosses. Fewer than three points count as infinitely
// far, so nothing is drawn.
float PolygonDistance(P p, const std::vector<P>& v) {
  if (v.size() < 3) return 1e9f;
  float d = 1e9f;
  bool inside = false;
  for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
    d = std::min(d, SegmentDistance(p, v[j], v[i]));
    // An edge counts when its ends lie on different sides of p's height. Level edges thus never
    // reach the division, and a corner shared by two edges is not counted twice.
    if ((v[i].y > p.y) != (v[j].y > p.y) &&
        p.x < (v[j].x - v[i].x) * (p.y - v[i].y) / (v[j].y - v[i].y) + v[i].x)
      inside = !inside;
  }
  return inside ? -d : d;
}

// An approximation that is zero on the rim and exact for circles: with a = b = 10 and the point
// (13,0), k0 is 1.3 and k1 0.13, which gives 3.
float EllipseDistance(float px, float py, float a, float b) {
  if (a <= 0 || b <= 0) return 1e9f;
  float k0 = Len(px / a, py / b), k1 = Len(px / (a * a), py / (b * b));
  // At the centre both lengths are zero, so the depth is given directly as the shorter half axis.
  if (k1 <= 1e-9f) return -std::min(a, b);
  return k0 * (k0 - 1) / k1;
}

// Measures to a box shrunk by r, then takes r off again, which rounds the corners. With hw 10, hh
// 5 and r 0, the point (13,9) has q = (3,4) and distance 5. Capping r at the shorter half side
// turns an oversized radius into a capsule.
float BoxDistance(float px, float py, float hw, float hh, float r) {
  r = std::min(r, std::min(hw, hh));
  float qx = std::abs(px) - (hw - r), qy = std::abs(py) - (hh - r);
  return Len(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - r;
}

// A part laid out in pixels: the shape's geometry ready for distance queries.
struct Placed {
  // Borrowed, not owned: the ShapePart must outlive this object.
  const ShapePart* part;
  float cx, cy, hw, hh;  // centre and half size, pixels
  float cosR = 1, sinR = 0;
  float thick = 0, outline = 0;
  std::vector<P> poly;  // polygon, star or line points, pixels (relative to the centre)
  // Where the shape is drawn, in pixels from its own position; Place puts {0, 0} first.
  std::vector<P> offsets;
  float top = 0, height = 1;  // gradient span, relative to the centre

  float Distance(float x, float y) const {
    // Into the part's own frame: relative to the centre, turned back by its rotation.
    float dx = x - cx, dy = y - cy;
    // The turn is undone on the point instead of applied to the shape. At 90 degrees the offset
    // (0,10) becomes (10,0); as y points down, a positive angle turns the part clockwise.
    float lx = dx * cosR + dy * sinR, ly = -dx * sinR + dy * cosR;
    switch (part->kind) {
      case ShapePart::Kind::Box:
        // The part's radius is a fraction of the shorter half side, so 1 rounds the short ends
        // fully.
        return BoxDistance(lx, ly, hw, hh, part->radius * std::min(hw, hh));
      case ShapePart::Kind::Ellipse:
        return EllipseDistance(lx, ly, hw, hh);
      case ShapePart::Kind::Dome:
        // An ellipse of twice the height centred on the bottom edge, of which the part above that
        // edge is kept. Taking the larger of two distances intersects the shapes.
        return std::max(EllipseDistance(lx, ly - hh, hw, 2 * hh), ly - hh);
      case ShapePart::Kind::Ring:
        // Measured from the middle of the band so that its outer edge meets the box: with hw 20
        // and thick 4 the middle lies at 18 and the band covers 16 to 20.
        return std::abs(EllipseDistance(lx, ly, hw - thick / 2, hh - thick / 2)) - thick / 2;
      case ShapePart::Kind::Polygon:
      case ShapePart::Kind::Star:
        return PolygonDistance({lx, ly}, poly);
      case ShapePart::Kind::Line: {
        float d = 1e9f;
        for (size_t i = 1; i < poly.size(); ++i)
          d = std::min(d, SegmentDistance({lx, ly}, poly[i - 1], poly[i]));
        // One point makes no segment, so it is drawn as a round dot as wide as the line's
        // thickness.
        if (poly.size() == 1) d = Len(lx - poly[0].x, ly - poly[0].y);
        return d - thick / 2;
      }
    }
    return 1e9f;
  }
};

// Turns a part's fractions of the content box into pixels. The result keeps a pointer to `s`.
Placed Place(const ShapePart& s, const float box[4]) {
  Placed p;
  p.part = &s;
  float ox = box[0], oy = box[1], cw = box[2], ch = box[3];
  // Thickness and outline scale with the short side, so they are even in both directions: 0.1 in a
  // 100 x 50 box is 5 pixels.
  float shortSide = std::min(cw, ch);
  p.thick = s.thickness * shortSide;
  p.outline = s.outline ? s.outlineWidth * shortSide : 0;
  float rad = s.rotate * 3.14159265f / 180.0f;
  p.cosR = std::cos(rad);
  p.sinR = std::sin(rad);
  // These kinds take their place from the path and ignore x, y, w and h. The middle of the path's
  // bounds becomes the centre, and so the point they rotate about.
  if (s.kind == ShapePart::Kind::Polygon || s.kind == ShapePart::Kind::Line) {
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    for (auto [u, v] : s.path) {
      float x = ox + u * cw, y = oy + v * ch;
      minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y), maxY = std::max(maxY, y);
    }
    // Without points the bounds would stay inverted and give a huge negative half size.
    if (s.path.empty()) minX = maxX = minY = maxY = 0;
    p.cx = (minX + maxX) / 2, p.cy = (minY + maxY) / 2;
    p.hw = (maxX - minX) / 2, p.hh = (maxY - minY) / 2;
    for (auto [u, v] : s.path) p.poly.push_back({ox + u * cw - p.cx, oy + v * ch - p.cy});
  } else {
    p.cx = ox + (s.x + s.w / 2) * cw, p.cy = oy + (s.y + s.h / 2) * ch;
    p.hw = s.w * cw / 2, p.hh = s.h * ch / 2;
    if (s.kind == ShapePart::Kind::Star) {
      // Tips and inner corners alternate, starting straight up. Five tips make ten corners, 36
      // degrees apart; fewer than two tips are raised to two.
      for (int i = 0; i < 2 * std::max(2, s.points); ++i) {
        float a = -3.14159265f / 2 + i * 3.14159265f / std::max(2, s.points);
        float k = (i % 2) ? s.inner : 1.0f;
        p.poly.push_back({std::cos(a) * p.hw * k, std::sin(a) * p.hh * k});
      }
    }
  }
  // The part's own position comes first, so it is drawn even without copies.
  p.offsets.push_back({0, 0});
  for (auto [du, dv] : s.copies) p.offsets.push_back({du * cw, dv * ch});
  p.top = -p.hh;
  // At least one pixel, because Rasterise divides by it; a level line has hh = 0.
  p.height = std::max(1.0f, 2 * p.hh);
  return p;
}

// A missing key and a value of the wrong type both come back empty, so callers keep their default
// and report no error.
std::optional<float> Number(const Json& e, const char* key) {
  if (!e.contains(key)) return std::nullopt;
  if (!e[key].is_number()) return std::nullopt;
  return e[key].get<float>();
}

// Adds to `out` as it goes, so a failure can leave the earlier pairs there; ParsePart then drops
// the whole part.
bool ReadPoints(const Json& j, std::vector<std::pair<float, float>>& out) {
  if (!j.is_array()) return false;
  for (const auto& p : j) {
    if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number()) return false;
    out.emplace_back(p[0].get<float>(), p[1].get<float>());
  }
  return true;
}

std::optional<ShapePart> ParsePart(const Json& e, std::string& err) {
  static const std::map<std::string, ShapePart::Kind> kinds = {
      {"box", ShapePart::Kind::Box},         {"rbox", ShapePart::Kind::Box},
      {"circle", ShapePart::Kind::Ellipse},  {"ellipse", ShapePart::Kind::Ellipse},
      {"dome", ShapePart::Kind::Dome},       {"ring", ShapePart::Kind::Ring},
      {"polygon", ShapePart::Kind::Polygon}, {"line", ShapePart::Kind::Line},
      {"star", ShapePart::Kind::Star}};
  ShapePart s;
  std::string shape = e.value("shape", std::string("box"));
  auto k = kinds.find(shape);
  // The comma sets the message and then returns an empty result, a form used for the errors below
  // as well.
  if (k == kinds.end()) return err = "unknown shape \"" + shape + "\"", std::nullopt;
  s.kind = k->second;
  if (e.contains("box")) {
    const Json& b = e["box"];
    if (!b.is_array() || b.size() != 4) return err = "box must be [x, y, w, h]", std::nullopt;
    for (const auto& n : b)
      if (!n.is_number()) return err = "box must be [x, y, w, h]", std::nullopt;
    s.x = b[0], s.y = b[1], s.w = b[2], s.h = b[3];
  }
  // "box" and "rbox" share one kind and differ here alone: a plain box gets sharp corners unless
  // the entry gives a radius.
  if (shape == "box" && !e.contains("radius")) s.radius = 0;
  if (auto v = Number(e, "radius")) s.radius = *v;
  if (auto v = Number(e, "thickness")) s.thickness = *v;
  if (auto v = Number(e, "inner")) s.inner = *v;
  // A star's tip count has its own key, because "points" holds the path of polygons and lines.
  if (auto v = Number(e, "tips")) s.points = static_cast<int>(*v);
  if (auto v = Number(e, "rotate")) s.rotate = *v;
  if (e.contains("points") && !ReadPoints(e["points"], s.path))
    return err = "points must be [[x, y], ...]", std::nullopt;
  if (e.contains("copies") && !ReadPoints(e["copies"], s.copies))
    return err = "copies must be [[dx, dy], ...]", std::nullopt;
  // Tested once all keys are read. A polygon needs three points to have an inside, while a line
  // may have one and becomes a dot.
  if ((s.kind == ShapePart::Kind::Polygon && s.path.size() < 3) ||
      (s.kind == ShapePart::Kind::Line && s.path.empty()))
    return err = shape + " needs points", std::nullopt;
  // False means a bad value. A missing key leaves `out` as it was, so defaults set beforehand
  // survive, and "none" empties it.
  auto colour = [&](const char* key, std::optional<Rgba>& out) {
    if (!e.contains(key)) return true;
    if (!e[key].is_string()) return false;
    if (e[key] == "none") return out.reset(), true;
    out = ParseColour(e[key].get<std::string>());
    return out.has_value();
  };
  std::optional<Rgba> fill = Rgba{1, 1, 1, 1};
  // "none" passes the lambda but leaves `fill` empty, so the second test refuses it: a part has to
  // have a fill.
  if (!colour("color", fill) || !fill)
    return err = "color must be \"#rrggbb\" or \"#rrggbbaa\"", std::nullopt;
  s.fill = *fill;
  if (!colour("color2", s.fill2)) return err = "color2 must be a colour", std::nullopt;
  // The default rim comes from the fill, so the fill must be read before this and the "outline"
  // key after it.
  s.outline = Darker(s.fill, 0.62f);
  if (!colour("outline", s.outline)) return err = "outline must be a colour or \"none\"", std::nullopt;
  if (auto v = Number(e, "outlineWidth")) s.outlineWidth = *v;
  // A circle keeps its shape on any picture: a square box centred in the given one.
  if (shape == "circle") s.radius = -1;
  return s;
}

// Emoji presentation selectors (U+FE0F) are left out: the glyph is the same without them.
std::string WithoutSelectors(std::string t) {
  const std::string vs16 = "\xEF\xB8\x8F";
  for (size_t at; (at = t.find(vs16)) != std::string::npos;) t.erase(at, vs16.size());
  return t;
}

// The numbers are stored before the size check, so they may have changed even when this returns
// false. Positive sizes matter later: DrawEmojiLayer divides by the crop's width and height.
bool ReadBox(const Json& b, float& x, float& y, float& w, float& h) {
  if (!b.is_array() || b.size() != 4) return false;
  for (const auto& n : b)
    if (!n.is_number()) return false;
  x = b[0], y = b[1], w = b[2], h = b[3];
  return w > 0 && h > 0;
}

std::optional<EmojiLayer> ParseEmojiLayer(const Json& e, std::string& err) {
  EmojiLayer l;
  if (e.is_string()) {
    l.text = WithoutSelectors(e.get<std::string>());
  } else if (e.is_object()) {
    // "char" wins over "text". With neither key the result is a JSON null, which the string test
    // below turns into an error.
    const Json& t = e.contains("char") ? e["char"] : e.value("text", Json());
    if (!t.is_string()) return err = "an emoji layer needs \"char\"", std::nullopt;
    l.text = WithoutSelectors(t.get<std::string>());
    if (e.contains("box") && !ReadBox(e["box"], l.x, l.y, l.w, l.h))
      return err = "emoji box must be [x, y, w, h] with w, h > 0", std::nullopt;
    if (e.contains("crop") && !ReadBox(e["crop"], l.cropX, l.cropY, l.cropW, l.cropH))
      return err = "emoji crop must be [x, y, w, h] with w, h > 0", std::nullopt;
    if (e.contains("flip")) {
      // A value that is not a string becomes "?", so one test refuses wrong types and wrong
      // letters alike.
      std::string f = e["flip"].is_string() ? e["flip"].get<std::string>() : "?";
      if (f != "x" && f != "y" && f != "xy")
        return err = "emoji flip must be \"x\", \"y\" or \"xy\"", std::nullopt;
      l.flipX = f.find('x') != std::string::npos;
      l.flipY = f.find('y') != std::string::npos;
    }
    if (auto v = Number(e, "rotate")) l.rotate = *v;
    if (e.contains("tint")) {
      l.tint = e["tint"].is_string() ? ParseColour(e["tint"].get<std::string>()) : std::nullopt;
      if (!l.tint) return err = "emoji tint must be a colour", std::nullopt;
    }
    if (e.contains("grey")) l.grey = e["grey"].is_boolean() && e["grey"].get<bool>();
    if (auto v = Number(e, "lighten")) l.lighten = Clamp01(*v);
    if (e.contains("stretch")) l.stretch = e["stretch"].is_boolean() && e["stretch"].get<bool>();
  } else {
    return err = "emoji must be a text, a layer or a list of them", std::nullopt;
  }
  // Tested after the selectors are taken out, so a text made of nothing else is refused too.
  if (l.text.empty()) return err = "an emoji layer needs a character", std::nullopt;
  return l;
}

}  // namespace

// Reads "#ff8000" as about (1, 0.5, 0) with alpha 1. The length test comes first so the digit
// reads stay inside the text, and a bad digit gives -1, which no valid pair can.
std::optional<Rgba> ParseColour(const std::string& t) {
  if ((t.size() != 7 && t.size() != 9) || t[0] != '#') return std::nullopt;
  auto hex = [&](size_t i) -> int {
    int v = 0;
    for (size_t k = i; k < i + 2; ++k) {
      char c = t[k];
      int d = (c >= '0' && c <= '9')   ? c - '0'
              : (c >= 'a' && c <= 'f') ? c - 'a' + 10
              : (c >= 'A' && c <= 'F') ? c - 'A' + 10
                                       : -1;
      if (d < 0) return -1;
      v = v * 16 + d;
    }
    return v;
  };
  int r = hex(1), g = hex(3), b = hex(5), a = t.size() == 9 ? hex(7) : 255;
  if (r < 0 || g < 0 || b < 0 || a < 0) return std::nullopt;
  return Rgba{r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

// Stops at the first fault and drops the whole entry; `error` may be null and is written on
// failure alone.
std::optional<PictureArt> ParseArt(const Json& entry, std::string* error) {
  std::string err;
  auto fail = [&](const std::string& e) -> std::optional<PictureArt> {
    if (error) *error = e;
    return std::nullopt;
  };
  if (!entry.is_object()) return fail("an entry must be an object");
  PictureArt art;
  if (entry.contains("parts")) {
    if (!entry["parts"].is_array()) return fail("parts must be a list");
    for (const auto& p : entry["parts"]) {
      auto part = ParsePart(p, err);
      if (!part) return fail(err);
      art.parts.push_back(*part);
    }
  } else if (entry.contains("shape")) {
    // In the short form the entry is itself the part, so part keys and entry keys share one
    // object. "parts" takes precedence when both are given.
    auto part = ParsePart(entry, err);
    if (!part) return fail(err);
    art.parts.push_back(*part);
  }
  if (entry.contains("label")) {
    if (!entry["label"].is_string()) return fail("label must be a text");
    art.label = entry["label"];
  }
  if (entry.contains("labelColor")) {
    auto c = entry["labelColor"].is_string() ? ParseColour(entry["labelColor"]) : std::nullopt;
    if (!c) return fail("labelColor must be a colour");
    art.labelColor = *c;
  }
  if (auto v = Number(entry, "labelSize")) art.labelSize = *v;
  if (auto v = Number(entry, "labelY")) art.labelY = *v;
  if (auto v = Number(entry, "fit")) art.fit = *v;
  if (auto v = Number(entry, "labelMax")) art.labelMax = *v;
  if (entry.contains("emoji")) {
    const Json& e = entry["emoji"];
    // A single layer is wrapped in a list so one loop handles both forms. An empty list passes
    // through and is refused after it.
    for (const Json& layer : e.is_array() ? e : Json::array({e})) {
      auto l = ParseEmojiLayer(layer, err);
      if (!l) return fail(err);
      art.emoji.push_back(std::move(*l));
    }
    if (art.emoji.empty()) return fail("emoji must not be an empty list");
    if (entry.contains("withParts"))
      art.emojiOverParts = entry["withParts"].is_boolean() && entry["withParts"].get<bool>();
  }
  if (entry.contains("whenTexted")) {
    std::string inner;
    // The alternative is a full entry parsed by the same rules, and may hold one of its own; its
    // error gets a prefix for each level.
    auto alt = ParseArt(entry["whenTexted"], &inner);
    if (!alt) return fail("whenTexted: " + inner);
    art.texted = std::make_shared<const PictureArt>(std::move(*alt));
  }
  // An entry with nothing but "whenTexted" is refused as well, since it has no look of its own.
  if (art.parts.empty() && art.label.empty() && art.emoji.empty())
    return fail("an entry needs parts, a shape, a label or emoji");
  return art;
}

PictureArt UnknownArt(const std::string& name) {
  // FNV-1a of the name picks a hue, so a picture keeps its colour from run to run.
  uint32_t h = 2166136261u;
  // Read as unsigned char so bytes above 0x7F are not sign-extended, which would make the hash
  // depend on the platform.
  for (unsigned char c : name) h = (h ^ c) * 16777619u;
  float hue = (h % 360) / 60.0f, s = 0.55f, v = 0.92f;
  // HSV to RGB: c goes to the strongest channel, x to the second, and m lifts all three. A hash
  // remainder of 90 gives hue 1.5, c 0.506, x 0.253 and m 0.414, so the colour is about (0.67,
  // 0.92, 0.41).
  float c = v * s, x = c * (1 - std::abs(std::fmod(hue, 2.0f) - 1)), m = v - c;
  float r = 0, g = 0, b = 0;
  switch (static_cast<int>(hue)) {
    case 0:
      r = c, g = x;
      break;
    case 1:
      r = x, g = c;
      break;
    case 2:
      g = c, b = x;
      break;
    case 3:
      g = x, b = c;
      break;
    case 4:
      r = x, b = c;
      break;
    default:
      r = c, b = x;
      break;
  }
  ShapePart box;
  box.kind = ShapePart::Kind::Box;
  box.radius = 0.35f;
  box.fill = {r + m, g + m, b + m, 1};
  box.fill2 = Darker(box.fill, 0.85f);
  box.outline = Darker(box.fill, 0.6f);
  // The marker band: a colour no drawing uses, so tests find placeholders in screenshots.
  ShapePart marker;
  marker.kind = ShapePart::Kind::Box;
  marker.x = 0.08f, marker.y = 0.06f, marker.w = 0.84f, marker.h = 0.14f;
  marker.radius = 1;
  marker.fill = {1, 0, 1, 1};
  // A rim would put a second colour around the band.
  marker.outline.reset();
  PictureArt art;
  // Parts are painted in list order, so the marker has to follow the box to stay visible.
  art.parts.push_back(box);
  art.parts.push_back(marker);
  art.label = name;
  std::replace(art.label.begin(), art.label.end(), '_', ' ');
  art.labelSize = 0.3f;
  art.labelMax = 44;  // a backdrop-sized placeholder keeps a readable, not a giant, name
  return art;
}

// A bad entry is noted and left out while the others still load. An unreadable file gives an empty
// table, and `problems` may be null.
std::map<std::string, PictureArt> LoadArtTable(const std::string& file, std::vector<std::string>* problems) {
  std::map<std::string, PictureArt> table;
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    if (problems) problems->push_back(file + ": cannot be read");
    return table;
  }
  // With exceptions off, broken JSON comes back as a discarded value, which is not an object, so
  // one test covers both cases.
  Json doc = Json::parse(in, nullptr, false);
  if (!doc.is_object()) {
    if (problems) problems->push_back(file + ": not a JSON object");
    return table;
  }
  for (auto it = doc.begin(); it != doc.end(); ++it) {
    // Keys that are empty or start with '_' are passed over without a problem being noted.
    if (it.key().empty() || it.key()[0] == '_') continue;
    std::string err;
    if (auto art = ParseArt(it.value(), &err))
      table.emplace(it.key(), std::move(*art));
    else if (problems)
      problems->push_back(file + ": " + it.key() + ": " + err);
  }
  return table;
}

void ContentBox(const PictureArt& art, int width, int height, float box[4]) {
  float w = static_cast<float>(width), h = static_cast<float>(height);
  box[0] = 0, box[1] = 0, box[2] = w, box[3] = h;
  // `fit` is width over height. A 200 x 100 picture with fit 1 gets a 100 x 100 box starting at x
  // = 50; zero or less leaves the box at full size.
  if (art.fit > 0) {
    if (w / h > art.fit)
      box[2] = h * art.fit, box[0] = (w - box[2]) / 2;
    else
      box[3] = w / art.fit, box[1] = (h - box[3]) / 2;
  }
}

Pixels Rasterise(const PictureArt& art, int width, int height) {
  Pixels out;
  out.width = std::max(1, width);
  out.height = std::max(1, height);
  // Floats, so that many soft edges on top of each other are rounded to bytes once, at the end.
  std::vector<float> acc(static_cast<size_t>(out.width) * out.height * 4, 0.0f);  // premultiplied
  float box[4];
  ContentBox(art, out.width, out.height, box);
  for (const ShapePart& part : art.parts) {
    // A copy, because the circle case changes it. `pl` points at it, so it has to live through the
    // whole loop body.
    ShapePart s = part;
    if (s.radius < 0) {
      // circle: square in pixels, centred in its box
      float pw = s.w * box[2], ph = s.h * box[3], side = std::min(pw, ph);
      // In a 200 x 100 content box a full-size circle gets side 100: x moves by 50 / 200 = 0.25
      // and the width becomes 0.5.
      s.x += (pw - side) / 2 / box[2], s.y += (ph - side) / 2 / box[3];
      s.w = side / box[2], s.h = side / box[3];
      s.radius = 0;
    }
    Placed pl = Place(s, box);
    // Pixels the part (and its copies, however turned) can reach.
    float reach = Len(pl.hw, pl.hh) + pl.thick + pl.outline + 2;
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    for (P o : pl.offsets) {
      minX = std::min(minX, pl.cx + o.x - reach), maxX = std::max(maxX, pl.cx + o.x + reach);
      minY = std::min(minY, pl.cy + o.y - reach), maxY = std::max(maxY, pl.cy + o.y + reach);
    }
    // Clipped to the picture, so a part lying wholly outside leaves the loops empty.
    int x0 = std::max(0, static_cast<int>(minX)), x1 = std::min(out.width, static_cast<int>(maxX) + 1);
    int y0 = std::max(0, static_cast<int>(minY)), y1 = std::min(out.height, static_cast<int>(maxY) + 1);
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) {
        float sx = x + 0.5f, sy = y + 0.5f, d = 1e9f, gy = 0;
        for (P o : pl.offsets) {
          // Shifting the sample back stands for shifting the shape. The nearest copy wins, so
          // overlapping copies merge and a see-through fill is not laid down twice. `gy` follows
          // that copy, which gives each its own gradient.
          float dd = pl.Distance(sx - o.x, sy - o.y);
          if (dd < d) d = dd, gy = sy - o.y - pl.cy;
        }
        // Coverage falls from 1 to 0 over one pixel around the edge: d = -0.5 gives 1, 0 gives
        // 0.5, and 0.5 gives 0.
        float outer = Clamp01(0.5f - d);
        if (outer <= 0) continue;
        float* px = &acc[(static_cast<size_t>(y) * out.width + x) * 4];
        // The same edge moved inwards by the outline's width. With an outline of 3 and d = -1,
        // outer is 1 and inner 0, so the pixel is all rim.
        float inner = s.outline ? Clamp01(0.5f - (d + pl.outline)) : outer;
        Rgba f = s.fill;
        if (s.fill2) {
          // The gradient runs down the picture even when the part is rotated, since gy is taken
          // before the turn is undone.
          float t = Clamp01((gy - pl.top) / pl.height);
          f = {f.r + (s.fill2->r - f.r) * t, f.g + (s.fill2->g - f.g) * t, f.b + (s.fill2->b - f.b) * t,
               f.a + (s.fill2->a - f.a) * t};
        }
        // The rim covers only the band outside the fill, so a see-through fill shows what is below.
        float ringA = s.outline ? (outer - inner) * s.outline->a : 0.0f, fillA = inner * f.a;
        float srcA = ringA + fillA;
        if (srcA <= 0) continue;
        Rgba o = s.outline ? *s.outline : Rgba{};
        // Source over destination in premultiplied form: the new colours are already weighted by
        // their coverage, and what lies below keeps the remaining 1 - srcA.
        px[0] = o.r * ringA + f.r * fillA + px[0] * (1 - srcA);
        px[1] = o.g * ringA + f.g * fillA + px[1] * (1 - srcA);
        px[2] = o.b * ringA + f.b * fillA + px[2] * (1 - srcA);
        px[3] = srcA + px[3] * (1 - srcA);
      }
    }
  }
  out.rgba.resize(acc.size());
  for (size_t i = 0; i < acc.size(); i += 4) {
    float a = acc[i + 3];
    // Back to straight alpha, as Pixels stores it. Where almost nothing was painted the factor is
    // 0, which avoids dividing by zero.
    float inv = a > 1e-6f ? 1.0f / a : 0.0f;
    out.rgba[i + 0] = static_cast<uint8_t>(std::lround(Clamp01(acc[i + 0] * inv) * 255));
    out.rgba[i + 1] = static_cast<uint8_t>(std::lround(Clamp01(acc[i + 1] * inv) * 255));
    out.rgba[i + 2] = static_cast<uint8_t>(std::lround(Clamp01(acc[i + 2] * inv) * 255));
    out.rgba[i + 3] = static_cast<uint8_t>(std::lround(Clamp01(a) * 255));
  }
  return out;
}

// Walks the target pixels and maps each one back into the glyph, so rotation and scaling leave no
// holes. Sampling and colour changes work on premultiplied values, and the result is blended over
// what `px` already holds.
void DrawEmojiLayer(Pixels& px, const Pixels& glyph, const EmojiLayer& layer, const float box[4]) {
  if (glyph.width <= 0 || glyph.height <= 0 || px.width <= 0 || px.height <= 0) return;
  // The used part of the glyph, in glyph pixels.
  float sx = layer.cropX * glyph.width, sy = layer.cropY * glyph.height;
  float sw = layer.cropW * glyph.width, sh = layer.cropH * glyph.height;
  // The layer's box, then the glyph's rectangle in it (kept in shape unless stretched).
  float lx = box[0] + layer.x * box[2], ly = box[1] + layer.y * box[3];
  float lw = layer.w * box[2], lh = layer.h * box[3];
  float dw = lw, dh = lh;
  if (!layer.stretch) {
    // The smaller scale fits both sides: a 100 x 50 crop in a 200 x 200 box gets k = 2 and is
    // drawn at 200 x 100, centred.
    float k = std::min(lw / sw, lh / sh);
    dw = sw * k, dh = sh * k;
  }
  if (dw < 0.5f || dh < 0.5f) return;
  float cx = lx + lw / 2, cy = ly + lh / 2;
  float rad = layer.rotate * 3.14159265f / 180.0f, cosR = std::cos(rad), sinR = std::sin(rad);
  // Half the diagonal, so the glyph stays within these bounds at any angle.
  float reach = Len(dw, dh) / 2 + 1;
  int x0 = std::max(0, static_cast<int>(cx - reach)),
      x1 = std::min(px.width, static_cast<int>(cx + reach) + 1);
  int y0 = std::max(0, static_cast<int>(cy - reach)),
      y1 = std::min(px.height, static_cast<int>(cy + reach) + 1);
  // Samples stay inside the crop (clamped to its edge texels), so nothing beyond a cut bleeds in.
  int gx0 = std::clamp(static_cast<int>(std::floor(sx)), 0, glyph.width - 1);
  int gy0 = std::clamp(static_cast<int>(std::floor(sy)), 0, glyph.height - 1);
  // The last texel the crop touches: sx = 10 with sw = 20 gives 10 to 29. The lower bound gx0
  // keeps at least one texel for a very thin crop.
  int gx1 = std::clamp(static_cast<int>(std::ceil(sx + sw)) - 1, gx0, glyph.width - 1);
  int gy1 = std::clamp(static_cast<int>(std::ceil(sy + sh)) - 1, gy0, glyph.height - 1);
  auto texel = [&](int x, int y, float out[4]) {
    x = std::clamp(x, gx0, gx1), y = std::clamp(y, gy0, gy1);
    const uint8_t* t = &glyph.rgba[(static_cast<size_t>(y) * glyph.width + x) * 4];
    float a = t[3] / 255.0f;
    // Premultiplied before mixing, otherwise the hidden colour of transparent texels would show as
    // a fringe along the edges.
    out[0] = t[0] / 255.0f * a, out[1] = t[1] / 255.0f * a, out[2] = t[2] / 255.0f * a, out[3] = a;
  };
  Rgba tint = layer.tint.value_or(Rgba{1, 1, 1, 1});
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      // Back into the glyph rectangle's frame: u, v in 0..1 across it.
      float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
      float lxr = dx * cosR + dy * sinR, lyr = -dx * sinR + dy * cosR;
      float u = lxr / dw + 0.5f, v = lyr / dh + 0.5f;
      if (u < 0 || u >= 1 || v < 0 || v >= 1) continue;
      // Flipped after the turn has been undone, so the mirroring follows the glyph's own axes and
      // not the screen's.
      if (layer.flipX) u = 1 - u;
      if (layer.flipY) v = 1 - v;
      // The half texel puts texel centres on whole numbers, so gx = 3 reads texel 3 alone and 3.5
      // mixes 3 and 4 equally.
      float gx = sx + u * sw - 0.5f, gy = sy + v * sh - 0.5f;
      int ix = static_cast<int>(std::floor(gx)), iy = static_cast<int>(std::floor(gy));
      float fx = gx - ix, fy = gy - iy;
      float a[4], b[4], c[4], d[4], s[4];
      texel(ix, iy, a), texel(ix + 1, iy, b), texel(ix, iy + 1, c), texel(ix + 1, iy + 1, d);
      for (int k = 0; k < 4; ++k)
        s[k] = (a[k] * (1 - fx) + b[k] * fx) * (1 - fy) + (c[k] * (1 - fx) + d[k] * fx) * fy;
      if (layer.grey) s[0] = s[1] = s[2] = 0.299f * s[0] + 0.587f * s[1] + 0.114f * s[2];
      // The order matters: tinting after the grey step gives a picture in shades of the tint, and
      // lightening then fades that towards white.
      s[0] *= tint.r, s[1] *= tint.g, s[2] *= tint.b;
      for (int k = 0; k < 3; ++k) s[k] += (s[3] - s[k]) * layer.lighten;  // premultiplied white is alpha
      // All four values are scaled because the colours already contain the alpha.
      for (float& k : s) k *= tint.a;
      if (s[3] <= 1e-4f) continue;
      uint8_t* p = &px.rgba[(static_cast<size_t>(y) * px.width + x) * 4];
      // `px` holds straight alpha, so its colour is weighted by da and the sum divided by oa.
      // White at alpha 0.5 over opaque black gives oa = 1 and about 128. The skip above keeps oa
      // from being zero.
      float da = p[3] / 255.0f, oa = s[3] + da * (1 - s[3]);
      for (int k = 0; k < 3; ++k)
        p[k] =
            static_cast<uint8_t>(std::lround(Clamp01((s[k] + p[k] / 255.0f * da * (1 - s[3])) / oa) * 255));
      p[3] = static_cast<uint8_t>(std::lround(Clamp01(oa) * 255));
    }
  }
}

// Rounds a wanted size to one of a limited set, so that similar sizes get the same result. For 300
// x 100 the long side becomes 512 and the ratio 5 sixteenths, which gives 512 x 160.
PictureSize PictureSizeFor(float width, float height) {
  // Negative sizes count by their magnitude, and the minimum of 1 keeps the ratio below from
  // dividing by zero.
  width = std::max(1.0f, std::abs(width));
  height = std::max(1.0f, std::abs(height));
  int longSide = 1;
  while (longSide < std::max(width, height) && longSide < 512) longSide <<= 1;
  // The long side is thus a power of two from 64 to 512; larger requests stay at 512.
  longSide = std::max(longSide, 64);
  float ratio = std::min(width, height) / std::max(width, height);
  int sixteenths = std::max(1, static_cast<int>(std::lround(ratio * 16)));
  bool landscape = width >= height;
  int shortSide = std::max(1, longSide * sixteenths / 16);
  // The sign tells the two orientations apart: 300 x 100 gives 5 and 100 x 300 gives -5. A square
  // counts as landscape.
  return {sixteenths * (landscape ? 1 : -1), longSide, landscape ? longSide : shortSide,
          landscape ? shortSide : longSide};
}

}  // namespace desktop
