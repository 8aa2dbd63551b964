// The order rules: which menu item a restaurant's customer orders (usually its own, sometimes a
// cheaper one), shared by the selection, the order scene and the order controller.
#pragma once

#include "engine/engine.h"

/// The menu item a customer of restaurant `order` (2..8) orders for a draw `r` in [0, 100),
/// with T the restaurant's number. Other restaurants: T.
int ProbabilityOrder(int order, int T, int r);

/// A controller that carries the order rules. `GeneratedProbabilityOrder` runs the rule of the
/// stored "SelectedOrder"; each rule draws r and sets the ordered item.
class OrderRulesHost : public engine::Controller {
 public:
  virtual void GeneratedProbabilityOrder();
  void CakeOrder();
  void MilkShakeOrder();
  void DonutOrder();
  void CupCakeOrder();
  void GlazeDonutOrder();
  void CookieOrder();
  void SandwichOrder();

 protected:
  /// The restaurant number the rules count down from.
  virtual int RuleBase() const { return 0; }
  /// Stores the ordered menu item.
  virtual void SetOrdered(int /*item*/) {}
  /// Draws r and applies the rule of `order`.
  void ApplyRule(int order);
};
