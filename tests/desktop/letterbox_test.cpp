// The 16:9 screen in windows of other shapes: bars on the right sides, and mouse points landing
// on the same logical pixel whatever the window's size or pixel density.
#include <gtest/gtest.h>

#include "app/desktop/letterbox.h"

namespace {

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
