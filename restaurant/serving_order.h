// What the counter reads of the order the shell's scenes took: the ordered menu item, the
// customer at the counter, the coins per pile and the pile buttons of the chef controller, and
// the finish scene's result check.
#pragma once

#include <vector>

#include "engine/engine.h"

namespace counter {

/// `Selection_Ulo.Instance.SelectedItem`: the ordered menu item, 1..8.
int OrderedItem();
/// `Customer_Movement.CustomerCount`: the customer at the counter, from 0.
int OrderCustomer();
/// `Chef_Dress.instance.generateCoin`: coins in one coin pile (50, 40 or 20).
int PileCoins();
/// `Chef_Dress.instance.Dropcoin1`: the two coin-pile buttons.
std::vector<engine::ObjRef> PileButtons();
/// Runs `RandomReplaceOrder_Controller.OnClickCheckItem` on the order bubble of `bubble`.
void CheckOrderResult(engine::GameObject* bubble);

}  // namespace counter
