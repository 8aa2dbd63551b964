// The offline popup: a check every 10 s of real time, freezing time and sound while offline.
#include "ads/offline/no_internet_popup.h"

#include "platform/services.h"

void NoInternetPopup::Start() {
  // The remote setting can switch the popup off for good.
  if (platform::Get().Remote().GetText("Internet", "true") != "true") return;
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

void NoInternetPopup::SetOffline(bool offline) {
  Popup->SetActive(offline);
  engine::RT().timeScale = offline ? 0.0f : 1.0f;
  engine::RT().SetMasterVolume(offline ? 0.0f : 1.0f);
}

DINER_REGISTER(NoInternetPopup, "NoInternetPopup") {
  r.Field("Popup", &NoInternetPopup::Popup)
      .Method("Retry", &NoInternetPopup::Retry)
      .Method("CheckConnection", &NoInternetPopup::CheckConnection);
}
