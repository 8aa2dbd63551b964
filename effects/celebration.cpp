// The scene's celebration controller.
#include "effects/celebration.h"

#include "audio/sound_hub.h"

// Plays randomly chosen winning clips, praise clips and praise particles. A controller publishes
// itself in the shared `instance` when it starts, and the static calls act through that reference,
// so they need a controller that has already started. An empty list plays nothing.
engine::CRef<SceneCompleteCelebration_Controller> SceneCompleteCelebration_Controller::instance;

void SceneCompleteCelebration_Controller::Start() {
  instance = this;
  // Replaces whatever the registered `audio` field held, so clips play from this controller's own
  // object.
  audio = gameObject();
}

void SceneCompleteCelebration_Controller::OnCeleBrationSound() {
  if (!WinningSound.empty())
    engine::RT().PlayOneShot(audio ? audio.get() : gameObject(), RandomClip(WinningSound));
}

void SceneCompleteCelebration_Controller::OnVoiceOverSound() {
  if (!WinningSoundVoiceOver.empty())
    engine::RT().PlayOneShot(audio ? audio.get() : gameObject(), RandomClip(WinningSoundVoiceOver));
}

void SceneCompleteCelebration_Controller::OnplayParticleVoiceOver() {
  if (VoiceOverparticleSystems.empty()) return;
  // With three effects this asks for RandomRange(0, 3) and relies on the upper bound being
  // excluded, giving 0 to 2.
  const int i = engine::RandomRange(0, static_cast<int>(VoiceOverparticleSystems.size()));
  if (engine::GameObject* o = VoiceOverparticleSystems[i].get()) engine::RT().PlayParticles(o);
}

// The clip and the effect are drawn separately, so they are not paired by index.
void SceneCompleteCelebration_Controller::Praise() {
  instance->OnVoiceOverSound();
  instance->OnplayParticleVoiceOver();
}

void SceneCompleteCelebration_Controller::WinningSoundNow() {
  instance->OnCeleBrationSound();
}

DINER_REGISTER(SceneCompleteCelebration_Controller, "SceneCompleteCelebration_Controller") {
  using S = SceneCompleteCelebration_Controller;
  r.Field("WinningSound", &S::WinningSound)
      .Field("WinningSoundVoiceOver", &S::WinningSoundVoiceOver)
      .Field("VoiceOverparticleSystems", &S::VoiceOverparticleSystems)
      .Field("audio", &S::audio)
      .Method("OnCeleBrationSound", &S::OnCeleBrationSound)
      .Method("OnVoiceOverSound", &S::OnVoiceOverSound)
      .Method("OnplayParticleVoiceOver", &S::OnplayParticleVoiceOver)
      .Static("instance", &S::instance);
}
