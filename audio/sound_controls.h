// Small per-scene sound controllers: the sound on/off buttons, background music, the voice-over
// hold, the stop-and-follow-up sound, and the two holders of click and drag sources.
#pragma once

#include "engine/engine.h"

/// The two sound toggle buttons of the main menu.
class Sound_Script : public engine::Controller {
 public:
  engine::ObjRef soundonbtn, soundoffbtn;  ///< shown while sound is on / off
  engine::ObjRef gif2;                     ///< animated picture of the last van reward
  void Start() override;
  /// Sound off: master volume 0, "Sound" = 1.
  void OnclickSoundOn();
  /// Sound on: master volume 1, "Sound" = 2.
  void OnclickSoundOff();
};

/// Brings the scene's music in after 2 s at a fifth of full volume.
class Bg_SoundHandler : public engine::Controller {
 public:
  void Start() override;
  engine::Sequence FadeIn();
};

/// Keeps the music object playing across scene loads.
class BgSoundScript : public engine::Controller {
 public:
  void Start() override;
};

/// Holds back the scene's buttons and music while the voice-over speaks.
class VoiceOverBtn_Controller : public engine::Controller {
 public:
  engine::ObjRef Btn_Handler;  ///< the object holding the scene's buttons
  engine::ObjRef bgSound;      ///< the scene's music object
  float BtnTime = 0;           ///< seconds the voice-over holds them back
  void Start() override;
  engine::Sequence Hold();
};

/// Stops its own sound and plays a follow-up a second later.
class stopsoundRovan : public engine::Controller {
 public:
  engine::ObjRef pic_the_dough_sound;
  void StopSound();
  void Pic_dough_fun();
  void PlaySound();
};

/// Six click and drag sources that scene buttons and animation events play.
template <class Self>
class SoundsScripts : public engine::Controller {
 public:
  static inline engine::CRef<Self> inst;
  engine::ObjRef Click_1, Click_2, Click_3, Drag_1, Drag_2, Drag_3;
  void Start() override { inst = nullptr; }
};
class Sounds_ScriptsFriedTamsor : public SoundsScripts<Sounds_ScriptsFriedTamsor> {};
namespace Sandwich {
class Sounds_ScriptsTamsorSandwich : public SoundsScripts<Sounds_ScriptsTamsorSandwich> {};
}  // namespace Sandwich
