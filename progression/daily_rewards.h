// The game's side of the daily-reward calendar: what a claimed day pays (coins on days 1, 2, 3, 5
// and 6, van four on day 4, van seven on day 7), its prize pop-up, and the double-prize video
// that pays the last coin day once more.
#pragma once

#include <string>

#include "engine/engine.h"
#include "progression/daily_calendar.h"

class DailyReward_Controller : public engine::Controller {
 public:
  static engine::CRef<DailyReward_Controller> instance;
  /// The coin prize the double-prize video may still pay (0: none). Kept in the saved progress,
  /// so a restart between the claim and the video does not lose it.
  static constexpr const char* kDoublePrizeKey = "DailyDoublePrize";

  engine::CRef<DailyRewardCalendar> calendar;
  engine::ObjRef panelReward;   ///< the prize pop-up
  engine::ObjRef imageReward;   ///< the prize's picture
  engine::ObjRef textReward;    ///< "You Have Received ..."
  engine::ObjRef Doublereward;  ///< the double-prize offer
  engine::ObjRef coinsEffect;   ///< particle effect
  engine::ObjRef soundeffect;   ///< sound source
  int dayount = 0;              ///< the last coin day claimed
  int rewardCount = 0;          ///< the last coin amount

  void Start() override;
  /// The calendar's claim handler: day `d` from 1.
  void OnDayClaimed(int d);
  void OnClickClosePanel();

  /// The prize pop-up's text for an amount and unit.
  static std::string ReceivedText(int amount, const std::string& unit);
};

namespace daily_rewards {
/// Rewarded video kind 3: pays the last coin prize once more (once), then closes the calendar.
void PayDoublePrize();
}  // namespace daily_rewards
