// The sandwich meal's screens and hand-overs: the meal screen, the bread choice, the machine
// choice, the Next buttons and the hand-over of the finished sandwich, with the sandwich's own
// scenes.
#pragma once

#include <string>

#include "cooking/meal_parts.h"

namespace Sandwich {

/// Where the sandwich itself starts: the bread choice.
inline constexpr const char* kBreadChoiceScene = "0_Bread_Selection_SW";
/// The toaster scene the bread choice leads to.
inline constexpr const char* kToasterScene = "0a_Bread_Making_SW";
/// The grinding scene the sandwich's machine choice leads to.
inline constexpr const char* kMixingScene = "2_Meat_Mixing_SW";

/// Meal screen "Main_Selection_SW": the drink button does not mark the drink finished, and
/// the meal's main part is the sandwich, so its button (and every later hand-over that still
/// misses the main part) leads to the bread choice.
class Main_SelectionTamsorSandwich : public MealScreen {
 protected:
  bool MarksDrinkAtOnce() const override { return false; }
  const char* MainPartScene() const override { return kBreadChoiceScene; }
};

/// The bread choice: 1 plain bread, 2 brown bread; then the toaster.
class Bread_Selection_SWTamsorSandwich : public engine::Controller {
 public:
  engine::ObjRef Choice_Hand;  ///< hint on a bread (either will do: the first)
  void Start() override;
  void Bread_Selection(int n);
};

/// The sandwich's machine choice: on to "2_Meat_Mixing_SW".
class Machine_Selection_SWTamsorSandwich : public MachineChoice {
 protected:
  std::string MixingScene() const override { return kMixingScene; }
};

/// The sandwich scenes' Next button, without an ad.
class Next_BtnTamsorSandwichTamsorSandwich : public MealNextButtonNoAd {};

/// The hand-over of the finished sandwich: it counts as the meal's main part.
class Next_Btn_DontDestroyTamsorSandwich : public MainPartHandOver {};

}  // namespace Sandwich
