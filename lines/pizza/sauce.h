// The sauce scene: ingredients dragged or dropped into the bowl, a shaker, and the beater that
// whisks them into sauce once five ingredients are in.
#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"

class down_scriptRovanPizza;

/// The sauce scene's main controller: counts accepted ingredients and brings the beater.
class wagitalbe_scriptRovanPizza : public engine::Controller {
 public:
  static int scene_val;  ///< ingredients accepted in this scene
  engine::ObjRef hand, panel, beater, scrllable;
  int val = 0;  ///< the shaker's ingredient (1..3); nothing in the game sets it
  engine::CRef<down_scriptRovanPizza> dss;
  std::vector<engine::ObjRef> drag_objects, grid_buttons;

  void Start() override;
  /// Brings the beater in once more than four ingredients are in.
  void Beater_func();
  /// Blocks the other ingredients while one is being poured.
  void Box_func();
  void Box_func_On();
  /// The Next button: on to "5-pouring".
  void Next();
  void vagitable_func(int num);
};

/// An ingredient poured from its jar: dropped on "bowl" it tips over the bowl, pours, and
/// goes back to its place with a tick.
class drag_objects_scriptsRovanPizza : public engine::Controller {
 public:
  float old_position_x = 0, old_position_y = 0, old_position_z = 0;  ///< start, local
  engine::ObjRef this_object, panel, object_in_bowl, button_place, tick, particle, vo, hand, parent;
  bool set_value = false;  ///< accepted
  engine::CRef<wagitalbe_scriptRovanPizza> wss;

  void OnEnable() override;
  void Start() override;
  void OnTouchDown() override;
  void OnTouchUp() override;
  void OnContactBegin(engine::GameObject* other) override;
  engine::Sequence Pour();
  engine::Sequence Return();
};

/// A vegetable dropped on the bowl (tag "Finish"): it vanishes and appears in the bowl.
class VagitablesRovanPizza : public engine::Controller {
 public:
  float posi_x = 0, posi_y = 0, posi_z = 0;  ///< start, local
  engine::ObjRef this_obj, bowl_obj, tic, bowl, obj_particles, vo, hand, parent;
  engine::CRef<wagitalbe_scriptRovanPizza> wss;

  void OnEnable() override;
  void OnTouchDown() override;
  void OnTouchUp() override;
  void OnContactBegin(engine::GameObject* other) override;
  void Show();

 private:
  bool Mine() const;
};

/// The spice shaker: a tap hides the hint and shakes.
class down_scriptRovanPizza : public engine::Controller {
 public:
  engine::CRef<wagitalbe_scriptRovanPizza> vs;
  bool touch = false;
  engine::ObjRef garlic_particles, tamato_particle, organo_particle, garlic_image, organo_image, tamato_image;
  std::vector<engine::ObjRef> ticks;

  void Start() override;
  void OnTouchDown() override;
  engine::Sequence Shake(int value);
};

/// The beater ("beater"): each stroke through "mixing_clider" fades the sauce in.
class sauce_beaterRovanPizza : public engine::Controller {
 public:
  std::vector<engine::ObjRef> DoughObjects;
  engine::ObjRef final_dough, bowl, outer, inner, complete_sauce, next, win, souses;
  std::string final_look;  ///< picture of the finished sauce

  void Start() override;
  void OnTouchDown() override;
  void OnTouchUp() override;
  void OnContactBegin(engine::GameObject* other) override;
  void OnContactEnd(engine::GameObject* other) override;
};

/// A scene animation event stops its own animation.
class sauce_controlerRovanPizza : public engine::Controller {
 public:
  void Stop_Animation_func();
};
