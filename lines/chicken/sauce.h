// The sauce scene: the player picks a sauce, it is squeezed on the fried piece and checked
// against the order, and the plate goes on to packing.
#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"

class CheseAdd_Controller : public engine::Controller {
 public:
  engine::ObjRef bottle, ChickenPiece, kechup;           ///< the bottle, the fried piece, the sauce on it
  std::vector<std::string> ChickenPiecesprite;           ///< the fried piece of each shape
  std::vector<std::string> bottleSprite, kechupColor;    ///< per sauce, in the order's order
  engine::ObjRef grid, nextbtn, packing, plate, canvas;  ///< picker, Next, packing panel, plate
  engine::ObjRef Choice_Hand;                            ///< hint on the sauce the order asks for

  void Start() override;
  /// Sauce button `a` (from 1).
  void OncheckLoadKechupAdd(int a);
  void wait();
  /// The Next button: the plate leaves and packing opens.
  void OnCheckLoadNext();

 private:
  bool chosen_ = false;
};
