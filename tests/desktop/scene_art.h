// Pictures drawn as the player draws them, at the sizes the scene files give their objects: the
// scene files read as JSON, objects found by path, and the drawn pixels measured.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/desktop/emoji_font.h"
#include "app/desktop/picture_art.h"
#include "app/sprite_table.h"

namespace scene_art {

using nlohmann::json;

/// The player draws a world unit over this many pixels on its 1280 x 720 screen.
constexpr int kPixelsPerUnit = 100;

inline json Scene(const std::string& name) {
  std::ifstream in(std::string(DINER_SOURCE_DIR) + "/scenes/" + name + ".json");
  EXPECT_TRUE(in) << name;
  return in ? json::parse(in) : json::object();
}

/// An object of the scene by its "A/B/C" path (a leading "@" is dropped).
inline const json* Find(const json& scene, std::string path) {
  if (!path.empty() && path[0] == '@') path.erase(0, 1);
  static const json kNone = json::array();
  const json* level = &scene["objects"];
  const json* found = nullptr;
  std::stringstream parts(path);
  for (std::string name; std::getline(parts, name, '/');) {
    found = nullptr;
    for (const json& o : *level)
      if (o.value("name", "") == name) found = &o;
    if (!found) return nullptr;
    level = found->contains("children") ? &(*found)["children"] : &kNone;
  }
  return found;
}

/// The fields of the first controller of class `cls` below `objects`, depth first.
inline const json* ControllerFields(const json& objects, const std::string& cls) {
  for (const json& o : objects) {
    if (o.contains("controllers"))
      for (const json& c : o["controllers"])
        if (c.value("class", "") == cls) return &c["fields"];
    if (o.contains("children"))
      if (const json* f = ControllerFields(o["children"], cls)) return f;
  }
  return nullptr;
}

struct Drawn {
  desktop::Pixels px;
  const uint8_t* At(int x, int y) const { return &px.rgba[(size_t(y) * px.width + x) * 4]; }
  bool Shows(int x, int y) const { return At(x, y)[3] > 128; }
  bool ColumnShows(int x) const {
    for (int y = 0; y < px.height; ++y)
      if (Shows(x, y)) return true;
    return false;
  }
  int PixelsIn(int x0, int x1) const {
    int n = 0;
    for (int x = std::max(x0, 0); x < std::min(x1, px.width); ++x)
      for (int y = 0; y < px.height; ++y) n += Shows(x, y);
    return n;
  }
  /// The shown pixels' bounding box in pixels: {x0, y0, x1, y1} (x1 < x0 when nothing shows).
  std::array<int, 4> Bounds() const {
    std::array<int, 4> b{px.width, px.height, -1, -1};
    for (int y = 0; y < px.height; ++y)
      for (int x = 0; x < px.width; ++x)
        if (Shows(x, y)) b = {std::min(b[0], x), std::min(b[1], y), std::max(b[2], x), std::max(b[3], y)};
    return b;
  }
};

/// The sprite table and the emoji font, loaded once per test.
class ScenePictures : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(font.ok()) << font.error() << " (install fonts-noto-color-emoji: scripts/build does)";
    std::vector<std::string> problems;
    table = desktop::LoadArtTable(app::DefaultAssetsFolder() + "/sprites.json", &problems);
    ASSERT_TRUE(problems.empty()) << problems.front();
  }
  /// `picture` drawn over w x h world units.
  Drawn DrawAt(const std::string& picture, float w, float h) {
    auto it = table.find(picture);
    EXPECT_NE(it, table.end()) << picture << " has no entry";
    return {desktop::DrawPicture(it == table.end() ? desktop::UnknownArt(picture) : it->second,
                                 int(w * kPixelsPerUnit), int(h * kPixelsPerUnit), &font)};
  }
  /// `picture` drawn at the size of `object`'s sprite, as the player draws it.
  Drawn Draw(const std::string& picture, const json& object) {
    auto size = object["sprite"]["size"];
    return DrawAt(picture, size[0].get<float>(), size[1].get<float>());
  }
  desktop::EmojiFont font;
  std::map<std::string, desktop::PictureArt> table;
};

}  // namespace scene_art
