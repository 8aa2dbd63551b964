// The game screen in windows of other shapes: as wide as the window within the fitted shapes,
// bars beyond them, and mouse points landing on the same logical pixel whatever the window's
// size or pixel density.
#include <gtest/gtest.h>

#include "app/desktop/letterbox.h"

namespace {

// A wide window gets a wide game screen (the camera fit widens the view), not a 16:9 one with
// bars; only windows beyond the fitted shapes (5:4 to 2.4:1) get bars.
TEST(Letterbox, TheGameScreenTakesTheWindowsShape) {
  struct Case {
    int outW, outH;
    desktop::Size screen;
    desktop::Box box;
  };
  const Case cases[] = {
      {1280, 720, {1280, 720}, {0, 0, 1280, 720}},
      {2400, 1080, {1600, 720}, {0, 0, 2400, 1080}},  // 20:9, filled
      {1920, 1080, {1280, 720}, {0, 0, 1920, 1080}},
      {1024, 768, {960, 720}, {0, 0, 1024, 768}},       // 4:3, filled
      {1000, 1000, {900, 720}, {0, 100, 1000, 800}},    // taller than 5:4: bars above and below
      {4000, 1000, {1728, 720}, {800, 0, 2400, 1000}},  // wider than 2.4: bars at the sides
  };
  for (const Case& c : cases) {
    desktop::Size s = desktop::GameScreen(c.outW, c.outH, 720, 1.25f, 2.4f);
    EXPECT_EQ(s.w, c.screen.w) << c.outW << "x" << c.outH;
    EXPECT_EQ(s.h, c.screen.h) << c.outW << "x" << c.outH;
    desktop::Box b = desktop::Letterbox(c.outW, c.outH, s.w, s.h);
    EXPECT_NEAR(b.x, c.box.x, 0.5f) << c.outW << "x" << c.outH;
    EXPECT_NEAR(b.y, c.box.y, 0.5f) << c.outW << "x" << c.outH;
    EXPECT_NEAR(b.w, c.box.w, 0.5f) << c.outW << "x" << c.outH;
    EXPECT_NEAR(b.h, c.box.h, 0.5f) << c.outW << "x" << c.outH;
  }
}

TEST(Letterbox, BarsGoWhereTheWindowIsTooLong) {
  struct Case {
    int w, h;
    desktop::Box box;
  };
  const Case cases[] = {
      {1280, 720, {0, 0, 1280, 720}},     // exact
      {1920, 1080, {0, 0, 1920, 1080}},   // larger, same shape
      {1280, 1024, {0, 152, 1280, 720}},  // too tall: bars above and below
      {2000, 720, {360, 0, 1280, 720}},   // too wide: bars at the sides
      {640, 720, {0, 180, 640, 360}},
  };
  for (const Case& c : cases) {
    desktop::Box b = desktop::Letterbox(c.w, c.h, 1280, 720);
    EXPECT_FLOAT_EQ(b.x, c.box.x) << c.w << "x" << c.h;
    EXPECT_FLOAT_EQ(b.y, c.box.y) << c.w << "x" << c.h;
    EXPECT_FLOAT_EQ(b.w, c.box.w) << c.w << "x" << c.h;
    EXPECT_FLOAT_EQ(b.h, c.box.h) << c.w << "x" << c.h;
  }
}

TEST(Letterbox, MousePointsMapBackToLogicalPixels) {
  struct Case {
    float x, y;
    int winW, winH, outW, outH;
    float lx, ly;
  };
  const Case cases[] = {
      {640, 360, 1280, 720, 1280, 720, 640, 360},    // centre, 1:1
      {0, 152, 1280, 1024, 1280, 1024, 0, 0},        // top-left corner of the box below a bar
      {1640, 720, 2000, 720, 2000, 720, 1280, 720},  // bottom-right corner beside a bar
      {960, 540, 1920, 1080, 1920, 1080, 640, 360},  // scaled up
      {640, 360, 1280, 720, 2560, 1440, 640, 360},   // high density: window points are half pixels
      {100, 10, 1280, 1024, 1280, 1024, 100, -142},  // on the top bar: above the screen
  };
  for (const Case& c : cases) {
    float lx = 0, ly = 0;
    desktop::WindowToLogical(c.x, c.y, c.winW, c.winH, c.outW, c.outH, 1280, 720, lx, ly);
    EXPECT_FLOAT_EQ(lx, c.lx) << c.x << "," << c.y << " in " << c.winW << "x" << c.winH;
    EXPECT_FLOAT_EQ(ly, c.ly) << c.x << "," << c.y << " in " << c.winW << "x" << c.winH;
  }
}

}  // namespace
