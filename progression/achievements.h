// Achievements: definitions, the panel and its rows, progress with its notices, the badge and
// claims. Progress, unlock notices and claims are saved in PrefsStore.
#pragma once

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "engine/engine.h"

/// One achievement definition (scene data on the panel).
struct Achievement {
  std::string Key;                           ///< progress key, one of the finish scene's keys or "BronzeFree"
  std::string Name;                          ///< display name; "is" + Name is the claim key
  std::string Description;                   ///< shown in the row
  std::string IconIncomplete, IconComplete;  ///< pictures
  int RewardPoints = 0;                      ///< coins paid on claim
  float TargetProgress = 0;                  ///< progress needed
};

class AchievementItem;

/// The achievements panel.
class AchievementManager : public engine::Controller {
 public:
  static engine::CRef<AchievementManager> instance;
  std::vector<Achievement> Achievements;
  std::vector<engine::ObjRef> achievementsRows;  ///< one row per definition
  engine::ObjRef achivementContainer;            ///< may be empty
  std::vector<engine::ObjRef> AchivementObjGenrated;
  static std::vector<float> achivementTargetPrograss;
  static std::vector<std::string> achivementName;
  static std::vector<std::string> achivementKeys;
  /// The static lists are filled (once per run).
  static bool getAllTargetProcess;
  engine::CRef<AchievementItem> itemInfo;
  engine::ObjRef notificationCircle;  ///< the badge

  void OnEnable() override;
  void InitaiteAchivement();
  void DestroyAll();
  void Close();
  void AchievementNotification();

  /// The definitions of the first filling (they outlive the panel's scene).
  static const std::vector<Achievement>& Definitions();
  /// Fills the static lists from the first panel found (active or not) when no panel has yet;
  /// false when there is none.
  static bool EnsureDefinitions();

 private:
  void FillStaticLists();
  static std::vector<Achievement> definitions_;
};

/// One row of the panel.
class AchievementItem : public engine::Controller {
 public:
  engine::ObjRef image;                                                  ///< icon
  engine::ObjRef name, Description, rewardText, target, curentProgress;  ///< labels
  std::string key;
  engine::ObjRef claimedImage, rewardImage, claimBtn;
  engine::ObjRef progressSlider;  ///< bar image
  float currentp = 0, targetP = 0;

  void ClaimBtn();
  void SetProgressBar();
};

/// A notice (progress or unlock).
class AchivementUnlockNotification : public engine::Controller {
 public:
  engine::ObjRef descriptionText, alreadyPoints, addingPoints;  ///< labels
  engine::ObjRef iconImage;                                     ///< image
  void OnEnable() override;
  engine::Sequence ShowFor2s();
};

/// Adds progress and shows the notices; one per run, survives scene loads.
class AchievementUpdater : public engine::Controller {
 public:
  static engine::CRef<AchievementUpdater> Instance;
  engine::CRef<AchivementUnlockNotification> achivementUnlockNotification, achivementUpdateNotification;
  /// Queued progress notices: sequence number -> (key, added progress, previous progress).
  std::map<int, std::tuple<std::string, float, float>> dictionaryToQue;
  bool playing = false;
  int count = 0;
  float data = 0;

  void Awake() override;
  void OnDestroy() override;
  void Add(const std::string& key, float progress);
  /// Shows the next queued progress notice if none is showing.
  void ShowNextNotice();
  engine::Sequence ShowNotice();
};

/// The achievements button and its badge.
class AchivementButton : public engine::Controller {
 public:
  engine::ObjRef notificationCircle, notificationCircleText;
  void Start() override;
  void Update() override;
  void LevelUp();

 private:
  void Refresh();
};

namespace achievements {
/// Numbers in their shortest text form: whole numbers without decimals.
std::string ShortNumber(float v);
/// Stored progress of a key, and the unlock and claim flags (the achievement storage object).
float Progress(const std::string& key);
void SetProgress(const std::string& key, float progress);
bool Unlocked(const std::string& key);
void SetUnlocked(const std::string& key, bool on);
bool Claimed(const std::string& name);
void SetClaimed(const std::string& name, bool on);
/// Adds achievement progress through the persistent updater; without one (a scene loaded on its
/// own) the progress and the unlock are still saved, only the notices are missing.
void Add(const std::string& key, float progress);
/// `TOV_GlobalConstant.notificationCount`: complete, unclaimed achievements of this run.
int& NotificationCount();
}  // namespace achievements

template <>
struct engine::Codec<Achievement> {
  static const char* Name() { return "achievement"; }
  static Value Encode(const Achievement& a, EncodeMode);
  static bool Decode(const Value& j, Achievement& out, DecodeContext&, std::string& err);
};
