// Where the packed fries go: on their own (a fries order) to the finish scene, inside a meal to
// the meal's fries hand-over.
#pragma once

#include "engine/engine.h"

/// The last button of the fries line, after packing.
class Fries_Next_BtnFriesMakeTamsor : public engine::Controller {
 public:
  engine::ObjRef Meal_Hand_Over;   ///< the object with the meal's hand-over controller
  engine::SceneName Finish_Scene;  ///< "Order_Finish"
  void Next_Btn_();
};
