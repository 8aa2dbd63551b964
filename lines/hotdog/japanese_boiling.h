// "Boiling_hotDogs": oil into the pan, the two wrapped rolls in, the lid on, and when they are
// fried the lid comes off in a puff of steam.
#pragma once

#include "engine/engine.h"

/// The scene's main controller: the pan and the oil come in, then the oil is offered.
class Boiling_hotDog_controler : public engine::Controller {
 public:
  engine::ObjRef pan, oil_botal, Hand, roll_hand;
  int roll_count = 0;  ///< rolls in the pan
  engine::ObjRef outer, roll1, roll2, next;
  engine::ObjRef add_oil, put_sausage_in_pan, final_particle, Oven_up, white_smoke;
  static engine::CRef<Boiling_hotDog_controler> ins;

  void Start() override;
  void Hand_active();
  /// The Next button: on to "creamim_the_HotDog".
  void Next_scene();
};

/// The oil bottle ("oil"): dragged to "pan", it pours and leaves, and the roll tray comes.
class Oil_script : public engine::Controller {
 public:
  engine::ObjRef oil_particle, oil_in_pan, Roll_tray;

  void OnContactBegin(engine::GameObject* other) override;
  void Oil_Active();
  void particle_run();
  void Back_the_oil();
  void Active_roll_hand();
};

/// A wrapped roll ("Hot_Dog1", "Hot_Dog2"): dropped in "pan" it shows in the oil; the second
/// one closes the lid and starts the frying.
class roll1_script : public engine::Controller {
 public:
  engine::ObjRef roll1_in_dough, roll2_in_dough;  ///< the rolls shown in the pan
  engine::ObjRef pan_cap, tray;

  void OnContactBegin(engine::GameObject* other) override;
  void Last_animataion();
  /// Scheduled when the rolls are fried: the lid comes off, the steam and the Next button.
  void Next_scene();
};
