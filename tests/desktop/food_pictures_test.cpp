// Food pictures drawn where the scenes put them and at the sizes the game gives them: the fries
// order bubble shows the fries as ordered (a full box with the sauce on, not the empty box the
// picker offers), every burger and pizza topping piece reads on the food at its smallest stamp,
// and the raw fries lying on the tray show on it. A picture the line files draw in shapes keeps that
// look: no glyph of the template its name would pick (a tomato on a ketchup drizzle) is drawn on it.
#include "tests/desktop/scene_art.h"

#include <filesystem>

#include "restaurant/order_menu.h"

namespace {

using namespace scene_art;

using FoodPictures = ScenePictures;

// How many of the region's pixels are close to `rgb` (within `tolerance` per channel).
int PixelsLike(const Drawn& d, std::array<int, 3> rgb, int x0, int y0, int x1, int y1, int tolerance = 40) {
  int n = 0;
  for (int y = std::max(y0, 0); y < std::min(y1, d.px.height); ++y)
    for (int x = std::max(x0, 0); x < std::min(x1, d.px.width); ++x) {
      const uint8_t* p = d.At(x, y);
      if (p[3] > 128 && std::abs(p[0] - rgb[0]) <= tolerance && std::abs(p[1] - rgb[1]) <= tolerance &&
          std::abs(p[2] - rgb[2]) <= tolerance)
        ++n;
    }
  return n;
}

constexpr std::array<int, 3> kFries{255, 213, 79};

TEST_F(FoodPictures, TheFriesBubbleShowsTheOrderedFriesInTheirBoxWithTheSauce) {
  json scene = Scene("Order_Taking");
  const json* slot = Find(scene, "Thinking_Cloud/Order_4/MainItem");
  ASSERT_TRUE(slot);
  const order_menu::Bubble& fries = order_menu::BubbleOf(order_menu::kFries);
  ASSERT_EQ(fries.dressedMains.size(), fries.mainItems.size());
  // The sauces as they are drawn on the fries: ketchup red, mayo cream, mustard yellow.
  const std::array<int, 3> kSauces[] = {{214, 40, 40}, {255, 243, 196}, {232, 168, 0}};
  ASSERT_EQ(fries.decoItems.size(), std::size(kSauces));
  for (size_t box = 0; box < fries.mainItems.size(); ++box) {
    Drawn empty = Draw(fries.mainItems[box], *slot);
    const int w = empty.px.width, h = empty.px.height;
    ASSERT_EQ(fries.dressedMains[box].size(), fries.decoItems.size());
    for (size_t sauce = 0; sauce < fries.decoItems.size(); ++sauce) {
      const std::string& picture =
          order_menu::MainPicture(fries.mainItems, fries.dressedMains, int(box), int(sauce));
      SCOPED_TRACE(picture);
      Drawn d = Draw(picture, *slot);
      // Fries stand up out of the box's top third, where the empty box shows none.
      EXPECT_GT(PixelsLike(d, kFries, 0, 0, w, h / 3), w * h / 40) << "no fries stand in the box";
      EXPECT_LT(PixelsLike(empty, kFries, 0, 0, w, h / 3), w * h / 400)
          << fries.mainItems[box] << " is not empty";
      // The ordered sauce lies on them.
      EXPECT_GT(PixelsLike(d, kSauces[sauce], 0, 0, w, h / 3, 24), w * h / 200)
          << "the sauce is not on the fries";
      // And the box is the ordered one: the box's own colour below the fries, as the picker shows it.
      const uint8_t* boxColour = empty.At(w / 2, h * 4 / 5);
      EXPECT_GT(PixelsLike(d, {boxColour[0], boxColour[1], boxColour[2]}, 0, h / 2, w, h, 16), w * h / 10);
    }
  }
}

// The smallest a stamped piece is drawn, in world units: the larger side of its shown pixels.
float ShownSize(const Drawn& d) {
  auto b = d.Bounds();
  return float(std::max(b[2] - b[0], b[3] - b[1]) + 1) / kPixelsPerUnit;
}

TEST_F(FoodPictures, EveryBurgerToppingReadsOnTheBurgerAtItsSmallestStamp) {
  json scene = Scene("6_Burger_Topping");
  const json* fields = ControllerFields(scene["objects"], "Burger_Topping_MainFriedTamsor");
  ASSERT_TRUE(fields);
  const json* bun = Find(scene, "All_Burger/Bun_1");
  ASSERT_TRUE(bun);
  const float bunWidth = (*bun)["sprite"]["size"][0].get<float>();
  // The stamping's smallest and largest scale per topping number 1..21.
  const std::pair<float, float> kScales[] = {
      {0.75f, 1},   {0.5f, 0.65f}, {0.5f, 0.65f}, {0.5f, 0.65f}, {0.5f, 0.5f},  {0.7f, 0.9f},  {0.7f, 0.9f},
      {0.5f, 0.5f}, {0.5f, 0.5f},  {0.5f, 0.5f},  {0.25f, 0.5f}, {0.25f, 0.5f}, {0.25f, 0.5f}, {0.25f, 0.5f},
      {0.4f, 0.4f}, {0.4f, 0.4f},  {0.4f, 0.4f},  {0.4f, 0.4f},  {0.4f, 0.4f},  {1, 1},        {1, 1}};
  const json& toppings = (*fields)["Change_Sprite"];
  ASSERT_EQ(toppings.size(), std::size(kScales));
  for (size_t n = 0; n < toppings.size(); ++n) {
    const json* piece = Find(scene, toppings[n].get<std::string>());
    ASSERT_TRUE(piece && piece->contains("sprite")) << toppings[n];
    const std::string picture = (*piece)["sprite"]["picture"];
    SCOPED_TRACE(picture);
    // The piece takes the topping picture's sprite size; the stamping scales it.
    const float w = (*piece)["sprite"]["size"][0].get<float>(),
                h = (*piece)["sprite"]["size"][1].get<float>();
    auto [least, most] = kScales[n];
    EXPECT_GE(ShownSize(DrawAt(picture, w * least, h * least)), 0.55f) << "too small to tell at a glance";
    EXPECT_LE(ShownSize(DrawAt(picture, w * most, h * most)), bunWidth * 0.6f) << "hides the burger";
  }
}

TEST_F(FoodPictures, EveryPizzaToppingReadsOnThePizza) {
  json scene = Scene("Pizza_Toppings");
  const json* fields = ControllerFields(scene["objects"], "topping_itemsRovanPizza");
  ASSERT_TRUE(fields);
  const json* piece = Find(scene, (*fields)["place_items"].get<std::string>());
  const json* base = Find(scene, "Bases/Base1");
  ASSERT_TRUE(piece && base);
  const float pizza = (*base)["sprite"]["size"][1].get<float>();
  // Every placed topping is scaled to half its template.
  constexpr float kPlacedScale = 0.5f;
  const float w = (*piece)["sprite"]["size"][0].get<float>() * kPlacedScale,
              h = (*piece)["sprite"]["size"][1].get<float>() * kPlacedScale;
  for (const std::string& picture : order_menu::PizzaToppings()) {
    SCOPED_TRACE(picture);
    const float size = ShownSize(DrawAt(picture, w, h));
    EXPECT_GE(size, 0.55f) << "too small to tell at a glance";
    EXPECT_LE(size, pizza * 0.3f) << "covers the pizza";
  }
}

TEST_F(FoodPictures, TheRawFriesLieOnTheirTray) {
  json scene = Scene("1_Fries_Making");
  const json* tray = Find(scene, "Simple_Fry_Trey");
  ASSERT_TRUE(tray);
  Drawn d = Draw((*tray)["sprite"]["picture"], *tray);
  const int w = d.px.width, h = d.px.height;
  // Pale raw fries cover the middle of the tray.
  EXPECT_GT(PixelsLike(d, {251, 230, 162}, w / 4, h / 4, w * 3 / 4, h * 3 / 4, 24), w * h / 20);
}

TEST_F(FoodPictures, PicturesDrawnInShapesShowNoTemplateGlyph) {
  namespace fs = std::filesystem;
  int drawn = 0;
  for (const auto& file : fs::directory_iterator(std::string(DINER_SOURCE_DIR) + "/assets/art")) {
    if (file.path().extension() != ".json") continue;
    std::ifstream in(file.path());
    const json entries = json::parse(in);
    for (const auto& [name, entry] : entries.items()) {
      if (name[0] == '_' || !entry.is_object() || !entry.contains("parts") || entry.contains("emoji") ||
          entry.contains("like") || name.find('{') != std::string::npos)
        continue;
      SCOPED_TRACE(file.path().filename().string() + ": " + name);
      auto it = table.find(name);
      ASSERT_NE(it, table.end());
      EXPECT_FALSE(desktop::DrawsEmoji(it->second, &font)) << "drawn with a glyph it does not ask for";
      ++drawn;
    }
  }
  EXPECT_GT(drawn, 10);
}

}  // namespace
