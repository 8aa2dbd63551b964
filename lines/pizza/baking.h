// "Baking": six plates emptied onto the pizza, then the tray goes into the oven and comes out
// baked while the clock ticks.
#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"

/// The baking scene's main controller.
class Main_BakingROvanPizza : public engine::Controller {
 public:
  static engine::CRef<Main_BakingROvanPizza> instance;
  static bool ispizza;  ///< true from the start of "Baking" until the pizza is baked
  engine::ObjRef Pizza_Main, Main_plate, door, hand, ovenobj, platehand, hit, mextscenetbn, audio, clock_,
      main_item, opendoor, put_tray_in_oven;
  std::vector<engine::ObjRef> piza_shaps, destbine;  ///< per shape

  void Start() override;
  /// After the sixth plate: the pizza can be moved and the oven door opened.
  void OnclickPIzza();
  /// The oven door's message: the door opens and the tray can go in.
  void Ovenbtn();
  /// The take-out sequence.
  engine::Sequence Onclickanimate();
};

/// An ingredient plate: dropped on the pizza (tag "Player") it tips its ingredient on.
class Plate_collisionROvanPizza : public engine::Controller {
 public:
  static int save_value;  ///< plates emptied (kept across visits in a run)
  engine::ObjRef hand1, hand2, current_item, plateitem, bg, table, nextitem, MainItem, nextobj, hit;
  std::vector<std::string> audio;  ///< clips, one played at random

  void Awake() override;
  void OnContactBegin(engine::GameObject* other) override;
  engine::Sequence Empty();
};

/// On the tray: a tap after the sixth plate swaps the hints and clears the plate count.
class Mouse_downRovanPizza : public engine::Controller {
 public:
  engine::ObjRef hand, hand1;
  void OnTouchDown() override;
};

/// Inside the oven: the tray ("Main_plate") goes in, the door closes, the pizza bakes.
class Oven_scriptROvanPizza : public engine::Controller {
 public:
  engine::ObjRef hand, door, lite, clock_, plate_hand, mild;
  std::vector<std::string> audio;                    ///< clips, one played at random
  std::vector<std::string> Baked_piza, baked_souce;  ///< per shape
  std::vector<engine::ObjRef> piza, souce;           ///< per shape

  void Start() override;
  void OnContactBegin(engine::GameObject* other) override;
  void waitdoor();
};

namespace pizza {
/// Starts or stops a clock: its sound and the turning of its hand.
void RunClock(engine::GameObject* clock, bool on);
}  // namespace pizza
