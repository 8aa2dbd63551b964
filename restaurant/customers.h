// The customer at the counter: walks and hops in, thinks of an order, and gives up and is
// replaced when the player waits too long. In the main menu it only walks in.
#pragma once

#include <vector>

#include "engine/engine.h"
#include "restaurant/order_rules.h"

class RandomReplaceOrder_Controller;

class Customer_Movement : public OrderRulesHost {
 public:
  static int CustomerCount;  ///< the customer at the counter, from 0

  std::vector<engine::Vec3> CustomerPos;        ///< counter position per customer (local)
  std::vector<engine::Vec3> CustomerPosUpdate;  ///< where each customer walks off to
  std::vector<engine::ObjRef> Customer;
  engine::ObjRef Thinkking_Cloud;
  engine::ObjRef Bextbtn;                   ///< the chef's next button
  std::vector<engine::ObjRef> OrderTake;    ///< bubble of menu item n at n - 1
  bool IsMenu = false;                      ///< main menu: walk in only
  std::vector<engine::ObjRef> HungrySound;  ///< entry 1 for customers 4 and 5, 0 otherwise
  std::vector<engine::Vec3> characterPos;   ///< the current customer's start position
  std::vector<engine::CRef<RandomReplaceOrder_Controller>> randomReplaceOrder_Controllers;

  void Start() override;
  void Customer_Coming();
  engine::Sequence ThinkingCloudEnable();
  engine::Sequence OnClickChacterReplace();

  /// Seconds the customer takes to reach the counter.
  static constexpr float kWalkSeconds = 4;

 protected:
  int RuleBase() const override;
  void SetOrdered(int item) override;

 private:
  engine::GameObject* Current() const;
};
