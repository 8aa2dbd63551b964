// The menu's order table, written down once for the bubbles and the food lines.
#include "restaurant/order_menu.h"

#include <array>

namespace order_menu {
namespace {

const std::vector<std::string> kPizzaToppings = {
    // 0..3: cheeses (melt away in the oven)
    "pizza_cheese_mozzarella", "pizza_cheese_cheddar", "pizza_cheese_parmesan", "pizza_cheese_feta",
    // 4..7
    "pizza_pepperoni", "pizza_mushroom", "pizza_olive", "pizza_tomato",
    // 8..11: laid flat, never turned
    "pizza_corn", "pizza_pepper_ring", "pizza_onion_ring", "pizza_basil",
    // 12..15
    "pizza_sausage", "pizza_pineapple", "pizza_chicken", "pizza_jalapeno"};

const std::vector<std::string> kBurgerToppings = {
    "burger_lettuce",     "burger_tomato",   "burger_cheese",   "burger_onion",     "burger_pickle",
    "burger_bacon",       "burger_egg",      "burger_mushroom", "burger_jalapeno",  "burger_olive",
    "burger_pepper",      "burger_cucumber", "burger_avocado",  "burger_ketchup",   "burger_mayo",
    "burger_mustard",     "burger_bbq",      "burger_corn",     "burger_pineapple", "burger_beetroot",
    "burger_cheese_sauce"};

const Bubble kEmpty{};

// Menu items 1..8 at 0..7.
const std::array<Bubble, kItemCount> kBubbles = {{
    // 1: the first restaurant takes no order
    {},
    // 2: pizza — main item: the four shapes (shape buttons 1..4); decoration: a topping
    {{"pizza_round", "pizza_square", "pizza_heart", "pizza_star"},
     {"pizza_pepperoni", "pizza_mushroom", "pizza_olive", "pizza_tomato", "pizza_pepper_ring",
      "pizza_pineapple"},
     {},
     {}},
    // 3: simple hot dog — meat choice i from 0; other topping i from 0
    {{"hotdog_sausage_beef", "hotdog_sausage_chicken", "hotdog_sausage_cheese"},
     {"hotdog_onion", "hotdog_pickle", "hotdog_tomato"},
     {},
     {}},
    // 4: fries — box buttons 1..3; sauce buttons 1..3. The bubble shows the box full of fries
    // with the sauce on them, as they are to be served; the box picker shows the empty boxes.
    {{"fries_box_red", "fries_box_yellow", "fries_box_blue"},
     {"fries_sauce_ketchup", "fries_sauce_mayo", "fries_sauce_mustard"},
     {},
     {{"fries_order_red_ketchup", "fries_order_red_mayo", "fries_order_red_mustard"},
      {"fries_order_yellow_ketchup", "fries_order_yellow_mayo", "fries_order_yellow_mustard"},
      {"fries_order_blue_ketchup", "fries_order_blue_mayo", "fries_order_blue_mustard"}}},
    // 5: burger — bun buttons 1..3; a stamped topping compared by picture name
    {{"bun_sesame", "bun_plain", "bun_brown"},
     {"burger_lettuce", "burger_tomato", "burger_cheese", "burger_onion", "burger_pickle", "burger_bacon"},
     {},
     {}},
    // 6: subway sandwich — meat choice i from 0; cheese choice i from 0
    {{"sub_meat_ham", "sub_meat_turkey", "sub_meat_salami"},
     {"sub_cheese_cheddar", "sub_cheese_swiss", "sub_cheese_mozzarella"},
     {},
     {}},
    // 7: crispy fried chicken — chicken piece 1..3; sauce 1..3
    {{"chicken_drumstick", "chicken_wing", "chicken_nugget"},
     {"chicken_sauce_ketchup", "chicken_sauce_mayo", "chicken_sauce_chili"},
     {},
     {}},
    // 8: sandwich — meat button 1..3; cheese button 1..2
    {{"sandwich_meat_beef", "sandwich_meat_chicken", "sandwich_meat_ham"},
     {"sandwich_cheese_cheddar", "sandwich_cheese_swiss"},
     {},
     {}},
}};

// 1: Japanese hot dog — sauce choice i from 0 is the main item; the decoration is always
// given once the second sauce runs, so one picture is enough.
const Bubble kJapanese{{"japanese_sauce_mayo", "japanese_sauce_teriyaki", "japanese_sauce_ketchup"},
                       {"japanese_seaweed"},
                       {},
                       {}};

const std::vector<std::string> kHotDogKinds = {"hotdog_simple", "hotdog_japanese"};

const std::array<std::string, kItemCount> kFirstScenes = {
    "Restaurant_One",     // 1: the tap-to-pop bonus of the first restaurant
    "Pizza_Dough",        // 2: dough bowl
    "Bun_Cutting",        // 3: routed by hot-dog kind
    "1_Fries_Making",     // 4
    "Main_Selection",     // 5: burger meal screen
    "Bun_Cutting",        // 6: routed, subway sandwich
    "Chicken_Selection",  // 7: chicken shape choice
    "Main_Selection_SW",  // 8: sandwich meal screen
};
const std::string kNoScene;

}  // namespace

const Bubble& BubbleOf(int item) {
  return item >= 1 && item <= kItemCount ? kBubbles[item - 1] : kEmpty;
}

const std::string& MainPicture(const std::vector<std::string>& mains,
                               const std::vector<std::vector<std::string>>& dressed, int main, int deco) {
  static const std::string none;
  if (main < 0 || main >= static_cast<int>(mains.size())) return none;
  if (dressed.size() == mains.size() && deco >= 0 && deco < static_cast<int>(dressed[main].size()))
    return dressed[main][deco];
  return mains[main];
}

const Bubble& HotDogBubble(int kind) {
  if (kind == kSimpleHotDog) return kBubbles[kHotDog - 1];
  if (kind == kJapaneseHotDog) return kJapanese;
  return kEmpty;
}

const std::vector<std::string>& HotDogKindPictures() {
  return kHotDogKinds;
}

const std::string& FirstScene(int item) {
  return item >= 1 && item <= kItemCount ? kFirstScenes[item - 1] : kNoScene;
}

const std::vector<std::string>& PizzaToppings() {
  return kPizzaToppings;
}
const std::vector<std::string>& BurgerToppings() {
  return kBurgerToppings;
}

}  // namespace order_menu
