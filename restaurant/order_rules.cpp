// The order rules.
#include "restaurant/order_rules.h"

#include <array>
#include <vector>

#include "core/prefs_store.h"

namespace {
// Per restaurant 2..8: the draw bounds. A draw at or below bound k orders T - k; above every
// bound orders T - (number of bounds).
const std::array<std::vector<int>, 9> kBounds = {{
    {},
    {},
    {},                        // 0, 1, 2 (CakeOrder: always its own item)
    {90},                      // 3 MilkShakeOrder
    {80, 90},                  // 4 DonutOrder
    {70, 80, 90},              // 5 CupCakeOrder
    {70, 80, 90, 95},          // 6 GlazeDonutOrder
    {70, 75, 80, 85, 90},      // 7 CookieOrder
    {70, 75, 80, 85, 90, 95},  // 8 SandwichOrder
}};
}  // namespace

int ProbabilityOrder(int order, int T, int r) {
  if (order < 2 || order > 8) return T;
  const std::vector<int>& bounds = kBounds[order];
  for (size_t k = 0; k < bounds.size(); ++k)
    if (r <= bounds[k]) return T - static_cast<int>(k);
  return T - static_cast<int>(bounds.size());
}

void OrderRulesHost::ApplyRule(int order) {
  // The draw is made for every rule, the cake rule included, so the random sequence stays the same.
  const int r = engine::RandomRange(0, 100);
  SetOrdered(ProbabilityOrder(order, RuleBase(), r));
}

void OrderRulesHost::GeneratedProbabilityOrder() {
  const int order = PrefsStore::GetInt("SelectedOrder");
  if (order >= 2 && order <= 8) ApplyRule(order);
}

void OrderRulesHost::CakeOrder() {
  ApplyRule(2);
}
void OrderRulesHost::MilkShakeOrder() {
  ApplyRule(3);
}
void OrderRulesHost::DonutOrder() {
  ApplyRule(4);
}
void OrderRulesHost::CupCakeOrder() {
  ApplyRule(5);
}
void OrderRulesHost::GlazeDonutOrder() {
  ApplyRule(6);
}
void OrderRulesHost::CookieOrder() {
  ApplyRule(7);
}
void OrderRulesHost::SandwichOrder() {
  ApplyRule(8);
}

DINER_REGISTER(OrderRulesHost, "OrderRulesHost") {
  r.Method("GeneratedProbabilityOrder", &OrderRulesHost::GeneratedProbabilityOrder)
      .Method("CakeOrder", &OrderRulesHost::CakeOrder)
      .Method("MilkShakeOrder", &OrderRulesHost::MilkShakeOrder)
      .Method("DonutOrder", &OrderRulesHost::DonutOrder)
      .Method("CupCakeOrder", &OrderRulesHost::CupCakeOrder)
      .Method("GlazeDonutOrder", &OrderRulesHost::GlazeDonutOrder)
      .Method("CookieOrder", &OrderRulesHost::CookieOrder)
      .Method("SandwichOrder", &OrderRulesHost::SandwichOrder);
}
