// The chef's outfit as drawn: every piece the dress-up grids offer is the piece the chef figures
// wear (same emoji, same colour), and each is drawn at a size that reads on the figure, in the
// dress-up scene and in the order and finish scenes.
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/desktop/picture_art.h"

namespace {

using nlohmann::json;

json Load(const std::string& relative) {
  std::ifstream in(std::string(DINER_SOURCE_DIR) + "/" + relative);
  return json::parse(in);
}

const json* Child(const json& objects, const std::string& name) {
  for (const json& o : objects)
    if (o.value("name", "") == name) return &o;
  return nullptr;
}

const json& Sprites() {
  static const json table = Load("assets/sprites.json");
  return table;
}

desktop::PictureArt Art(const std::string& picture) {
  const json& table = Sprites();
  EXPECT_TRUE(table.contains(picture)) << picture;
  auto art = table.contains(picture) ? desktop::ParseArt(table[picture]) : std::nullopt;
  EXPECT_TRUE(art) << picture;
  return art ? *art : desktop::PictureArt{};
}

/// The colour a piece is drawn in: its emoji's tint, else its first shape's fill; none for an
/// emoji drawn in its own colours.
std::optional<desktop::Rgba> PieceColour(const desktop::PictureArt& art) {
  if (!art.emoji.empty()) {
    if (art.emoji[0].grey || art.emoji[0].tint) return art.emoji[0].tint.value_or(desktop::Rgba{});
    return std::nullopt;
  }
  return art.parts.empty() ? desktop::Rgba{} : art.parts[0].fill;
}

void ExpectSameColour(const std::optional<desktop::Rgba>& a, const std::optional<desktop::Rgba>& b,
                      const std::string& what) {
  ASSERT_EQ(a.has_value(), b.has_value()) << what << ": one in the emoji's own colours, one not";
  if (!a) return;
  EXPECT_NEAR(a->r, b->r, 0.01) << what;
  EXPECT_NEAR(a->g, b->g, 0.01) << what;
  EXPECT_NEAR(a->b, b->b, 0.01) << what;
}

/// Height of what a picture draws inside a sprite of this size (its fixed shape applied).
float DrawnHeight(const std::string& picture, float w, float h) {
  float box[4];
  // in thousandths, so the fit's rounding to pixels does not matter
  desktop::ContentBox(Art(picture), int(w * 1000), int(h * 1000), box);
  return box[3] / 1000;
}

TEST(ChefOutfit, EveryGridPieceIsThePieceTheFiguresWear) {
  const json scene = Load("scenes/Dress_Up.json");
  const json* controller = Child(scene["objects"], "Dress_Up");
  ASSERT_TRUE(controller);
  const json& fields = (*controller)["controllers"][0]["fields"];
  const json* canvas = Child(scene["objects"], "Canvas");
  ASSERT_TRUE(canvas);
  struct Kind {
    const char* grid;  // the grid and its buttons' name
    const char* worn;  // the controller's list of worn pictures
    bool sameGlyph;    // the worn piece is the grid's emoji itself
  };
  // The tie is worn on its own, without the shirt the grid shows it on.
  const Kind kinds[] = {{"Dress", "Dress_Sprite", true},
                        {"Tights", "tights_Sprite", true},
                        {"Tie", "Tie_Sprite", false},
                        {"Cap", "Cap_Sprite", true}};
  for (const Kind& kind : kinds) {
    const json* grid = Child((*canvas)["children"], std::string("Grid_") + kind.grid);
    ASSERT_TRUE(grid) << kind.grid;
    const json& worn = fields[kind.worn];
    ASSERT_EQ(worn.size(), (*grid)["children"].size()) << kind.grid;
    for (size_t n = 1; n <= worn.size(); ++n) {
      std::string button = std::string(kind.grid) + "_" + std::to_string(n);
      const json* b = Child((*grid)["children"], button);
      ASSERT_TRUE(b) << button;
      desktop::PictureArt offered = Art((*b)["image"]["picture"]);
      desktop::PictureArt wearing = Art(worn[n - 1]);
      std::string what = button + " worn as " + worn[n - 1].get<std::string>();
      ASSERT_FALSE(offered.emoji.empty()) << what;
      ExpectSameColour(PieceColour(wearing), PieceColour(offered), what);
      if (kind.sameGlyph) {
        ASSERT_FALSE(wearing.emoji.empty()) << what;
        EXPECT_EQ(wearing.emoji[0].text, offered.emoji[0].text) << what;
      }
    }
  }
  // The order and finish scenes' chef reads the same saved numbers: the same lists, in grid order.
  const std::pair<const char*, const char*> lists[] = {{"Dress_Sprite", "Dress_Sprite"},
                                                       {"tights_Sprite", "Tight_Sprite"},
                                                       {"Tie_Sprite", "Tie_Sprite"},
                                                       {"Cap_Sprite", "Cap_Sprite"}};
  for (const char* other : {"scenes/Order_Taking.json", "scenes/Order_Finish.json"}) {
    const json order = Load(other);
    const json* chef = Child(order["objects"], "Chef");
    ASSERT_TRUE(chef) << other;
    const json& chefFields = (*chef)["controllers"][0]["fields"];
    for (const auto& [dressUp, chefList] : lists)
      EXPECT_EQ(chefFields[chefList], fields[dressUp]) << other << " " << chefList;
  }
}

TEST(ChefOutfit, TheTieReadsOnTheDressInEveryScene) {
  struct Figure {
    const char* scene;
    const char* chef;
    const char* prefix;  // the slots' names start with it
  };
  const Figure figures[] = {{"Dress_Up", "Chef", ""},
                            {"Dress_Up", "Chef_Mirror", ""},
                            {"Order_Taking", "Chef", ""},
                            {"Order_Finish", "Chef", "Chef_"}};
  for (const Figure& f : figures) {
    const json scene = Load(std::string("scenes/") + f.scene + ".json");
    const json* chef = Child(scene["objects"], f.chef);
    ASSERT_TRUE(chef) << f.scene;
    auto slot = [&](const char* name) {
      const json* s = Child((*chef)["children"], std::string(f.prefix) + name);
      EXPECT_TRUE(s) << f.scene << " " << f.chef << " " << name;
      return s ? (*s)["sprite"] : json::object();
    };
    json tie = slot("Tie"), dress = slot("Dress");
    for (int n = 1; n <= 6; ++n) {
      std::string tieName = "chef_tie_" + std::to_string(n), dressName = "chef_dress_" + std::to_string(n);
      float tieHeight = DrawnHeight(tieName, tie["size"][0], tie["size"][1]);
      float dressHeight = DrawnHeight(dressName, dress["size"][0], dress["size"][1]);
      // a tie from the collar down the chest, not a dot at the neck
      EXPECT_GT(tieHeight, 0.25f * dressHeight) << f.scene << " " << f.chef << " " << tieName;
      EXPECT_LT(tieHeight, 0.6f * dressHeight) << f.scene << " " << f.chef << " " << tieName;
    }
  }
}

}  // namespace
