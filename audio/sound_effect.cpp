// The "Sound_Manager" sound player.
#include "audio/sound_effect.h"

#include "audio/sound_hub.h"
#include "core/prefs_store.h"

// Plays one-shot clips for the object "Sound_Manager" and keeps one player alive across scene
// loads. Calls take one of two routes: the click, drag, effect and box pools look the object up by
// name each time, while the single clips and the fruit-cutting pool use `audio`, which Start
// fills. The looping methods also set the source's loop flag, which then stays set until
// StopLoopTime clears it. The registration at the end makes fields and methods reachable by name.
engine::CRef<Sound_Effect> Sound_Effect::instance;

void Sound_Effect::Start() {
  audio = gameObject();
  // The first player stays; the copy a later scene brings is gone at the end of its first frame.
  if (instance && instance.get() != this) {
    // Returning here keeps the second copy from taking over `instance` and from being kept across
    // scene loads itself.
    engine::Destroy(gameObject());
    return;
  }
  instance = this;
  engine::RT().DontDestroyOnLoad(gameObject());
  // The player is made once per launch: a child who switched the sound off finds it off the
  // next time the game starts too.
  if (PrefsStore::GetInt("Sound") == 1) engine::RT().SetMasterVolume(0);
}

// A second copy passes through here too when it is destroyed. The test keeps it from clearing the
// reference to the player that stays.
void Sound_Effect::OnDestroy() {
  if (instance.get() == this) instance = nullptr;
}

// Goes by object name and does not read `instance`, so it gives whichever player the lookup finds.
Sound_Effect* Sound_Effect::Find() {
  engine::GameObject* o = engine::Find("Sound_Manager");
  return o ? o->Get<Sound_Effect>() : nullptr;
}

void Sound_Effect::Click() {
  if (Sound_Effect* s = Find()) s->Click_SoundPlay();
}

// Falls back to this controller's own object when no "Sound_Manager" is found. An empty pool
// returns first, so the "" that RandomClip gives for it never reaches the runtime.
void Sound_Effect::OneShotFromPool(const std::vector<std::string>& pool) {
  // The pools look the source up on "Sound_Manager" at each call.
  if (pool.empty()) return;
  engine::GameObject* manager = engine::Find("Sound_Manager");
  engine::RT().PlayOneShot(manager ? manager : gameObject(), RandomClip(pool));
}

// Does nothing when `audio` refers to no object; unlike the pools it has no fallback.
void Sound_Effect::OneShot(const std::string& clip) {
  if (engine::GameObject* src = audio.get()) engine::RT().PlayOneShot(src, clip);
}

// The loop flag belongs to the source and not to the clip, so it outlasts this call, and a later
// plain OneShot leaves it as it is.
void Sound_Effect::OneShotLooping(const std::string& clip) {
  OneShot(clip);
  if (engine::GameObject* src = audio.get(); src && src->audio) src->audio->loop = true;
}

void Sound_Effect::Click_SoundPlay() {
  OneShotFromPool(Click_Sound);
}
void Sound_Effect::Drag_SoundPlay() {
  OneShotFromPool(Drag_sound);
}
void Sound_Effect::effect_SoundPlay() {
  OneShotFromPool(Effect_Sound);
}
void Sound_Effect::Box_SoundPlay() {
  OneShotFromPool(Box_Sound);
}
// This pool plays through `audio` and not through the lookup by name, so it needs its own check
// for an empty pool.
void Sound_Effect::fruiteCut_Method() {
  if (!Fruite_Cutting.empty()) OneShot(RandomClip(Fruite_Cutting));
}
void Sound_Effect::OvenCompllteMethod() {
  OneShot(OvenComplete);
}
void Sound_Effect::strawAdd_Method() {
  OneShot(StrawAdd);
}
void Sound_Effect::LevelComplete_Method() {
  OneShot(LevelComplete);
}
void Sound_Effect::BlenderMethod() {
  OneShotLooping(Blender);
}
void Sound_Effect::OvenStart_Method() {
  OneShotLooping(OvenStart);
}
void Sound_Effect::WaterPouring_Method() {
  OneShotLooping(Water_Pour);
}
void Sound_Effect::MachinePornig_Method() {
  OneShotLooping(Machine_Pour);
}
void Sound_Effect::DrinkEating_Sound() {
  OneShotLooping(Drinking_Eating);
}
void Sound_Effect::SlushPouring_Method() {
  OneShotLooping(Slush_Pour);
}
// Clears only the flag; it makes no call to stop the source.
void Sound_Effect::StopLoopTime() {
  if (engine::GameObject* src = audio.get(); src && src->audio) src->audio->loop = false;
}

// The strings are the lookup names and are separate from the C++ identifiers. Renaming a member in
// C++ alone leaves its string valid, while changing the string breaks whatever asks for the old
// one.
DINER_REGISTER(Sound_Effect, "Sound_Effect") {
  using S = Sound_Effect;
  r.Field("Drag_sound", &S::Drag_sound)
      .Field("Click_Sound", &S::Click_Sound)
      .Field("Effect_Sound", &S::Effect_Sound)
      .Field("Box_Sound", &S::Box_Sound)
      .Field("Water_Pour", &S::Water_Pour)
      .Field("Machine_Pour", &S::Machine_Pour)
      .Field("Drinking_Eating", &S::Drinking_Eating)
      .Field("Slush_Pour", &S::Slush_Pour)
      .Field("LevelComplete", &S::LevelComplete)
      .Field("StrawAdd", &S::StrawAdd)
      .Field("Fruite_Cutting", &S::Fruite_Cutting)
      .Field("OvenStart", &S::OvenStart)
      .Field("OvenComplete", &S::OvenComplete)
      .Field("Blender", &S::Blender)
      .Field("audio", &S::audio)
      .Static("instance", &S::instance);
  // The listed methods all take no arguments and return nothing, so one member-pointer type fits
  // them and a single loop can register them. A new method of that shape needs only a row here.
  static constexpr struct {
    const char* name;
    void (S::*fn)();
  } kOps[] = {{"Click_SoundPlay", &S::Click_SoundPlay},
              {"Drag_SoundPlay", &S::Drag_SoundPlay},
              {"effect_SoundPlay", &S::effect_SoundPlay},
              {"Box_SoundPlay", &S::Box_SoundPlay},
              {"fruiteCut_Method", &S::fruiteCut_Method},
              {"OvenCompllteMethod", &S::OvenCompllteMethod},
              {"strawAdd_Method", &S::strawAdd_Method},
              {"LevelComplete_Method", &S::LevelComplete_Method},
              {"BlenderMethod", &S::BlenderMethod},
              {"OvenStart_Method", &S::OvenStart_Method},
              {"WaterPouring_Method", &S::WaterPouring_Method},
              {"MachinePornig_Method", &S::MachinePornig_Method},
              {"DrinkEating_Sound", &S::DrinkEating_Sound},
              {"SlushPouring_Method", &S::SlushPouring_Method},
              {"StopLoopTime", &S::StopLoopTime}};
  for (const auto& op : kOps) r.Method(op.name, op.fn);
}
