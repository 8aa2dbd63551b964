// "2-fry_dough": oil into the pan, two spoon portions of batter, the sheets fry, and the
// skimmer lifts sheet 1 and then sheet 2 onto the plate.
#pragma once

#include <string>

#include "engine/engine.h"

/// The scene's main controller: the pan comes in, then the oil is offered.
class roll_fry_controler : public engine::Controller {
 public:
  engine::ObjRef pan, oil_hand, oil;
  engine::ObjRef add_oil_sounds, add_dough_sound, final_particle;
  static engine::CRef<roll_fry_controler> ins;

  void Start() override;
  void oil_hand_fun();
};

/// The oil bottle ("oil"): dragged to "pan", it pours and leaves, and the batter bowl comes.
class oil_scprite : public engine::Controller {
 public:
  engine::ObjRef oil_particles, oil_effect, oil_in_bowl, pandough, pan_hand;

  void OnContactBegin(engine::GameObject* other) override;
  engine::Sequence Pour();
};

/// The batter spoon ("spoon"): each time it reaches "pan" it pours one portion; it can be
/// taken again only once that portion's pouring has ended (`Animation_run`).
class spoon_filling_doug : public engine::Controller {
 public:
  int count = 0;                                 ///< portions poured
  bool isActive = false;                         ///< a portion is being poured
  engine::ObjRef dough_in_bowl, dough_in_bowl1;  ///< the two sheets in the pan
  engine::ObjRef doun_in_spoon;                  ///< the batter on the spoon
  engine::ObjRef bowl, hand, oil_in_bowl, Outer, Outer1;

  void Start() override;
  void OnTouchDown() override;
  void OnTouchUp() override;
  void OnContactBegin(engine::GameObject* other) override;
  /// The end of the spoon's pouring animation (a scene event).
  void Animation_end();
  void Animation_run();
};

/// On a frying sheet: its frying animation's end (a scene event) brings the plate and the
/// skimmer in.
class doug_picking : public engine::Controller {
 public:
  engine::ObjRef plate, Spone_holder, pan_hand;
  void Dough_kipper();
  void Pan_hand();
};

/// The skimmer ("spone_picker"): from "pan" it lifts the fried sheet, on "plate" it puts it
/// down; sheet 1 first, then (after `Reset_spone_kiper_box_collider`) sheet 2.
class Dough_Kipper : public engine::Controller {
 public:
  int count = 0;                 ///< sheets taken out
  engine::ObjRef dough, dough1;  ///< the fried sheets in the pan
  engine::ObjRef spone_dough;    ///< the sheet on the skimmer
  engine::ObjRef panhand, plate_hand, dough_in_plate, dough_in_plate1, plate, bowl, Next, spone, stri;

  void Start() override;
  void OnContactBegin(engine::GameObject* other) override;
  /// A scene event: the skimmer is ready for the second sheet.
  void Reset_spone_kiper_box_collider();
  /// The Next button: on to "4_fry_rolls".
  void Next_scene();
};

/// Passes an animation event on: `Relay` calls `method` on the controllers of `target`. A
/// scene uses it where an animation on one object must reach a controller on another.
class AnimationEventRelay : public engine::Controller {
 public:
  engine::ObjRef target;
  std::string method;
  void Relay();
};
