// Eating the meal.
#include "lines/burger/eating.h"

#include <algorithm>

#include "cooking/steps.h"
#include "core/game_manager.h"

using engine::Sequence;
using engine::Wait;

// ---------------------------------------------------------------- mask stamper

void FinalScene::AddMask(float x, float y) {
  if (!(x > -2.4f && x < 2.4f && y > -1.91f && y < 0)) return;
  if (engine::GameObject* sound = engine::Find("eatingsound")) engine::RT().Play(sound);
  if (engine::GameObject* mask = engine::Find("DepthMask")) {
    engine::GameObject* bite = engine::Instantiate(mask);
    bite->SetParent(nullptr, false);
    bite->SetLocalPosition({x, y, 0});
    bite->SetLocalRotation({0, 0, 0});
  }
}

void EatScriptTamsorSandwich::OnTouchDown() {
  engine::Vec3 w = engine::PointerWorld();
  w.z = screenPoint.z;
  offset = w;
  fsScript.AddMask(w.x, w.y);
}

// ---------------------------------------------------------------- the final scene

namespace {
/// Brings a surviving part back into view: the root at `pos`, and inside it the pieces the
/// part's own scenes left parked or hidden.
engine::GameObject* Present(const char* name, engine::Vec3 pos, engine::Vec3 scale) {
  engine::GameObject* root = engine::RT().Find(name);
  if (!root) return nullptr;
  root->SetActive(true);
  root->SetLocalPosition(pos);
  root->SetLocalScale(scale);
  if (root->collider) root->collider->SetEnabled(false);
  return root;
}
/// The chosen bun or box is the one that carries the most: the stamped pieces or the sticks
/// were moved into it. Packing may have hidden or moved it; it comes back to its place.
void ShowChosen(engine::GameObject* root) {
  engine::GameObject* chosen = nullptr;
  for (int i = 0; i < root->childCount(); ++i) {
    engine::GameObject* c = root->GetChild(i);
    if (!chosen || c->childCount() > chosen->childCount()) chosen = c;
  }
  if (!chosen || chosen->childCount() == 0) return;
  chosen->SetActive(true);
  chosen->SetLocalPosition({0, 0, 0});
  chosen->SetLocalScale({1, 1, 1});
}
// The fries line's placing contact on a stick, reached by its registered name.
const cooking::SceneLink kFriesPlacing{"Topping_Collider_FriesFriesMakeTamsor"};

/// The placed sticks keep the decoration's flat contact box (no height), which catches no touch.
/// At the table each stick is eaten by a tap, so it gets a box as tall as the stick and at least
/// a finger wide; its placing contact has done its job.
void MakeSticksEatable(engine::GameObject* o) {
  if (o->tag == "Fries" && o->collider && o->sprite) {
    constexpr float kFingerWidth = 0.7f;  // world units, about one child's fingertip
    o->collider->SetSize(
        {std::max(o->sprite->size.x, kFingerWidth), o->collider->size.y, o->collider->size.z});
    o->collider->SetSize({o->collider->size.x, o->sprite->size.y, o->collider->size.z});
    o->collider->SetEnabled(true);
    if (auto* placing = kFriesPlacing.On(o)) placing->SetEnabled(false);
  }
  for (int i = 0; i < o->childCount(); ++i) MakeSticksEatable(o->GetChild(i));
}
}  // namespace

void Final_Scene_MainFriedTamsor::Start() {
  // A meal is eaten only once it is put in front of the player, also after an earlier meal.
  GameManager::Instance()->_G_Eat = 0;
  if (engine::GameObject* b = Present("All_Burger", Burger_Pos, Burger_Scale)) {
    ShowChosen(b);
    if (auto* eater = Eater ? Eater->Get<BiteEater>() : nullptr) eater->TempParent = b;
  }
  if (engine::GameObject* f = Present("Boxes_Active", Fries_Pos, Fries_Scale)) {
    ShowChosen(f);
    MakeSticksEatable(f);
  }
  Present("Glass_Active", Glass_Pos, Glass_Scale);
}

void Final_Scene_MainFriedTamsor::OnClickEat() {
  GameManager::Instance()->_G_Eat = 1;  // the meal is in front of the player now
  // Off the left edge even on the widest screens (about 8.5 world units from the middle).
  if (Eat_Btn) engine::tween::LocalJump(Eat_Btn.get(), {-16, 4, 0}, 1, 1, 1);
  if (Eat_Again) engine::tween::LocalJump(Eat_Again.get(), {0, 4, 0}, 1, 1, 1);
}

// ---------------------------------------------------------------- registration

DINER_REGISTER(Eating_Scripts_BurgerFriedTamsor, "Eating_Scripts_BurgerFriedTamsor") {
  r.Base<BiteEater>();
}
DINER_REGISTER(EatScriptTamsorSandwich, "EatScriptTamsorSandwich") {}
DINER_REGISTER(Final_Scene_MainFriedTamsor, "Final_Scene_MainFriedTamsor") {
  using C = Final_Scene_MainFriedTamsor;
  r.Field("Burger_Pos", &C::Burger_Pos)
      .Field("Fries_Pos", &C::Fries_Pos)
      .Field("Glass_Pos", &C::Glass_Pos)
      .Field("Burger_Scale", &C::Burger_Scale)
      .Field("Fries_Scale", &C::Fries_Scale)
      .Field("Glass_Scale", &C::Glass_Scale)
      .Field("Eater", &C::Eater)
      .Field("Eat_Btn", &C::Eat_Btn)
      .Field("Eat_Again", &C::Eat_Again)
      .Method("OnClickEat", &C::OnClickEat);
}
