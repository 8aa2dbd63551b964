// Serving at the finish scene "Order_Finish": the customer, the bag hand-over, the level-complete
// panel, achievement progress for the ordered item, and the run-wide rhythm of rate prompt and
// dress-up prompt.
#pragma once

#include <string>
#include <vector>

#include "cooking/drag_skeleton.h"
#include "engine/engine.h"

/// The finish scene's controller.
class Customer_MovementFinish : public engine::Controller {
 public:
  static engine::CRef<Customer_MovementFinish> instance;
  std::vector<engine::ObjRef> Customer;  ///< in the order scene's order
  engine::ObjRef Bextbtn;                ///< level-complete button
  std::vector<engine::ObjRef> Coins;     ///< coin pile 1 and 2
  std::vector<engine::ObjRef> LipsClose, LipsOpen;
  engine::ObjRef Thinkking_Cloud;
  std::vector<engine::ObjRef> OrderFinish;  ///< bubble of menu item n at n - 1
  engine::ObjRef LevelComplete;
  engine::ObjRef TakeGift;  ///< the bag
  int CountAchievemnt = 0;
  engine::ObjRef DoubleCoinBtn;
  engine::ObjRef DressupPanel, Rateus, loading;
  engine::ObjRef DoubleReward;
  bool IsAd = false;
  bool IsRate = false;
  std::vector<engine::ObjRef> hunry;  ///< happy sounds: entry 1 for customers 4 and 5
  engine::ObjRef NextHand;  ///< hint: the way on from level complete, the rate prompt and the dress-up prompt

  void Start() override;
  /// Scheduled 0.7 s after the scene starts: shows the bag.
  void GiveGiftFun();
  void OnClickCheckLevelComplete();
  /// Scheduled 2.5 s after level complete.
  void OnClickAchieveMentCheck();
  void OnClickOrderTake();
  void OnClickSelection();
  void OnClickRate_Us();
  /// The double-coin video was watched: the second pile and the double reward show.
  void DoubleCoinReward();

  /// Achievement keys (bronze, silver, gold) that an order of menu item `item` adds to; empty
  /// for item 1 and unknown items.
  static std::vector<std::string> AchievementKeys(int item);

 private:
  /// The shared steps of the two next-step buttons; true when the next scene may follow.
  bool NextStep();
};

/// The customer's hand: takes the bag on contact.
class Bag_HandOver : public engine::Controller {
 public:
  engine::ObjRef Hand;  ///< pointing hand hint
  void Start() override;
  void Waithand();
  void Cointbtn();
  void OnContactBegin(engine::GameObject* other) override;

 private:
  bool taken_ = false;
};

/// Drag of the bag and of items tagged "first": follows the finger, returns when released.
class DragUlo : public engine::Controller {
 public:
  engine::Vec3 screenPoint;  ///< depth of the pointer conversion (never set: 0)
  engine::Vec3 offset;       ///< object position minus pointer at touch down, world units
  DragEvent ActionDownEvent, ActionMoveEvent, ActionUpEvent;  ///< raised at touch down, each drag, release

  void OnTouchDown() override;
  void OnTouchDrag() override;
  void OnTouchUp() override;

 private:
  bool Returns() const;
};
