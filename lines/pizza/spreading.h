// "5-pouring": spreading cheese and sauce on the base by rubbing away a grid of masks (tag
// "mask"); each layer is drawn only outside the masks until it is finished.
#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"

/// The scene's main controller: per-shape bases and sauces, the mask grid, the hints.
class pouring_scriptRovanPizza : public engine::Controller {
 public:
  static engine::CRef<pouring_scriptRovanPizza> inst;
  engine::ObjRef bowl, chess_hand, chess_plate, pizza_drag, pizza_hand;
  std::vector<engine::ObjRef> dougs, souces, mask;
  std::vector<std::string> pizza_drag_sprites;  ///< per shape

  void Start() override;
  /// The Next button: on to "Baking".
  void Next();
};

/// The shaped base ("pizza_drag"), laid onto the grid once the cheese is spread.
class pizza_drag_scriptRovanPizza : public engine::Controller {
 public:
  void OnContactBegin(engine::GameObject* other) override;
  void Active_chess_hand();
};

/// The sauce in the spoon ("sauce_in_bowl"): every contact counts; the 150th finishes.
class souce_pouring_sciptRovanPizza : public engine::Controller {
 public:
  int count = 0;
  engine::ObjRef sopne, bowl, next, souces, win;

  void OnContactBegin(engine::GameObject* other) override;
  engine::Sequence Finish();
};

/// The cheese ("chess_drag"): every contact counts; the 200th finishes.
class chess_drag_scriptRovanPizza : public engine::Controller {
 public:
  int chess_count = 0;
  engine::ObjRef chess_layer;

  void OnContactBegin(engine::GameObject* other) override;
  void Activating_next_task();
};

namespace pizza {
/// Switches one mask of the grid off: the layer under it shows there.
void UncoverMask(engine::GameObject* mask);
}  // namespace pizza
