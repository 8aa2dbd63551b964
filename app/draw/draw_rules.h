// What the draw list decides for the window and the page alike, free of SDL and of the browser:
// which objects a canvas draws, colour bytes, sparkle directions, and when a picture keeps its
// own label.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/object.h"

namespace drawing {

// True when the object sits under a canvas, which draws it in the interface pass.
inline bool UnderCanvas(const engine::GameObject* o) {
  for (const engine::GameObject* p = o; p; p = p->parent())
    if (p->canvas) return true;
  return false;
}

// A 0..1 colour channel as a byte.
inline int ColourByte(float v) {
  return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

// A deterministic 0..1 number per object and index (sparkle directions).
inline float Hash01(uint32_t a, uint32_t b) {
  uint32_t h = a * 0x9E3779B1u ^ (b + 0x7F4A7C15u) * 0x85EBCA77u;
  h ^= h >> 15, h *= 0x2C1B3C6Du, h ^= h >> 12;
  return (h & 0xFFFFFF) / float(0x1000000);
}

// True when the scene writes a text on this interface object (on it or a direct child), so the
// picture's own label would clash with it.
inline bool CarriesText(const engine::GameObject* o) {
  auto texted = [](const engine::GameObject* g) {
    return g->label && g->label->enabled && !g->label->text.empty();
  };
  if (texted(o)) return true;
  for (int i = 0; i < o->childCount(); ++i)
    if (const engine::GameObject* c = o->GetChild(i); c->activeSelf() && texted(c)) return true;
  return false;
}

}  // namespace drawing
