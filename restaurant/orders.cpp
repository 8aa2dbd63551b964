// Order bubbles, the hot-dog kind and the spare order rules.
#include "restaurant/orders.h"

#include "core/game_manager.h"
#include "core/prefs_store.h"
#include "core/scene_names.h"
#include "restaurant/customers.h"
#include "restaurant/order_menu.h"
#include "restaurant/selection.h"
#include "restaurant/selection_chef.h"
#include "restaurant/serving.h"

// Draws what an order bubble shows and judges the served meal against it. In the order scene
// OnCheckOrderReplace picks a main item and a decoration and keeps their indices in GameManager;
// in the finish scene it shows the same pair again from those indices. OnClickCheckItem then turns
// GameManager's two check flags into coins, ticks and the customer's mouth. For hot dogs,
// Sandwich_Random first settles the kind and then passes the draw to that kind's controller.
engine::CRef<Order_Controller> Order_Controller::insatnce;

namespace {
// Sets whichever of the two picture components the object has. An empty name is written as well,
// so the former picture does not stay.
void ShowPicture(const engine::ObjRef& target, const std::string& picture) {
  engine::GameObject* o = target.get();
  if (!o) return;
  if (o->sprite) o->sprite->picture = picture;
  if (o->image) o->image->picture = picture;
}
const std::string& At(const std::vector<std::string>& list, int i) {
  // Static because the function returns a reference, which would dangle if it named a local
  // string.
  static const std::string none;
  return i >= 0 && i < static_cast<int>(list.size()) ? list[i] : none;
}
bool InScene(const char* name) {
  return engine::RT().sceneName() == name;
}
}  // namespace

// Lists already configured win over the menu table, and dressedMains_ is then left alone too. Both
// Awake and OnCheckOrderReplace call this, so either may come first; once the main list is filled,
// a repeat does nothing. A hotDogKind of 0 or more selects that kind's bubble, but menuItem must
// still be at least 1.
void RandomReplaceOrder_Controller::FillFromMenu() {
  if (!MainItemSprite.empty() || menuItem < 1) return;
  const order_menu::Bubble& b =
      hotDogKind >= 0 ? order_menu::HotDogBubble(hotDogKind) : order_menu::BubbleOf(menuItem);
  MainItemSprite = b.mainItems;
  DecoItemSprite = b.decoItems;
  FruitetemSprite = b.sideItems;
  dressedMains_ = b.dressedMains;
}

void RandomReplaceOrder_Controller::Awake() {
  FillFromMenu();
  OnCheckOrderReplace();
}

// The main picture can depend on both indices. With the fries table, main 1 and decoration 2 show
// fries_order_yellow_mustard beside fries_sauce_mustard. The side item follows the main index.
void RandomReplaceOrder_Controller::Show(int mainIndex, int decoIndex) {
  ShowPicture(MainItem, order_menu::MainPicture(MainItemSprite, dressedMains_, mainIndex, decoIndex));
  ShowPicture(DecoItem, At(DecoItemSprite, decoIndex));
  if (FruiteItem) ShowPicture(FruiteItem, At(FruitetemSprite, mainIndex));
}

void RandomReplaceOrder_Controller::OnCheckOrderReplace() {
  FillFromMenu();
  GameManager* g = GameManager::Instance();
  if (InScene(scenes::kOrderTaking)) {
    // The upper bound is the list's own length, so the lists must be filled before the draw. In
    // scenes other than these two, the stored order stays untouched.
    g->MainItemCount = engine::RandomRange(0, static_cast<int>(MainItemSprite.size()));
    g->DecoItemCount = engine::RandomRange(0, static_cast<int>(DecoItemSprite.size()));
    Show(g->MainItemCount, g->DecoItemCount);
    // The name the lines compare placed toppings with: the picture the bubble now shows.
    g->ChilItem = At(DecoItemSprite, g->DecoItemCount);
  } else if (InScene(scenes::kOrderFinish)) {
    Show(g->MainItemCount, g->DecoItemCount);
  }
}

// One right part pays 40 whichever it is, and an order with both parts wrong still pays 20.
int RandomReplaceOrder_Controller::CoinsFor(bool mainRight, bool decoRight) {
  if (mainRight && decoRight) return 50;
  if (mainRight || decoRight) return 40;
  return 20;
}

void RandomReplaceOrder_Controller::OnClickCheckItem() {
  if (!InScene(scenes::kOrderFinish)) return;
  const GameManager* g = GameManager::Instance();
  Chef_Dress::instance->generateCoin = CoinsFor(g->IsMainItemCheck, g->IsDecoItemCheck);
  ShowPicture(MainTick, g->IsMainItemCheck ? tickSprite : CrossSprite);
  ShowPicture(DecoTick, g->IsDecoItemCheck ? tickSprite : CrossSprite);
  MainTick->SetActive(true);
  DecoTick->SetActive(true);
  if (g->IsMainItemCheck && g->IsDecoItemCheck) {
    if (Customer_MovementFinish* finish = Customer_MovementFinish::instance.get()) {
      // CustomerCount is static, so it still names the customer drawn in the order scene. A
      // negative value would become a huge size_t and fail both range tests.
      const size_t c = static_cast<size_t>(Customer_Movement::CustomerCount);
      if (c < finish->LipsClose.size()) finish->LipsClose[c]->SetActive(false);
      if (c < finish->LipsOpen.size()) finish->LipsOpen[c]->SetActive(true);
    }
  }
}

// Runs each time the object is enabled. With isOrder set it draws a new kind; otherwise it shows
// the kind already stored in GameManager, so the order's choice carries over.
void Sandwich_Random::OnEnable() {
  for (const auto& p : Sandwich_Order) p->SetActive(false);
  GameManager* g = GameManager::Instance();
  if (isOrder) g->sandWichRandomId = engine::RandomRange(0, static_cast<int>(Sandwich_Order.size()));
  const int id = g->sandWichRandomId;
  if (id >= 0 && id < static_cast<int>(Sandwich_Order.size())) Sandwich_Order[id]->SetActive(true);
  if (randomReplaceOrder_Controller.empty() || !randomReplaceOrder_Controller[0]) return;
  // A re-order draws for the kind now showing.
  for (size_t i = 0; i < 2 && i < randomReplaceOrder_Controller.size(); ++i) {
    RandomReplaceOrder_Controller* kind = randomReplaceOrder_Controller[i].get();
    // Picks the kind by its active state, so the switching above has to come first.
    if (!kind || !kind->gameObject()->activeInHierarchy()) continue;
    // The kind now showing gets its own draw: an order drawn for the other kind's lists
    // (a re-order made while the bubble waited for its cloud) must not stay behind.
    if (isOrder) kind->OnCheckOrderReplace();
    // Entry 2 belongs to menu item 3, the hot dog. Customer_Movement looks up its controller at
    // item - 1, so after this its next re-order reaches the kind now showing.
    if (auto* mover = engine::RT().FindObjectOfType<Customer_Movement>(true);
        mover && mover->randomReplaceOrder_Controllers.size() > 2)
      mover->randomReplaceOrder_Controllers[2] = kind;
    return;
  }
}

void Order_Controller::Awake() {
  insatnce = this;
}
// The rules count down from this number: for restaurant 6, a draw of 88 passes the bounds 70 and
// 80 but not 90, which gives item 4.
int Order_Controller::RuleBase() const {
  return PrefsStore::GetInt("SelectedOrder");
}

DINER_REGISTER(RandomReplaceOrder_Controller, "RandomReplaceOrder_Controller") {
  using R = RandomReplaceOrder_Controller;
  r.Field("MainItem", &R::MainItem)
      .Field("DecoItem", &R::DecoItem)
      .Field("FruiteItem", &R::FruiteItem)
      .Field("MainItemSprite", &R::MainItemSprite)
      .Field("DecoItemSprite", &R::DecoItemSprite)
      .Field("FruitetemSprite", &R::FruitetemSprite)
      .Field("MainTick", &R::MainTick)
      .Field("DecoTick", &R::DecoTick)
      .Field("tickSprite", &R::tickSprite)
      .Field("CrossSprite", &R::CrossSprite)
      .Field("menuItem", &R::menuItem)
      .Field("hotDogKind", &R::hotDogKind)
      .Method("OnCheckOrderReplace", &R::OnCheckOrderReplace)
      .Method("OnClickCheckItem", &R::OnClickCheckItem);
}

DINER_REGISTER(Sandwich_Random, "Sandwich_Random") {
  r.Field("Sandwich_Order", &Sandwich_Random::Sandwich_Order)
      .Field("isOrder", &Sandwich_Random::isOrder)
      .Field("randomReplaceOrder_Controller", &Sandwich_Random::randomReplaceOrder_Controller);
}

DINER_REGISTER(Order_Controller, "Order_Controller") {
  // The rule methods are registered on OrderRulesHost, so they are not listed again here.
  r.Base<OrderRulesHost>()
      .Field("SelectedItem", &Order_Controller::SelectedItem)
      .Static("insatnce", &Order_Controller::insatnce);
}
