// Emoji pictures: every emoji entry of the shipped table draws its glyphs in colour (not blank,
// not the placeholder box), and without the font or a glyph a picture keeps its drawn shapes.
#include <gtest/gtest.h>

#include <set>

#include "app/desktop/emoji_font.h"
#include "app/sprite_table.h"

namespace {

using desktop::Pixels;

// Checks emoji drawing by measuring pixels instead of comparing with stored images. Pictures come
// from the shipped table or from small JSON entries, are drawn through DrawPicture with a font,
// and are then either counted by LookAt or compared with Rasterise, which gives the shapes alone.
// Tests that need real glyphs stop at once when the default font does not load.
struct Look {
  int visible = 0, marker = 0, colourful = 0;
  size_t colours = 0;
};

// Pixels with alpha below 128 are skipped, so faint edges add neither area nor colours.
Look LookAt(const Pixels& px) {
  Look l;
  std::set<int> colours;
  for (size_t i = 0; i < px.rgba.size(); i += 4) {
    const uint8_t* p = &px.rgba[i];
    if (p[3] < 128) continue;
    ++l.visible;
    l.marker += desktop::IsMarkerColour(p[0], p[1], p[2]);
    int hi = std::max({p[0], p[1], p[2]}), lo = std::min({p[0], p[1], p[2]});
    // The gap between the strongest and weakest channel tells colour from grey: (232, 67, 58)
    // gives 174 and counts, an even grey gives 0.
    l.colourful += hi - lo > 40;
    // Keeps the top four bits of each channel, so near shades count as one: (232, 67, 58) becomes
    // 0xE43.
    colours.insert((p[0] >> 4) << 8 | (p[1] >> 4) << 4 | (p[2] >> 4));
  }
  l.colours = colours.size();
  return l;
}

desktop::PictureArt Parse(const char* text) {
  std::string err;
  auto art = desktop::ParseArt(nlohmann::json::parse(text), &err);
  EXPECT_TRUE(art) << err;
  return art ? *art : desktop::PictureArt{};
}

TEST(EmojiPictures, EveryEmojiPictureOfTheTableDrawsItsGlyphs) {
  desktop::EmojiFont font;
  ASSERT_TRUE(font.ok()) << font.error() << " (install fonts-noto-color-emoji: scripts/build does)";
  std::vector<std::string> problems;
  auto table = desktop::LoadArtTable(app::DefaultAssetsFolder() + "/sprites.json", &problems);
  ASSERT_TRUE(problems.empty()) << problems.front();
  int emojiPictures = 0;
  for (const auto& [name, art] : table) {
    if (art.emoji.empty()) continue;
    ++emojiPictures;
    for (const auto& layer : art.emoji)
      EXPECT_TRUE(font.Has(layer.text)) << name << ": the font has no " << layer.text;
    ASSERT_TRUE(desktop::DrawsEmoji(art, &font)) << name;
    for (auto [w, h] : {std::pair{96, 96}, {192, 64}}) {
      Pixels px = desktop::DrawPicture(art, w, h, &font);
      Look l = LookAt(px);
      int shortSide = std::min(w, h);
      // Measured on the short side, as a glyph that keeps its shape cannot fill a wide picture:
      // the least is 384 pixels at 96x96 and 170 at 192x64.
      EXPECT_GT(l.visible, shortSide * shortSide / 24) << name << " is (nearly) blank at " << w << "x" << h;
      EXPECT_GE(l.colours, 4u) << name << " is one flat colour at " << w << "x" << h;
      EXPECT_EQ(l.marker, 0) << name << " shows the placeholder marker";
      // The checks above could also pass on colourful fallback shapes; only a difference from the
      // plain shapes shows that glyphs were drawn.
      EXPECT_NE(px.rgba, desktop::Rasterise(art, w, h).rgba) << name << " drew its fallback shapes";
    }
  }
  EXPECT_GT(emojiPictures, 5) << "the table has almost no emoji pictures";
}

TEST(EmojiPictures, GlyphsAreInColourAndTrimmedToWhatShows) {
  desktop::EmojiFont font;
  ASSERT_TRUE(font.ok()) << font.error();
  const Pixels* g = font.Glyph("\xF0\x9F\x8D\x85");  // tomato
  ASSERT_TRUE(g);
  EXPECT_GT(LookAt(*g).colourful, g->width * g->height / 4);
  // True if column x has a pixel with alpha above 8; the first and last columns must both have
  // one, so no clear margin is left at the sides.
  auto columnShows = [&](int x) {
    for (int y = 0; y < g->height; ++y)
      if (g->rgba[(size_t(y) * g->width + x) * 4 + 3] > 8) return true;
    return false;
  };
  EXPECT_TRUE(columnShows(0));
  EXPECT_TRUE(columnShows(g->width - 1));
  // Compares addresses, not pixels: a second request must return the same stored picture.
  EXPECT_EQ(font.Glyph("\xF0\x9F\x8D\x85"), g);  // cached
}

TEST(EmojiPictures, WithoutTheFontOrAGlyphPicturesKeepTheirShapes) {
  desktop::PictureArt art =
      Parse(R"({"emoji":"\ud83c\udf45","parts":[{"shape":"circle","color":"#e8433a"}]})");
  desktop::EmojiFont none("/nonexistent/emoji.ttf");
  EXPECT_FALSE(none.ok());
  EXPECT_NE(none.error().find("/nonexistent/emoji.ttf"), std::string::npos);
  EXPECT_FALSE(desktop::DrawsEmoji(art, &none));
  EXPECT_EQ(desktop::DrawPicture(art, 64, 64, &none).rgba, desktop::Rasterise(art, 64, 64).rgba);
  // A null font is allowed and gives the shapes, just like a font that failed to load.
  EXPECT_EQ(desktop::DrawPicture(art, 64, 64, nullptr).rgba, desktop::Rasterise(art, 64, 64).rgba);

  desktop::EmojiFont font;
  ASSERT_TRUE(font.ok()) << font.error();
  // The tomato alone could be drawn, but one glyph the font lacks sends the whole picture back to
  // its shapes.
  desktop::PictureArt lacking = Parse(R"({"emoji":["\ud83c\udf45","q"],"parts":[{"shape":"circle"}]})");
  EXPECT_FALSE(font.Has("q"));
  EXPECT_FALSE(desktop::DrawsEmoji(lacking, &font));
  EXPECT_EQ(desktop::DrawPicture(lacking, 64, 64, &font).rgba, desktop::Rasterise(lacking, 64, 64).rgba);
  EXPECT_TRUE(desktop::DrawsEmoji(art, &font));

  // "withParts": the glyph goes over the shapes; a corner the glyph leaves clear shows the box.
  desktop::PictureArt over =
      Parse(R"({"emoji":{"char":"\ud83c\udf45","box":[0.5,0.5,0.5,0.5]},"withParts":true,
      "parts":[{"shape":"box","color":"#0000ff","outline":"none"}]})");
  Pixels px = desktop::DrawPicture(over, 64, 64, &font);
  // Bytes 2 and 3 are the blue and alpha of the top left pixel, outside the glyph's box.
  EXPECT_EQ(px.rgba[2], 255);
  EXPECT_EQ(px.rgba[3], 255);
  // The glyph's box spans 32 to 64 both ways, so (48, 48) is its centre.
  const uint8_t* tomato = &px.rgba[(size_t(48) * 64 + 48) * 4];
  EXPECT_GT(tomato[0], 150);  // red, not the blue box
  EXPECT_LT(tomato[2], 100);
}

}  // namespace
