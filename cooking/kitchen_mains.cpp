// The meat kitchen's main controllers.
#include "cooking/kitchen_mains.h"

#include <algorithm>

#include "cooking/hint_hand.h"
#include "cooking/steps.h"
#include "core/game_manager.h"
#include "effects/vibration.h"

using engine::Sequence;
using engine::Wait;

namespace {
// The machine's buzzing is the shell's loop vibration; it needs no scene object of its own.
LoopVibrationFriedTamsor& MachineBuzz() {
  // One instance is built on the first call and shared by GrindingMain and GrindingAnimEnd, so the
  // end of the animation stops the same loop that the press started.
  static LoopVibrationFriedTamsor buzz;
  return buzz;
}
}  // namespace

// ---------------------------------------------------------------- grinding

void GrindingMain::Start() {
  Publish();
  Red_Btn = false;
  ground_ = false;
  // MachineChoice stored this number before the scene was loaded. Any value other than 1 or 2
  // leaves both machines as the scene has them.
  int machine = GameManager::Instance()->_G_Machine;
  if (machine == 1) {
    cooking::Show(Machine_Btn);
    cooking::Hide(Machine_Handle);
  } else if (machine == 2) {
    cooking::Show(Machine_Handle);
    cooking::Hide(Machine_Btn);
  }
  // hints: hold the press button, or turn the crank, until the meat is ground
  cooking::Hint(Machine_Btn_Indication).Tap(Machine_Btn_Red);
  // Neither hand gets an Until test, so each goes by its own show and hide calls and by whether
  // its target can still be touched.
  cooking::Hint(Rotate_indication).Tap(Handle_Rotate);
}

// Press and release both wait 0.1 s before they act, which keeps a quick tap in order: pressed at
// 0 and released at 0.05, Red_Btn turns true at about 0.1 and false at about 0.15. Shortening only
// one of the waits could let the release overtake the press.
Sequence GrindingMain::Btn_Machine_Down() {
  co_await Wait(0.1);
  Red_Btn = true;
  cooking::Show(Meat_Anim);
  cooking::ContinueAnimation(Meat_Anim, true);
  cooking::Hide(Machine_Btn_Indication);
  cooking::ShowPicture(Machine_Btn_Red, false);  // the pressed look
  cooking::Show(Grinding_Sound);
  StartVibration();
}

// Undoes the press but leaves the bar alone: with Red_Btn false, Update returns at once and the
// fill stays where it was until the next press.
Sequence GrindingMain::Btn_Machine_Up() {
  co_await Wait(0.1);
  Red_Btn = false;
  cooking::ContinueAnimation(Meat_Anim, false);
  cooking::ShowPicture(Machine_Btn_Red, true);
  cooking::Hide(Grinding_Sound);
  MachineBuzz().StopVib();
}

// Runs the grinding from the Red_Btn flag that the two button sequences set. At the default
// LoadingTime of 0.25 an empty bar is full after 4 s of holding, in one press or several.
void GrindingMain::Update() {
  if (!Red_Btn) return;
  for (auto& m : Active_Meat) cooking::Hide(m);
  // Without a bar image the method ends here, after hiding the raw meat, and the completion below
  // does not run.
  engine::Image* bar = LoadingBar && LoadingBar->image ? LoadingBar->image.get() : nullptr;
  if (!bar) return;
  // Grinding advances only while the button is held, and never goes back.
  if (bar->fillAmount < 1)
    bar->fillAmount = std::min(1.0f, bar->fillAmount + LoadingTime * engine::DeltaTime());
  // The clamp above makes the fill land on exactly 1 (0.99 plus a step of 0.02 gives 1, not 1.01).
  // The bar then stays full while the button may still be held, so ground_ is what keeps the
  // celebration from repeating every frame.
  if (bar->fillAmount >= 1 && !ground_) {
    ground_ = true;
    cooking::Hide(Loading_Bar_for_Btn_Machine);
    cooking::EnableButton(Machine_Btn_Red, false);
    cooking::Show(Next_Btn);
    cooking::Hub(&SoundEffect_Rovan::P_Confetty);
    cooking::WinningSound();
  }
}

// With another machine chosen the event does nothing. Red_Btn is not touched either, so a button
// that is still held goes on filling the bar.
void GrindingAnimEnd::Stop_Sound() {
  if (GameManager::Instance()->_G_Machine != 1) return;
  cooking::Hide(Grinding_Sound);
  StopVibration();
}

// Virtual, so a line can put its own buzzing in place of the shared one.
void GrindingMain::StartVibration() {
  MachineBuzz().LoopVibration_F();
}
void GrindingMain::StopVibration() {
  MachineBuzz().StopVib();
}
void GrindingAnimEnd::StopVibration() {
  MachineBuzz().StopVib();
}

// ---------------------------------------------------------------- seasoning and mixing

void MixingAnimEnd::Animation_Complete() {
  // The drag goes before the tween starts; otherwise the finger could keep moving the beater while
  // the tween sets its position.
  cooking::RemoveDrag(Bitter_Drag);
  if (Bitter_Drag)
    engine::tween::LocalMoveY(Bitter_Drag.get(), 14, 1).SetEase(engine::Ease::OutBounce);  // it flies away
  // SpoonMain() may give null. Then the Next button and the panel stay as they are, but the sounds
  // and the praise below still run. Nothing here waits for the beater's one-second flight, so Next
  // appears while it is still moving.
  if (auto* spoon = SpoonMain()) {
    cooking::Show(spoon->Next_Btn);
    cooking::Hide(spoon->Loading_Panel);
  }
  cooking::Hide(Bitter_Sound);
  cooking::WinningSound();
  cooking::PraiseParticles();
}

// The hand points at the parent because Stove_Btn swaps the Off and On pictures, while their
// parent stays the same object throughout. Without Off_Btn there is no parent to ask for, and no
// hint is set up.
void FryingMain::Start() {
  Publish();
  // hint: the stove's knob (the knob's pictures are its children)
  if (Off_Btn) cooking::Hint(Indication_Stove_Btn).Tap(Off_Btn->parent());
}

// Runs in two stages: the knob, the bottle's slide and the fire come together, then the oil hint
// and its voice-over follow.
Sequence FryingMain::Stove_Btn() {
  co_await Wait(0.01);
  cooking::Hide(Off_Btn);
  cooking::Show(On_Btn);
  cooking::Hide(Indication_Stove_Btn);
  if (Oil_Bottle) engine::tween::LocalMove(Oil_Bottle.get(), {4.6f, 1.52f, 0}, 1);
  cooking::Show(Fire);
  cooking::PlaySound(Fire_s);
  // Matches the one-second slide of the bottle, so the hand and the voice call for it once it has
  // arrived. Change both times together.
  co_await Wait(1);
  cooking::Show(Indication_Oil_Bottle);
  cooking::PlaySound(Vo_Add_Oil);
}

// ---------------------------------------------------------------- registration

DINER_REGISTER(GrindingMain, "Cooking.GrindingMain") {
  using C = GrindingMain;
  // Red_Btn and ground_ are left out: they are running state that Start resets. Start and Update
  // are overrides of the engine's controller, so only the two button sequences are listed by name.
  r.Field("Machine_Btn", &C::Machine_Btn)
      .Field("Machine_Handle", &C::Machine_Handle)
      .Field("Trey_Meat", &C::Trey_Meat)
      .Field("Meat_Indi", &C::Meat_Indi)
      .Field("cap_open_indi", &C::cap_open_indi)
      .Field("Cap_Open", &C::Cap_Open)
      .Field("Btn_Machine_Cap_Open", &C::Btn_Machine_Cap_Open)
      .Field("Machine_Btn_Red", &C::Machine_Btn_Red)
      .Field("Machine_Btn_Indication", &C::Machine_Btn_Indication)
      .Field("Loading_Bar_All_Item", &C::Loading_Bar_All_Item)
      .Field("Rotate_indication", &C::Rotate_indication)
      .Field("Handle_Rotate", &C::Handle_Rotate)
      .Field("Loading_Bar_for_Btn_Machine", &C::Loading_Bar_for_Btn_Machine)
      .Field("LoadingBar", &C::LoadingBar)
      .Field("LoadingTime", &C::LoadingTime)
      .Field("Active_Meat", &C::Active_Meat)
      .Field("Meat_Anim", &C::Meat_Anim)
      .Field("Next_Btn", &C::Next_Btn)
      .Field("Grinding_Sound", &C::Grinding_Sound)
      .Field("Vo_Add_meat", &C::Vo_Add_meat)
      .Field("Vo_Put_on_cap", &C::Vo_Put_on_cap)
      .Field("Vo_press_machine_btn", &C::Vo_press_machine_btn)
      .Field("Vo_rotate_the_handle", &C::Vo_rotate_the_handle)
      .Method("Btn_Machine_Down", &C::Btn_Machine_Down)
      .Method("Btn_Machine_Up", &C::Btn_Machine_Up);
}
DINER_REGISTER(GrindingAnimEnd, "Cooking.GrindingAnimEnd") {
  r.Field("Grinding_Sound", &GrindingAnimEnd::Grinding_Sound)
      .Method("Stop_Sound", &GrindingAnimEnd::Stop_Sound);
}
// Publish is pure virtual here, so no object of this class itself can exist; the fields serve the
// subclasses each line derives from it.
DINER_REGISTER(SeasoningMain, "Cooking.SeasoningMain") {
  using C = SeasoningMain;
  r.Field("Onion_Bowl", &C::Onion_Bowl)
      .Field("Loading_Panel", &C::Loading_Panel)
      .Field("Next_Btn", &C::Next_Btn)
      .Field("Add_Salt", &C::Add_Salt)
      .Field("Add_Onion", &C::Add_Onion)
      .Field("Add_Ingrediants", &C::Add_Ingrediants);
}
DINER_REGISTER(MixingAnimEnd, "Cooking.MixingAnimEnd") {
  r.Field("Bitter_Drag", &MixingAnimEnd::Bitter_Drag)
      .Field("Bitter_Sound", &MixingAnimEnd::Bitter_Sound)
      .Method("Animation_Complete", &MixingAnimEnd::Animation_Complete);
}
DINER_REGISTER(PattyShapingMain, "Cooking.PattyShapingMain") {
  using C = PattyShapingMain;
  r.Field("Bowl_Indi", &C::Bowl_Indi)
      .Field("Petty_Btn_Indi", &C::Petty_Btn_Indi)
      .Field("Petty_Plate_Indi", &C::Petty_Plate_Indi)
      .Field("Next_Btn", &C::Next_Btn)
      .Field("Vo_Put_Petty_In_Trey", &C::Vo_Put_Petty_In_Trey)
      .Field("Vo_Click_On_Petty", &C::Vo_Click_On_Petty);
}
DINER_REGISTER(FryingMain, "Cooking.FryingMain") {
  using C = FryingMain;
  r.Field("On_Btn", &C::On_Btn)
      .Field("Off_Btn", &C::Off_Btn)
      .Field("Oil_Bottle", &C::Oil_Bottle)
      .Field("Fire", &C::Fire)
      .Field("Indication_Stove_Btn", &C::Indication_Stove_Btn)
      .Field("Indication_Oil_Bottle", &C::Indication_Oil_Bottle)
      .Field("Fire_s", &C::Fire_s)
      .Field("Next_Btn", &C::Next_Btn)
      .Field("Vo_Add_Oil", &C::Vo_Add_Oil)
      .Field("Vo_Put_Petty_Frying", &C::Vo_Put_Petty_Frying)
      .Field("Vo_Change_The_Petty_Side", &C::Vo_Change_The_Petty_Side)
      .Field("Vo_Putt_Petty_in_Plate", &C::Vo_Putt_Petty_in_Plate)
      .Method("Stove_Btn", &C::Stove_Btn);
}
