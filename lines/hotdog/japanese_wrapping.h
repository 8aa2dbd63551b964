// "packing_roll": the fried batter sheets wrap the sausages. The sheets are the hot-dog packing
// scene's dough pieces; the Japanese sausages go onto the sheet on the plate, a swipe folds the
// sheet over the sausage and a second swipe rolls it up (the roll wrapping of the packing scene).
#pragma once

#include <vector>

#include "engine/engine.h"
#include "lines/hotdog/sausage_packing.h"

/// A Japanese sausage ("sausage_1", "sausage_2"): laid on the sheet, it waits to be rolled up.
class JapaneseSausage : public PlatePiece {
 public:
  engine::ObjRef roll1_hand;  ///< hint: swipe the sheet over the sausage

 protected:
  void OnPlate() override;
};
class sausage_1_script : public JapaneseSausage {};
class sausage_2_script : public JapaneseSausage {};

/// The rolling-up animation on the plate ("anim_obj"). Its clip calls `Begin` as it starts and
/// `Done` as it ends: the finished roll then leaves the plate for the tray, one place per roll.
class RollingAnimation : public engine::Controller {
 public:
  engine::ObjRef tray;                 ///< where the finished rolls wait
  std::vector<engine::ObjRef> rolled;  ///< the finished rolls on the tray, one per roll
  int count = 0;                       ///< rolls finished

  void Begin();
  void Done();
};
