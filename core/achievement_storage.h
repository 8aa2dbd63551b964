// Achievement storage: the persistent object that maps achievement progress, claims and
// unlock notices onto saved keys, and the run's count of unclaimed achievements.
#pragma once

#include <string>

#include "engine/engine.h"

class TOV_GameData : public engine::Controller {
 public:
  /// The single live storage object; a later copy destroys itself at once.
  static engine::CRef<TOV_GameData> Instance;
  void Awake() override;
  void OnDestroy() override;

  /// Progress stored under `name` (0 when never written).
  float GetAchievementProgressData(const std::string& name);
  void SetAchievementProgressData(const std::string& name, float prograss);
  /// True when the claim flag under `name` is 1.
  bool GetAchievemenClaim(const std::string& name);
  void SetAchievemenClaim(const std::string& name, bool value);
  /// True when `name` + "unlock" is 1.
  bool GetAchievemenIsUnlock(const std::string& name);
  void SetAchievemenIsUnlock(const std::string& name, bool value);
};

class TOV_GlobalConstant {
 public:
  /// Achievements complete but not yet claimed in this run (not saved).
  static int notificationCount;
};
