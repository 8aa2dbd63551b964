// The developer test panel: one button per ad call, a test score and a screenshot share.
#pragma once

#include "engine/engine.h"

/// Fires each ad call by hand. The score under "Score" is a test counter no game logic reads.
class TestAdCalls : public engine::Controller {
 public:
  engine::ObjRef RewardedText;  ///< shows "Score"
  int testInt = 0;              ///< carried, never used

  void Start() override;
  void ShowBanner();
  void HideBanner();
  void ShowPromotion();
  void VideoAdLovin();
  void InterStitial();
  void GamePause();
  void GameEnd();
  void Selection();
  void VideoAd();
  void AddReward();
  void TakeScreenShotAndShare();
  void Restore();

 private:
  void ShowScore();
  engine::Sequence CaptureToCacheAndShare();
};
