// The finish scene: customer and bubble, the bag hand-over, level complete, achievement progress
// and the next step.
#include "restaurant/serving.h"

#include "cooking/hint_hand.h"
#include "cooking/steps.h"
#include "core/game_manager.h"
#include "core/prefs_store.h"
#include "core/scene_names.h"
#include "progression/achievements.h"
#include "restaurant/coins.h"
#include "restaurant/serving_order.h"

// Plays the end of an order, from handing over the bag to choosing what comes next.
// Customer_MovementFinish shows the customer and the bubble, then the bag, which DragUlo moves
// with the finger. When the bag touches the hand, Bag_HandOver has the order checked, shows the
// coins and enables the pile buttons 5 s later. The level-complete panel follows, and its buttons
// pass through NextStep, which may put a prompt in between. Bag_HandOver reaches the scene's
// objects through the static instance, so that must be set before the contact.
engine::CRef<Customer_MovementFinish> Customer_MovementFinish::instance;

namespace {
/// Customers 4 and 5 have their own happy sound.
int HappySoundOf(int customer) {
  // The result is an index into the finish scene's sound list: customer 4 gives 1, customer 3
  // gives 0.
  return customer == 4 || customer == 5 ? 1 : 0;
}
template <class T>
T* At(std::vector<T>& list, int i) {
  // Turns a bad index into null so that callers can skip the step: item 0 looks up -1 and shows no
  // bubble.
  return i >= 0 && i < int(list.size()) ? &list[i] : nullptr;
}
/// The button below `panel` whose click calls `method` on `target`, or null.
engine::GameObject* CallerIn(const engine::ObjRef& panel, const std::string& method,
                             engine::GameObject* target) {
  // Climbs from each matching button through its parents, so the button may sit at any depth below
  // the panel. The panel has to be checked because OnClickOrderTake is looked up in both the
  // level-complete panel and the rate prompt.
  for (engine::GameObject* b : cooking::ButtonsCalling(method, {}, target))
    for (engine::GameObject* p = b; p; p = p->parent())
      if (p == panel.get()) return b;
  return nullptr;
}
}  // namespace

// ---------------------------------------------------------------- scene start

void Customer_MovementFinish::Start() {
  IsRate = true;
  cooking::HideBanner();
  Invoke("GiveGiftFun", 0.7);
  instance = this;
  // Menu items count from 1 and the bubbles from 0, hence the - 1. The customer below is already
  // an index and is used as it is.
  if (auto* bubble = At(OrderFinish, counter::OrderedItem() - 1)) cooking::Show(*bubble);
  for (auto& c : Customer) cooking::Hide(c);
  if (auto* c = At(Customer, counter::OrderCustomer())) cooking::Show(*c);
  IsAd = true;
  // hint: the way on once the order is paid: the next customer on the level-complete panel,
  // "later" on the rate prompt (rating is for a grown-up), the chef on the dress-up prompt
  cooking::Hint(NextHand)
      .Tap(CallerIn(LevelComplete, "OnClickOrderTake", gameObject()))
      .Tap(CallerIn(Rateus, "OnClickOrderTake", gameObject()))
      .Tap(cooking::FirstButtonIn(DressupPanel));
  cooking::Show(NextHand);
}

void Customer_MovementFinish::GiveGiftFun() {
  cooking::Show(TakeGift);
  cooking::HideBanner();
}

// ---------------------------------------------------------------- the hand-over

void Bag_HandOver::Start() {
  // Longer than the 0.7 s after which GiveGiftFun shows the bag, so the hint has a visible bag to
  // drag.
  Invoke("Waithand", 1);
}
void Bag_HandOver::Waithand() {
  // hint: the bag into the customer's hand, until it is handed over
  if (Customer_MovementFinish* finish = Customer_MovementFinish::instance.get())
    cooking::Hint(Hand).Drag(finish->TakeGift, gameObject()).Until([this] { return taken_; });
  cooking::Show(Hand);
}

void Bag_HandOver::OnContactBegin(engine::GameObject* other) {
  if (taken_ || !other || other->tag != "Player") return;
  // One hand-over per scene: another Player object at the hand must not run the check and the
  // pile timer again.
  taken_ = true;
  Customer_MovementFinish* finish = Customer_MovementFinish::instance.get();
  if (finish) {
    // The first pile is shown whatever the check says; the second comes only with
    // DoubleCoinReward.
    if (auto* pile = At(finish->Coins, 0)) cooking::Show(*pile);
    if (finish->Thinkking_Cloud) {
      cooking::Show(finish->Thinkking_Cloud);
      engine::tween::Scale(finish->Thinkking_Cloud.get(), 1.5f, 1);
    }
    // Must stay ahead of the flag test below, so that the offer is decided after the order has
    // been checked.
    if (auto* bubble = At(finish->OrderFinish, counter::OrderedItem() - 1))
      counter::CheckOrderResult(bubble->get());
    GameManager* gm = GameManager::Instance();
    // The double coins are offered unless both parts were right: a correct main item with a wrong
    // decoration still shows the button.
    if (!(gm->IsDecoItemCheck && gm->IsMainItemCheck)) cooking::Show(finish->DoubleCoinBtn);
  }
  Invoke("Cointbtn", 5);
  // The bag is used up here; nothing after this line may touch it.
  engine::Destroy(other);
  if (finish) {
    if (auto* s = At(finish->hunry, HappySoundOf(counter::OrderCustomer()))) cooking::PlaySound(*s);
  }
}

void Bag_HandOver::Cointbtn() {
  std::vector<engine::ObjRef> piles = counter::PileButtons();
  // Copes with fewer than two piles by stopping at the list's end.
  for (int i = 0; i < 2 && i < int(piles.size()); ++i) cooking::EnableButton(piles[i]);
}

// ---------------------------------------------------------------- the bag drag

bool DragUlo::Returns() const {
  // Objects matching either the name or the tag snap back on release; others stay where they are
  // dropped.
  return gameObject()->name == "Bag_Handler" || gameObject()->tag == "first";
}

// Remembers the gap between object and finger so the object doesn't jump when grabbed: object at x
// 5 and finger at 4 give an offset of 1, and moving the finger to 6 puts the object at 7. The same
// screenPoint.z goes in here and in OnTouchDrag, so it cancels out and the object keeps its depth.
void DragUlo::OnTouchDown() {
  engine::Vec3 p = engine::PointerWorld();
  p.z = screenPoint.z;
  offset = gameObject()->position() - p;
  // GameManager holds a single slot for this position, so it is good for one returning drag at a
  // time.
  if (Returns()) GameManager::Instance()->is_old_position = gameObject()->position();
  ActionDownEvent.Raise();
}
void DragUlo::OnTouchDrag() {
  engine::Vec3 p = engine::PointerWorld();
  p.z = screenPoint.z;
  gameObject()->SetPosition(p + offset);
  ActionMoveEvent.Raise();
}
void DragUlo::OnTouchUp() {
  if (Returns()) gameObject()->SetPosition(GameManager::Instance()->is_old_position);
  ActionUpEvent.Raise();
}

// ---------------------------------------------------------------- level complete and after

void Customer_MovementFinish::OnClickCheckLevelComplete() {
  cooking::Hide(Bextbtn);
  cooking::Hide(DoubleCoinBtn);
  cooking::Show(LevelComplete);
  if (LevelComplete) engine::tween::Scale(LevelComplete.get(), 1.0f, 1);
  // The achievement count follows 2.5 s later, after the 1 s scaling of the panel has ended.
  Invoke("OnClickAchieveMentCheck", 2.5);
  coins::RefreshLabel();
  // Tells the next selection scene to leave its adcaller off once.
  PrefsStore::SetInt("adcallcomplete", 1);
}

// Item 1 and unknown items have no keys and so earn no progress. The uneven spelling is part of
// the keys: correcting one here alone would cut it off from progress kept under the old name.
std::vector<std::string> Customer_MovementFinish::AchievementKeys(int item) {
  switch (item) {
    case 2:
      return {"PizzaBronzeMenu", "PizzaSilverMenu", "PizzaGoldMenu"};
    case 3:
      return {"HotDogBronzeMenu", "HotDogSilverMenu", "HotDogGoldMenu"};
    case 4:
      return {"FriesBronzeMenu", "FriesSilverMenu", "FriesGoldMenu"};
    case 5:
      return {"BurgerBronzeFree", "BurgerSilverFree", "BurgerGoldFree"};
    case 6:
      return {"SubwaySandwichBronzeMenu", "SubwaySandwichSilverMenu", "SubwaySandwichGoldMenu"};
    case 7:
      return {"CrispyFriedChickenBronzeMenu", "CrispyFriedChickenSilverMenu", "CrispyFriedChickenGoldMenu"};
    case 8:
      return {"SandwichboronzeMenu", "SandwichsilverMenu", "SandwichGoldMenu"};
    default:
      return {};
  }
}

void Customer_MovementFinish::OnClickAchieveMentCheck() {
  // Counts two piles whether or not the second was earned: at 50 a pile, 100 goes to each of the
  // item's three keys.
  CountAchievemnt = counter::PileCoins() * 2;
  for (const std::string& key : AchievementKeys(counter::OrderedItem()))
    achievements::Add(key, float(CountAchievemnt));
}

// Returns true when the caller may go on, false when a prompt took the panel's place. AdCall lives
// in GameManager and so counts across finish scenes. Starting from 0, the first two finishes pass
// with 1 and 2; the third reaches 3 and shows the rate prompt, and the fourth reaches 4, shows the
// dress-up panel and starts again from 0.
bool Customer_MovementFinish::NextStep() {
  GameManager* gm = GameManager::Instance();
  gm->AdCall += 1;
  if (gm->AdCall == 4) {
    cooking::Hide(LevelComplete);
    cooking::Show(DressupPanel);
    if (DressupPanel) engine::tween::Scale(DressupPanel.get(), 1.0f, 1);
    gm->AdCall = 0;
    return false;
  }
  if (gm->AdCall == 3 && IsRate) {
    cooking::Show(Rateus);
    cooking::Hide(LevelComplete);
    IsRate = false;
    // Steps back to 2 so that the next press reaches 3 again and passes, IsRate now being off.
    // Without this it would reach 4 and open the dress-up panel straight after the rate prompt.
    gm->AdCall -= 1;
    return false;
  }
  return true;
}

void Customer_MovementFinish::OnClickOrderTake() {
  if (NextStep()) engine::LoadScene(scenes::kOrderTaking);
}
// Uses the same gate as OnClickOrderTake, but shows the loading object instead of loading a scene
// itself.
void Customer_MovementFinish::OnClickSelection() {
  if (NextStep()) cooking::Show(loading);
}

void Customer_MovementFinish::OnClickRate_Us() {
  cooking::OpenRatePage();
  // Brings back the panel that NextStep hid when it opened the rate prompt.
  cooking::Show(LevelComplete);
  PrefsStore::SetInt("adcallcomplete", 1);
}

// Shows the second pile, index 1, and hides the button so that the reward can't be claimed again
// from it.
void Customer_MovementFinish::DoubleCoinReward() {
  if (auto* pile = At(Coins, 1)) cooking::Show(*pile);
  cooking::Hide(DoubleCoinBtn);
  cooking::Show(DoubleReward);
  IsAd = false;
}

DINER_REGISTER(Customer_MovementFinish, "Customer_MovementFinish") {
  r.Field("Customer", &Customer_MovementFinish::Customer)
      .Field("Bextbtn", &Customer_MovementFinish::Bextbtn)
      .Field("Coins", &Customer_MovementFinish::Coins)
      .Field("LipsClose", &Customer_MovementFinish::LipsClose)
      .Field("LipsOpen", &Customer_MovementFinish::LipsOpen)
      .Field("Thinkking_Cloud", &Customer_MovementFinish::Thinkking_Cloud)
      .Field("OrderFinish", &Customer_MovementFinish::OrderFinish)
      .Field("LevelComplete", &Customer_MovementFinish::LevelComplete)
      .Field("TakeGift", &Customer_MovementFinish::TakeGift)
      .Field("CountAchievemnt", &Customer_MovementFinish::CountAchievemnt)
      .Field("DoubleCoinBtn", &Customer_MovementFinish::DoubleCoinBtn)
      .Field("DressupPanel", &Customer_MovementFinish::DressupPanel)
      .Field("Rateus", &Customer_MovementFinish::Rateus)
      .Field("loading", &Customer_MovementFinish::loading)
      .Field("DoubleReward", &Customer_MovementFinish::DoubleReward)
      .Field("IsAd", &Customer_MovementFinish::IsAd)
      .Field("IsRate", &Customer_MovementFinish::IsRate)
      .Field("hunry", &Customer_MovementFinish::hunry)
      .Field("NextHand", &Customer_MovementFinish::NextHand)
      .Method("GiveGiftFun", &Customer_MovementFinish::GiveGiftFun)
      .Method("OnClickCheckLevelComplete", &Customer_MovementFinish::OnClickCheckLevelComplete)
      .Method("OnClickAchieveMentCheck", &Customer_MovementFinish::OnClickAchieveMentCheck)
      .Method("OnClickOrderTake", &Customer_MovementFinish::OnClickOrderTake)
      .Method("OnClickSelection", &Customer_MovementFinish::OnClickSelection)
      .Method("OnClickRate_Us", &Customer_MovementFinish::OnClickRate_Us)
      .Method("DoubleCoinReward", &Customer_MovementFinish::DoubleCoinReward)
      .Static("instance", &Customer_MovementFinish::instance);
}
// taken_ is left out because it is the running scene's state, not something to configure.
DINER_REGISTER(Bag_HandOver, "Bag_HandOver") {
  r.Field("Hand", &Bag_HandOver::Hand)
      .Method("Waithand", &Bag_HandOver::Waithand)
      .Method("Cointbtn", &Bag_HandOver::Cointbtn);
}
DINER_REGISTER(DragUlo, "DragUlo") {
  r.Field("screenPoint", &DragUlo::screenPoint).Field("offset", &DragUlo::offset);
}
