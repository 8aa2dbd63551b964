// Sound toggles, music and voice-over controllers.
#include "audio/sound_controls.h"

#include "core/prefs_store.h"

// Scene scripts that switch sound through the runtime, by master volume, by source volume or by
// activating objects. Delayed work runs as sequences or through Invoke, and the registrations at
// the end tie fields and methods to their string names.
void Sound_Script::Start() {
  if (PrefsStore::GetInt("Start2") == 1) gif2->SetActive(true);
  // The volume holds for the whole run: a menu opened while muted shows the button that
  // turns sound back on.
  if (engine::RT().masterVolume() == 0) {
    soundoffbtn->SetActive(true);
    soundonbtn->SetActive(false);
  }
}

// Pressing the "on" button mutes: the master volume goes to 0 and the "off" button takes its
// place. The stored "Sound" value is 1 for muted and 2 for audible.
void Sound_Script::OnclickSoundOn() {
  engine::RT().SetMasterVolume(0);
  soundoffbtn->SetActive(true);
  soundonbtn->SetActive(false);
  PrefsStore::SetInt("Sound", 1);
}

void Sound_Script::OnclickSoundOff() {
  engine::RT().SetMasterVolume(1);
  soundoffbtn->SetActive(false);
  soundonbtn->SetActive(true);
  PrefsStore::SetInt("Sound", 2);
}

void Bg_SoundHandler::Start() {
  StartSequence(FadeIn());
}

// There is no gradual ramp: the volume is 0 during the wait, then jumps to 0.2. The audio is
// tested again afterwards because the object may have changed meanwhile.
engine::Sequence Bg_SoundHandler::FadeIn() {
  if (gameObject()->audio) gameObject()->audio->volume = 0;
  co_await engine::Wait(2);
  if (gameObject()->audio) gameObject()->audio->volume = 0.2f;
}

// Keeps the object alive across scene loads, so its music is not cut off by a change of scene.
void BgSoundScript::Start() {
  engine::RT().DontDestroyOnLoad(gameObject());
}

void VoiceOverBtn_Controller::Start() {
  bgSound->SetActive(false);
  StartSequence(Hold());
}

// The button and the background sound, silenced in Start, come back together once BtnTime has
// passed.
engine::Sequence VoiceOverBtn_Controller::Hold() {
  co_await engine::Wait(BtnTime);
  Btn_Handler->SetActive(true);
  bgSound->SetActive(true);
}

void stopsoundRovan::StopSound() {
  engine::RT().StopSound(gameObject());
  // The string must stay the same as the name registered for this method below.
  Invoke("Pic_dough_fun", 1);
}

void stopsoundRovan::Pic_dough_fun() {
  engine::RT().Play(pic_the_dough_sound.get());
}

void stopsoundRovan::PlaySound() {
  engine::RT().Play(gameObject());
}

DINER_REGISTER(Sound_Script, "Sound_Script") {
  r.Field("soundonbtn", &Sound_Script::soundonbtn)
      .Field("soundoffbtn", &Sound_Script::soundoffbtn)
      .Field("gif2", &Sound_Script::gif2)
      .Method("OnclickSoundOn", &Sound_Script::OnclickSoundOn)
      .Method("OnclickSoundOff", &Sound_Script::OnclickSoundOff);
}
DINER_REGISTER(Bg_SoundHandler, "Bg_SoundHandler") {
  r.Method("FadeIn", &Bg_SoundHandler::FadeIn);
}
DINER_REGISTER(BgSoundScript, "BgSoundScript") {}
DINER_REGISTER(VoiceOverBtn_Controller, "VoiceOverBtn_Controller") {
  r.Field("Btn_Handler", &VoiceOverBtn_Controller::Btn_Handler)
      .Field("bgSound", &VoiceOverBtn_Controller::bgSound)
      .Field("BtnTime", &VoiceOverBtn_Controller::BtnTime)
      .Method("Hold", &VoiceOverBtn_Controller::Hold);
}
DINER_REGISTER(stopsoundRovan, "stopsoundRovan") {
  r.Field("pic_the_dough_sound", &stopsoundRovan::pic_the_dough_sound)
      .Method("StopSound", &stopsoundRovan::StopSound)
      .Method("Pic_dough_fun", &stopsoundRovan::Pic_dough_fun)
      .Method("PlaySound", &stopsoundRovan::PlaySound);
}

// Shared by two classes that have the same clip fields; T::inst still names each class's own
// static.
template <class T>
static void DescribeSoundsScripts(engine::ClassBuilder<T>& r) {
  r.Field("Click_1", &T::Click_1)
      .Field("Click_2", &T::Click_2)
      .Field("Click_3", &T::Click_3)
      .Field("Drag_1", &T::Drag_1)
      .Field("Drag_2", &T::Drag_2)
      .Field("Drag_3", &T::Drag_3)
      .Static("inst", &T::inst);
}
DINER_REGISTER(Sounds_ScriptsFriedTamsor, "Sounds_ScriptsFriedTamsor") {
  DescribeSoundsScripts(r);
}
// The registered name uses a dot where C++ has a namespace separator.
DINER_REGISTER(Sandwich::Sounds_ScriptsTamsorSandwich, "Sandwich.Sounds_ScriptsTamsorSandwich") {
  DescribeSoundsScripts(r);
}
