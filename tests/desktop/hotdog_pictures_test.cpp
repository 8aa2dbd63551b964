// Hot-dog pictures drawn where the scenes put them: the toppings laid on the simple hot dog's bun
// and the sub's roll lie along it, whole and within its ends (a whole hot dog with a badge beside
// it, one small glyph in the middle, or a row cut off past the bun's end does not), and each cut
// of the slicing station takes a piece off the vegetable on the board, with its end left over.
#include "tests/desktop/scene_art.h"

namespace {

using namespace scene_art;

class HotdogPictures : public ScenePictures {
 protected:
  // Each kind of topping the scene lays on its bun, drawn at its template's size.
  void ToppingsLieAlong(const json& scene);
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
      // A row that runs past the picture's edge is cut off there, past the bun's end: its edge
      // column shows a piece's whole cut face, where a piece ending inside shows a tip at most.
      int tallest = 0;
      for (int x = 0; x < w; ++x) tallest = std::max(tallest, d.PixelsIn(x, x + 1));
      EXPECT_LT(d.PixelsIn(0, 1) * 3, tallest) << picture << " is cut off at its left end";
      EXPECT_LT(d.PixelsIn(w - 1, w) * 3, tallest) << picture << " is cut off at its right end";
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
