// The menu's order table: what each order bubble can show (main items, decorations, side items)
// and where each line's cooking starts. The food lines compare the player's choices with these
// lists, so this table is the one place their picture names are written down.
#pragma once

#include <string>
#include <vector>

namespace order_menu {

/// Menu items are numbered 1..8 everywhere in the game.
enum MenuItem {
  kRestaurantOne = 1,  ///< the first restaurant: its own scene, no order
  kPizza = 2,
  kHotDog = 3,  ///< simple or Japanese, drawn by `Sandwich_Random`
  kFries = 4,
  kBurger = 5,
  kSubwaySandwich = 6,
  kFriedChicken = 7,
  kSandwich = 8,
};
inline constexpr int kItemCount = 8;

/// Hot-dog kinds of the hot-dog bubble (`GameManager.sandWichRandomId`).
enum HotDogKind { kSimpleHotDog = 0, kJapaneseHotDog = 1 };
inline constexpr int kHotDogKindCount = 2;

/// One order bubble's picture lists. Index k of `mainItems` is the line's main-item choice
/// k + 1 (button numbers from 1) or i = k (choices from 0); the same for `decoItems`.
/// `sideItems` is empty or as long as `mainItems` (it follows the main item).
/// `dressedMains` is empty, or the main item as the customer wants it served with each
/// decoration, entry [main][deco] (the fries in the ordered box with the ordered sauce on
/// them): the bubble shows that picture for its main item, beside the decoration's own.
struct Bubble {
  std::vector<std::string> mainItems;
  std::vector<std::string> decoItems;
  std::vector<std::string> sideItems;
  std::vector<std::vector<std::string>> dressedMains;
};

/// The main item's picture in a bubble: the dressed one where the bubble has it, else
/// `mains[main]` ("" when out of range). `mains` is the bubble's main-item list as the
/// scene may have configured it; `dressed` is used only when it matches its length.
const std::string& MainPicture(const std::vector<std::string>& mains,
                               const std::vector<std::vector<std::string>>& dressed, int main, int deco);

/// Bubble of menu item 1..8 (item 1 and out-of-range numbers: an empty bubble). For the hot
/// dog (item 3) this is the simple hot dog's bubble; see HotDogBubble.
const Bubble& BubbleOf(int item);
/// Bubble of one hot-dog kind (0 simple, 1 Japanese).
const Bubble& HotDogBubble(int kind);
/// Pictures of the hot-dog bubble's kind marks (`Sandwich_Random.Sandwich_Order`), by kind.
const std::vector<std::string>& HotDogKindPictures();

/// First scene of menu item 1..8 (`Chef_Dress.SceneString` entry item - 1; item 1 is the
/// first restaurant's own scene, `Selection_Ulo.SceneString` entry 0). Items 3 and 6 are
/// routed by code ("Bun_Cutting", "1-japanes_hotDog_mixing"); their entries name the
/// simple hot dog's start. "" for out-of-range numbers.
const std::string& FirstScene(int item);
/// Scene names the chef's next button loads for the hot-dog family.
inline const char* const kBunCuttingScene = "Bun_Cutting";
inline const char* const kJapaneseHotDogScene = "1-japanes_hotDog_mixing";

/// Pizza toppings by topping number (`topping_itemsRovanPizza.Place_items`); numbers 0..3 are
/// the cheeses, 8..11 stay unrotated. The pizza decorations are a subset of these names.
const std::vector<std::string>& PizzaToppings();
/// The 21 burger toppings in topping-button order (`Change_Sprite`, numbers 1..21 at 0..20);
/// the burger decorations are a subset of these names.
const std::vector<std::string>& BurgerToppings();

}  // namespace order_menu
