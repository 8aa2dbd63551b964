// Sprite-table pictures: entries parse (and broken ones say why), shapes land where the
// description puts them, and the shipped table is complete and sound.
#include <gtest/gtest.h>

#include "app/desktop/picture_art.h"
#include "app/sprite_table.h"

namespace {

using desktop::Pixels;
using nlohmann::json;

const uint8_t* At(const Pixels& p, int x, int y) {
  return &p.rgba[(size_t(y) * p.width + x) * 4];
}

desktop::PictureArt Parse(const char* text) {
  std::string err;
  auto art = desktop::ParseArt(json::parse(text), &err);
  EXPECT_TRUE(art) << err;
  return art ? *art : desktop::PictureArt{};
}

TEST(PictureArt, ShapesCoverTheirBoxesOnly) {
  struct Case {
    const char* entry;
    int inX, inY;    // a pixel inside the shape
    int outX, outY;  // a pixel outside it
  };
  // 64 x 64 pictures; y grows downwards.
  const Case cases[] = {
      {R"({"shape":"box","box":[0.5,0,0.5,1],"color":"#ff0000","outline":"none"})", 48, 32, 16, 32},
      {R"({"shape":"circle","color":"#00ff00","outline":"none"})", 32, 32, 2, 2},
      {R"({"shape":"ellipse","box":[0,0.25,1,0.5],"color":"#0000ff","outline":"none"})", 32, 32, 32, 4},
      {R"({"shape":"dome","box":[0,0,1,0.5],"color":"#ffff00","outline":"none"})", 32, 28, 32, 40},
      {R"({"shape":"ring","color":"#ff00ff","thickness":0.2,"outline":"none"})", 4, 32, 32, 32},
      {R"({"shape":"polygon","points":[[0,0],[1,0],[0,1]],"color":"#00ffff","outline":"none"})", 8, 8, 56,
       56},
      {R"({"shape":"line","points":[[0,0.5],[1,0.5]],"thickness":0.2,"color":"#808080","outline":"none"})",
       32, 32, 32, 8},
      {R"({"shape":"star","tips":5,"inner":0.4,"color":"#ffffff","outline":"none"})", 32, 32, 8, 56},
  };
  for (const Case& c : cases) {
    Pixels px = desktop::Rasterise(Parse(c.entry), 64, 64);
    ASSERT_EQ(px.rgba.size(), 64u * 64u * 4u);
    EXPECT_EQ(At(px, c.inX, c.inY)[3], 255) << c.entry;
    EXPECT_EQ(At(px, c.outX, c.outY)[3], 0) << c.entry;
  }
}

TEST(PictureArt, LaterPartsPaintOverEarlierOnesAndOutlinesRim) {
  Pixels px = desktop::Rasterise(Parse(R"({"parts":[
      {"shape":"box","color":"#ff0000","outline":"#000000","outlineWidth":0.1},
      {"shape":"box","box":[0.25,0.25,0.5,0.5],"color":"#0000ff","outline":"none"}]})"),
                                 40, 40);
  const uint8_t* centre = At(px, 20, 20);
  EXPECT_EQ(centre[2], 255);
  EXPECT_EQ(centre[0], 0);
  const uint8_t* rim = At(px, 1, 20);
  EXPECT_LT(rim[0], 40);  // dark outline at the edge
  const uint8_t* fill = At(px, 7, 20);
  EXPECT_EQ(fill[0], 255);
}

TEST(PictureArt, ASeeThroughFillKeepsItsRimAtTheEdge) {
  Pixels px = desktop::Rasterise(
      Parse(R"({"shape":"box","color":"#00ff0040","outline":"#ff0000","outlineWidth":0.1})"), 40, 40);
  const uint8_t* centre = At(px, 20, 20);
  EXPECT_NEAR(centre[3], 64, 2);  // the fill's own alpha, not the rim's colour below it
  EXPECT_EQ(centre[0], 0);
  EXPECT_EQ(At(px, 1, 20)[0], 255);
  EXPECT_EQ(At(px, 1, 20)[3], 255);
}

TEST(PictureArt, CopiesRepeatAPartAndCirclesStayRound) {
  Pixels seeds = desktop::Rasterise(
      Parse(
          R"({"shape":"circle","box":[0,0,0.2,0.2],"color":"#ffffff","outline":"none","copies":[[0.6,0.6]]})"),
      50, 50);
  EXPECT_EQ(At(seeds, 5, 5)[3], 255);
  EXPECT_EQ(At(seeds, 35, 35)[3], 255);
  EXPECT_EQ(At(seeds, 25, 25)[3], 0);
  // A circle on a wide picture is round in pixels: it does not reach the sides.
  Pixels wide =
      desktop::Rasterise(Parse(R"({"shape":"circle","color":"#ffffff","outline":"none"})"), 100, 50);
  EXPECT_EQ(At(wide, 50, 25)[3], 255);
  EXPECT_EQ(At(wide, 5, 25)[3], 0);
}

TEST(PictureArt, BrokenEntriesSayWhatIsWrong) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"shape":"hexagon"})", "unknown shape"},
      {R"({"shape":"box","box":[0,0,1]})", "box must be"},
      {R"({"shape":"box","color":"red"})", "color must be"},
      {R"({"shape":"polygon","points":[[0,0],[1,1]]})", "needs points"},
      {R"({"parts":{}})", "parts must be a list"},
      {R"({})", "needs parts"},
      {R"([1,2])", "must be an object"},
      {R"({"shape":"circle","whenTexted":{"shape":"blob"}})", "whenTexted: unknown shape"},
      {R"({"emoji":[]})", "emoji must not be an empty list"},
      {R"({"emoji":""})", "needs a character"},
      {R"({"emoji":{"box":[0,0,1,1]}})", "needs \"char\""},
      {R"({"emoji":{"char":"x","flip":"z"}})", "flip must be"},
      {R"({"emoji":{"char":"x","crop":[0,0,0,1]}})", "crop must be"},
      {R"({"emoji":{"char":"x","tint":"pink"}})", "tint must be"},
      {R"({"emoji":5})", "emoji must be a text"},
  };
  for (auto [text, why] : cases) {
    std::string err;
    EXPECT_FALSE(desktop::ParseArt(json::parse(text), &err)) << text;
    EXPECT_NE(err.find(why), std::string::npos) << text << " -> " << err;
  }
}

TEST(PictureArt, AnAlternativeLookForPicturesTheSceneWritesOn) {
  desktop::PictureArt art =
      Parse(R"({"shape":"circle","label":"X","whenTexted":{"shape":"box","radius":0.5}})");
  ASSERT_TRUE(art.texted);
  EXPECT_EQ(art.texted->parts.at(0).kind, desktop::ShapePart::Kind::Box);
  EXPECT_TRUE(art.texted->label.empty());
}

TEST(PictureArt, ColoursParse) {
  auto c = desktop::ParseColour("#ff800080");
  ASSERT_TRUE(c);
  EXPECT_FLOAT_EQ(c->r, 1.0f);
  EXPECT_NEAR(c->g, 0.5f, 0.01f);
  EXPECT_NEAR(c->a, 0.5f, 0.01f);
  for (const char* bad : {"ff8000", "#ff80", "#gg0000", "#ff80001"})
    EXPECT_FALSE(desktop::ParseColour(bad)) << bad;
}

TEST(PictureArt, UnknownPicturesAreLabelledBoxesOfAStableColour) {
  desktop::PictureArt a = desktop::UnknownArt("weird_thing"), b = desktop::UnknownArt("weird_thing");
  EXPECT_EQ(a.label, "weird thing");
  ASSERT_EQ(a.parts.size(), 2u);
  EXPECT_EQ(a.parts[0].fill.r, b.parts[0].fill.r);
  EXPECT_NE(desktop::UnknownArt("other").parts[0].fill.r + desktop::UnknownArt("other").parts[0].fill.g,
            a.parts[0].fill.r + a.parts[0].fill.g);
}

// Screenshots are searched for the placeholder's marker: every placeholder shows it, and no
// picture of the shipped table draws its colour.
TEST(PictureArt, PlaceholdersCarryAMarkerNoPictureDraws) {
  auto markerPixels = [](const Pixels& px) {
    int n = 0;
    for (size_t i = 0; i < px.rgba.size(); i += 4)
      n += px.rgba[i + 3] > 200 && desktop::IsMarkerColour(px.rgba[i], px.rgba[i + 1], px.rgba[i + 2]);
    return n;
  };
  for (auto [w, h] : {std::pair{64, 64}, {256, 64}, {64, 256}})
    EXPECT_GT(markerPixels(desktop::Rasterise(desktop::UnknownArt("no_such"), w, h)), w * h / 50)
        << w << "x" << h;
  auto table = desktop::LoadArtTable(app::DefaultAssetsFolder() + "/sprites.json", nullptr);
  for (const auto& [name, art] : table) {
    EXPECT_EQ(markerPixels(desktop::Rasterise(art, 96, 96)), 0) << name;
    if (art.texted) {
      EXPECT_EQ(markerPixels(desktop::Rasterise(*art.texted, 96, 96)), 0) << name;
    }
  }
}

TEST(EmojiLayer, EntriesReadOneTextOneLayerOrAList) {
  EXPECT_EQ(Parse(R"({"emoji":"\u2b50\ufe0f"})").emoji.at(0).text, "\xE2\xAD\x90");  // selector dropped
  desktop::PictureArt art = Parse(R"({"emoji":[{"char":"a","box":[0.5,0,0.5,0.5],"flip":"xy","rotate":30,
      "tint":"#ff000080","crop":[0,0,0.5,1],"stretch":true},"b"],"parts":[{"shape":"circle"}]})");
  ASSERT_EQ(art.emoji.size(), 2u);
  const desktop::EmojiLayer& l = art.emoji[0];
  EXPECT_TRUE(l.flipX && l.flipY && l.stretch);
  EXPECT_FLOAT_EQ(l.x, 0.5f);
  EXPECT_FLOAT_EQ(l.cropW, 0.5f);
  EXPECT_FLOAT_EQ(l.rotate, 30);
  ASSERT_TRUE(l.tint);
  EXPECT_NEAR(l.tint->a, 0.5f, 0.01f);
  EXPECT_EQ(art.emoji[1].text, "b");
  EXPECT_EQ(art.parts.size(), 1u);  // the look without the font
}

// A 2 x 1 glyph: red on the left, blue on the right.
Pixels TwoTone() {
  return Pixels{2, 1, {255, 0, 0, 255, 0, 0, 255, 255}};
}

TEST(EmojiLayer, PlacementFlipCropTintAndShape) {
  struct Case {
    const char* layer;
    int x, y;     // a pixel of the 40 x 40 picture
    int r, b, a;  // its colour, -1: any
  };
  const Case cases[] = {
      {R"({"char":"g","stretch":true})", 2, 20, 255, 0, 255},
      {R"({"char":"g","stretch":true})", 37, 20, 0, 255, 255},
      {R"({"char":"g","stretch":true,"flip":"x"})", 2, 20, 0, 255, 255},
      {R"({"char":"g","stretch":true,"flip":"x"})", 37, 20, 255, 0, 255},
      {R"({"char":"g","stretch":true,"crop":[0.5,0,0.5,1]})", 2, 20, 0, 255, 255},
      {R"({"char":"g","stretch":true,"box":[0.5,0,0.5,1]})", 10, 20, -1, -1, 0},
      {R"({"char":"g","stretch":true,"box":[0.5,0,0.5,1]})", 22, 20, 255, 0, 255},
      {R"({"char":"g","stretch":true,"tint":"#80ffff80"})", 2, 20, 128, 0, 128},
      {R"({"char":"g","stretch":true,"rotate":180})", 2, 20, 0, 255, 255},
      {R"({"char":"g","stretch":true,"grey":true})", 2, 20, 76, 76, 255},
      {R"({"char":"g","stretch":true,"lighten":0.5})", 2, 20, 255, 128, 255},
      // kept in shape: a 2:1 glyph in a square box is a band across the middle
      {R"({"char":"g"})", 20, 3, -1, -1, 0},
      {R"({"char":"g"})", 2, 20, 255, 0, 255},
  };
  for (const Case& c : cases) {
    Pixels px{40, 40, std::vector<uint8_t>(40 * 40 * 4, 0)};
    desktop::PictureArt art = Parse((std::string(R"({"emoji":)") + c.layer + "}").c_str());
    float box[4] = {0, 0, 40, 40};
    desktop::DrawEmojiLayer(px, TwoTone(), art.emoji.at(0), box);
    const uint8_t* p = At(px, c.x, c.y);
    if (c.r >= 0) {
      EXPECT_NEAR(p[0], c.r, 3) << c.layer;
    }
    if (c.b >= 0) {
      EXPECT_NEAR(p[2], c.b, 3) << c.layer;
    }
    EXPECT_NEAR(p[3], c.a, 3) << c.layer << " at " << c.x << "," << c.y;
  }
}

// The shipped table: every entry parses, and every picture the game's scenes use has one.
TEST(SpriteTable, ShippedTableIsSoundAndCoversTheScenes) {
  std::string file = app::DefaultAssetsFolder() + "/sprites.json";
  std::vector<std::string> problems;
  auto table = desktop::LoadArtTable(file, &problems);
  EXPECT_TRUE(problems.empty()) << problems.front();
  EXPECT_GT(table.size(), 10u);
  std::vector<std::string> missing = app::MissingPictures(std::string(DINER_SOURCE_DIR) + "/scenes", file);
  std::string list;
  for (const auto& m : missing) list += " " + m;
  EXPECT_TRUE(missing.empty()) << "pictures without an entry (list them in assets/art/<line>.json and run "
                                  "python3 assets/tools/build_sprites.py):"
                               << list;
}

// The cooking bar's levels (the stove's progress) each show more fill than the one before, and
// the last one is full: a child sees the food getting done.
TEST(SpriteTable, CookingBarLevelsFillFurtherEachStep) {
  auto table = desktop::LoadArtTable(app::DefaultAssetsFolder() + "/sprites.json", nullptr);
  const int w = 200, h = 40;
  int last = 0;
  for (int level = 0; level <= 4; ++level) {
    const std::string name = "bar_fill_" + std::to_string(level);
    ASSERT_TRUE(table.count(name)) << name;
    Pixels px = desktop::Rasterise(table.at(name), w, h);
    int lit = 0;  // columns of the middle row in a bright fill colour
    for (int x = 0; x < w; ++x) {
      const uint8_t* p = At(px, x, h / 2);
      lit += p[3] > 200 && (p[0] + p[1]) > 250;  // not the dark groove or its ticks
    }
    if (level > 0) {
      EXPECT_GT(lit, last + w / 10) << name << " must fill visibly more than the level before";
    }
    last = lit;
  }
  EXPECT_GT(last, w * 9 / 10) << "the last level is full";
}

// The buttons that move a child on show their picture over the drawn button, and keep their word
// as the look without the emoji font.
TEST(SpriteTable, GoButtonsShowAPictureOverTheButtonAndKeepTheirWord) {
  auto table = desktop::LoadArtTable(app::DefaultAssetsFolder() + "/sprites.json", nullptr);
  const std::pair<const char*, const char*> kButtons[] = {
      {"btn_next", "Next"},   {"btn_ok", "OK"},
      {"btn_cook", "Cook!"},  {"btn_on", "On"},
      {"btn_buy", "Buy"},     {"btn_collect", "Collect"},
      {"btn_claim", "Claim"}, {"btn_hotdog_kinds", "Hot dog kinds"}};
  for (const auto& [name, word] : kButtons) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(table.count(name));
    const desktop::PictureArt& art = table.at(name);
    EXPECT_FALSE(art.emoji.empty()) << "a picture for a pre-reader";
    EXPECT_TRUE(art.emojiOverParts) << "drawn on the button, not instead of it";
    EXPECT_FALSE(art.parts.empty());
    EXPECT_EQ(art.label, word) << "the word without the emoji font";
  }
}

// A sauce drawn on the food (a line, a drizzle, a layer) is the sauce alone: the bottle's tomato
// or egg is for the bottle.
TEST(SpriteTable, SauceOnTheFoodCarriesNoBottleEmoji) {
  auto table = desktop::LoadArtTable(app::DefaultAssetsFolder() + "/sprites.json", nullptr);
  for (const char* name : {"sauce_zigzag_ketchup", "sauce_zigzag_mayo", "hotdog_drizzle_ketchup",
                           "sandwich_layer_ketchup", "sandwich_layer_mayo"}) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(table.count(name));
    EXPECT_TRUE(table.at(name).emoji.empty());
    EXPECT_FALSE(table.at(name).parts.empty());
  }
  for (const char* name : {"burger_mustard", "fries_sauce_ketchup", "oil_bottle"}) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(table.count(name));
    EXPECT_TRUE(table.at(name).label.empty()) << "a bottle says what is in it by pictures, not a word";
  }
}

}  // namespace
