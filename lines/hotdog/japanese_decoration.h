// "creamim_the_HotDog": sauce on the fried roll (by a sauce button or by the bottle), the
// cheese bowl, the garnish bowl, and the hand-over to packing in the same scene.
#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"

/// The scene's main controller. Sauce i (from 0) is the order's main item; the decoration
/// counts as given once the second sauce animation plays.
class Japanies_decoration_controler : public engine::Controller {
 public:
  engine::ObjRef souce, souce_botal, souce_anim1, souce_anim2;
  std::vector<std::string> souce_sprite;         ///< the sauce on the roll, one per sauce
  std::vector<std::string> souce_botal_sprites;  ///< the bottle, one per sauce
  engine::ObjRef Drag_The_botal_sound, drag_botal_effect, add_red_chily, add_chess, add_green_chily;
  engine::ObjRef final_particle, Souce_anim, chezz_bowl, chess_hand, packingscene;
  engine::ObjRef sauce_hand;  ///< hint: the ordered sauce's button
  engine::ObjRef roll;        ///< the finished hot dog
  bool sauce_on = false;      ///< a sauce is on the roll
  bool sauce_locked = false;  ///< the sauce has settled: no other sauce takes its place
  static engine::CRef<Japanies_decoration_controler> ins;

  void Start() override;
  /// A sauce button (i from 0).
  void Souce_selection(int i);
  void Souce_2_anim();
  void chess_hand_invoke();
  /// The Next button: the hot dog goes to packing.
  void next_scne();

  /// Sauce i goes on the roll: its pictures on the sauce and the bottles, and the main-item
  /// check for it; the standing bottle goes.
  void GiveSauce(int i);
  /// The sauce has settled (its second animation): the sauce buttons are switched off.
  void LockSauce();
  /// The sauce shown by a bottle picture (-1 for none of them).
  int SauceOfBottle(const std::string& picture) const;
};

/// The sauce bottle ("souce_drag"): on the roll it gives its own sauce, judged as a sauce
/// button would be; any contact brings the cheese bowl 3.5 s later.
class botal_working : public engine::Controller {
 public:
  engine::ObjRef hand, souce_2, chess_bowl;

  void OnContactBegin(engine::GameObject* other) override;
  void Souce_2_anim();
  void chess_hand_invoke();
};

/// The cheese bowl and the garnish bowl ("garnishing_bowl"): tipped over the roll, they
/// sprinkle their topping on it and leave; the cheese bowl brings the garnish bowl, the
/// garnish bowl the Next button.
class chess_bowl_animtion : public engine::Controller {
 public:
  engine::ObjRef thisObject, object_particle, chess_on_roll, particle_genrater_obj, Next_object;
  bool check_for_hand_stop = false;

  void OnContactBegin(engine::GameObject* other) override;
  void ParticlePlay();
  void back_object();
  /// The end of the tipping animation (a scene event).
  void Stop_anim();
};
