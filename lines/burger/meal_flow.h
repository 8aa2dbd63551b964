// The burger meal's screens and hand-overs: the meal screen, the machine choice, the Next
// buttons and the controllers that carry a finished burger, fries box or drink to the next part.
#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"

/// Meal screen "Main_Selection": the three part buttons and the two progress bars.
class Main_SelectionFriedTamsor : public engine::Controller {
 public:
  engine::ObjRef Burger_Fill;              ///< fill bar image
  engine::ObjRef Loading_Bar_Front_Image;  ///< second fill bar image
  void Start() override;
  void Burger_Btn();  ///< loads "1_Machine_Selection"
  void Fries_Btn();   ///< loads "1_Fries_Making"
  void Juice_Btn();   ///< marks the drink done, loads "Coke_Making_1"

 protected:
  /// The burger meal marks the drink done as soon as its button is pressed.
  virtual bool MarksDrinkAtOnce() const { return true; }
};

/// A generic selection screen: button n loads Scene_Name[n - 1].
class Main_SelectionsFriedTamsor : public engine::Controller {
 public:
  std::vector<engine::SceneName> Scene_Name;
  void Start() override;
  void Selection_Btn(int n);
};

/// Machine choice "1_Machine_Selection": 1 the machine with a button, 2 the crank handle.
class Machine_SelectionFriedTamsor : public engine::Controller {
 public:
  void Machine_Btn(int n);

 protected:
  virtual std::string MixingScene() const { return "2_Meat_Mixing"; }
};

/// What the two Next buttons share; `WithAd` is the difference between them.
class MealNextButton : public engine::Controller {
 public:
  engine::SceneName Scene_Name;  ///< the scene that follows
  void Next_Btn_();
  engine::Sequence _Next_Btn_Add_Coin();  ///< waits 0.1 s, nothing else
  engine::Sequence Next_Btn_Topping();    ///< waits 0.0001 s, nothing else

 protected:
  virtual bool WithAd() const = 0;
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
class Next_Btn_BurgerFriedTamsor12 : public MealNextButton {
 public:
  void Mini_Game();  ///< destroys the surviving meal objects and loads Scene_Name

 protected:
  bool WithAd() const override { return false; }
};

/// Hand-over of a finished part to the rest of the meal.
class MealHandOver : public engine::Controller {
 public:
  engine::SceneName Scene_Name;
  engine::ObjRef Dont_Destroy_Obj;  ///< the finished part carried along
  engine::Sequence Next_Btn_Dont_Destroy_Fries();
  engine::Sequence Next_Btn_Dont_Destroy_Juice();
  engine::Sequence Next_Btn_Dont_Destroy();

 protected:
  /// Parks the finished part out of view at local (0, 15, 0) and keeps it across scene loads.
  void ParkAndKeep();
  /// After the burger: fries, then drink, then the final scene.
  void GoOnAfterBurger();
};

/// Hand-over at the end of the burger (and of the other parts).
class Next_Btn_DontDestroy_BurgerFriedTamsor13 : public MealHandOver {
 public:
  void Next_Btn_Dont_Destroy_Burger();
};

/// Hand-over without a burger button: when its scene starts it parks its object and sends the
/// player on, but only once the burger is marked finished.
class Next_Btn_DontDestroy_BurgerFriedTamsor15 : public MealHandOver {
 public:
  void Start() override;
};

namespace burger {
/// Adds 0.05 to "SpriteFillAmount" (a whole meal is done) and loads "Final_Scene".
void FinishMeal();
/// Destroys the surviving meal objects "All_Burger", "Boxes_Active", "Glass_Active" that exist.
void DestroyMealObjects();
}  // namespace burger
