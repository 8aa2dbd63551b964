// Grinding and seasoning: the scenes' main controllers.
#include "lines/burger/meat_mixing.h"

#include <algorithm>

#include "cooking/meal_feedback.h"
#include "cooking/steps.h"
#include "core/game_manager.h"

using engine::Sequence;
using engine::Wait;

engine::CRef<Meat_Mixing_Burger_MainFriedTamsor> Meat_Mixing_Burger_MainFriedTamsor::_inst;
engine::CRef<Meat_Mixing_Spoon_MainFriedTamsor> Meat_Mixing_Spoon_MainFriedTamsor::_inst;

namespace {
/// Hides or shows only the picture (a sprite, or an interface image).
void ShowPicture(const engine::ObjRef& o, bool on) {
  if (!o) return;
  if (o->sprite) o->sprite->enabled = on;
  if (o->image) o->image->enabled = on;
}
}  // namespace

// ---------------------------------------------------------------- grinding

void Meat_Mixing_Burger_MainFriedTamsor::Start() {
  if (!_inst) _inst = this;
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

Sequence Meat_Mixing_Burger_MainFriedTamsor::Btn_Machine_Down() {
  co_await Wait(0.1);
  Red_Btn = true;
  meal::Show(Meat_Anim);
  meal::EnableAnimation(Meat_Anim, true);
  meal::Show(Machine_Btn_Indication, false);
  ShowPicture(Machine_Btn_Red, false);  // the pressed look
  meal::Show(Grinding_Sound);
  meal::StartMachineVibration();
}

Sequence Meat_Mixing_Burger_MainFriedTamsor::Btn_Machine_Up() {
  co_await Wait(0.1);
  Red_Btn = false;
  meal::EnableAnimation(Meat_Anim, false);
  ShowPicture(Machine_Btn_Red, true);
  meal::Show(Grinding_Sound, false);
  meal::StopMachineVibration();
}

void Meat_Mixing_Burger_MainFriedTamsor::Update() {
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

void Machine_meat_Complete_AnimFriedTamsor::Stop_Sound() {
  if (GameManager::Instance()->_G_Machine != 1) return;
  meal::Show(Grinding_Sound, false);
  meal::StopMachineVibration();
}

// ---------------------------------------------------------------- seasoning and mixing

void Meat_Mixing_Spoon_MainFriedTamsor::Start() {
  if (!_inst) _inst = this;
}

void Meat_Anim_CmpFriedTamsor::Animation_Complete() {
  cooking::RemoveDrag(Bitter_Drag);
  if (Bitter_Drag)
    engine::tween::LocalMoveY(Bitter_Drag.get(), 14, 1).SetEase(engine::Ease::OutBounce);  // it flies away
  if (auto* spoon = Meat_Mixing_Spoon_MainFriedTamsor::_inst.get()) {
    meal::Show(spoon->Next_Btn);
    meal::Show(spoon->Loading_Panel, false);
  }
  meal::Show(Bitter_Sound, false);
  meal::WinningSound();
  meal::PraiseParticles();
}

void Press_Release_RelayFriedTamsor::OnTouchDown() {
  if (gameObject()->button && !gameObject()->button->interactable) return;
  pressed_ = true;
  if (Target && !Down_Method.empty()) engine::SendMessage(Target.get(), Down_Method);
}
void Press_Release_RelayFriedTamsor::OnTouchUp() {
  if (!pressed_) return;
  pressed_ = false;
  if (Target && !Up_Method.empty()) engine::SendMessage(Target.get(), Up_Method);
}

// ---------------------------------------------------------------- registration

DINER_REGISTER(Meat_Mixing_Burger_MainFriedTamsor, "Meat_Mixing_Burger_MainFriedTamsor") {
  using C = Meat_Mixing_Burger_MainFriedTamsor;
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
      .Method("Btn_Machine_Up", &C::Btn_Machine_Up)
      .Static("_inst", &C::_inst);
}
DINER_REGISTER(Machine_meat_Complete_AnimFriedTamsor, "Machine_meat_Complete_AnimFriedTamsor") {
  r.Field("Grinding_Sound", &Machine_meat_Complete_AnimFriedTamsor::Grinding_Sound)
      .Method("Stop_Sound", &Machine_meat_Complete_AnimFriedTamsor::Stop_Sound);
}
DINER_REGISTER(Machine_Handle_RotateFriedTamsor, "Machine_Handle_RotateFriedTamsor") {}
DINER_REGISTER(Meat_Mixing_Spoon_MainFriedTamsor, "Meat_Mixing_Spoon_MainFriedTamsor") {
  using C = Meat_Mixing_Spoon_MainFriedTamsor;
  r.Field("Onion_Bowl", &C::Onion_Bowl)
      .Field("Loading_Panel", &C::Loading_Panel)
      .Field("Next_Btn", &C::Next_Btn)
      .Field("Add_Salt", &C::Add_Salt)
      .Field("Add_Onion", &C::Add_Onion)
      .Field("Add_Ingrediants", &C::Add_Ingrediants)
      .Static("_inst", &C::_inst);
}
DINER_REGISTER(Meat_Anim_CmpFriedTamsor, "Meat_Anim_CmpFriedTamsor") {
  r.Field("Bitter_Drag", &Meat_Anim_CmpFriedTamsor::Bitter_Drag)
      .Field("Bitter_Sound", &Meat_Anim_CmpFriedTamsor::Bitter_Sound)
      .Method("Animation_Complete", &Meat_Anim_CmpFriedTamsor::Animation_Complete);
}
DINER_REGISTER(Press_Release_RelayFriedTamsor, "Press_Release_RelayFriedTamsor") {
  r.Field("Target", &Press_Release_RelayFriedTamsor::Target)
      .Field("Down_Method", &Press_Release_RelayFriedTamsor::Down_Method)
      .Field("Up_Method", &Press_Release_RelayFriedTamsor::Up_Method);
}
