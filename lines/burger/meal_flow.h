// The burger meal's screens and hand-overs: the meal screen, the machine choice, the Next
// buttons and the controllers that carry a finished burger, fries box or drink to the next part.
#pragma once

#include <string>
#include <vector>

#include "cooking/meal_parts.h"
#include "engine/engine.h"

/// Meal screen "Main_Selection": the burger is made from the machine choice, and the drink is
/// marked done as soon as its button is pressed.
class Main_SelectionFriedTamsor : public MealScreen {
 protected:
  bool MarksDrinkAtOnce() const override { return true; }
  const char* MainPartScene() const override { return "1_Machine_Selection"; }
};

/// A generic selection screen: button n loads Scene_Name[n - 1].
class Main_SelectionsFriedTamsor : public engine::Controller {
 public:
  std::vector<engine::SceneName> Scene_Name;
  void Start() override;
  void Selection_Btn(int n);
};

/// Machine choice "1_Machine_Selection": 1 the machine with a button, 2 the crank handle.
class Machine_SelectionFriedTamsor : public MachineChoice {
 protected:
  std::string MixingScene() const override { return "2_Meat_Mixing"; }
};

/// Next button with a GameEnd interstitial.
class Next_BtnFriedTamsor16 : public MealNextButton {
 public:
  /// Destroys the surviving meal objects, requests the ad and loads Scene_Name; 0.1 s later
  /// loads "LoadingScene" if this button is still there (only when its object survives).
  engine::Sequence Mini_Game();

 protected:
  bool WithAd() const override { return true; }
};

/// Next button without an ad.
class Next_Btn_BurgerFriedTamsor12 : public MealNextButtonNoAd {};

/// Hand-over at the end of the burger (and of the other parts).
class Next_Btn_DontDestroy_BurgerFriedTamsor13 : public MainPartHandOver {};

/// Hand-over without a burger button: when its scene starts it parks its object and sends the
/// player on, but only once the burger is marked finished.
class Next_Btn_DontDestroy_BurgerFriedTamsor15 : public MealHandOver {
 public:
  void Start() override;
};
