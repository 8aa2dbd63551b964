// Rewarded videos: requester, buttons, confirmation popup and video locks.
#include "ads/rewarded_video.h"

#include "ads/ad_networks.h"
#include "core/prefs_store.h"
#include "platform/services.h"

// Carries a rewarded-video request from a button or lock to the ad networks and brings the outcome
// back. The asker stores its object in the shared callBackObject, then the request goes out
// directly or from the confirmation popup. The outcome returns as a message by name,
// "VideoWatches" or "RewardedVideoFailed", to the object stored there. A button then tells its
// targets and pays through the installed payer, while a lock counts the video and opens its parent
// when enough were watched.
engine::CRef<WatchRewardedVideoAd_VK> WatchRewardedVideoAd_VK::instance;
engine::ObjRef WatchRewardedVideoAd_VK::callBackObject;

namespace rewards {
namespace {
Payer payer = nullptr;
}
void SetPayer(Payer p) {
  payer = p;
}
void Pay(int kind) {
  // Without an installed payer a watched video pays nothing here, and the caller is not told.
  if (payer) payer(kind);
}
}  // namespace rewards

namespace {
using engine::GameObject;
bool Online() {
  return platform::Get().Dev().Online();
}
void Toast(const std::string& text) {
  platform::Get().Sys().Toast(text);
}
// Sends each method to each target: 2 targets and 3 methods make 6 messages. The target is looked
// up again before each message, so one that is gone by then is skipped.
void Notify(const std::vector<engine::ObjRef>& targets, const std::vector<std::string>& methods) {
  for (const auto& t : targets)
    for (const auto& m : methods)
      if (GameObject* o = t.get()) engine::SendMessage(o, m);
}
// The requester lives for the whole run once the first scene has made it, but a scene opened
// straight away (a test, a tool) has none: any requester in the scene will do, and without one the
// video simply fails towards whoever asked, as a network without a video would.
void RequestRewarded() {
  WatchRewardedVideoAd_VK* w = WatchRewardedVideoAd_VK::instance.get();
  if (!w) w = engine::RT().FindObjectOfType<WatchRewardedVideoAd_VK>(true);
  if (w) {
    w->CallRewardedAd();
    return;
  }
  if (GameObject* o = WatchRewardedVideoAd_VK::callBackObject.get())
    engine::SendMessage(o, "RewardedVideoFailed");
}
}  // namespace

void WatchRewardedVideoAd_VK::Start() {
  // The first requester stays and survives scene changes. A later one, made when its scene is
  // opened again, removes its whole object at once, so nothing else should share that object.
  if (!instance) {
    instance = this;
    engine::RT().DontDestroyOnLoad(gameObject());
  } else if (instance.get() != this) {
    engine::DestroyImmediate(gameObject());
  }
}

void WatchRewardedVideoAd_VK::CallRewardedAd() {
  // The outcome goes to whoever asked when the request went out; a later request replaces it.
  AdNetworks::Current().RequestRewarded(
      [] {
        // The static is read when the outcome arrives, not when the request is made; if the asker
        // is gone by then, nobody is told.
        if (engine::GameObject* o = callBackObject.get()) engine::SendMessage(o, "VideoWatches");
      },
      [] {
        if (engine::GameObject* o = callBackObject.get()) engine::SendMessage(o, "RewardedVideoFailed");
      });
}

void RewardVideoAdCaller_VK::CallRewardedVideo() {
  if (!Online()) {
    Toast("No, Network Available");
    Notify(OnWatchVideoFailedTargets, OnWatchVideoFailed);
    return;
  }
  // Stored before the popup opens, because the popup's watch button does not say who asked. An
  // offline attempt returns earlier and leaves the previous asker in place.
  WatchRewardedVideoAd_VK::callBackObject = gameObject();
  if (showPopup) {
    confirmationPopup->SetActive(true);
  } else {
    RequestRewarded();
  }
}

void RewardVideoAdCaller_VK::VideoWatches() {
  // The targets hear of the success before the reward is paid, and the popup closes last.
  Notify(OnWatchVideoSuccessTargets, OnWatchVideoSuccess);
  rewards::Pay(RewardInteger);
  if (showPopup) confirmationPopup->SetActive(false);
}

void RewardVideoAdCaller_VK::RewardedVideoFailed() {
  Notify(OnWatchVideoFailedTargets, OnWatchVideoFailed);
}

void RewardedVideoConfirmationPopup_VK::ShowRewardedAd() {
  // A requester linked in the scene is used first; otherwise the shared lookup finds one or
  // reports the failure to the asker.
  if (watchVideoScript) {
    watchVideoScript->CallRewardedAd();
    return;
  }
  RequestRewarded();
}

void DestroyableRewardedAdCaller_VK::OnEnable() {
  // Progress is stored under the object's name, so two locks with the same name share it, and
  // renaming one starts it again from 0.
  const int n = PrefsStore::GetInt(gameObject()->name);
  if (n == 0) {
    SetParentTouch(false);
    ShowCount(n);
    return;
  }
  if (rewardedVideoType == 2) {
    ShowCount(n);
    // With unLockOnVideoCount 3, a stored 2 shows "2/3" and stays locked, while a stored 3 opens
    // at once. Comparing with >= also opens the lock if the required count was lowered since.
    if (n >= unLockOnVideoCount)
      Unlock();
    else
      SetParentTouch(false);
    return;
  }
  // A type 1 lock that was opened once stays open (type 0 stores nothing, so n is 0 there).
  Unlock();
}

void DestroyableRewardedAdCaller_VK::CallRewardedVideo() {
  if (!Online()) {
    Toast("No, Network Available");
    return;
  }
  WatchRewardedVideoAd_VK::callBackObject = gameObject();
  if (showPopup)
    confirmationPopup->SetActive(true);
  else
    RequestRewarded();
}

void DestroyableRewardedAdCaller_VK::VideoWatches() {
  const std::string& key = gameObject()->name;
  // Type 0 stores nothing, so the lock is back when its scene is loaded again. Type 1 stores 1,
  // which OnEnable takes as open for good.
  switch (rewardedVideoType) {
    case 0:
      Unlock();
      break;
    case 1:
      PrefsStore::SetInt(key, 1);
      Unlock();
      break;
    default: {
      // The new count is saved before it is compared, so progress outlasts the scene. With 3
      // videos required and 1 stored, this one stores 2 and shows "2/3"; the next stores 3 and
      // unlocks.
      const int n = PrefsStore::GetInt(key) + 1;
      PrefsStore::SetInt(key, n);
      if (n >= unLockOnVideoCount)
        Unlock();
      else
        ShowCount(n);
      break;
    }
  }
}

void DestroyableRewardedAdCaller_VK::RewardedVideoFailed() {
  Toast("Rewarded Video Ad Failed");
}

void DestroyableRewardedAdCaller_VK::ShowCount(int n) {
  if (engine::GameObject* t = textToShowCount.get(); t && t->label)
    t->label->text = std::to_string(n) + "/" + std::to_string(unLockOnVideoCount);
}

void DestroyableRewardedAdCaller_VK::SetParentTouch(bool enabled) {
  engine::GameObject* p = gameObject()->parent();
  // A lock without a parent has nothing to block.
  if (!p) return;
  // The parent's button first, else its contact box, else whatever touch part it has.
  if (p->button)
    p->button->interactable = enabled;
  else if (p->collider)
    p->collider->SetEnabled(enabled);
}

void DestroyableRewardedAdCaller_VK::Unlock() {
  // The parent is reached through this object, so its touch is restored before the lock is
  // destroyed.
  SetParentTouch(true);
  engine::Destroy(gameObject());
}

DINER_REGISTER(WatchRewardedVideoAd_VK, "WatchRewardedVideoAd_VK") {
  r.Method("CallRewardedAd", &WatchRewardedVideoAd_VK::CallRewardedAd)
      .Static("instance", &WatchRewardedVideoAd_VK::instance)
      .Static("callBackObject", &WatchRewardedVideoAd_VK::callBackObject);
}

DINER_REGISTER(RewardVideoAdCaller_VK, "RewardVideoAdCaller_VK") {
  using R = RewardVideoAdCaller_VK;
  r.Field("showPopup", &R::showPopup)
      .Field("confirmationPopup", &R::confirmationPopup)
      .Field("RewardInteger", &R::RewardInteger)
      .Field("OnWatchVideoSuccessTargets", &R::OnWatchVideoSuccessTargets)
      .Field("OnWatchVideoSuccess", &R::OnWatchVideoSuccess)
      .Field("OnWatchVideoFailedTargets", &R::OnWatchVideoFailedTargets)
      .Field("OnWatchVideoFailed", &R::OnWatchVideoFailed)
      .Method("CallRewardedVideo", &R::CallRewardedVideo)
      .Method("VideoWatches", &R::VideoWatches)
      .Method("RewardedVideoFailed", &R::RewardedVideoFailed);
}

DINER_REGISTER(RewardedVideoConfirmationPopup_VK, "RewardedVideoConfirmationPopup_VK") {
  r.Field("watchVideoScript", &RewardedVideoConfirmationPopup_VK::watchVideoScript)
      .Method("ShowRewardedAd", &RewardedVideoConfirmationPopup_VK::ShowRewardedAd);
}

DINER_REGISTER(DestroyableRewardedAdCaller_VK, "DestroyableRewardedAdCaller_VK") {
  using D = DestroyableRewardedAdCaller_VK;
  r.Field("showPopup", &D::showPopup)
      .Field("confirmationPopup", &D::confirmationPopup)
      .Field("rewardedVideoType", &D::rewardedVideoType)
      .Field("unLockOnVideoCount", &D::unLockOnVideoCount)
      .Field("textToShowCount", &D::textToShowCount)
      .Method("CallRewardedVideo", &D::CallRewardedVideo)
      .Method("VideoWatches", &D::VideoWatches)
      .Method("RewardedVideoFailed", &D::RewardedVideoFailed);
}
