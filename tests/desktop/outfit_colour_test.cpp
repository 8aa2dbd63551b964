// The outfit a new chef wears (the first piece of every kind, what an unsaved outfit reads as),
// drawn as the window draws it: a clear colour, not a pale white figure that reads as nobody.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/desktop/scene_art.h"

namespace {

struct Look {
  float saturation = 0;  ///< mean over the drawn pixels, 0 (grey or white) .. 1
  int pixels = 0;
};

// Mean saturation of the pixels a picture draws (nearly see-through ones left out).
Look LookOf(const desktop::Pixels& px) {
  Look l;
  double sum = 0;
  for (size_t i = 0; i + 3 < px.rgba.size(); i += 4) {
    if (px.rgba[i + 3] < 200) continue;
    int hi = std::max({px.rgba[i], px.rgba[i + 1], px.rgba[i + 2]});
    int lo = std::min({px.rgba[i], px.rgba[i + 1], px.rgba[i + 2]});
    sum += hi > 0 ? double(hi - lo) / hi : 0;
    ++l.pixels;
  }
  l.saturation = l.pixels ? float(sum / l.pixels) : 0;
  return l;
}

class NewChefOutfit : public scene_art::ScenePictures {};

TEST_F(NewChefOutfit, EveryFirstPieceIsDrawnInAClearColour) {
  // The pieces the grids offer first and the ones the figures wear for them, at their sizes.
  struct Piece {
    const char* picture;
    int w, h;
  };
  const Piece pieces[] = {
      {"dressup_dress_1", 240, 220}, {"dressup_tights_1", 240, 220}, {"dressup_tie_1", 240, 220},
      {"dressup_cap_1", 240, 220},   {"chef_dress_1", 200, 340},     {"chef_tights_1", 100, 110},
      {"chef_tie_1", 30, 90},        {"chef_cap_1", 130, 80},        {"dressup_sleeves_1", 210, 100}};
  for (const Piece& p : pieces) {
    auto it = table.find(p.picture);
    ASSERT_NE(it, table.end()) << p.picture;
    Look look = LookOf(desktop::DrawPicture(it->second, p.w, p.h, &font));
    ASSERT_GT(look.pixels, p.w * p.h / 20) << p.picture << " draws almost nothing";
    // a white piece is 0; the grid's red-tinted shirt with its tie about 0.35
    EXPECT_GT(look.saturation, 0.25f) << p.picture << " is drawn pale";
  }
}

}  // namespace
