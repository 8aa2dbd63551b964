// The offline popup: every 10 s of real time the game freezes and goes quiet while offline.
#pragma once

#include "engine/engine.h"

/// Checks the connection every 10 s of real time while its scene lives; offline, the popup
/// shows and time and sound stop; online again (or when the popup's scene is left), they come
/// back as they were: a game the player had muted stays muted.
class NoInternetPopup : public engine::Controller {
 public:
  /// Real seconds between two checks.
  static constexpr double kCheckSeconds = 10.0;

  engine::ObjRef Popup;  ///< the popup shown while offline

  void Start() override;
  void OnDisable() override;
  /// The popup's retry button: closes it if the device is online now.
  void Retry();
  engine::Sequence CheckConnection();

 private:
  void SetOffline(bool offline);
  bool frozen_ = false;  // this popup stopped time and sound, and keeps what they were
  float timeScaleBefore_ = 1, volumeBefore_ = 1;
};
