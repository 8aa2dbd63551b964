// Coin locks on restaurants and vans, and the unlock hint.
#include "progression/unlocks.h"

#include <algorithm>

#include "ads/ad_facade.h"
#include "cooking/steps.h"
#include "core/prefs_store.h"
#include "core/scene_names.h"
#include "wallet/wallet.h"

// Keeps restaurant and van buttons blocked until a saved key is 1, then enables the button and
// destroys the lock on it. Restaurant locks list themselves in OnBuyProduct while enabled. The
// hint picks one affordable restaurant and puts its number in currntLock; on purchase it asks each
// listed lock, and those with another itemID do nothing. A restaurant can also be bought from its
// own pop-up. Van locks read their keys at start and can be checked again after a purchase or a
// claim.
engine::CRef<Unlock_Coins> Unlock_Coins::instance;
int Unlock_Coins::currntLock = 0;
std::vector<engine::CRef<LevelLockBtn>> Unlock_Coins::OnBuyProduct;
int Unlock_Coins::itemUnlcking = 0;
bool Unlock_Coins::canStart = false;
bool Unlock_Coins::isShowingDialogue = false;

namespace {
// A key never saved reads as 0, so it counts as locked, as does any value other than 1.
bool IsOne(const std::string& key) {
  return PrefsStore::GetInt(key, 0) == 1;
}
/// Enables or disables the button of the lock's parent (the button it blocks).
void EnableParentButton(engine::Controller* lock, bool on) {
  // A lock without a parent, or whose parent has no button, is passed over.
  if (engine::GameObject* p = lock->gameObject()->parent())
    if (p->button) p->button->interactable = on;
}
// The button is enabled first, while the lock that leads to its parent is still there.
void FreeParent(engine::Controller* lock) {
  EnableParentButton(lock, true);
  engine::Destroy(lock->gameObject());
}
}  // namespace

// ---------------------------------------------------------------- restaurant locks

std::string LevelLockBtn::Key() const {
  // Renaming the scene object changes the key, and a restaurant already bought would then read as
  // locked. The ownKey entries in HintSteps depend on the same names.
  return gameObject()->name;
}

// Only enabled locks are in the list, so the hint's purchase reaches no others.
void LevelLockBtn::OnEnable() {
  Unlock_Coins::OnBuyProduct.emplace_back(this);
}
// Removes this lock and, in the same pass, entries whose lock no longer exists.
void LevelLockBtn::OnDisable() {
  auto& list = Unlock_Coins::OnBuyProduct;
  list.erase(std::remove_if(list.begin(), list.end(),
                            [this](const engine::CRef<LevelLockBtn>& l) { return !l || l.get() == this; }),
             list.end());
}
void LevelLockBtn::Start() {
  BtnTru();
}

// Runs at start and again after a purchase, so the saved key alone decides the state.
void LevelLockBtn::BtnTru() {
  if (IsOne(Key()))
    FreeParent(this);
  else
    EnableParentButton(this, false);
}

void LevelLockBtn::SetCurrentValue() {
  Unlock_Coins::currntLock = itemID;
}

void LevelLockBtn::OnClickUnlockCoin() {
  PopUp_Handler* popups = PopUp_Handler::instance.get();
  if (!popups) return;
  cooking::Show(popups->UnlockCoinPopUp);
  // The buy button buys only the lock whose pop-up was opened last.
  if (popups->BuyBtn && popups->BuyBtn->button) {
    popups->BuyBtn->button->RemoveAllListeners();
    // The listener keeps this reference instead of a bare pointer, because the pop-up's button can
    // outlive the lock. The check inside then skips the call.
    engine::CRef<LevelLockBtn> self(this);
    popups->BuyBtn->button->AddListener([self] {
      if (self) self->OnClickBuyBtn();
    });
  }
  if (engine::RT().sceneName() == scenes::kSelection) {
    // Other scenes leave the current lock and the price labels untouched.
    Unlock_Coins::currntLock = itemID;
    for (auto& t : popups->PriceText) cooking::Hide(t);
    // Labels are stored from 0 and items count from 1, so item 3 shows PriceText[2]. An itemID
    // outside the list leaves all the labels hidden.
    if (itemID >= 1 && itemID <= int(popups->PriceText.size())) cooking::Show(popups->PriceText[itemID - 1]);
  }
}

void LevelLockBtn::OnClickBuyBtn() {
  PopUp_Handler* popups = PopUp_Handler::instance.get();
  if (popups) cooking::Hide(popups->UnlockCoinPopUp);
  // A wallet equal to the price is enough: 400 coins buy a 400-coin lock, while 399 lead to the
  // video pop-up with nothing saved or charged.
  if (PrefsStore::GetInt("TotalCoin") < Coin) {
    if (popups) cooking::Show(popups->WatchVideoPopup);
    return;
  }
  // The key has to be saved before BtnTru runs, because BtnTru reads it to decide whether to free
  // the button.
  PrefsStore::SetInt(Key(), 1);
  coins::AddToWallet(-Coin);
  BtnTru();
  cooking::WinningSoundAndParticles();
}

void LevelLockBtn::BuyCurrentProduct() {
  // Each listed lock gets this call from BuyThisProduct, and this test singles out the one on
  // offer.
  if (itemID != Unlock_Coins::currntLock) return;
  // The hint offers a restaurant only while the wallet holds its price, but the lock's own
  // price is scene data: never buy with fewer coins than it asks.
  if (PrefsStore::GetInt("TotalCoin") < Coin) return;
  // Two keys are written: the numbered one moves the hint walk on to the next restaurant, and the
  // lock's own name keeps the button free on later starts.
  PrefsStore::SetInt("Lock" + std::to_string(itemID), 1);
  PrefsStore::SetInt(Key(), 1);
  coins::AddToWallet(-Coin);
  FreeParent(this);
}

// ---------------------------------------------------------------- the unlock hint

const std::vector<Unlock_Coins::HintStep>& Unlock_Coins::HintSteps() {
  // The order of the rows is the order of the offers. Each lockKey must be "Lock" followed by the
  // row's last number, since BuyCurrentProduct builds the key that way from itemID. The prices and
  // texts are written separately, so a price change has to be made in both.
  static const std::vector<HintStep> steps = {
      {"Lock1", 400, "Buy5", false, "Buy HotDog Resturants for 400 Coin's", 1},
      {"Lock2", 550, "Buy4", false, "Buy Fries Resturants for 550 Coin's", 2},
      {"Lock3", 1200, "Buy3", false, "Buy Burger Resturants for 1200 Coin's", 3},
      {"Lock4", 3000, "Buy2", false, "Buy SubwaySandwich Resturants for 3000 Coin's", 4},
      {"Lock5", 3000, "Buy0", true, "Buy Crispy Fries Chicken Resturants for 3000 Coin's", 5},
      {"Lock6", 3000, "Bu1", true, "Buy Sandwich Resturants for 3000 Coin's", 6},
  };
  return steps;
}

void Unlock_Coins::Start() {
  instance = this;
  // These values are static and outlast the scene object, so each start clears what an earlier
  // visit left behind.
  itemUnlcking = 0;
  canStart = isShowingDialogue = false;
  currntLock = 0;
  if (IsOne("Bakery"))
    OnclickHintDisplay();
  else
    // Nothing to offer before the bakery is bought: the check is done at once, or the selection
    // list (which waits for it with no time limit) would never come to rest.
    canStart = true;
}

// Passes over rows whose lockKey is 1 and judges only the first one left. With Lock1 set, Buy4 not
// set and 600 coins, it offers item 2 at 550. With 500 coins it offers nothing, even though later
// rows exist.
void Unlock_Coins::OnclickHintDisplay() {
  const int wallet = PrefsStore::GetInt("TotalCoin");
  for (const HintStep& s : HintSteps()) {
    if (IsOne(s.lockKey)) continue;
    // The last two rows also count as open once the two vans are bought, so they are not offered
    // after that.
    const bool open = IsOne(s.ownKey) || (s.vansFreeIt && IsOne("UnlockVanLastTwo"));
    if (wallet >= s.price && !open) {
      cooking::SetText(textImage, s.text);
      currntLock = s.lock;
      cooking::Show(dislog);
      isShowingDialogue = true;
    }
    // Stops after one row whether or not it was offered, so a restaurant the player cannot afford
    // is never skipped for a later one.
    break;
  }
  // Offering item 2 gives 3 here. With no offer the value stays at the 0 set in Start.
  if (isShowingDialogue) itemUnlcking = currntLock + 1;
  // Set last, so whoever waits for canStart finds the dialog flag and the item numbers already
  // settled.
  canStart = true;
}

void Unlock_Coins::BuyThisProduct() {
  if (!OnBuyProduct.empty()) {
    // A lock that buys destroys itself and leaves the list; walk a copy.
    std::vector<engine::CRef<LevelLockBtn>> locks = OnBuyProduct;
    for (auto& l : locks)
      if (l) l->BuyCurrentProduct();
    cooking::WinningSoundAndParticles();
  }
  cooking::Hide(dislog);
}

void Unlock_Coins::OnClickBuyBtn() {
  PopUp_Handler* popups = PopUp_Handler::instance.get();
  if (popups) cooking::Hide(popups->UnlockCoinPopUp);
  // Exactly 5000 coins are enough; with fewer, only the pop-ups change.
  if (PrefsStore::GetInt("TotalCoin") < kLastTwoVansPrice) {
    if (popups) cooking::Show(popups->WatchVideoPopup);
    return;
  }
  // Saved before the loop, because each van lock reads this key again in CheckLockStatus. One
  // payment therefore frees every such lock found in the scene.
  PrefsStore::SetInt("UnlockVanLastTwo", 1);
  coins::AddToWallet(-kLastTwoVansPrice);
  for (UnlockVanLast* v : engine::RT().FindObjectsOfType<UnlockVanLast>()) v->CheckLockStatus();
}

// ---------------------------------------------------------------- vans

void UnlockVanLast::Start() {
  CheckLockStatus();
}
// Blocks the button until the shared key is 1. It runs at start and again straight after the
// purchase.
void UnlockVanLast::CheckLockStatus() {
  if (!IsOne("UnlockVanLastTwo"))
    EnableParentButton(this, false);
  else
    FreeParent(this);
}

template <const char* KeyName>
void CalendarVanLock<KeyName>::Start() {
  CheckLockStatus();
}
template <const char* KeyName>
void CalendarVanLock<KeyName>::CheckLockStatus() {
  // When the key is not set, the button keeps the state the scene gave it; unlike UnlockVanLast,
  // nothing is disabled here.
  if (IsOne(KeyName)) FreeParent(this);
}
// The template's method bodies are in this source file, so both key versions are instantiated here
// for other sources to link against. A further calendar van needs its own line.
template class CalendarVanLock<kVanFourKey>;
template class CalendarVanLock<kVanSevenKey>;

void Unlock::onclickCross() {
  cooking::Hide(lockitem);
}

DINER_REGISTER(LevelLockBtn, "LevelLockBtn") {
  r.Field("Coin", &LevelLockBtn::Coin)
      .Field("itemID", &LevelLockBtn::itemID)
      .Method("OnClickUnlockCoin", &LevelLockBtn::OnClickUnlockCoin)
      .Method("OnClickBuyBtn", &LevelLockBtn::OnClickBuyBtn)
      .Method("BtnTru", &LevelLockBtn::BtnTru)
      .Method("SetCurrentValue", &LevelLockBtn::SetCurrentValue)
      .Method("BuyCurrentProduct", &LevelLockBtn::BuyCurrentProduct);
}
DINER_REGISTER(Unlock_Coins, "Unlock_Coins") {
  // The static members are registered beside the fields, so they too can be reached by name.
  r.Field("textImage", &Unlock_Coins::textImage)
      .Field("dislog", &Unlock_Coins::dislog)
      .Method("OnclickHintDisplay", &Unlock_Coins::OnclickHintDisplay)
      .Method("BuyThisProduct", &Unlock_Coins::BuyThisProduct)
      .Method("OnClickBuyBtn", &Unlock_Coins::OnClickBuyBtn)
      .Static("instance", &Unlock_Coins::instance)
      .Static("currntLock", &Unlock_Coins::currntLock)
      .Static("OnBuyProduct", &Unlock_Coins::OnBuyProduct)
      .Static("itemUnlcking", &Unlock_Coins::itemUnlcking)
      .Static("canStart", &Unlock_Coins::canStart)
      .Static("isShowingDialogue", &Unlock_Coins::isShowingDialogue);
}
DINER_REGISTER(UnlockVanLast, "UnlockVanLast") {
  r.Method("CheckLockStatus", &UnlockVanLast::CheckLockStatus);
}
DINER_REGISTER(Unlock_Vehicle, "Unlock_Vehicle") {
  r.Method("CheckLockStatus", &Unlock_Vehicle::CheckLockStatus);
}
DINER_REGISTER(Unlock_Vehicle1, "Unlock_Vehicle1") {
  r.Method("CheckLockStatus", &Unlock_Vehicle1::CheckLockStatus);
}
DINER_REGISTER(Unlock, "Unlock") {
  r.Field("lockitem", &Unlock::lockitem).Method("onclickCross", &Unlock::onclickCross);
}
