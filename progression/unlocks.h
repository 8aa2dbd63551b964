// Coin locks: restaurant locks on the selection buttons, the unlock hint that offers the next
// affordable restaurant, the last two vans for 5000 coins, and the calendar vans.
#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"

/// A lock on a restaurant button; its saved key is its own object name.
class LevelLockBtn : public engine::Controller {
 public:
  int Coin = 0;    ///< price
  int itemID = 0;  ///< 1 hot dog, 2 fries, 3 burger, 4 subway sandwich, 5 crispy fried chicken, 6 sandwich

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  /// Tap on the lock: opens the price pop-up wired to this lock.
  void OnClickUnlockCoin();
  /// The price pop-up's buy button.
  void OnClickBuyBtn();
  /// Applies the saved state: unlocked frees the button and removes the lock.
  void BtnTru();
  void SetCurrentValue();
  /// The unlock hint's purchase: acts only when this lock is the one offered.
  void BuyCurrentProduct();

  /// The lock's saved key: its own object name.
  std::string Key() const;

 private:
  void Unlock();
};

/// The unlock hint and the last-two-vans purchase.
class Unlock_Coins : public engine::Controller {
 public:
  static engine::CRef<Unlock_Coins> instance;
  engine::ObjRef textImage;  ///< hint text label
  engine::ObjRef dislog;     ///< the hint dialog
  static int currntLock;
  static std::vector<engine::CRef<LevelLockBtn>> OnBuyProduct;  ///< every active lock
  static int itemUnlcking;
  static bool canStart;
  static bool isShowingDialogue;

  void Start() override;
  void OnclickHintDisplay();
  void BuyThisProduct();
  /// The last two vans: 5000 coins.
  void OnClickBuyBtn();

  /// One step of the hint walk.
  struct HintStep {
    const char* lockKey;  ///< "Lock1".."Lock6"
    int price;            ///< coins the wallet must hold
    const char* ownKey;   ///< the restaurant's lock-object key
    bool vansFreeIt;      ///< also unlocked by "UnlockVanLastTwo"
    const char* text;     ///< hint text
    int lock;             ///< itemID offered
  };
  static const std::vector<HintStep>& HintSteps();
  static constexpr int kLastTwoVansPrice = 5000;
};

/// Lock on each of the last two vans.
class UnlockVanLast : public engine::Controller {
 public:
  void Start() override;
  void CheckLockStatus();
};

/// A van lock opened by a calendar day's key.
template <const char* KeyName>
class CalendarVanLock : public engine::Controller {
 public:
  void Start() override;
  /// Frees the van when its calendar day was claimed (also right after the claim, in the scene).
  void CheckLockStatus();
};
inline constexpr char kVanFourKey[] = "SelectedVanFourUnlock";
inline constexpr char kVanSevenKey[] = "SelectedVanSevenUnlock";
/// Van four (calendar day 4).
class Unlock_Vehicle : public CalendarVanLock<kVanFourKey> {};
/// Van seven (calendar day 7).
class Unlock_Vehicle1 : public CalendarVanLock<kVanSevenKey> {};

/// Closes a lock pop-up.
class Unlock : public engine::Controller {
 public:
  engine::ObjRef lockitem;
  void onclickCross();
};
