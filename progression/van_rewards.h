// The two countdown vans: each counts a configured number of hours of real time down from its
// first appearance (the start is saved, so restarts go on counting), then pays its coins once;
// collecting the first reveals the second.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/engine.h"

namespace van_clock {
/// The saved start time: local 100-ns ticks with the local clock kind in the top two bits, as
/// one signed 64-bit value written as decimal text.
int64_t Pack(int64_t ticks);
/// The ticks of a saved start time; nullopt for text that is not one (damaged or foreign).
std::optional<int64_t> Unpack(const std::string& text);
/// Local ticks now, from the platform's clock.
int64_t NowTicks();
/// "HH:MM:SS" for `seconds` (hours may run past 24); a negative count shows 00:00:00.
std::string Format(int seconds);
}  // namespace van_clock

/// What tells the two vans apart.
struct VanKeys {
  const char* started;    ///< 1 = the start time is saved
  const char* collected;  ///< 1 = the pop-up was closed, the van is gone for good
  const char* paid;       ///< 1 = the coins were paid (once, even if the pop-up shows again)
  int payout;             ///< coins
  int start2;             ///< "Start2" on collecting
};

/// A countdown van (both vans; each named class supplies its keys).
class CountdownVan : public engine::Controller {
 public:
  int RemaingTime = 0;            ///< last computed remaining seconds
  float TotalTimeInHours = 1;     ///< length of the countdown
  int ID = 0;                     ///< its start time is saved under "String" + ID
  engine::ObjRef timerText;       ///< shows the remaining time
  engine::ObjRef CelebrationPop;  ///< the reward pop-up
  engine::ObjRef nextReward;      ///< the van revealed once this one is collected (first van)
  engine::ObjRef coinpart;        ///< coin burst on collecting
  int tempRemain = 0;             ///< remaining seconds of the last tick

  void Awake() override;
  void Start() override;
  /// The pop-up's close button: collects the van for good.
  void OnChechCross();
  void waitLoad();
  void StartAchievmentTime();
  engine::Sequence LoadTime();
  /// Seconds left, one tick ahead; never below 0 nor above the countdown's length.
  int GetRemainingTimeInSeconds();
  std::string TempMethod(int t) const { return van_clock::Format(t); }

  virtual const VanKeys& Keys() const = 0;
  std::string StartKey() const { return "String" + std::to_string(ID); }

 private:
  int64_t StartTicks();
  void Finish();
};

/// The first van: 2000 coins, reveals the second.
class Claimed_Controller : public CountdownVan {
 public:
  const VanKeys& Keys() const override;
};
/// The second van: 3000 coins.
class Claimed_Controller1 : public CountdownVan {
 public:
  const VanKeys& Keys() const override;
};
