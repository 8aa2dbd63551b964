// The daily-reward calendar: seven prizes, one a calendar day by the local clock, its own last
// claimed day and claim time in the saved progress, the days with their prizes, and a countdown
// to the next one. It tells the game which day was claimed; the game pays it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/engine.h"

class DailyRewardCalendar : public engine::Controller {
 public:
  static constexpr int kDays = 7;
  /// Its own keys: the last claimed day (1..7, 0 before the first claim) and the claim's time.
  static constexpr const char* kDayKey = "DailyCalendarDay";
  static constexpr const char* kClaimKey = "DailyCalendarClaim";

  /// Each day's prize, day d at d - 1: unit, amount (below 1: a thing, not coins), picture.
  std::vector<std::string> unit;
  std::vector<int> reward;
  std::vector<std::string> sprite;
  /// One cell per day; each has the children "Picture", "Amount", "Done" and "Today".
  std::vector<engine::ObjRef> dayCells;
  engine::ObjRef window;         ///< the calendar window
  engine::ObjRef countdownText;  ///< time left until the next prize
  engine::ObjRef claimButton;    ///< shown while a prize is waiting
  engine::ObjRef onClaimTarget;  ///< told `onClaimMethod` with the day claimed (from 1)
  std::string onClaimMethod = "OnDayClaimed";

  void Start() override;
  void OnClickOpen();
  void OnClickClose();
  /// Claims today's prize; does nothing when today's was claimed already.
  void OnClickClaim();

  /// The day the next claim takes (1..7).
  static int NextDay();
  /// True when a prize may be claimed now: none claimed yet, or the last claim was on an
  /// earlier calendar day.
  static bool CanClaim();
  /// Seconds until the next prize can be claimed (0 when it can be now; at most a day).
  static int SecondsToNext();
  /// Writes a claim of day `day` now (the calendar's own bookkeeping).
  static void RecordClaim(int day);

  /// Shows the days, the waiting prize and the countdown as they stand now.
  void Refresh();
  engine::Sequence Tick();
};
