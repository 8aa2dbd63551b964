// GameManager: the run-wide state one scene hands to a later one (the current order, the
// meal's progress, the chosen machine, bread and chicken, and the drag start position).
#pragma once

#include <string>

#include "engine/math.h"

class GameManager {
 public:
  /// The single instance, created with every field zero, false or empty on first use.
  static GameManager* Instance();

  engine::Vec3 is_old_position;  ///< where a dragged item was when the touch went down
  bool IsDecoItemCheck = false;  ///< the decoration matches the order
  bool IsMainItemCheck = false;  ///< the main item matches the order
  int AdCall = 0;                ///< finished orders since the last dress-up prompt
  int MainItemCount = 0;         ///< ordered main item, index from 0 into the bubble's list
  int DecoItemCount = 0;         ///< ordered decoration, index from 0
  std::string ChilItem;          ///< picture name of the ordered decoration
  int scene_value = 0;           ///< hot-dog family line: 1 Japanese, 2 simple, 3 subway
  int chess_value = 0;           ///< pizza cheese kind: 1 or 2
  int Fri_Chick_Meat = 0;        ///< chosen chicken piece from 1; 0 none yet
  int _G_Machine = 0;            ///< meat machine 1 or 2; 0 none
  int _G_Eat = 0;                ///< eating controllers act only while it is 1
  int _Generate = 0;             ///< 1 while the topping source may create pieces
  int _G_Burger_Scene = 0;       ///< burger of the current meal finished
  int _G_Fries_Scene = 0;        ///< fries of the current meal finished
  int _G_Juice_Scene = 0;        ///< drink of the current meal finished
  int _G_Bread = 0;              ///< sandwich bread kind: 1 or 2
  int sandWichRandomId = 0;      ///< hot-dog restaurant order: 0 simple, 1 Japanese

  /// Puts every field back to its first-use value (tests only; the game never does).
  void ResetForTests();

 private:
  GameManager() = default;
};
