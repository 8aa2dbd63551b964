// The customer at the counter.
#include "restaurant/customers.h"

#include "core/game_manager.h"
#include "core/prefs_store.h"
#include "restaurant/orders.h"
#include "restaurant/selection.h"

// Runs the counter as a cycle on timers. Customer_Coming draws a customer, moves it in and starts
// two sequences side by side: ThinkingCloudEnable brings up the cloud and the next button, while
// OnClickChacterReplace later sends the customer off, draws a new order and calls Customer_Coming
// again. CustomerCount tells them which customer is meant, and characterPos keeps the start
// position from arrival to departure. With IsMenu set, there is no bubble, cloud or replacement.
int Customer_Movement::CustomerCount = 0;

namespace {
// Gives null for an index outside the list, so an ordered item of 0, looked up at -1, simply shows
// no bubble.
template <class T>
T* At(std::vector<T>& list, int i) {
  return i >= 0 && i < static_cast<int>(list.size()) ? &list[i] : nullptr;
}
}  // namespace

engine::GameObject* Customer_Movement::Current() const {
  const int c = CustomerCount;
  return c >= 0 && c < static_cast<int>(Customer.size()) ? Customer[c].get() : nullptr;
}

int Customer_Movement::RuleBase() const {
  return PrefsStore::GetInt("SelectedOrder");
}
void Customer_Movement::SetOrdered(int item) {
  Selection_Ulo::SetOrderedItem(item);
}

void Customer_Movement::Start() {
  GameManager* g = GameManager::Instance();
  // Clears the results of the previous order, which the finish scene reads to choose ticks and
  // coins.
  g->IsMainItemCheck = false;
  g->IsDecoItemCheck = false;
  if (!IsMenu)
    if (auto* bubble = At(OrderTake, Selection_Ulo::Ordered() - 1)) (*bubble)->SetActive(true);
  Customer_Coming();
}

void Customer_Movement::Customer_Coming() {
  for (const auto& c : Customer) c->SetActive(false);
  CustomerCount = engine::RandomRange(0, static_cast<int>(Customer.size()));
  engine::GameObject* customer = Current();
  if (customer) {
    customer->SetActive(true);
    // Saved before the hop starts, while the customer still stands at its start position.
    characterPos = {customer->localPosition};
    if (auto* to = At(CustomerPos, CustomerCount))
      // The hop carries the customer to the counter: one move with five small jumps.
      engine::tween::LocalJump(customer, *to, 0.075f, 5, kWalkSeconds);
  }
  StartSequence(ThinkingCloudEnable());
  if (!IsMenu) StartSequence(OnClickChacterReplace());
}

engine::Sequence Customer_Movement::ThinkingCloudEnable() {
  co_await engine::Wait(4.1);
  // At 4.1 s the 4 s hop is over, so the tween no longer overrides this position.
  if (CustomerCount == 6)
    if (engine::GameObject* c = Current()) c->SetLocalPosition({-10, -1, 0});
  if (!IsMenu) {
    Thinkking_Cloud->SetActive(true);
    engine::tween::Scale(Thinkking_Cloud.get(), 1.5f, 1);
    const int sound = CustomerCount == 4 || CustomerCount == 5 ? 1 : 0;
    if (auto* s = At(HungrySound, sound)) engine::RT().Play(s->get());
  }
  co_await engine::Wait(3.5);
  if (!IsMenu) Bextbtn->SetActive(true);
}

engine::Sequence Customer_Movement::OnClickChacterReplace() {
  // Counted from the same moment as the cloud's timer. The next button appears at 4.1 + 3.5 = 7.6
  // s, which leaves the player 6.7 s to press it.
  co_await engine::Wait(14.3);
  engine::GameObject* leaving = Current();
  if (auto* to = At(CustomerPosUpdate, CustomerCount); to && leaving)
    engine::tween::LocalMove(leaving, *to, 2);
  Bextbtn->SetActive(false);
  Thinkking_Cloud->SetActive(false);
  for (const auto& b : OrderTake) b->SetActive(false);
  co_await engine::Wait(2);
  // A new order from the same restaurant.
  Selection_Ulo::SetOrderedItem(PrefsStore::GetInt("SelectedOrder"));
  // May lower the item just set: for restaurant 4, a draw of 85 is above the bound 80 but within
  // 90, so item 3 is ordered.
  GeneratedProbabilityOrder();
  const int item = Selection_Ulo::Ordered();
  if (auto* bubble = At(OrderTake, item - 1)) (*bubble)->SetActive(true);
  if (auto* order = At(randomReplaceOrder_Controllers, item - 1); order && *order)
    (*order)->OnCheckOrderReplace();
  if (leaving) {
    leaving->SetActive(false);
    // The tween must end before the position is restored, or it could move the customer again. All
    // this comes before Customer_Coming, which may draw the same customer and save its position as
    // the new start.
    engine::tween::Kill(leaving);
    if (!characterPos.empty()) leaving->SetLocalPosition(characterPos[0]);
  }
  characterPos.clear();
  engine::tween::Scale(Thinkking_Cloud.get(), 0.0f, 0.5f);
  Customer_Coming();
}

DINER_REGISTER(Customer_Movement, "Customer_Movement") {
  using C = Customer_Movement;
  r.Base<OrderRulesHost>()
      .Field("CustomerPos", &C::CustomerPos)
      .Field("CustomerPosUpdate", &C::CustomerPosUpdate)
      .Field("Customer", &C::Customer)
      .Field("Thinkking_Cloud", &C::Thinkking_Cloud)
      .Field("Bextbtn", &C::Bextbtn)
      .Field("OrderTake", &C::OrderTake)
      .Field("IsMenu", &C::IsMenu)
      .Field("HungrySound", &C::HungrySound)
      .Field("characterPos", &C::characterPos)
      .Field("randomReplaceOrder_Controllers", &C::randomReplaceOrder_Controllers)
      .Method("Customer_Coming", &C::Customer_Coming)
      .Method("ThinkingCloudEnable", &C::ThinkingCloudEnable)
      .Method("OnClickChacterReplace", &C::OnClickChacterReplace)
      .Static("CustomerCount", &C::CustomerCount);
}
