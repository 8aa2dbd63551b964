// Stars: the level-complete panel rates the order with one to three stars; the rate prompt
// fills its stars one after another.
#pragma once

#include <vector>

#include "engine/engine.h"

/// On the level-complete panel.
class Star_Controller : public engine::Controller {
 public:
  std::vector<engine::ObjRef> Star;          ///< the three stars
  std::vector<engine::ObjRef> StarParticle;  ///< a sparkle per star
  engine::ObjRef CointText;                  ///< shows the wallet

  void Awake() override;
  void Start() override;
  engine::Sequence ShowStars();
  void Star1();
  void Star2();
  void Star3();

  /// Stars an order earns: 3 with both checks right, 2 with one, 1 with none.
  static int StarsFor(bool mainRight, bool decoRight);
};

/// In the rate prompt: its stars one by one, 0.4 s apart.
class Rate_Star : public engine::Controller {
 public:
  std::vector<engine::ObjRef> star;
  void Start() override;
  engine::Sequence FillStars();
};
