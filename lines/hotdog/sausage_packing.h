// Sausages into buns ("packing_simple_hot_dogs", also the scene controller of "packing_roll"):
// two buns and two sausages are dragged in turn onto the plate named "roll_making_plate".
#pragma once

#include "engine/engine.h"

/// The scene controller: which piece can be dragged, the hints, the Next button.
class packing_sausage_controler : public engine::Controller {
 public:
  static engine::CRef<packing_sausage_controler> ins;
  engine::ObjRef sausage_hand, dough_hand;                ///< hints
  engine::ObjRef dough_1, dough_2, sausage_1, sausage_2;  ///< the pieces, in order
  engine::ObjRef plate_sausage, plate_dough;              ///< what the plate shows
  engine::ObjRef roll2, roll_hand, pan, next;
  engine::ObjRef drag_dough_sound, drag_sausage_sound, roll_the_dough_On_sousage, final_particle;

  void Start() override;
  /// The Next button: the next scene of the hot-dog product being made.
  void Next_scene();
  /// The scene Next leads to for product `sceneValue` ("" for none).
  static const char* NextSceneFor(int sceneValue);
};

/// The target every piece is dragged to.
inline constexpr const char* kRollMakingPlate = "roll_making_plate";

/// A piece dragged onto the plate: one accepted contact with the plate runs `OnPlate`.
class PlatePiece : public engine::Controller {
 public:
  void OnContactBegin(engine::GameObject* other) override;

 protected:
  virtual void OnPlate() = 0;
};

/// The first bun ("daugh_1").
class dough_script : public PlatePiece {
 public:
  engine::ObjRef susuage_1;  ///< the sausage that comes next

 protected:
  void OnPlate() override;
};

/// The second bun ("daugh_2"): as the first, and it brings the plate's bun back.
class dough_script1 : public dough_script {
 protected:
  void OnPlate() override;
};

/// The simple line's first sausage ("sausage_1").
class sausage_1_simple : public PlatePiece {
 public:
  engine::ObjRef next_tray;  ///< the tray with the second bun and sausage
  /// The first hot dog waiting beside the plate (optional): the plate is cleared for the second
  /// one, so a child sees both hot dogs instead of the second bun vanishing into the first.
  engine::ObjRef ready;
  /// Scheduled 1 s after the drop: the used tray goes, the next one comes.
  void tray_movement();

 protected:
  void OnPlate() override;
  /// What follows 1 s later.
  virtual const char* After() const { return "tray_movement"; }
};

/// The simple line's second sausage ("sausage_2"): the scene is done 1 s after it.
class sausage_2_simple : public sausage_1_simple {
 public:
  void tray_movement1();

 protected:
  void OnPlate() override;
  const char* After() const override { return "tray_movement1"; }
};
