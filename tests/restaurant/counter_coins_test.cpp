// Coin piles, the coin label, video rewards and the tap-to-pop bonus.
#include <gtest/gtest.h>

#include "core/prefs_store.h"
#include "game_fixture.h"
#include "lines/pizza/counter_money.h"
#include "lines/pizza/shape.h"
#include "restaurant/coins.h"
#include "restaurant/coins_collect.h"
#include "restaurant/serving.h"

namespace {

// A finish counter reduced to the payout: the chef holds the coins per pile and the pile buttons.
std::string PayoutScene(int coinsPerPile, bool coinAdd) {
  // The piles start not interactable, so a test must call OpenPiles before clicking. "Coin" is an
  // inactive template for the flying coins, and each copy lasts 0.3 s. Pile1 and Pile2 run
  // separate handlers on the same Generate_Coin, and both pay into one label and one saved wallet.
  return R"({ "objects": [
    { "name": "Chef", "controllers": [ { "class": "Chef_Dress", "fields": {
        "generateCoin": )" +
         std::to_string(coinsPerPile) + R"(, "Dropcoin1": ["@Canvas/Pile1", "@Canvas/Pile2"] } } ] },
    { "name": "Coin", "active": false, "sprite": { "picture": "coin" },
      "controllers": [ { "class": "Destroye_Coin", "fields": { "DestroyeTime": 0.3 } } ] },
    { "name": "Payout", "controllers": [ { "class": "Generate_Coin", "fields": {
        "OffObject": ["@Canvas/Pile1"], "OffObject2": ["@Canvas/Pile2"], "GenerateCoin": "@Coin",
        "DropCoin1": "@Canvas/Pile1", "DropCoin2": "@Canvas/Pile2", "CoinPos": "@Canvas/Bar",
        "CoinText": "@Canvas/Bar/Text", "Nextbtn": "@Canvas/Next", "Hand": "@Canvas/Hand",
        "CoinAdd": )" +
         std::string(coinAdd ? "true" : "false") + R"( } } ] },
    { "name": "Canvas", "canvas": {}, "children": [
      { "name": "Bar", "rect": { "pos": [700, 450], "size": [300, 90] },
        "controllers": [ { "class": "Coin_Update", "fields": { "CointText": "@Canvas/Bar/Text", "watchVideo": "@Canvas/Video" } } ],
        "children": [ { "name": "Text", "rect": { "size": [200, 80] }, "label": { "text": "" } } ] },
      { "name": "Video", "active": false, "rect": { "size": [600, 400] } },
      { "name": "Hand", "active": false, "rect": { "size": [100, 100] } },
      { "name": "Next", "active": false, "rect": { "size": [100, 100] } },
      { "name": "Pile1", "rect": { "pos": [-200, 0], "size": [200, 200] }, "button": { "interactable": false,
        "onClick": [ { "target": "@Payout", "class": "Generate_Coin", "method": "OnClickCheckBtn1" } ] } },
      { "name": "Pile2", "rect": { "pos": [200, 0], "size": [200, 200] }, "button": { "interactable": false,
        "onClick": [ { "target": "@Payout", "class": "Generate_Coin", "method": "OnClickCheckBtn2" } ] } } ] } ] })";
}

class CoinsTest : public testing_support::GameFixture {
 protected:
  // The wallet is written before the scene loads, so the label and the payout start from it. The
  // empty Order_Taking gives the next-customer reward a scene to load.
  void LoadPayout(int coinsPerPile, bool coinAdd = true, int wallet = 0) {
    scenes["Order_Finish"] = PayoutScene(coinsPerPile, coinAdd);
    scenes["Order_Taking"] = R"({ "objects": [] })";
    Boot();
    PrefsStore::SetInt("TotalCoin", wallet);
    Load("Order_Finish");
  }
  void OpenPiles() {
    for (const char* p : {"Pile1", "Pile2"}) Obj(p)->button->interactable = true;
  }
  std::string Label() { return Obj("Text")->label->text; }
};

TEST_F(CoinsTest, APilePaysItsCoinsOneEveryTenthOfASecondAndTheWalletOnceAtTheEnd) {
  // Each size pays at the same pace, so the time grows with the pile: 50 coins take 5 s, 40 take 4
  // s and 20 take 2 s.
  for (int coins : {50, 40, 20}) {
    LoadPayout(coins, true, 7);
    OpenPiles();
    ASSERT_TRUE(rt->Click(Obj("Pile1")));
    Frames(1);
    EXPECT_FALSE(Obj("Pile1")->button->interactable) << "a pile runs once";
    Wait(1.0);
    EXPECT_EQ(PrefsStore::GetInt("TotalCoin"), 7) << "the wallet is written at the end";
    const int shown = std::stoi(Label());
    // After a second about ten coins have been counted, so the label reads near 17. The bounds are
    // loose, more than 12 and less than the full sum, because the exact number depends on frame
    // timing.
    EXPECT_GT(shown, 7 + 5);
    EXPECT_LT(shown, 7 + coins);
    // With the second already waited, this passes the end of the payout by 1.2 s: 50 coins get 6.2
    // s for 5 s of paying.
    Wait(coins * 0.1 + 0.2);
    EXPECT_EQ(PrefsStore::GetInt("TotalCoin"), 7 + coins) << coins;
    EXPECT_EQ(Label(), std::to_string(7 + coins));
    EXPECT_FALSE(Obj("Pile1")->activeSelf()) << "pile 1's objects go when it has paid";
    EXPECT_FALSE(Obj("Next")->activeSelf()) << "only the second pile shows the next button";
    TearDown();
    SetUp();
  }
}

TEST_F(CoinsTest, WithoutCoinAddThePilesCountOnTheLabelButTheWalletStays) {
  LoadPayout(50, false, 100);
  OpenPiles();
  rt->Click(Obj("Pile1"));
  // Half a second more than the 5 s the pile needs, so a write to the wallet at the end would be
  // caught.
  Wait(5.5);
  EXPECT_EQ(PrefsStore::GetInt("TotalCoin"), 100);
}

TEST_F(CoinsTest, TheSecondPilePaysAgainAndShowsTheNextButtonHalfASecondLater) {
  LoadPayout(50);
  OpenPiles();
  rt->Click(Obj("Pile1"));
  // Pile 1 takes 5 s, so it has saved its 50 before pile 2 starts; the second payment must add to
  // that, giving 100.
  Wait(5.3);
  rt->Click(Obj("Pile2"));
  Wait(5.2);
  EXPECT_EQ(PrefsStore::GetInt("TotalCoin"), 100);
  // At 5.2 s the coins are paid, but the button waits half a second beyond the 5 s of paying; at
  // 5.7 s it is there.
  EXPECT_FALSE(Obj("Next")->activeSelf());
  Wait(0.5);
  EXPECT_TRUE(Obj("Next")->activeSelf());
}

TEST_F(CoinsTest, FlyingCoinsAreMadePerCoinAndGoneAfterTheirTime) {
  LoadPayout(20);
  OpenPiles();
  rt->Click(Obj("Pile1"));
  // A coin appears every 0.1 s and lasts 0.3 s, so about three are in the air at a time; a frame
  // either way explains the range from 2 to 4.
  Wait(0.35);
  int flying = 0;
  // Copies share the template's name, and the active check keeps the template itself out of the
  // count.
  rt->ForEach([&](engine::GameObject* o) { flying += o->name == "Coin" && o->activeSelf(); });
  EXPECT_GE(flying, 2);
  EXPECT_LE(flying, 4) << "each coin lives 0.3 s";
  // This ends 2.85 s after the click: the last of 20 coins comes at about 2 s and is gone by about
  // 2.3 s.
  Wait(2.5);
  flying = 0;
  rt->ForEach([&](engine::GameObject* o) { flying += o->name == "Coin" && o->activeSelf(); });
  EXPECT_EQ(flying, 0);
}

TEST_F(CoinsTest, VideoRewardKinds) {
  LoadPayout(50, true, 10);
  Obj("Video")->SetActive(true);
  coins::GiveVideoReward(coins::kFiftyCoins);
  EXPECT_EQ(PrefsStore::GetInt("TotalCoin"), 60);
  EXPECT_EQ(Label(), "60");
  EXPECT_FALSE(Obj("Video")->activeSelf()) << "the watch-video panel closes";
  coins::GiveVideoReward(99);
  EXPECT_EQ(PrefsStore::GetInt("TotalCoin"), 60) << "an unknown kind pays nothing";
  coins::GiveVideoReward(coins::kNextCustomer);
  Frames(1);
  EXPECT_EQ(rt->sceneName(), "Order_Taking");
}

TEST_F(CoinsTest, ACoinShowerShowsItsCoinsOneByOneThenStopsItsSparkles) {
  scenes["Shower"] = R"({ "objects": [
    { "name": "Shower", "controllers": [ { "class": "Drop_Coins", "fields": {
        "DropCoin": ["@C1", "@C2", "@C3"], "Star": ["@S1", "@S2"], "time": 0.2 } } ] },
    { "name": "C1", "active": false }, { "name": "C2", "active": false }, { "name": "C3", "active": false },
    { "name": "S1", "particles": { "loop": true } }, { "name": "S2", "particles": { "loop": true } } ] })";
  Boot();
  Load("Shower");
  EXPECT_TRUE(Obj("C1")->activeSelf());
  EXPECT_FALSE(Obj("C2")->activeSelf());
  EXPECT_TRUE(rt->ParticlesPlaying(Obj("S1")) && rt->ParticlesPlaying(Obj("S2")));
  // Coins come at 0, 0.2 and 0.4 s, so the third is out by 0.45 s.
  Wait(0.45);
  EXPECT_TRUE(Obj("C3")->activeSelf());
  Wait(1.2);  // 0.6 s of coins and 1 s more: the first sparkle stops
  EXPECT_FALSE(rt->ParticlesPlaying(Obj("S1")));
  EXPECT_TRUE(rt->ParticlesPlaying(Obj("S2")));
  Wait(0.5);
  EXPECT_FALSE(rt->ParticlesPlaying(Obj("S2")));
}

class BonusTest : public testing_support::GameFixture {};

TEST_F(BonusTest, TheNextButtonShowsOnTheTenthTapOfTheRunOnly) {
  scenes["Bonus"] = R"({ "objects": [
    { "name": "Bonus", "controllers": [ { "class": "Mian_script", "fields": { "nextbtn": "@Next" } } ] },
    { "name": "Next", "active": false },
    { "name": "Item", "position": [0, 0, 0], "sprite": { "picture": "balloon", "size": [1, 1] },
      "collider": { "size": [1, 1, 0] }, "controllers": [ { "class": "Template_particle" } ] } ] })";
  Boot();
  Load("Bonus");
  // Nine taps, one short of the limit. The count belongs to the class, not to the item, and goes
  // on rising after the sprite is switched off.
  for (int tap = 1; tap <= 9; ++tap) Tap("Item");
  EXPECT_FALSE(Obj("Next")->activeSelf());
  Tap("Item");
  EXPECT_TRUE(Obj("Next")->activeSelf());
  EXPECT_FALSE(Obj("Item")->sprite->enabled);
  // Hidden by hand, so that an eleventh tap bringing it back would be noticed.
  Obj("Next")->SetActive(false);
  Tap("Item");
  EXPECT_EQ(Template_particle::main_value, 11);
  EXPECT_FALSE(Obj("Next")->activeSelf()) << "later taps do not show it again";
}

TEST_F(BonusTest, MoneyDroppedAtThePizzaCounterStaysAndTheNextArrowSlidesIn) {
  // The two controllers get no fields that link them to the other objects, so the object names
  // must stay exactly as spelled for the code to find them.
  scenes["Counter"] = R"({ "objects": [
    { "name": "Till", "position": [2, 0, 0], "collider3d": { "size": [1, 1, 1] },
      "controllers": [ { "class": "Money_TransferRovanpizza" } ] },
    { "name": "Money", "tag": "Player", "position": [-2, 0, 0], "sprite": { "order": 6 }, "collider3d": { "size": [1, 1, 1] },
      "controllers": [ { "class": "DragRovanPizza" } ] },
    { "name": "indicatior", "sprite": {} }, { "name": "Hit_03", "particles": {} },
    { "name": "nxt.png2", "position": [-9, -3, 0] } ] })";
  Boot();
  Load("Counter");
  Drag("Money", "Till");
  engine::GameObject* money = Obj("Money");
  EXPECT_EQ(money->position(), (engine::Vec3{2, 0, 0}));
  EXPECT_EQ(money->sprite->order, 3);
  EXPECT_EQ(money->localScale, (engine::Vec3{0.8f, 0.8f, 0.8f}));
  EXPECT_FALSE(Obj("indicatior")->sprite->enabled);
  EXPECT_EQ(Obj("Hit_03")->position(), (engine::Vec3{2, 0, 0}));
  // The target is just a far point; money that could still be dragged would leave the till.
  Drag("Money", "nxt.png2");
  EXPECT_EQ(money->position(), (engine::Vec3{2, 0, 0})) << "its drag is off";
  Wait(2.1);
  EXPECT_NEAR(Obj("nxt.png2")->localPosition.x, -5.584f, 1e-3);
}

TEST_F(BonusTest, ShapingTapPointsCountAndHandOnToTheNextPoint) {
  scenes["Shape"] = R"({ "objects": [
    { "name": "Shape", "controllers": [ { "class": "Shape_itemTriggerRovanPizza" } ] },
    { "name": "Point1", "collider": { "size": [1, 1, 0] }, "children": [ { "name": "Done1", "sprite": { "enabled": false } } ],
      "controllers": [ { "class": "points_counterRovanPizza", "fields": { "next_point": "@Point2" } } ] },
    { "name": "Point2", "active": false, "collider": { "size": [1, 1, 0] }, "children": [ { "name": "Done2", "sprite": { "enabled": false } } ],
      "controllers": [ { "class": "points_counterRovanPizza" } ] } ] })";
  Boot();
  Load("Shape");
  // Called directly, without a tap. The point switches its collider off, shows its mark and wakes
  // the next point, which is inactive until then, so the points are done in order.
  Obj("Point1")->Get<points_counterRovanPizza>()->Click_fun();
  EXPECT_FALSE(Obj("Point1")->collider->enabled);
  EXPECT_TRUE(Obj("Done1")->sprite->enabled);
  EXPECT_TRUE(Obj("Point2")->activeSelf());
  Obj("Point2")->Get<points_counterRovanPizza>()->Click_last();
  EXPECT_TRUE(Obj("Done2")->sprite->enabled);
  // Both handlers add to the same counter; Click_last counts too, though Point2 has no next point
  // to wake.
  EXPECT_EQ(Shape_itemTriggerRovanPizza::ins->count_click, 2);
}

}  // namespace
