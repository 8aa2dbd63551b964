// A meal of three parts (a main part, fries and a drink), shared by the meal lines: the meal
// screen, the machine choice, the Next buttons and the hand-overs that carry a finished part to
// the next one. Each line names its classes and its own scenes as thin subclasses.
#pragma once

#include <string>

#include "engine/engine.h"

/// A meal screen: the three part buttons and the two progress bars.
class MealScreen : public engine::Controller {
 public:
  engine::ObjRef Burger_Fill;              ///< fill bar image
  engine::ObjRef Loading_Bar_Front_Image;  ///< second fill bar image
  engine::ObjRef Choice_Hand;              ///< hint on the part to make first (the main part)
  void Start() override;
  void Burger_Btn();  ///< loads the first scene of the main part
  void Fries_Btn();   ///< loads "1_Fries_Making"
  void Juice_Btn();   ///< loads "Coke_Making_1" (some meals mark the drink done at once)

 protected:
  /// Whether pressing the drink button already marks the drink done.
  virtual bool MarksDrinkAtOnce() const = 0;
  /// The first scene of the meal's main part.
  virtual const char* MainPartScene() const = 0;
};

/// A machine choice: 1 the machine with a button, 2 the crank handle; then the grinding scene.
class MachineChoice : public engine::Controller {
 public:
  engine::ObjRef Choice_Hand;  ///< hint on a machine (either will do: the first)
  void Start() override;
  void Machine_Btn(int n);

 protected:
  virtual std::string MixingScene() const = 0;
};

/// What the meal's Next buttons share; `WithAd` is the difference between them.
class MealNextButton : public engine::Controller {
 public:
  engine::SceneName Scene_Name;  ///< the scene that follows
  void Next_Btn_();
  engine::Sequence _Next_Btn_Add_Coin();  ///< waits 0.1 s, nothing else
  engine::Sequence Next_Btn_Topping();    ///< waits 0.0001 s, nothing else

 protected:
  virtual bool WithAd() const = 0;
};

/// The Next button without an ad.
class MealNextButtonNoAd : public MealNextButton {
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
  /// Where the fries and drink hand-overs send a player whose main part is not made yet: the
  /// first scene of the main part of the meal screen opened last.
  static inline std::string mainPartScene = "1_Machine_Selection";

 protected:
  /// Parks the finished part out of view at local (0, 15, 0) and keeps it across scene loads.
  void ParkAndKeep();
  /// After the main part: fries, then drink, then the final scene.
  void GoOnAfterMainPart();
};

/// The hand-over at the end of the main part (its button `Next_Btn_Dont_Destroy_Burger`).
class MainPartHandOver : public MealHandOver {
 public:
  void Next_Btn_Dont_Destroy_Burger();
};

namespace meal {
/// Adds 0.05 to "SpriteFillAmount" (a whole meal is done) and loads "Final_Scene".
void FinishMeal();
/// Destroys the surviving meal objects "All_Burger", "Boxes_Active", "Glass_Active" that exist.
void DestroyMealObjects();
}  // namespace meal
