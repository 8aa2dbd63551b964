// The connection check before an ad: one ping at a time, answered ok only when it is quick.
#pragma once

#include <functional>
#include <string>

#include "engine/engine.h"

/// Pings a public address and answers ok when the reply came within 119 ms. One check runs at
/// a time: a request made while one runs is dropped and never answered.
class CheckInternetConnectivity_VK : public engine::Controller {
 public:
  /// ok, and the ping's reply time in milliseconds (0 when there was none).
  using Answer = std::function<void(bool ok, int pingMs)>;
  /// Slowest ping that still counts as a good connection, milliseconds.
  static constexpr int kGoodPingMs = 119;

  static engine::CRef<CheckInternetConnectivity_VK> instance;

  float timeOut = 1.0f;   ///< seconds of frame time the check waits for the ping
  float tempTime = 0.0f;  ///< frame time waited so far, seconds
  bool busy = false;      ///< a check is running
  std::string pingAddress = "8.8.8.8";

  void Awake() override;
  void OnDestroy() override;
  /// Starts a check that calls `answer` once it finishes; dropped while another one runs.
  void CheckInternetConnection(Answer answer);

 private:
  engine::Sequence WaitForPing(Answer answer);

  uint64_t check_ = 0;  // numbers the checks so a late ping reply of an old one is ignored
  bool pingDone_ = false, pingOk_ = false;
  int pingMs_ = 0;
};
