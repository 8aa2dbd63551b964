// Eating the meal bite by bite: the counting eater with its eat-again button, the mask stamper
// and the final scene that lays the surviving meal out in front of the player.
#pragma once

#include <vector>

#include "cooking/bite_eater.h"
#include "engine/engine.h"

class Eating_Scripts_BurgerFriedTamsor : public BiteEater {
 protected:
  const char* NextButtonName() const override { return "Next_Btn_Burger"; }
};

/// Adds a bite mask and a crunch inside the eating rectangle (-2.4 < x < 2.4, -1.91 < y < 0).
class FinalScene {
 public:
  void AddMask(float x, float y);
};

/// The mask stamper: every touch on its object asks `FinalScene` for a bite where it touched.
class EatScriptTamsorSandwich : public engine::Controller {
 public:
  void OnTouchDown() override;

 private:
  engine::Vec3 screenPoint, offset;
  FinalScene fsScript;
};

/// "Final_Scene": shows the surviving burger, fries box and drink side by side; the eat button
/// puts the meal in front of the player (`GameManager._G_Eat` = 1).
class Final_Scene_MainFriedTamsor : public engine::Controller {
 public:
  engine::Vec3 Burger_Pos{-2.6f, -0.6f, 0}, Fries_Pos{0.6f, -0.9f, 0}, Glass_Pos{2.7f, -0.6f, 0};
  engine::Vec3 Burger_Scale{1, 1, 1}, Fries_Scale{1, 1, 1}, Glass_Scale{1, 1, 1};
  engine::ObjRef Eater;  ///< the counting eater; its TempParent becomes the burger
  engine::ObjRef Eat_Btn, Eat_Again;
  void Start() override;
  void OnClickEat();
};
