// The scene's celebration: winning sound, spoken praise and a praise sparkle when a step succeeds.
#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"

class SceneCompleteCelebration_Controller : public engine::Controller {
 public:
  /// The scene's controller, set when its scene starts (the last one started wins).
  static engine::CRef<SceneCompleteCelebration_Controller> instance;

  std::vector<std::string> WinningSound;                 ///< winning clips
  std::vector<std::string> WinningSoundVoiceOver;        ///< spoken praise clips
  std::vector<engine::ObjRef> VoiceOverparticleSystems;  ///< praise particle effects
  engine::ObjRef audio;                                  ///< its object's source, taken when the scene starts

  void Start() override;
  /// One-shot of a random winning clip.
  void OnCeleBrationSound();
  /// One-shot of a random praise clip.
  void OnVoiceOverSound();
  /// Plays a random praise particle effect.
  void OnplayParticleVoiceOver();

  /// Praise on the scene's controller: `OnVoiceOverSound` and `OnplayParticleVoiceOver`.
  static void Praise();
  /// The winning sound on the scene's controller.
  static void WinningSoundNow();
};
