// Hot-dog pictures drawn where the scenes put them: the toppings laid on the simple hot dog's bun
// and the sub's roll
// lie along it (a whole hot dog with a badge beside it, or one small glyph in the middle, does
// not), and each cut of the slicing station takes a piece off the vegetable on the board, with
// its end left over.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/desktop/emoji_font.h"
#include "app/sprite_table.h"

namespace {

using nlohmann::json;

constexpr int kPixelsPerUnit = 100;

json Scene(const std::string& name) {
  std::ifstream in(std::string(DINER_SOURCE_DIR) + "/scenes/" + name + ".json");
  EXPECT_TRUE(in) << name;
  return in ? json::parse(in) : json::object();
}

// An object of the scene by its "A/B/C" path (a leading "@" is dropped).
const json* Find(const json& scene, std::string path) {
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

const json* ControllerFields(const json& objects, const std::string& cls) {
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
  bool Shows(int x, int y) const { return px.rgba[(size_t(y) * px.width + x) * 4 + 3] > 128; }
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
};

class HotdogPictures : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(font.ok()) << font.error() << " (install fonts-noto-color-emoji: scripts/build does)";
    std::vector<std::string> problems;
    table = desktop::LoadArtTable(app::DefaultAssetsFolder() + "/sprites.json", &problems);
    ASSERT_TRUE(problems.empty()) << problems.front();
  }
  // `picture` drawn at the size of `object`'s sprite, as the player draws it.
  Drawn Draw(const std::string& picture, const json& object) {
    auto size = object["sprite"]["size"];
    int w = int(size[0].get<float>() * kPixelsPerUnit), h = int(size[1].get<float>() * kPixelsPerUnit);
    auto it = table.find(picture);
    EXPECT_NE(it, table.end()) << picture << " has no entry";
    return {desktop::DrawPicture(it == table.end() ? desktop::UnknownArt(picture) : it->second, w, h, &font)};
  }
  // Each kind of topping the scene lays on its bun, drawn at its template's size.
  void ToppingsLieAlong(const json& scene);
  desktop::EmojiFont font;
  std::map<std::string, desktop::PictureArt> table;
};

TEST_F(HotdogPictures, ToppingsLaidOnTheBunLieAlongIt) {
  for (const char* name : {"simple_hotDog_Decoration", "sandwhich_Decoration"}) {
    SCOPED_TRACE(name);
    ToppingsLieAlong(Scene(name));
  }
}

void HotdogPictures::ToppingsLieAlong(const json& scene) {
  const json* fields = ControllerFields(scene["objects"], "simple_hot_Dog_Decoration_controler");
  ASSERT_TRUE(fields);
  const std::pair<const char*, const char*> kinds[] = {{"meat_template", "meat_sprtie"},
                                                       {"chess_template", "chess_sprite"},
                                                       {"vagitable_template", "vagitable_sprite"},
                                                       {"others", "others_sprite"}};
  for (auto [holder, pictures] : kinds) {
    const json* o = Find(scene, (*fields)[holder].get<std::string>());
    ASSERT_TRUE(o && o->contains("sprite")) << holder;
    ASSERT_FALSE((*fields)[pictures].empty()) << pictures;
    for (const std::string picture : (*fields)[pictures]) {
      Drawn d = Draw(picture, *o);
      int w = d.px.width, first = w, last = -1, shown = 0;
      for (int x = 0; x < w; ++x)
        if (d.ColumnShows(x)) first = std::min(first, x), last = x, ++shown;
      // From near one end of the bun to near the other, without long gaps, and centred on it.
      EXPECT_LE(first, w * 15 / 100) << picture << " starts far into the bun";
      EXPECT_GE(last, w * 85 / 100) << picture << " stops short of the bun's end";
      EXPECT_GE(shown, w * 70 / 100) << picture << " leaves much of the bun bare";
      EXPECT_LE(std::abs((first + last) - (w - 1)), w / 10) << picture << " is drawn off to one side";
    }
  }
}

TEST_F(HotdogPictures, EachCutOfTheSlicingStationTakesAPieceOff) {
  json scene = Scene("Vegetable_Slicing");
  const json* fields = ControllerFields(scene["objects"], "VagitableCollider");
  ASSERT_TRUE(fields);
  const json* whole = Find(scene, (*fields)["CutingItem"].get<std::string>());
  ASSERT_TRUE(whole);
  const float itemX = whole->value("position", json::array({0, 0, 0}))[0].get<float>();
  const float width = (*whole)["sprite"]["size"][0].get<float>();
  // Each mask's columns in the whole vegetable's pixels (masks and vegetable share the board).
  std::vector<std::pair<int, int>> cuts;
  for (const std::string path : (*fields)["Mask"]) {
    const json* m = Find(scene, path);
    ASSERT_TRUE(m) << path;
    float x = (*m)["position"][0].get<float>() - itemX, w = (*m)["spriteMask"]["size"][0].get<float>();
    cuts.push_back(
        {int((x - w / 2 + width / 2) * kPixelsPerUnit), int((x + w / 2 + width / 2) * kPixelsPerUnit)});
  }
  ASSERT_EQ(cuts.size(), 3u);
  for (const std::string picture : (*fields)["ItemSprt"]) {
    Drawn d = Draw(picture, *whole);
    int uncut = d.PixelsIn(0, d.px.width);
    for (size_t k = 0; k < cuts.size(); ++k) {
      int piece = d.PixelsIn(cuts[k].first, cuts[k].second);
      EXPECT_GT(piece, (cuts[k].second - cuts[k].first) * d.px.height / 5)
          << picture << ": cut " << k + 1 << " takes (almost) nothing off";
      uncut -= piece;
    }
    EXPECT_GT(uncut, d.px.width * d.px.height / 40) << picture << ": nothing is left after the last cut";
  }
}

}  // namespace
