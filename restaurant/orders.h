// The order bubble: draws the main item and the decoration in the order scene, shows them again
// and marks the result in the finish scene; the hot-dog bubble's kind; the spare order rules.
#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"
#include "restaurant/order_rules.h"

class RandomReplaceOrder_Controller : public engine::Controller {
 public:
  engine::ObjRef MainItem, DecoItem, FruiteItem;  ///< sprite displays (FruiteItem may be empty)
  std::vector<std::string> MainItemSprite, DecoItemSprite, FruitetemSprite;
  engine::ObjRef MainTick, DecoTick;  ///< result marks of the finish scene
  std::string tickSprite = "tick", CrossSprite = "cross";
  /// When set (1..8) and the lists are empty, the lists come from the menu's order table.
  int menuItem = 0;
  /// For the hot-dog bubble's kinds: 0 simple, 1 Japanese (-1: not a hot-dog kind).
  int hotDogKind = -1;

  void Awake() override;
  /// Order scene: draws a new order into the bubble. Finish scene: shows the stored one.
  void OnCheckOrderReplace();
  /// Finish scene: marks main item and decoration and sets the coins per pile.
  void OnClickCheckItem();

  /// Coins per pile for the two checks: 50 both right, 40 one right, 20 none.
  static int CoinsFor(bool mainRight, bool decoRight);

 private:
  void FillFromMenu();
  void Show(int mainIndex, int decoIndex);
  /// The menu's dressed main items (the fries with their sauce), when the lists came from it.
  std::vector<std::vector<std::string>> dressedMains_;
};

/// The hot-dog bubble: draws (order scene) or shows (finish scene) the kind of hot dog.
class Sandwich_Random : public engine::Controller {
 public:
  std::vector<engine::ObjRef> Sandwich_Order;  ///< one picture per kind: 0 simple, 1 Japanese
  bool isOrder = false;                        ///< true in the order scene
  std::vector<engine::CRef<RandomReplaceOrder_Controller>> randomReplaceOrder_Controller;
  void OnEnable() override;
};

/// A spare carrier of the order rules (nothing calls it).
class Order_Controller : public OrderRulesHost {
 public:
  static engine::CRef<Order_Controller> insatnce;
  int SelectedItem = 0;
  void Awake() override;

 protected:
  int RuleBase() const override;
  void SetOrdered(int item) override { SelectedItem = item; }
};
