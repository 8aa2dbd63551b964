// The sound player on the persistent object "Sound_Manager": click, drag, effect and box pools
// and single clips for pouring, the oven and the blender. One-shots layer over each other.
#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"

class Sound_Effect : public engine::Controller {
 public:
  static engine::CRef<Sound_Effect> instance;

  std::vector<std::string> Drag_sound, Click_Sound, Effect_Sound, Box_Sound;  ///< pools
  std::string Water_Pour, Machine_Pour, Drinking_Eating, Slush_Pour, LevelComplete, StrawAdd;
  std::vector<std::string> Fruite_Cutting;
  std::string OvenStart, OvenComplete, Blender;
  engine::ObjRef audio;  ///< its own source, taken when the scene starts

  void Start() override;
  void OnDestroy() override;

  void Click_SoundPlay();
  void Drag_SoundPlay();
  void effect_SoundPlay();
  void Box_SoundPlay();
  void fruiteCut_Method();
  void OvenCompllteMethod();
  void strawAdd_Method();
  void LevelComplete_Method();
  void BlenderMethod();
  void OvenStart_Method();
  void WaterPouring_Method();
  void MachinePornig_Method();
  void DrinkEating_Sound();
  void SlushPouring_Method();
  void StopLoopTime();

  /// The live player on "Sound_Manager", found by name (null before one exists).
  static Sound_Effect* Find();
  /// The click of the live "Sound_Manager" (nothing before one exists).
  static void Click();

 private:
  void OneShotFromPool(const std::vector<std::string>& pool);
  void OneShot(const std::string& clip);
  void OneShotLooping(const std::string& clip);
};
