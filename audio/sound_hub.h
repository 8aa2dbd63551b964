// The sound and particle hub every food line calls when a step succeeds: one source with
// click, particle and celebration pools, voice lines, lights, and a row of particle effects.
#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"

/// One hub per run (survives scene loads). Playing a clip cuts off what the hub played.
class SoundEffect_Rovan : public engine::Controller {
 public:
  static engine::CRef<SoundEffect_Rovan> Instance;

  std::vector<std::string> clickSound, particleSounds, celebrationSounds;  ///< clip pools
  engine::ObjRef Controller;       ///< the hub's source: its own object, taken when the scene starts
  std::string TelePhone, printer;  ///< carried, never played
  std::string light_on, light_off;
  std::string vo_blowr, vo_boom, vo_dust_remover, vo_paintbrush, vo_shower, vo_spider_boom, vo_spounge,
      vo_viper, vo_pluck_leaves, vo_put_strawberry;
  /// Particle effects (objects with a particle component).
  engine::ObjRef superb_partticle, gud_1, gud_2, hit, magic_wall, part_thread, Star_1, Star_2, complete,
      fire_cracker_boom_Long, fire_cracker_boom, hit_boom, vfx_thin_star, vfx_thick_star, Winning_Star,
      Shine_P, ConFetty_P, ConFetty_new_P, shine_static_P, shine_1_down_P, shine_2_down_P, shine_3_down_P,
      sprinkle_new_P, star_mid_P, star_side_right_P, star_side_left_P;
  float pos_x = 0, pos_y = 0, pos_z = 0;  ///< last touch, world units (P_Hit_Boom)

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void Click_s();
  void Part_s();
  void Celebration_s();
  void StopSound();
  void b_light_on();
  void b_light_off();
  void v_o_blower();
  void v_o_boom();
  void v_o_dust_remover();
  void v_o_dust_paint_brush();
  void v_o_shower();
  void v_o_spider();
  void v_o_spounge();
  void v_o_viper();
  void v_o_pluck_leaves();
  void v_o_put_strawberry();
  void superb_part();
  void P_Gud_1();
  void P_Gud_2();
  void P_Hit();
  void P_Magic_Wall();
  void P_Third();
  void P_Star_1();
  void P_Star_2();
  void P_Complete();
  void P_Fire_Cracker_Boom_Long();
  void P_Fire_Cracker_Boom();
  void P_V_FX_Thin_Star();
  void P_Shine();
  void New_P_shine_static();
  void New_P_shine_1_down();
  void New_P_shine_2_down();
  void New_P_shine_3_down();
  void New_P_star_Mid();
  void P_Winning_Star();
  void P_Confetty();
  void New_P_Confetty();
  void New_P_Sprinkle();
  void New_P_star_Side();
  /// Moves `hit_boom` to the touch point and plays it.
  void P_Hit_Boom();
  /// Moves `hit_boom` to the stored touch point without playing it.
  void P_Hit_Boom_S();

 private:
  void PlayClip(const std::string& clip);
  void PlayPool(const std::vector<std::string>& pool);
  static void Particle(const engine::ObjRef& effect);
};

/// A uniformly random entry of a pool ("" for an empty pool).
const std::string& RandomClip(const std::vector<std::string>& pool);
