// The sound and particle hub.
#include "audio/sound_hub.h"

// Plays the hub's clips and particle effects and keeps a single hub alive across scene loads. The
// sound methods end in PlayClip, directly or by way of PlayPool, and share one source, so a new
// clip replaces the one before it. The particle methods end in Particle, which leaves that source
// alone, so effects and sound do not disturb each other. Awake settles which hub stays, and Start
// then records the hub's own object as the source. P_Hit_Boom alone also places its effect, at the
// pointer.
engine::CRef<SoundEffect_Rovan> SoundEffect_Rovan::Instance;

// The upper bound passed is the pool's size and counts as exclusive: with three clips the index is
// 0, 1 or 2. The result refers to the entry inside the pool, so copy it if the pool may change
// while it is in use.
const std::string& RandomClip(const std::vector<std::string>& pool) {
  // Static, because the function returns a reference; a local string would be gone by the time the
  // caller read it.
  static const std::string none;
  if (pool.empty()) return none;
  return pool[engine::RandomRange(0, static_cast<int>(pool.size()))];
}

void SoundEffect_Rovan::Awake() {
  // The first hub stays; a scene that brings another one loses it at once.
  if (Instance && Instance.get() != this) {
    // The object is destroyed during this call and this controller belongs to it, so return
    // straight away and touch no member afterwards.
    engine::DestroyImmediate(gameObject());
    return;
  }
  // Set only once the duplicate check has passed, so `Instance` keeps pointing at the first hub
  // for as long as that one lives.
  Instance = this;
  engine::RT().DontDestroyOnLoad(gameObject());
}

void SoundEffect_Rovan::Start() {
  Controller = gameObject();
}

// A rejected duplicate must not clear the reference to the hub that stays, hence the comparison
// with `this`.
void SoundEffect_Rovan::OnDestroy() {
  if (Instance.get() == this) Instance = nullptr;
}

// Uses the hub's own object while `Controller` is unset, so a clip can be played before Start has
// run. Without an audio component on the source the call does nothing. The name is not checked: an
// empty one still replaces the source's current clip.
void SoundEffect_Rovan::PlayClip(const std::string& clip) {
  engine::GameObject* src = Controller ? Controller.get() : gameObject();
  if (!src->audio) return;
  // The clip has to be assigned first, since Play is given only the object and no clip name.
  src->audio->clip = clip;
  engine::RT().Play(src);
}

// An empty pool returns before the source is touched, so whatever is playing goes on. Without the
// check, RandomClip's "" would overwrite the current clip.
void SoundEffect_Rovan::PlayPool(const std::vector<std::string>& pool) {
  if (pool.empty()) return;
  PlayClip(RandomClip(pool));
}

// An effect reference that is unset or whose object is gone is skipped silently, so a scene may
// leave effects out. Being static, it needs nothing from the hub.
void SoundEffect_Rovan::Particle(const engine::ObjRef& effect) {
  if (engine::GameObject* o = effect.get()) engine::RT().PlayParticles(o);
}

void SoundEffect_Rovan::Click_s() {
  PlayPool(clickSound);
}
void SoundEffect_Rovan::Part_s() {
  PlayPool(particleSounds);
}
void SoundEffect_Rovan::Celebration_s() {
  PlayPool(celebrationSounds);
}
// Picks the source in the same way as PlayClip, so it stops the one the hub plays on. The clip
// name is cleared as well, which leaves the source with nothing assigned until the next PlayClip.
void SoundEffect_Rovan::StopSound() {
  engine::GameObject* src = Controller ? Controller.get() : gameObject();
  engine::RT().StopSound(src);
  if (src->audio) src->audio->clip.clear();
}
// The light and voice methods each play one fixed clip and go straight to PlayClip, without the
// empty check that the pools get.
void SoundEffect_Rovan::b_light_on() {
  PlayClip(light_on);
}
void SoundEffect_Rovan::b_light_off() {
  PlayClip(light_off);
}
void SoundEffect_Rovan::v_o_blower() {
  PlayClip(vo_blowr);
}
void SoundEffect_Rovan::v_o_boom() {
  PlayClip(vo_boom);
}
void SoundEffect_Rovan::v_o_dust_remover() {
  PlayClip(vo_dust_remover);
}
void SoundEffect_Rovan::v_o_dust_paint_brush() {
  PlayClip(vo_paintbrush);
}
void SoundEffect_Rovan::v_o_shower() {
  PlayClip(vo_shower);
}
void SoundEffect_Rovan::v_o_spider() {
  PlayClip(vo_spider_boom);
}
void SoundEffect_Rovan::v_o_spounge() {
  PlayClip(vo_spounge);
}
void SoundEffect_Rovan::v_o_viper() {
  PlayClip(vo_viper);
}
void SoundEffect_Rovan::v_o_pluck_leaves() {
  PlayClip(vo_pluck_leaves);
}
void SoundEffect_Rovan::v_o_put_strawberry() {
  PlayClip(vo_put_strawberry);
}
void SoundEffect_Rovan::superb_part() {
  Particle(superb_partticle);
}
void SoundEffect_Rovan::P_Gud_1() {
  Particle(gud_1);
}
void SoundEffect_Rovan::P_Gud_2() {
  Particle(gud_2);
}
void SoundEffect_Rovan::P_Hit() {
  Particle(hit);
}
void SoundEffect_Rovan::P_Magic_Wall() {
  Particle(magic_wall);
}
// The effect behind this name is `part_thread`; the two names differ, so search for both when
// changing either.
void SoundEffect_Rovan::P_Third() {
  Particle(part_thread);
}
void SoundEffect_Rovan::P_Star_1() {
  Particle(Star_1);
}
void SoundEffect_Rovan::P_Star_2() {
  Particle(Star_2);
}
void SoundEffect_Rovan::P_Complete() {
  Particle(complete);
}
void SoundEffect_Rovan::P_Fire_Cracker_Boom_Long() {
  Particle(fire_cracker_boom_Long);
}
void SoundEffect_Rovan::P_Fire_Cracker_Boom() {
  Particle(fire_cracker_boom);
}
void SoundEffect_Rovan::P_V_FX_Thin_Star() {
  Particle(vfx_thin_star);
}
void SoundEffect_Rovan::P_Shine() {
  Particle(Shine_P);
}
void SoundEffect_Rovan::New_P_shine_static() {
  Particle(shine_static_P);
}
void SoundEffect_Rovan::New_P_shine_1_down() {
  Particle(shine_1_down_P);
}
void SoundEffect_Rovan::New_P_shine_2_down() {
  Particle(shine_2_down_P);
}
void SoundEffect_Rovan::New_P_shine_3_down() {
  Particle(shine_3_down_P);
}
void SoundEffect_Rovan::New_P_star_Mid() {
  Particle(star_mid_P);
}
void SoundEffect_Rovan::P_Winning_Star() {
  Particle(Winning_Star);
}
void SoundEffect_Rovan::P_Confetty() {
  Particle(ConFetty_P);
}
void SoundEffect_Rovan::New_P_Confetty() {
  Particle(ConFetty_new_P);
}
void SoundEffect_Rovan::New_P_Sprinkle() {
  Particle(sprinkle_new_P);
}
// Starts both sides in one call. Each is checked separately, so a missing right effect does not
// hold back the left one.
void SoundEffect_Rovan::New_P_star_Side() {
  Particle(star_side_right_P);
  Particle(star_side_left_P);
}

// The order matters: the pointer position is stored first, P_Hit_Boom_S then moves the effect
// there, and only then does it play, so the burst starts at the touch and not at the previous
// place.
void SoundEffect_Rovan::P_Hit_Boom() {
  const engine::Vec3 p = engine::PointerWorld();
  pos_x = p.x;
  pos_y = p.y;
  // Stored with the other two but not used for placing, because P_Hit_Boom_S sets z to 0.
  pos_z = p.z;
  P_Hit_Boom_S();
  Particle(hit_boom);
}

// Puts the effect on the plane z = 0 whatever depth the pointer had: a stored (1.5, -2, -10)
// places it at (1.5, -2, 0). Called on its own it reuses the last stored point, which is (0, 0) if
// nothing has set it yet.
void SoundEffect_Rovan::P_Hit_Boom_S() {
  if (engine::GameObject* o = hit_boom.get()) o->SetPosition({pos_x, pos_y, 0});
}

// Fields are registered under the same spelling as the members, odd ones such as
// "superb_partticle" included. The strings are the lookup names, so correcting a spelling means
// changing every user of that name too.
DINER_REGISTER(SoundEffect_Rovan, "SoundEffect_Rovan") {
  using S = SoundEffect_Rovan;
  r.Field("clickSound", &S::clickSound)
      .Field("particleSounds", &S::particleSounds)
      .Field("celebrationSounds", &S::celebrationSounds)
      .Field("Controller", &S::Controller)
      .Field("TelePhone", &S::TelePhone)
      .Field("printer", &S::printer)
      .Field("light_on", &S::light_on)
      .Field("light_off", &S::light_off)
      .Field("vo_blowr", &S::vo_blowr)
      .Field("vo_boom", &S::vo_boom)
      .Field("vo_dust_remover", &S::vo_dust_remover)
      .Field("vo_paintbrush", &S::vo_paintbrush)
      .Field("vo_shower", &S::vo_shower)
      .Field("vo_spider_boom", &S::vo_spider_boom)
      .Field("vo_spounge", &S::vo_spounge)
      .Field("vo_viper", &S::vo_viper)
      .Field("vo_pluck_leaves", &S::vo_pluck_leaves)
      .Field("vo_put_strawberry", &S::vo_put_strawberry)
      .Field("superb_partticle", &S::superb_partticle)
      .Field("gud_1", &S::gud_1)
      .Field("gud_2", &S::gud_2)
      .Field("hit", &S::hit)
      .Field("magic_wall", &S::magic_wall)
      .Field("part_thread", &S::part_thread)
      .Field("Star_1", &S::Star_1)
      .Field("Star_2", &S::Star_2)
      .Field("complete", &S::complete)
      .Field("fire_cracker_boom_Long", &S::fire_cracker_boom_Long)
      .Field("fire_cracker_boom", &S::fire_cracker_boom)
      .Field("hit_boom", &S::hit_boom)
      .Field("vfx_thin_star", &S::vfx_thin_star)
      .Field("vfx_thick_star", &S::vfx_thick_star)
      .Field("Winning_Star", &S::Winning_Star)
      .Field("Shine_P", &S::Shine_P)
      .Field("ConFetty_P", &S::ConFetty_P)
      .Field("ConFetty_new_P", &S::ConFetty_new_P)
      .Field("shine_static_P", &S::shine_static_P)
      .Field("shine_1_down_P", &S::shine_1_down_P)
      .Field("shine_2_down_P", &S::shine_2_down_P)
      .Field("shine_3_down_P", &S::shine_3_down_P)
      .Field("sprinkle_new_P", &S::sprinkle_new_P)
      .Field("star_mid_P", &S::star_mid_P)
      .Field("star_side_right_P", &S::star_side_right_P)
      .Field("star_side_left_P", &S::star_side_left_P)
      .Field("pos_x", &S::pos_x)
      .Field("pos_y", &S::pos_y)
      .Field("pos_z", &S::pos_z)
      .Static("Instance", &S::Instance);
  // Holds the methods that take no arguments and return nothing. PlayClip, PlayPool and Particle
  // take parameters, do not fit this pointer type and stay internal. P_Hit_Boom_S is listed, so it
  // can also be called by name without P_Hit_Boom.
  static constexpr struct {
    const char* name;
    void (S::*fn)();
  } kOps[] = {{"Click_s", &S::Click_s},
              {"Part_s", &S::Part_s},
              {"Celebration_s", &S::Celebration_s},
              {"StopSound", &S::StopSound},
              {"b_light_on", &S::b_light_on},
              {"b_light_off", &S::b_light_off},
              {"v_o_blower", &S::v_o_blower},
              {"v_o_boom", &S::v_o_boom},
              {"v_o_dust_remover", &S::v_o_dust_remover},
              {"v_o_dust_paint_brush", &S::v_o_dust_paint_brush},
              {"v_o_shower", &S::v_o_shower},
              {"v_o_spider", &S::v_o_spider},
              {"v_o_spounge", &S::v_o_spounge},
              {"v_o_viper", &S::v_o_viper},
              {"v_o_pluck_leaves", &S::v_o_pluck_leaves},
              {"v_o_put_strawberry", &S::v_o_put_strawberry},
              {"superb_part", &S::superb_part},
              {"P_Gud_1", &S::P_Gud_1},
              {"P_Gud_2", &S::P_Gud_2},
              {"P_Hit", &S::P_Hit},
              {"P_Magic_Wall", &S::P_Magic_Wall},
              {"P_Third", &S::P_Third},
              {"P_Star_1", &S::P_Star_1},
              {"P_Star_2", &S::P_Star_2},
              {"P_Complete", &S::P_Complete},
              {"P_Fire_Cracker_Boom_Long", &S::P_Fire_Cracker_Boom_Long},
              {"P_Fire_Cracker_Boom", &S::P_Fire_Cracker_Boom},
              {"P_V_FX_Thin_Star", &S::P_V_FX_Thin_Star},
              {"P_Shine", &S::P_Shine},
              {"New_P_shine_static", &S::New_P_shine_static},
              {"New_P_shine_1_down", &S::New_P_shine_1_down},
              {"New_P_shine_2_down", &S::New_P_shine_2_down},
              {"New_P_shine_3_down", &S::New_P_shine_3_down},
              {"New_P_star_Mid", &S::New_P_star_Mid},
              {"P_Winning_Star", &S::P_Winning_Star},
              {"P_Confetty", &S::P_Confetty},
              {"New_P_Confetty", &S::New_P_Confetty},
              {"New_P_Sprinkle", &S::New_P_Sprinkle},
              {"New_P_star_Side", &S::New_P_star_Side},
              {"P_Hit_Boom", &S::P_Hit_Boom},
              {"P_Hit_Boom_S", &S::P_Hit_Boom_S}};
  for (const auto& op : kOps) r.Method(op.name, op.fn);
}
