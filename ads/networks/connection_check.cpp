// The connection check: a ping, looked at every 0.05 s of real time until it came or timed out.
#include "ads/networks/connection_check.h"

#include "platform/services.h"

engine::CRef<CheckInternetConnectivity_VK> CheckInternetConnectivity_VK::instance;

void CheckInternetConnectivity_VK::Awake() {
  if (!instance) instance = this;
}

void CheckInternetConnectivity_VK::OnDestroy() {
  if (instance.get() == this) instance = nullptr;
}

void CheckInternetConnectivity_VK::CheckInternetConnection(Answer answer) {
  if (busy) return;
  busy = true;
  tempTime = 0;
  pingDone_ = false;
  const uint64_t check = ++check_;
  platform::Get().Dev().Ping(
      pingAddress, [this, check, self = engine::CRef<CheckInternetConnectivity_VK>(this)](bool ok, int ms) {
        if (!self || check != check_) return;  // the check already ended, or the holder is gone
        pingDone_ = true;
        pingOk_ = ok;
        pingMs_ = ms;
      });
  StartSequence(WaitForPing(std::move(answer)));
}

engine::Sequence CheckInternetConnectivity_VK::WaitForPing(Answer answer) {
  bool timedOut = false;
  for (;;) {
    co_await engine::WaitRealtime(0.05);
    if (pingDone_) break;
    if (tempTime >= timeOut) {
      timedOut = true;
      break;
    }
    // The wait is counted in frame time, as the check always has been.
    tempTime += engine::DeltaTime();
  }
  busy = false;
  tempTime = 0;
  ++check_;  // a reply arriving from now on belongs to no check
  const bool ok = !timedOut && pingOk_ && pingMs_ <= kGoodPingMs;
  if (answer) answer(ok, timedOut ? 0 : pingMs_);
}

DINER_REGISTER(CheckInternetConnectivity_VK, "CheckInternetConnectivity_VK") {
  using C = CheckInternetConnectivity_VK;
  r.Field("timeOut", &C::timeOut)
      .Field("tempTime", &C::tempTime)
      .Field("busy", &C::busy)
      .Field("pingAddress", &C::pingAddress)
      .Static("instance", &C::instance);
}
