// The meat kitchen's main controllers.
#include "cooking/kitchen_mains.h"

#include <algorithm>

#include "cooking/meal_feedback.h"
#include "cooking/steps.h"
#include "core/game_manager.h"

using engine::Sequence;
using engine::Wait;

namespace {
/// Hides or shows only the picture (a sprite, or an interface image).
void ShowPicture(const engine::ObjRef& o, bool on) {
  if (!o) return;
  if (o->sprite) o->sprite->enabled = on;
  if (o->image) o->image->enabled = on;
}
}  // namespace

// ---------------------------------------------------------------- grinding

void GrindingMain::Start() {
  Publish();
  Red_Btn = false;
  ground_ = false;
  int machine = GameManager::Instance()->_G_Machine;
  if (machine == 1) {
    meal::Show(Machine_Btn);
    meal::Show(Machine_Handle, false);
  } else if (machine == 2) {
    meal::Show(Machine_Handle);
    meal::Show(Machine_Btn, false);
  }
}

Sequence GrindingMain::Btn_Machine_Down() {
  co_await Wait(0.1);
  Red_Btn = true;
  meal::Show(Meat_Anim);
  meal::EnableAnimation(Meat_Anim, true);
  meal::Show(Machine_Btn_Indication, false);
  ShowPicture(Machine_Btn_Red, false);  // the pressed look
  meal::Show(Grinding_Sound);
  StartVibration();
}

Sequence GrindingMain::Btn_Machine_Up() {
  co_await Wait(0.1);
  Red_Btn = false;
  meal::EnableAnimation(Meat_Anim, false);
  ShowPicture(Machine_Btn_Red, true);
  meal::Show(Grinding_Sound, false);
  meal::StopMachineVibration();
}

void GrindingMain::Update() {
  if (!Red_Btn) return;
  for (auto& m : Active_Meat) meal::Show(m, false);
  engine::Image* bar = LoadingBar && LoadingBar->image ? LoadingBar->image.get() : nullptr;
  if (!bar) return;
  // Grinding advances only while the button is held, and never goes back.
  if (bar->fillAmount < 1)
    bar->fillAmount = std::min(1.0f, bar->fillAmount + LoadingTime * engine::DeltaTime());
  if (bar->fillAmount >= 1 && !ground_) {
    ground_ = true;
    meal::Show(Loading_Bar_for_Btn_Machine, false);
    meal::EnableButton(Machine_Btn_Red, false);
    meal::Show(Next_Btn);
    meal::HubConfetty();
    meal::WinningSound();
  }
}

void GrindingAnimEnd::Stop_Sound() {
  if (GameManager::Instance()->_G_Machine != 1) return;
  meal::Show(Grinding_Sound, false);
  StopVibration();
}

void GrindingMain::StartVibration() {
  meal::StartMachineVibration();
}
void GrindingMain::StopVibration() {
  meal::StopMachineVibration();
}
void GrindingAnimEnd::StopVibration() {
  meal::StopMachineVibration();
}

// ---------------------------------------------------------------- seasoning and mixing

void MixingAnimEnd::Animation_Complete() {
  cooking::RemoveDrag(Bitter_Drag);
  if (Bitter_Drag)
    engine::tween::LocalMoveY(Bitter_Drag.get(), 14, 1).SetEase(engine::Ease::OutBounce);  // it flies away
  if (auto* spoon = SpoonMain()) {
    meal::Show(spoon->Next_Btn);
    meal::Show(spoon->Loading_Panel, false);
  }
  meal::Show(Bitter_Sound, false);
  meal::WinningSound();
  meal::PraiseParticles();
}

Sequence FryingMain::Stove_Btn() {
  co_await Wait(0.01);
  meal::Show(Off_Btn, false);
  meal::Show(On_Btn);
  meal::Show(Indication_Stove_Btn, false);
  if (Oil_Bottle) engine::tween::LocalMove(Oil_Bottle.get(), {4.6f, 1.52f, 0}, 1);
  meal::Show(Fire);
  meal::PlaySound(Fire_s);
  co_await Wait(1);
  meal::Show(Indication_Oil_Bottle);
  meal::PlaySound(Vo_Add_Oil);
}

// ---------------------------------------------------------------- registration

DINER_REGISTER(GrindingMain, "Cooking.GrindingMain") {
  using C = GrindingMain;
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
