// Ways home: back buttons, the home / main-menu / retry buttons of the food lines, the objects
// that survive scene loads, and the build-index loader.
#pragma once

#include <string>

#include "engine/engine.h"

/// Back to a configured screen after 0.8 s, with an interstitial for GameEnd.
class Back_ToMainPage : public engine::Controller {
 public:
  std::string SceneString;  ///< the screen to go back to
  void OnClickBackToHome();
  void load_wait();
};

/// The pizza line's back button: the same, at once.
class Back_ToMainPageRovanPizza : public engine::Controller {
 public:
  std::string SceneString;
  void OnClickBackToHome();
};

/// Sets the six meal fields to 0 (machine, eating, topping source, the three meal parts).
void ResetMealState();

/// The home buttons of the burger and sandwich lines (three identical controllers).
class HomeButtons : public engine::Controller {
 public:
  /// Clears the meal state and goes to the main menu.
  void _Home_Btn_Selection();
  /// Drops the meal objects carried across scenes, then as `_Home_Btn_Selection`.
  void _Home_Main();
  /// Clears the meal state and loads "Weapons 2D".
  void Retry();
  /// Adds 0.05 to "SpriteFillAmount" and opens the meal screen.
  void Test();
};
class Home_Btn_BurgerFriedTamsor11 : public HomeButtons {};
class Home_Btn_BurgerFriedTamsor14 : public HomeButtons {};
namespace Sandwich {
class Home_BtnTamsorSandwich : public HomeButtons {};
}  // namespace Sandwich

/// Marks its object to survive scene loads, copies and all.
class Dont_destroyFriedTamsor : public engine::Controller {
 public:
  void Start() override;
};
namespace Sandwich {
class Dont_destroyTamsorSandwich : public Dont_destroyFriedTamsor {};
}  // namespace Sandwich

/// Survives scene loads; a later copy destroys itself at once.
class Dont_destroyRovanPizza : public engine::Controller {
 public:
  static engine::CRef<Dont_destroyRovanPizza> ins;
  void Start() override;
};

/// Loads the scene with build index 1 (the main menu).
class LoadScene : public engine::Controller {
 public:
  void LoadMe();
};

/// Loads `scene` when the game has it; otherwise logs one line and stays (a kitchen that is not
/// built yet must not end the run). True when the load was asked for.
bool LoadSceneIfBuilt(const std::string& scene);

/// The scene that build index `index` stands for ("" when none).
std::string SceneAtBuildIndex(int index);
