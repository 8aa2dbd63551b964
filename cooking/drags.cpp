// The meat-line drags: their pick-up, follow and release effects.
#include "cooking/drags.h"

#include <cmath>

#include "cooking/drags_register.h"
#include "cooking/steps.h"
#include "core/game_manager.h"

using cooking::Hide;
using cooking::Show;
using namespace cooking::drag_fields;

// ---------------------------------------------------------------- effects

void RotateDrag::OnFollow() {
  // The step is per follow call, not per second: 30 calls turn the object from 0 to -30 degrees.
  // Release restores only the position, so the next drag goes on from the angle reached.
  gameObject()->SetLocalRotationZ(gameObject()->localRotation.z - 1);
}

void DoughDrag::OnPickUp() {
  if (gameObject()->tag != "drag_meat") return;
  cooking::SetOrder(gameObject(), 16);
  engine::tween::Scale(gameObject(), engine::Vec3{0.5f, 0.5f, 0}, 0.001f);
}
// Order 10 and scale 0.9 by 0.8 are fixed resting values, not the ones the object had before
// pick-up.
void DoughDrag::OnReleased() {
  if (gameObject()->tag != "drag_meat") return;
  cooking::SetOrder(gameObject(), 10);
  engine::tween::Scale(gameObject(), engine::Vec3{0.9f, 0.8f, 0}, 0.001f);
}

void PettyFryDrag::OnPickUp() {
  if (gameObject()->tag == "ready") cooking::SetOrder(gameObject(), 30);
}
void PettyFryDrag::OnReleased() {
  if (gameObject()->tag == "ready") cooking::SetOrder(gameObject(), 12);
}

void BeaterDrag::OnPickUp() {
  Hide(Hand_Beater);
  engine::tween::LocalRotate(gameObject(), {0, 0, 36}, 0.7f);
}
void BeaterDrag::OnFollow() {
  // Mixing runs on every frame the beater moves, and restarts its sound each time.
  cooking::MixingOn(Current_Indi, Current_Meat, Meat_Anim, Bitter_Sound, Bar_Panel_Front, Mix_s);
}
// A bounded drag does not return, so the skeleton calls this after the last clamp, with the beater
// already where it will stay.
void BeaterDrag::OnReleased() {
  cooking::MixingOff(Meat_Anim, Bitter_Sound, Bar_Panel_Front, Mix_s);
}

void TopBunDrag::OnPickUp() {
  Hide(Hand_Burger);
}

// ---------------------------------------------------------------- the crank

void CrankDrag::Start() {
  _sensitivity = 0.4f;
  _rotation = {};
  // Taking the current rotation as the previous one means a touch that leaves the angle unchanged
  // adds nothing to the bar.
  rotate_drag = gameObject()->rotation();
}

void CrankDrag::OnTouchDown() {
  _isRotating = true;
  cooking::EnableAnimation(Meat_Anim);
  Show(Rotate_s);
}

void CrankDrag::OnTouchUp() {
  _isRotating = false;
  Hide(Rotate_s);
  cooking::EnableAnimation(Meat_Anim, false);
}

void CrankDrag::Update() {
  if (!_isRotating) return;
  engine::GameObject* handle = gameObject();
  engine::Vec3 d = engine::PointerWorld() - handle->position();
  float len = std::sqrt(d.x * d.x + d.y * d.y);
  // A pointer exactly on the handle's centre has length 0; skipping the division avoids dividing
  // by zero.
  if (len > 0) d = d * (1 / len);
  // The factor turns radians into degrees, and the 45 is the handle's offset: a pointer straight
  // above gives 90 - 45 = 45 degrees.
  handle->SetRotation({0, 0, std::atan2(d.y, d.x) * 57.29578f - 45});
  engine::Vec3 now = handle->rotation();
  // The bar fills only on frames in which the handle actually turned.
  if (!(now == rotate_drag)) {
    for (auto& m : Active_Meat) Hide(m);
    Show(Meat_Anim);
    Hide(Rotate_Indication);
    engine::GameObject* bar = LoadingBar.get();
    if (bar && bar->image && bar->image->fillAmount < 1) {
      // At the default 0.2 per second, a turning frame of 0.02 s adds 0.004, so a full bar takes
      // about five seconds of turning. The frame that reaches 1 only fills; completion waits for
      // the next frame that turns. A missing bar or image goes straight to completion.
      bar->image->fillAmount = std::min(1.0f, bar->image->fillAmount + LoadingTime * engine::DeltaTime());
    } else {
      Hide(Loading_Bar_All_Item);
      SetEnabled(false);
      BringNextIn();
      Hide(Rotate_s);
      Hide(Rotate_s_2);
      cooking::Hub(&SoundEffect_Rovan::P_Winning_Star);
      cooking::WinningSound();
    }
  }
  rotate_drag = now;
}

void CrankDrag::BringNextIn() {
  if (Next_Btn) engine::tween::AnchorMoveX(Next_Btn.get(), -30, 1.5f).SetEase(engine::Ease::OutBounce);
}

// ---------------------------------------------------------------- registration

DINER_REGISTER(CrankDrag, "Cooking.CrankDrag") {
  Crank(r);
}
