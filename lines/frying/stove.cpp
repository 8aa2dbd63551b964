// The two-slot stove's steps, told once for both variants; the variants' differences are the
// rows of their `StoveTraits`.
#include "lines/frying/stove.h"

#include <map>

#include "ads/ad_facade.h"
#include "cooking/hint_hand.h"
#include "cooking/steps.h"

namespace frying {

const StoveTraits kRollsBunsMeat{
    .stoveItem = {"Donut_1_On_Stove", "Donut_2_On_Stove"},
    .showsBanner = true,
    .dropVoice = false,
    .scaleByScene = true,
    .dropScale = engine::Vec3::One(),
    .lateCelebration = true,
    .replaysFry = true,
    .servingSpot = {{4.67f, 0.04f, 0}, {4.69f, 0.14f, 0}},
    .servesSmall = true,
    .firstFreesSecond = true,
    .hidesBarsPanel = true,
    .logsComplete = true,
    .finish = StoveFinish::Confetti,
};

const StoveTraits kFriedChicken{
    .stoveItem = {"Meat_1_On_Stove", "Meat_2_On_Stove"},
    .showsBanner = false,
    .dropVoice = true,
    .scaleByScene = false,
    .dropScale = {0.3f, 0.3f, 1},
    .lateCelebration = false,
    .replaysFry = false,
    .servingSpot = {{5.27f, 0.04f, 0}, {4.11f, 0.04f, 0}},
    .servesSmall = false,
    .firstFreesSecond = false,
    .hidesBarsPanel = false,
    .logsComplete = false,
    .finish = StoveFinish::Sprinkle,
};

bool SceneDropScale(const std::string& scene, engine::Vec3& scale) {
  // Each scene's stove item is drawn at its own size; depth 0 (it still draws and, once its
  // box is set, still catches touches).
  static const std::map<std::string, float> kByScene = {
      {"BunFray_", 0.78107f}, {"4_fry_rolls", 0.7f}, {"Fray_Meat", 0.690063f}};
  auto it = kByScene.find(scene);
  if (it == kByScene.end()) return false;
  scale = {it->second, it->second, 0};
  return true;
}

namespace {
// The scenes where the second raw item waits for the first take-off.
bool SecondWaitsForFirst(const std::string& scene) {
  return scene == "BunFray_" || scene == "Fray_Meat";
}
void SizeBox(engine::GameObject* o, engine::Vec3 size) {
  if (o && o->collider) o->collider->SetSize(size);
}
// An animation switched off and put back to its first frame; its object goes with it.
void ResetAnimation(engine::GameObject* o) {
  if (!o || !o->animation) {
    cooking::Hide(o);
    return;
  }
  cooking::RestartAnimation(o);
  o->animation->enabled = false;
  o->animation->playing = false;
  o->animation->time = 0;
  cooking::Hide(o);
}
void SwitchContacts(engine::GameObject* o, bool on) {
  if (!o) return;
  for (const auto& c : o->controllers())
    if (auto* contact = dynamic_cast<StoveContactBase*>(c.get())) contact->SetEnabled(on);
}
}  // namespace

void StoveMain::Start() {
  if (traits().showsBanner)
    AssignAdIds_VK::ShowBanner();
  else
    ShowChosenShape();
  drag_count_next_btn = 0;
  for (int s = 0; s < 2; ++s)
    if (engine::GameObject* stove = Slot(s).stove) startScale_[s] = stove->localScale;
  // hints: each raw item into the pan; each cooked one taken off when it is ready, one at a time
  for (int s = 0; s < 2; ++s) {
    TrayHint(Slot(s).tray);
    cooking::Hint(ReadyHand(s)).Tap(Slot(s).stove);
  }
}

void StoveMain::TrayHint(engine::GameObject* raw) {
  if (!raw) return;
  for (const auto& c : raw->controllers())
    if (auto* contact = dynamic_cast<StoveContactBase*>(c.get()))
      cooking::Hint(Hand_Trey).Drag(raw, engine::RT().Find(contact->Pan()));
}

int StoveMain::SlotOfStoveItem(const engine::GameObject* o) const {
  if (!o) return -1;
  for (int s = 0; s < 2; ++s)
    if (o->name == traits().stoveItem[s]) return s;
  return -1;
}

void StoveMain::Dropped(const StoveDrop& drop) {
  const int run = ++runs_[drop.slot];
  StartSequence(Cook(drop, run));
}

engine::Sequence StoveMain::Cook(StoveDrop drop, int run) {
  const int s = drop.slot;
  const StoveTraits& t = traits();
  // Into the pan.
  if (t.dropVoice) cooking::SpokenPraise();
  // (the tray's hand moves on to the other raw item by itself, or leaves)
  notCooking(s) = false;
  cooking::RemoveDrag(drop.raw);
  cooking::EnableCollider(drop.raw, false);
  if (engine::GameObject* raw = drop.raw.get()) engine::tween::LocalMove(raw, {drop.x, drop.y, 0}, kSlide);
  cooking::Play(drop.fry);
  co_await engine::Wait(kSlide);

  // Cooking: the item on the stove, its bar and its cooking animation.
  if (engine::GameObject* stove = drop.stove.get()) {
    cooking::Show(stove);
    engine::Vec3 scale = startScale_[s];
    if (!t.scaleByScene)
      scale = t.dropScale;
    else
      SceneDropScale(engine::RT().sceneName(), scale);
    stove->SetLocalScale(scale);
  }
  cooking::ShowSprite(drop.raw, false);
  cooking::Show(Bar(s));
  cooking::RestartAnimation(BarFront(s));
  cooking::Show(drop.bake);
  cooking::RestartAnimation(drop.bake);
  StartSequence(MakeTakeable(drop.stove));
  co_await engine::Wait(kTooLate - kSlide);

  // The too-late mark.
  cooking::Stop(drop.fry);
  const bool taken = notCooking(s);
  if (!taken) cooking::Show(drop.burn);  // a served item shows no smoke
  cooking::RestartAnimation(drop.burn);
  if (taken) {
    if (t.lateCelebration) {
      if (s == 0)
        cooking::SpokenPraise();
      else
        cooking::WinningSound();
      cooking::PraiseParticles();
    }
    co_return;
  }
  const bool replay = t.replaysFry && s == 0;
  if (replay) cooking::Play(drop.fry);
  co_await engine::Wait(kLockDelay);
  LockItem(drop.stove.get());
  if (!replay) co_return;
  co_await engine::Wait(kReplayFry - kLockDelay);
  // A fresh item dropped meanwhile sizzles with the same sound: leave it on.
  if (runs_[s] == run) cooking::Stop(drop.fry);
}

engine::Sequence StoveMain::MakeTakeable(engine::ObjRef stove) {
  co_await engine::Wait(kTakeable - kSlide);
  engine::GameObject* o = stove.get();
  if (!o) co_return;
  if (!cooking::HasDrag(o)) GivePickup(o);
  SizeBox(o, {kTakeBox, kTakeBox, 3});
  cooking::EnableCollider(o, true);
}

void StoveMain::LockItem(engine::GameObject* stove) {
  cooking::RemoveDrag(stove);
  SizeBox(stove, {0, 0, 0});
}

void StoveMain::TakeOff(int s, engine::GameObject* item) {
  const StoveTraits& t = traits();
  const StoveSlot slot = Slot(s);
  // The slot stops: its animations, its tray item's contact and its bar (so no bar event fires).
  cooking::EnableAnimation(slot.bake, false);
  cooking::Hide(slot.bake);
  cooking::Hide(slot.burn);
  SwitchContacts(slot.tray, false);
  cooking::EnableAnimation(BarFront(s), false);
  cooking::Hide(Bar(s));

  notCooking(s) = true;
  drag_count_next_btn += 1;
  cooking::Stop(fry_s);
  cooking::ShrinkToZero(ReadyHand(s));

  // The item is not dragged: it slides to its serving spot by itself.
  cooking::RemoveDrag(item);
  engine::tween::LocalMove(item, t.servingSpot[s], 1);
  if (t.servesSmall) {
    cooking::EnableCollider(item, false);
    item->SetLocalScale({0.5f, 0.5f, 1});
  }
  if (t.firstFreesSecond && s == 0 && SecondWaitsForFirst(engine::RT().sceneName()))
    cooking::EnableCollider(Slot(1).tray, true);
  if (t.hidesBarsPanel && drag_count_next_btn == 2) cooking::Hide(Loading_Panel_All_Bar);
}

void StoveMain::NextButtonCome() {
  if (drag_count_next_btn != 2) return;
  cooking::Show(Next_Btn);
  if (traits().finish == StoveFinish::Confetti) {
    engine::RT().PlayParticles(finale_particle.get());
    cooking::WinningSound();
    cooking::Hub(&SoundEffect_Rovan::Part_s);
  } else {
    cooking::Hub(&SoundEffect_Rovan::New_P_Sprinkle);
    cooking::WinningSound();
    cooking::PraiseParticles();
  }
}

void StoveMain::ReadyHint(int s) {
  cooking::Show(ReadyHand(s));
}

void StoveMain::TooLateMark(int s) {
  notCooking(s) = false;
  cooking::Hide(ReadyHand(s));
}

void StoveMain::Burn(int s) {
  const StoveSlot slot = Slot(s);
  notCooking(s) = true;

  // A fresh raw item waits on the tray; it carries the slot's contact, so it can fry again.
  engine::GameObject* fresh = nullptr;
  if (slot.tray) {
    fresh = engine::Instantiate(slot.tray, slot.tray->parent());
    engine::tween::Kill(fresh);
    fresh->SetPosition(slot.freshPos);
    fresh->SetLocalRotation({});
    cooking::ShowSprite(fresh, true);
    cooking::EnableCollider(fresh, true);
    SwitchContacts(fresh, true);
    GivePickup(fresh);
  }
  lastFresh = fresh;
  // The tray hint comes back for it.
  TrayHint(fresh);
  cooking::Show(Hand_Trey);

  cooking::ShrinkToZero(slot.stove);
  engine::RT().PlayParticles(BurnPuff(s));
  cooking::Play(ohh_no);
  ResetAnimation(slot.bake);
  ResetAnimation(slot.burn);
  LockItem(slot.stove);
  cooking::Hide(Bar(s));
  if (traits().logsComplete && s == 1) engine::Log("complete");
}

}  // namespace frying
