// "Bun_Cutting": a bun onto the tray, the knife across its seven markers in one stroke, the cut
// bun onto the plate; then the second bun. The hot dog uses hot-dog buns, the sub long rolls.
#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"

/// The scene controller. One instance survives scene loads; a later visit's controller takes
/// over from it (the earlier one goes with its scene's references), so every visit plays alike.
class bunCutting : public engine::Controller {
 public:
  static engine::CRef<bunCutting> ins;
  engine::ObjRef bun;                             ///< the bun on the tray
  std::vector<engine::ObjRef> arrow_array;        ///< the seven cut-line markers, in stroke order
  int count = 0;                                  ///< markers passed in the current stroke
  engine::ObjRef Loading, hand;                   ///< shown at knife pick-up; the cutting hint
  engine::ObjRef bun_cut1, bun_cut2;              ///< the cut buns on the tray
  engine::ObjRef Drag_bun1, Drag_bun2;            ///< the two whole buns
  engine::ObjRef plate_cut_bun1, plate_cut_bun2;  ///< cut buns shown on the plate
  engine::ObjRef Drag_bun_hand;                   ///< bun hint
  int drag_count = 0;                             ///< buns put on the tray
  engine::ObjRef kinf;                            ///< the knife
  engine::ObjRef cut_hand, next;
  int work_count = 0;  ///< cut buns moved to the plate
  engine::ObjRef cut_bun_sound, drag_to_tray, drag_to_plate, KinfeCuttinsound, final_particles;
  std::vector<std::string> Bun_sprite;      ///< whole bun: hot dog, sub roll
  std::vector<std::string> Cut_bun_sprite;  ///< cut bun: hot dog, sub roll

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  /// Scene binding of the knife's release: the stroke starts again from the first marker.
  void MouseUp_func();
  /// Completion check: both cut buns are on the plate.
  void Activeate();
  /// The Next button: bun frying for the hot dog, meat frying for the sub.
  void Next_scene();
  /// The scene Next leads to for product `sceneValue` ("" for none).
  static const char* NextSceneFor(int sceneValue);
  /// Index into the per-product picture lists for the product being made.
  static int Product();
};

/// On each whole bun ("Drag_bun1", "Drag_bun2"): onto the object named "tray".
class bun_drag : public engine::Controller {
 public:
  engine::ObjRef drag;  ///< its drop sound
  void OnContactBegin(engine::GameObject* other) override;
  /// Scheduled: the cutting hint.
  void Showing_hand();
};

/// On the knife: each marker it crosses, in order; the seventh cuts the bun.
class spoon_trigger_GS : public engine::Controller {
 public:
  engine::ObjRef thisObject;  ///< reacts only when its object has this object's name
  engine::ObjRef next, cutted_bun, bun, spone;
  void Start() override;
  void OnContactBegin(engine::GameObject* other) override;
  void OnContactEnd(engine::GameObject* other) override;
  void OnTouchUp() override;
  /// An old Next of the knife; the scene's Next is the bun-cutting controller's.
  void Next();
};

/// On each cut bun ("bun_cut_1", "bun_cut_2"): onto the object named "cut_bun_plate".
class cut_bun_drag : public engine::Controller {
 public:
  void OnContactBegin(engine::GameObject* other) override;
};
