// The offline popup: a check every 10 s of real time, freezing time and sound while offline.
#include "ads/offline/no_internet_popup.h"

#include "platform/services.h"

void NoInternetPopup::Start() {
  // The popup freezes the game, so it runs only where the remote setting asks for it: an offline
  // child with the shipped settings plays on.
  if (platform::Get().Remote().GetText("Internet", "false") != "true") return;
  StartSequence(CheckConnection());
}

engine::Sequence NoInternetPopup::CheckConnection() {
  for (;;) {
    // Real time: the checks go on at the same rhythm while the game stands still.
    co_await engine::WaitRealtime(kCheckSeconds);
    SetOffline(!platform::Get().Dev().Online());
  }
}

void NoInternetPopup::Retry() {
  if (platform::Get().Dev().Online()) SetOffline(false);
}

void NoInternetPopup::OnDisable() {
  // Leaving the scene while offline must not leave the next one frozen and silent.
  if (frozen_) SetOffline(false);
}

void NoInternetPopup::SetOffline(bool offline) {
  // On leaving the scene the popup may already be gone with it.
  if (engine::GameObject* popup = Popup.get()) popup->SetActive(offline);
  engine::Runtime& rt = engine::RT();
  if (offline && !frozen_) {
    frozen_ = true;
    timeScaleBefore_ = rt.timeScale;
    volumeBefore_ = rt.masterVolume();
    rt.timeScale = 0;
    rt.SetMasterVolume(0);
  } else if (!offline && frozen_) {
    // Only what the popup itself stopped comes back; a muted game is not unmuted.
    frozen_ = false;
    rt.timeScale = timeScaleBefore_;
    rt.SetMasterVolume(volumeBefore_);
  }
}

DINER_REGISTER(NoInternetPopup, "NoInternetPopup") {
  r.Field("Popup", &NoInternetPopup::Popup)
      .Method("Retry", &NoInternetPopup::Retry)
      .Method("CheckConnection", &NoInternetPopup::CheckConnection);
}
