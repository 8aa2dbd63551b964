// Restaurant and van locks and the unlock hint.
#include <gtest/gtest.h>

#include "core/prefs_store.h"
#include "game_fixture.h"
#include "progression/unlocks.h"

namespace {

// Buys locks in a selection scene written as JSON and checks the wallet, the saved keys and the
// buttons afterwards. LockedButton nests a lock inside the button it disables; the lock's object
// name is also the key that saves its purchase. Open seeds the wallet and keys before the scene
// loads, so that the locks and the hint start from them. Purchases arrive by three routes, the
// hint, the price pop-up and the offer for the last two vans, and the tests also cover a wallet
// that falls short.
std::string LockedButton(const std::string& button, const std::string& lock, int coin, int itemID) {
  return R"({ "name": ")" + button + R"(", "rect": { "size": [300, 300] }, "button": {}, "children": [
      { "name": ")" +
         lock + R"(", "rect": { "size": [300, 300] }, "button": { "onClick": [
          { "target": "@Canvas/)" +
         button + "/" + lock + R"(", "class": "LevelLockBtn", "method": "OnClickUnlockCoin" } ] },
        "controllers": [ { "class": "LevelLockBtn", "fields": { "Coin": )" +
         std::to_string(coin) + R"(, "itemID": )" + std::to_string(itemID) + R"( } } ] } ] })";
}

// The four locks carry itemID 1, 2, 5 and 6. There is no lock for 3 and 4, so cases that need
// those out of the way set Lock3 and Lock4 as saved keys. PriceText goes by the same number:
// itemID 1 shows P1 and itemID 2 shows P2.
std::string SelectionScene() {
  return R"({ "objects": [
    { "name": "Hint", "controllers": [ { "class": "Unlock_Coins", "fields": { "textImage": "@Canvas/Dialog/Text", "dislog": "@Canvas/Dialog" } } ] },
    { "name": "PopUps", "controllers": [ { "class": "PopUp_Handler", "fields": { "UnlockCoinPopUp": "@Canvas/Price",
        "WatchVideoPopup": "@Canvas/Video", "BuyBtn": "@Canvas/Price/Buy",
        "PriceText": ["@Canvas/Price/P1", "@Canvas/Price/P2", "@Canvas/Price/P3", "@Canvas/Price/P4", "@Canvas/Price/P5", "@Canvas/Price/P6"] } } ] },
    { "name": "Canvas", "canvas": {}, "children": [
      )" +
         LockedButton("HotDog", "Buy5", 400, 1) + "," + LockedButton("Fries", "Buy4", 550, 2) + "," +
         LockedButton("Chicken", "Buy0", 3000, 5) + "," + LockedButton("Sandwich", "Bu1", 3000, 6) + R"(,
      { "name": "Van6", "rect": { "size": [100, 100] }, "button": {}, "children": [ { "name": "Lock6", "controllers": [ { "class": "UnlockVanLast" } ] } ] },
      { "name": "Van7", "rect": { "size": [100, 100] }, "button": {}, "children": [ { "name": "Lock7", "controllers": [ { "class": "UnlockVanLast" } ] } ] },
      { "name": "Van4", "rect": { "size": [100, 100] }, "button": { "interactable": false }, "children": [ { "name": "Lock4", "controllers": [ { "class": "Unlock_Vehicle" } ] } ] },
      { "name": "Dialog", "active": false, "children": [ { "name": "Text", "label": {} } ] },
      { "name": "Video", "active": false },
      { "name": "Price", "active": false, "children": [
        { "name": "Buy", "rect": { "size": [100, 100] }, "button": {} },
        { "name": "P1", "active": false }, { "name": "P2", "active": false }, { "name": "P3", "active": false },
        { "name": "P4", "active": false }, { "name": "P5", "active": false }, { "name": "P6", "active": false } ] } ] } ] })";
}

class UnlocksTest : public testing_support::GameFixture {
 protected:
  // Saved values go in between Boot and Load; any later and the locks would already have settled
  // their state.
  void Open(int wallet, std::initializer_list<std::pair<const char*, int>> keys = {}) {
    scenes["Selection"] = SelectionScene();
    Boot();
    PrefsStore::SetInt("TotalCoin", wallet);
    for (auto [k, v] : keys) PrefsStore::SetInt(k, v);
    Load("Selection");
  }
  bool Locked(const char* button) { return !Obj(button)->button->interactable; }
  int Wallet() { return PrefsStore::GetInt("TotalCoin"); }
};

TEST_F(UnlocksTest, LocksDisableTheirButtonsUntilBought) {
  Open(0, {{"Buy4", 1}});
  EXPECT_TRUE(Locked("HotDog"));
  EXPECT_FALSE(Locked("Fries"));
  EXPECT_EQ(rt->Find("Canvas/Fries/Buy4"), nullptr) << "a bought lock is gone";
  EXPECT_TRUE(Unlock_Coins::canStart) << "before the bakery the selection list must not wait for the hint";
  EXPECT_FALSE(Obj("Dialog")->activeSelf());
}

TEST_F(UnlocksTest, TheHintOffersTheHotDogFrom400Coins) {
  // The Bakery key switches the hint on. 399 is one coin short of the hot dog's 400, so nothing is
  // offered here, while 400 offers it below.
  Open(399, {{"Bakery", 1}});
  EXPECT_FALSE(Obj("Dialog")->activeSelf());
  EXPECT_EQ(Unlock_Coins::itemUnlcking, 0);
  EXPECT_TRUE(Unlock_Coins::canStart);
  // A second run inside one test: TearDown and SetUp give a new fixture, and the last SetUp leaves
  // one for the framework's own TearDown.
  TearDown();
  SetUp();
  Open(400, {{"Bakery", 1}});
  EXPECT_TRUE(Obj("Dialog")->activeSelf());
  EXPECT_EQ(Obj("Text")->label->text, "Buy HotDog Resturants for 400 Coin's");
  EXPECT_EQ(Unlock_Coins::currntLock, 1);
  EXPECT_EQ(Unlock_Coins::itemUnlcking, 2) << "the list stops at the hot dog restaurant";
  Obj("Hint")->Get<Unlock_Coins>()->BuyThisProduct();
  Frames(1);
  EXPECT_EQ(Wallet(), 0);
  // The hint writes two keys: Lock1 moves its own walk on to the next lock, Buy5 marks the lock
  // itself as bought.
  EXPECT_EQ(PrefsStore::GetInt("Lock1"), 1);
  EXPECT_EQ(PrefsStore::GetInt("Buy5"), 1);
  EXPECT_FALSE(Locked("HotDog"));
  EXPECT_TRUE(Locked("Fries")) << "only the offered lock buys";
  EXPECT_FALSE(Obj("Dialog")->activeSelf());
}

TEST_F(UnlocksTest, TheHintWalksTheLocksInOrderAndStopsAtTheFirstOpenOne) {
  struct Case {
    std::vector<std::pair<const char*, int>> keys;
    int wallet;
    const char* text;  // nullptr: nothing offered
  };
  // The walk is driven by the Lock keys and considers the first one still at 0. With Lock1 set,
  // the fries need 550, so 549 offers nothing. With Lock1 to Lock4 set it reaches the chicken,
  // unless UnlockVanLastTwo is set, which silences that offer even with 3000 coins. After Lock6
  // even 99999 coins bring up no offer.
  const Case cases[] = {
      {{{"Lock1", 1}}, 549, nullptr},
      {{{"Lock1", 1}}, 550, "Buy Fries Resturants for 550 Coin's"},
      // bought through its price pop-up: "Lock2" stays 0 and the hint stops there for good
      {{{"Lock1", 1}, {"Buy4", 1}}, 5000, nullptr},
      {{{"Lock1", 1}, {"Lock2", 1}, {"Lock3", 1}, {"Lock4", 1}},
       3000,
       "Buy Crispy Fries Chicken Resturants for 3000 Coin's"},
      {{{"Lock1", 1}, {"Lock2", 1}, {"Lock3", 1}, {"Lock4", 1}, {"UnlockVanLastTwo", 1}}, 3000, nullptr},
      {{{"Lock1", 1}, {"Lock2", 1}, {"Lock3", 1}, {"Lock4", 1}, {"Lock5", 1}},
       3000,
       "Buy Sandwich Resturants for 3000 Coin's"},
      {{{"Lock1", 1}, {"Lock2", 1}, {"Lock3", 1}, {"Lock4", 1}, {"Lock5", 1}, {"Lock6", 1}}, 99999, nullptr},
  };
  for (const Case& c : cases) {
    scenes["Selection"] = SelectionScene();
    Boot();
    PrefsStore::SetInt("TotalCoin", c.wallet);
    PrefsStore::SetInt("Bakery", 1);
    for (auto [k, v] : c.keys) PrefsStore::SetInt(k, v);
    Load("Selection");
    EXPECT_EQ(Obj("Dialog")->activeSelf(), c.text != nullptr) << c.wallet;
    if (c.text) {
      EXPECT_EQ(Obj("Text")->label->text, c.text);
    }
    // True in each case, so the selection list is not held up whether or not something is offered.
    EXPECT_TRUE(Unlock_Coins::canStart);
    TearDown();
    SetUp();
  }
}

TEST_F(UnlocksTest, ThePricePopUpBuysOnlyTheLockOpenedLast) {
  // 1000 coins would pay for both locks (400 and 550), so a purchase left over from the hot dog's
  // pop-up would show as a wallet of 50 instead of 450.
  Open(1000);
  rt->Click(rt->Find("Canvas/HotDog/Buy5"));
  EXPECT_TRUE(Obj("Price")->activeSelf());
  EXPECT_TRUE(Obj("P1")->activeSelf());
  // Closed without buying, so the shared Buy button has to drop the hot dog before it takes on the
  // fries.
  Obj("Price")->SetActive(false);
  rt->Click(rt->Find("Canvas/Fries/Buy4"));
  EXPECT_FALSE(Obj("P1")->activeSelf());
  EXPECT_TRUE(Obj("P2")->activeSelf());
  ASSERT_TRUE(rt->Click(Obj("Buy")));
  Frames(1);
  EXPECT_EQ(Wallet(), 450);
  EXPECT_FALSE(Locked("Fries"));
  EXPECT_TRUE(Locked("HotDog"));
  EXPECT_EQ(PrefsStore::GetInt("Buy4"), 1);
  EXPECT_EQ(PrefsStore::GetInt("Lock2"), 0) << "the price pop-up does not write the hint's key";
  EXPECT_FALSE(Obj("Price")->activeSelf());
}

TEST_F(UnlocksTest, WithoutTheCoinsNothingIsBoughtAndTheVideoOfferOpens) {
  Open(399);
  rt->Click(rt->Find("Canvas/HotDog/Buy5"));
  rt->Click(Obj("Buy"));
  Frames(1);
  EXPECT_EQ(Wallet(), 399);
  EXPECT_TRUE(Locked("HotDog"));
  EXPECT_TRUE(Obj("Video")->activeSelf());
  EXPECT_FALSE(Obj("Price")->activeSelf());
  // the hint's purchase checks the lock's own price as well
  Unlock_Coins::currntLock = 1;
  Obj("Hint")->Get<Unlock_Coins>()->BuyThisProduct();
  Frames(1);
  EXPECT_EQ(Wallet(), 399);
  EXPECT_TRUE(Locked("HotDog"));
}

TEST_F(UnlocksTest, TheLastTwoVansOpenTogetherFor5000) {
  Open(4999);
  EXPECT_TRUE(Locked("Van6") && Locked("Van7"));
  EXPECT_TRUE(Locked("Van4")) << "van four keeps the scene's state until its calendar day";
  Obj("Hint")->Get<Unlock_Coins>()->OnClickBuyBtn();
  Frames(1);
  EXPECT_EQ(Wallet(), 4999);
  EXPECT_TRUE(Obj("Video")->activeSelf());
  // The scene stays loaded, so the second press must read the wallet afresh. 5000 pays for the
  // pair, not for each van, and leaves 0.
  PrefsStore::SetInt("TotalCoin", 5000);
  Obj("Hint")->Get<Unlock_Coins>()->OnClickBuyBtn();
  Frames(1);
  EXPECT_EQ(Wallet(), 0);
  EXPECT_FALSE(Locked("Van6"));
  EXPECT_FALSE(Locked("Van7"));
  EXPECT_EQ(rt->Find("Canvas/Van6/Lock6"), nullptr);
}

TEST_F(UnlocksTest, CalendarVansOpenByTheirDayKey) {
  // The wallet is empty: the day's key alone opens the van and removes its lock.
  Open(0, {{"SelectedVanFourUnlock", 1}});
  EXPECT_FALSE(Locked("Van4"));
  EXPECT_EQ(rt->Find("Canvas/Van4/Lock4"), nullptr);
}

}  // namespace
