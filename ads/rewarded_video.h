// Rewarded videos as the screens see them: the requester, the video buttons, the confirmation
// popup and the locks that open after one or several watched videos.
#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"

/// Asks the networks for a rewarded video and delivers its outcome, "VideoWatches" or
/// "RewardedVideoFailed", by name to `callBackObject`. Lives for the whole run.
class WatchRewardedVideoAd_VK : public engine::Controller {
 public:
  static engine::CRef<WatchRewardedVideoAd_VK> instance;
  static engine::ObjRef callBackObject;  ///< the button or lock that asked last
  void Start() override;
  void CallRewardedAd();
};

/// A rewarded-video button: offers the video, then pays the reward of `RewardInteger`.
class RewardVideoAdCaller_VK : public engine::Controller {
 public:
  bool showPopup = false;
  engine::ObjRef confirmationPopup;
  int RewardInteger = 0;  ///< 0 double finish coins, 1 fifty coins, 2 next customer, 3 calendar extra
  std::vector<engine::ObjRef> OnWatchVideoSuccessTargets;  ///< objects told "OnWatchVideoSuccess"
  std::vector<std::string> OnWatchVideoSuccess;            ///< methods sent to every success target
  std::vector<engine::ObjRef> OnWatchVideoFailedTargets;
  std::vector<std::string> OnWatchVideoFailed;

  void CallRewardedVideo();
  void VideoWatches();
  void RewardedVideoFailed();
};

/// The popup's watch button.
class RewardedVideoConfirmationPopup_VK : public engine::Controller {
 public:
  engine::CRef<WatchRewardedVideoAd_VK> watchVideoScript;
  void ShowRewardedAd();
};

/// A lock in front of a button that opens after rewarded videos; its progress is kept under
/// its own object name.
class DestroyableRewardedAdCaller_VK : public engine::Controller {
 public:
  bool showPopup = false;
  engine::ObjRef confirmationPopup;
  int rewardedVideoType =
      0;  ///< 0 until the scene is left, 1 for good after one, 2 after `unLockOnVideoCount`
  int unLockOnVideoCount = 1;
  engine::ObjRef textToShowCount;  ///< label "n/count"

  void OnEnable() override;
  void CallRewardedVideo();
  void VideoWatches();
  void RewardedVideoFailed();

 private:
  void ShowCount(int n);
  void SetParentTouch(bool enabled);
  void Unlock();
};

/// Runs the reward of a kind; the coin and calendar features install their payers here.
namespace rewards {
using Payer = void (*)(int kind);
/// Installs what a watched video pays (the coins feature); null: rewards do nothing more.
void SetPayer(Payer payer);
void Pay(int kind);
}  // namespace rewards
