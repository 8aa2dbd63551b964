// The draw list the window and the page both paint: what a small scene draws, in which order,
// where, and how (mirrored cars, mask clips, faded, greyed, pressed and filled interface pictures).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/draw/draw_list.h"
#include "game_fixture.h"

namespace {

using drawing::Clip;
using drawing::DrawItem;

// 1280 x 720 screen, 100 pixels a world unit, the centre at (640, 360); canvas units at 2/3.
const char* kScene = R"({"objects":[
  {"name":"Main Camera","position":[0,0,-10],"camera":{"orthographicSize":3.6}},
  {"name":"Top","position":[1,0,0],"sprite":{"picture":"top","order":5}},
  {"name":"Back","sprite":{"picture":"back","order":-1,"size":[12.8,7.2]}},
  {"name":"Car","position":[-2,-1,0],"rotation":[0,180,0],"sprite":{"picture":"car","order":1,"size":[2,1]}},
  {"name":"Window","position":[3,1,0],"spriteMask":{"size":[2,2]}},
  {"name":"Inside","position":[3,1,0],"sprite":{"picture":"in","order":2,"mask":"inside"}},
  {"name":"Outside","position":[3,1,0],"sprite":{"picture":"out","order":2,"mask":"outside"}},
  {"name":"Ghost","sprite":{"picture":"ghost","color":[1,1,1,0]}},
  {"name":"Far","position":[40,0,0],"sprite":{"picture":"far"}},
  {"name":"Canvas","canvas":{},"children":[
    {"name":"Bar","rect":{"pos":[0,0],"size":[300,60]},"image":{"color":[1,0,0,1],"fill":0.25}},
    {"name":"Locked","rect":{"pos":[-600,0],"size":[300,150]},"image":{"picture":"lock_btn"},
     "button":{"interactable":false}},
    {"name":"Next","rect":{"pos":[600,0],"size":[300,150]},"image":{"picture":"next_btn"},"button":{},
     "children":[{"name":"Text","rect":{"size":[300,150]},"label":{"text":"Go","fontSize":60}}]}]}
]})";

class DrawListTest : public testing_support::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    scenes["Draw"] = kScene;
    Boot();
    Load("Draw");
  }
  drawing::DrawList Build() {
    drawing::DrawList list;
    drawing::BuildDrawList(*rt, list);
    return list;
  }
  static std::vector<std::string> Names(const drawing::DrawList& list) {
    std::vector<std::string> names;
    for (const DrawItem& d : list.items) names.push_back(d.name ? *d.name : "(panel)");
    return names;
  }
};

TEST_F(DrawListTest, DrawsTheWorldByOrderThenTheCanvasInTreeOrder) {
  drawing::DrawList list = Build();
  // The faded ghost and the sprite far off screen are left out.
  EXPECT_EQ(Names(list), (std::vector<std::string>{"back", "car", "in", "out", "top", "(panel)", "lock_btn",
                                                   "next_btn", "Go"}));
  const DrawItem& top = list.items[4];
  EXPECT_FLOAT_EQ(top.cx, 740);
  EXPECT_FLOAT_EQ(top.cy, 360);
  EXPECT_FLOAT_EQ(top.w, 100);
  EXPECT_FLOAT_EQ(top.artW, 100);
  EXPECT_FALSE(top.flipX);
}

TEST_F(DrawListTest, ACarTurnedHalfRoundAboutYIsMirrored) {
  const DrawItem& car = Build().items[1];
  EXPECT_TRUE(car.flipX);
  EXPECT_FALSE(car.flipY);
  EXPECT_FLOAT_EQ(car.cx, 440);
  EXPECT_FLOAT_EQ(car.cy, 460);
  EXPECT_FLOAT_EQ(car.w, 200);
  EXPECT_FLOAT_EQ(car.h, 100);
}

TEST_F(DrawListTest, MaskedSpritesDrawInsideOrOutsideTheMaskBoxes) {
  drawing::DrawList list = Build();
  ASSERT_EQ(list.masks.size(), 1u);
  const drawing::PixelRect m = list.masks[0];
  EXPECT_EQ((std::vector<int>{m.x, m.y, m.w, m.h}), (std::vector<int>{840, 160, 200, 200}));
  EXPECT_EQ(list.items[2].clip, Clip::InsideMasks);
  EXPECT_EQ(list.items[3].clip, Clip::OutsideMasks);
  EXPECT_EQ(list.items[0].clip, Clip::None);
  // The pieces outside cover the rest of the screen, none of them over the mask.
  long area = 0;
  for (const drawing::PixelRect& p : list.ClipRects(Clip::OutsideMasks)) {
    area += long(p.w) * p.h;
    EXPECT_TRUE(p.x + p.w <= m.x || p.x >= m.x + m.w || p.y + p.h <= m.y || p.y >= m.y + m.h);
  }
  EXPECT_EQ(area, 1280L * 720 - 200L * 200);
}

TEST_F(DrawListTest, WithoutAMaskInsideSpritesHideAndOutsideOnesDrawWhole) {
  rt->Find("Window")->spriteMask->enabled = false;
  drawing::DrawList list = Build();
  EXPECT_EQ(Names(list),
            (std::vector<std::string>{"back", "car", "out", "top", "(panel)", "lock_btn", "next_btn", "Go"}));
  EXPECT_EQ(list.items[2].clip, Clip::None);
}

TEST_F(DrawListTest, InterfacePicturesAreFilledGreyedAndPressed) {
  rt->Find("Canvas/Next")->button->pressed = true;
  drawing::DrawList list = Build();
  const DrawItem& bar = list.items[5];
  EXPECT_EQ(bar.kind, DrawItem::Kind::Panel);
  EXPECT_FLOAT_EQ(bar.fill, 0.25f);
  EXPECT_EQ((std::vector<int>{bar.r, bar.g, bar.b}), (std::vector<int>{255, 0, 0}));
  EXPECT_FLOAT_EQ(bar.w, 200);

  // A button that cannot be pressed: drained towards grey, darker and faded.
  const DrawItem& locked = list.items[6];
  EXPECT_EQ((std::vector<int>{locked.r, locked.g, locked.b}), (std::vector<int>{204, 204, 204}));
  EXPECT_FLOAT_EQ(locked.alpha, 0.75f);
  EXPECT_TRUE(locked.withLabel);

  // Held down: a little smaller and darker, the picture still made for its full size, and
  // without its own label since the scene writes a text on it.
  const DrawItem& next = list.items[7];
  EXPECT_FLOAT_EQ(next.w, 200 * 0.95f);
  EXPECT_FLOAT_EQ(next.artW, 200);
  EXPECT_EQ(next.r, 199);
  EXPECT_FALSE(next.withLabel);

  const DrawItem& text = list.items[8];
  EXPECT_EQ(text.kind, DrawItem::Kind::Text);
  EXPECT_EQ(text.px, 40);
  EXPECT_EQ(text.wrap, 200);
  EXPECT_EQ(text.maxHeight, 100);
}

TEST_F(DrawListTest, PlayingParticlesAddSparklesOverTheirObject) {
  engine::GameObject* top = rt->Find("Top");
  top->particles = std::make_unique<engine::Particles>();
  top->particles->playing = true;
  drawing::DrawList list = Build();
  int sparkles = 0;
  for (const DrawItem& d : list.items)
    if (d.kind == DrawItem::Kind::Sparkle) {
      ++sparkles;
      EXPECT_FALSE(d.counted());
    }
  // Each sparkle is a rim and a core; the first flies out from the object's centre.
  EXPECT_GT(sparkles, 0);
  EXPECT_EQ(sparkles % 2, 0);
  EXPECT_EQ(list.items[5].kind, DrawItem::Kind::Sparkle);
}

}  // namespace
