// "packing_roll": the fried batter sheets wrap the sausages. The sheets are the hot-dog packing
// scene's dough pieces; the Japanese sausages go onto the sheet on the plate, and a tap on the
// sheet rolls it around the sausage.
#pragma once

#include <vector>

#include "engine/engine.h"
#include "lines/hotdog/sausage_packing.h"

/// A Japanese sausage ("sausage_1", "sausage_2"): laid on the sheet, it waits to be rolled up.
class JapaneseSausage : public PlatePiece {
 public:
  engine::ObjRef roll1_hand;  ///< hint: tap the sheet

 protected:
  engine::GameObject* Hint() const override;
  void OnPlate() override;
};
class sausage_1_script : public JapaneseSausage {};
class sausage_2_script : public JapaneseSausage {};

/// The sheet on the plate ("plate_dough"): a tap rolls it around the sausage. The first roll
/// brings the second sheet into play, the second one the Next button.
class plate_dough_script : public engine::Controller {
 public:
  std::vector<engine::ObjRef> rolled;  ///< the rolled hot dogs, shown one per roll
  int count = 0;                       ///< rolls made

  void OnTouchUp() override;
};
