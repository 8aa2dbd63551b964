// The order link: the shell's selection, customer, chef and bubble controllers.
#include "restaurant/serving_order.h"

#include <functional>

#include "restaurant/customers.h"
#include "restaurant/orders.h"
#include "restaurant/selection.h"
#include "restaurant/selection_chef.h"

namespace counter {

int OrderedItem() {
  return Selection_Ulo::Ordered();
}

int OrderCustomer() {
  return Customer_Movement::CustomerCount;
}

int PileCoins() {
  return Chef_Dress::instance ? Chef_Dress::instance->generateCoin : 0;
}

std::vector<engine::ObjRef> PileButtons() {
  return Chef_Dress::instance ? Chef_Dress::instance->Dropcoin1 : std::vector<engine::ObjRef>();
}

void CheckOrderResult(engine::GameObject* bubble) {
  if (!bubble) return;
  // The bubble's own order controller, or the first showing one below it (the hot-dog bubble
  // holds one per kind and shows only the drawn kind).
  std::function<RandomReplaceOrder_Controller*(engine::GameObject*)> find =
      [&](engine::GameObject* o) -> RandomReplaceOrder_Controller* {
    if (auto* c = o->Get<RandomReplaceOrder_Controller>(); c && o->activeInHierarchy()) return c;
    for (int i = 0; i < o->childCount(); ++i)
      if (auto* c = find(o->GetChild(i))) return c;
    return nullptr;
  };
  if (RandomReplaceOrder_Controller* c = find(bubble)) c->OnClickCheckItem();
}

}  // namespace counter
