// The finish scene's serving rules: hand-over, double-coin offer, next-step rhythm, stars.
#include <gtest/gtest.h>

#include "core/game_manager.h"
#include "core/prefs_store.h"
#include "game_fixture.h"
#include "restaurant/coins.h"
#include "restaurant/customers.h"
#include "restaurant/selection_chef.h"
#include "restaurant/serving.h"
#include "restaurant/stars.h"

namespace {

// Enough of the finish scene for the rules: one bubble, one customer, the bag and the hand.
const char* kFinish = R"({ "objects": [
  { "name": "Chef", "controllers": [ { "class": "Chef_Dress", "fields": { "Dropcoin1": ["@Pile1/Btn", "@Pile2/Btn"] } } ] },
  { "name": "Customer", "active": false, "children": [ { "name": "Closed" }, { "name": "Open", "active": false } ] },
  { "name": "Cloud", "active": false, "children": [
    { "name": "Bubble", "active": false,
      "controllers": [ { "class": "RandomReplaceOrder_Controller", "fields": {
        "MainItem": "@Cloud/Bubble/Main", "DecoItem": "@Cloud/Bubble/Deco", "MainTick": "@Cloud/Bubble/MainTick",
        "DecoTick": "@Cloud/Bubble/DecoTick", "menuItem": 2 } } ],
      "children": [ { "name": "Main", "sprite": {} }, { "name": "Deco", "sprite": {} },
                    { "name": "MainTick", "active": false, "sprite": {} }, { "name": "DecoTick", "active": false, "sprite": {} } ] } ] },
  { "name": "Hand", "position": [3, 0, 0], "collider": { "size": [1, 1, 0] },
    "controllers": [ { "class": "Bag_HandOver", "fields": { "Hand": "@Hint" } } ] },
  { "name": "Hint", "active": false, "sprite": {} },
  { "name": "Bag_Handler", "tag": "Player", "active": false, "position": [-3, 0, 0], "sprite": { "order": 5 },
    "collider": { "size": [1, 1, 0] }, "controllers": [ { "class": "DragUlo" } ] },
  { "name": "Spare", "tag": "Player", "position": [-3, 3, 0], "sprite": { "order": 5 }, "collider": { "size": [1, 1, 0] } },
  { "name": "Pile1", "active": false, "children": [ { "name": "Btn", "button": { "interactable": false } } ] },
  { "name": "Pile2", "active": false, "children": [ { "name": "Btn", "button": { "interactable": false } } ] },
  { "name": "Double", "active": false }, { "name": "DoubleReward", "active": false },
  { "name": "Level", "active": false, "children": [ { "name": "Star1", "active": false }, { "name": "Star2", "active": false },
      { "name": "Star3", "active": false }, { "name": "Spark1", "active": false }, { "name": "Spark2", "active": false },
      { "name": "Spark3", "active": false } ],
    "controllers": [ { "class": "Star_Controller", "fields": { "Star": ["@Level/Star1", "@Level/Star2", "@Level/Star3"],
      "StarParticle": ["@Level/Spark1", "@Level/Spark2", "@Level/Spark3"] } } ] },
  { "name": "Happy0", "audio": { "clip": "happy" } }, { "name": "Happy1", "audio": { "clip": "happy_2" } },
  { "name": "Next" }, { "name": "Rate", "active": false }, { "name": "Dress", "active": false }, { "name": "Loading", "active": false },
  { "name": "Finish", "controllers": [ { "class": "Customer_MovementFinish", "fields": {
      "Customer": ["@Customer"], "Bextbtn": "@Next", "Coins": ["@Pile1", "@Pile2"], "LipsClose": ["@Customer/Closed"],
      "LipsOpen": ["@Customer/Open"], "Thinkking_Cloud": "@Cloud", "OrderFinish": ["@Cloud", "@Cloud/Bubble"],
      "LevelComplete": "@Level", "TakeGift": "@Bag_Handler", "DoubleCoinBtn": "@Double", "DressupPanel": "@Dress",
      "Rateus": "@Rate", "loading": "@Loading", "DoubleReward": "@DoubleReward", "hunry": ["@Happy0", "@Happy1"] } } ] } ] })";

class ServingTest : public testing_support::GameFixture {
 protected:
  // Scenes are registered before Boot, and SelectedOrder is written before Load so that it is
  // there when the scene starts. The value 2 matches the bubble's menuItem and leads to the pizza
  // keys checked further down. The check flags are set after Load, which works because the
  // hand-over reads them.
  void LoadFinish(bool mainRight, bool decoRight) {
    scenes["Order_Finish"] = kFinish;
    scenes["Order_Taking"] = R"({ "objects": [] })";
    Boot();
    PrefsStore::SetInt("SelectedOrder", 2);
    Load("Order_Finish");
    GameManager::Instance()->IsMainItemCheck = mainRight;
    GameManager::Instance()->IsDecoItemCheck = decoRight;
  }
  Customer_MovementFinish* Finish() { return Customer_MovementFinish::instance.get(); }
  // Tests the whole parent chain, not just the object's own flag: MainTick lies under Cloud and
  // Bubble, which both start inactive, so a shown tick also proves that the cloud has opened. The
  // object must exist; for a bag that is gone, compare Obj itself with null.
  bool Shown(const char* name) { return Obj(name)->activeInHierarchy(); }
};

TEST_F(ServingTest, HandOverMarksPaysPerResultAndOffersDoubleCoinsUnlessPerfect) {
  struct Case {
    bool main, deco;
    int coins;
    const char *mainMark, *decoMark;
    bool offer, happyLips;
  };
  // One wrong part costs the same whichever it is: 50 falls to 40, and with both wrong to 20. A
  // perfect order brings the happy lips, the other three bring the double-coin offer.
  const Case cases[] = {{true, true, 50, "tick", "tick", false, true},
                        {true, false, 40, "tick", "cross", true, false},
                        {false, true, 40, "cross", "tick", true, false},
                        {false, false, 20, "cross", "cross", true, false}};
  for (const Case& c : cases) {
    LoadFinish(c.main, c.deco);
    Wait(0.75);
    ASSERT_TRUE(Shown("Bag_Handler")) << "the bag comes 0.7 s after the scene starts";
    Drag("Bag_Handler", "Hand");
    EXPECT_EQ(Obj("Bag_Handler"), nullptr) << "the hand keeps the bag";
    EXPECT_EQ(Chef_Dress::instance->generateCoin, c.coins);
    EXPECT_EQ(Obj("MainTick")->sprite->picture, c.mainMark);
    EXPECT_EQ(Obj("DecoTick")->sprite->picture, c.decoMark);
    EXPECT_TRUE(Shown("MainTick") && Shown("DecoTick"));
    EXPECT_EQ(Shown("Double"), c.offer);
    EXPECT_EQ(Shown("Open"), c.happyLips);
    EXPECT_TRUE(Shown("Pile1"));
    EXPECT_FALSE(rt->Find("Pile1/Btn")->button->interactable);
    Wait(4.8);  // the hand took the bag a few frames before the release
    EXPECT_FALSE(rt->Find("Pile1/Btn")->button->interactable) << "not before 5 s";
    Wait(0.3);
    EXPECT_TRUE(rt->Find("Pile1/Btn")->button->interactable);
    EXPECT_TRUE(rt->Find("Pile2/Btn")->button->interactable);
    // Starts the next case without the coins, marks and used-up bag of this one. SetUp has to
    // follow, because gtest calls TearDown once more when the test body ends.
    TearDown();
    SetUp();
  }
}

TEST_F(ServingTest, TheHandTakesOneBagOnly) {
  LoadFinish(true, true);
  Wait(0.75);
  Drag("Bag_Handler", "Hand");
  EXPECT_EQ(rt->Find("Finish")->Get<Customer_MovementFinish>()->Coins[0]->activeSelf(), true);
  // The pile serves as the detector: it is hidden by hand, and a second hand-over would show it
  // again. Spare carries the same Player tag as the bag, so the tag alone would let it through.
  Obj("Pile1")->SetActive(false);
  Drag("Spare", "Hand");
  EXPECT_FALSE(Obj("Pile1")->activeSelf()) << "a second Player at the hand is not a second hand-over";
}

TEST_F(ServingTest, CustomersFourAndFiveHaveTheirOwnHappySound) {
  for (int customer : {3, 4, 5, 6}) {
    LoadFinish(true, true);
    // Set before the drag, since the hand-over picks the sound from hunry with it: index 1 for
    // customers 4 and 5, index 0 for their neighbours 3 and 6.
    Customer_Movement::CustomerCount = customer;
    Wait(0.75);
    Drag("Bag_Handler", "Hand");
    const bool own = customer == 4 || customer == 5;
    EXPECT_EQ(rt->IsPlaying(Obj("Happy1")), own) << customer;
    EXPECT_EQ(rt->IsPlaying(Obj("Happy0")), !own) << customer;
    TearDown();
    SetUp();
  }
}

TEST_F(ServingTest, ABagReleasedAwayFromTheHandGoesBack) {
  LoadFinish(true, true);
  Wait(0.75);
  // Spare has no hand-over controller, so the bag survives and returns to its start. The position
  // is compared exactly: it is restored, not approached.
  Drag("Bag_Handler", "Spare");
  ASSERT_NE(Obj("Bag_Handler"), nullptr);
  EXPECT_EQ(Obj("Bag_Handler")->position(), (engine::Vec3{-3, 0, 0}));
}

TEST_F(ServingTest, NextStepRhythmOverARun) {
  // What each finished order's next press does: go on, rate prompt first, dress-up prompt.
  LoadFinish(true, true);
  enum Step { On, Rate, DressUp };
  const Step expected[] = {On, On, Rate, DressUp, On, On, Rate, DressUp};
  for (Step want : expected) {
    // IsRate and the three panels belong to the scene and are put back by hand, while the AdCall
    // count in GameManager runs on from pass to pass. That count carries the rhythm of four, so it
    // must not be reset here.
    Finish()->IsRate = true;  // a fresh finish scene
    Obj("Rate")->SetActive(false);
    Obj("Dress")->SetActive(false);
    Obj("Loading")->SetActive(false);
    Finish()->OnClickSelection();
    // On is merely the case where neither panel is open, so the Loading check below is needed to
    // prove that the press went on.
    const Step got = Shown("Dress") ? DressUp : Shown("Rate") ? Rate : On;
    EXPECT_EQ(got, want) << "AdCall now " << GameManager::Instance()->AdCall;
    EXPECT_EQ(Shown("Loading"), want == On);
    if (want == Rate) {
      Finish()->OnClickSelection();
      EXPECT_TRUE(Shown("Loading")) << "after the rate prompt the next press goes on";
    }
  }
}

TEST_F(ServingTest, LevelCompleteAddsTwiceThePileToTheItemsThreeAchievements) {
  LoadFinish(true, false);
  Wait(0.75);
  Drag("Bag_Handler", "Hand");
  // The hand-over comes first because it sets generateCoin. With the main item right and the
  // decoration wrong that is 40, and 2 x 40 = 80 is the amount expected under each pizza key.
  Finish()->OnClickCheckLevelComplete();
  EXPECT_FALSE(Shown("Next"));
  EXPECT_EQ(PrefsStore::GetInt("adcallcomplete"), 1);
  Wait(2.4);
  EXPECT_EQ(PrefsStore::GetFloat("PizzaBronzeMenu"), 0.0f);
  Wait(0.2);
  for (const char* key : {"PizzaBronzeMenu", "PizzaSilverMenu", "PizzaGoldMenu"})
    EXPECT_EQ(PrefsStore::GetFloat(key), 80.0f);
  EXPECT_EQ(Finish()->CountAchievemnt, 80);
}

// Needs no fixture, as AchievementKeys is static. Items 1 and 9 lie just outside the range 2 to 8
// and give an empty list.
TEST(ServingKeys, EveryItemButTheFirstHasThreeKeys) {
  EXPECT_TRUE(Customer_MovementFinish::AchievementKeys(1).empty());
  EXPECT_TRUE(Customer_MovementFinish::AchievementKeys(9).empty());
  EXPECT_EQ(Customer_MovementFinish::AchievementKeys(5),
            (std::vector<std::string>{"BurgerBronzeFree", "BurgerSilverFree", "BurgerGoldFree"}));
  // The uneven spelling is part of the keys. Tidying a name would make the game look under a new
  // key and miss the value stored under the old one.
  EXPECT_EQ(Customer_MovementFinish::AchievementKeys(8),
            (std::vector<std::string>{"SandwichboronzeMenu", "SandwichsilverMenu", "SandwichGoldMenu"}));
  for (int item = 2; item <= 8; ++item)
    EXPECT_EQ(Customer_MovementFinish::AchievementKeys(item).size(), 3u) << item;
}

TEST_F(ServingTest, TheDoubleCoinVideoShowsTheSecondPile) {
  LoadFinish(false, false);
  // No hand-over takes place here, so the offer is opened by hand; otherwise the check that the
  // reward closes it would prove nothing.
  Obj("Double")->SetActive(true);
  coins::GiveVideoReward(coins::kDoubleFinishCoins);
  EXPECT_TRUE(Shown("Pile2"));
  EXPECT_FALSE(Shown("Double"));
  EXPECT_TRUE(Shown("DoubleReward"));
  EXPECT_FALSE(Finish()->IsAd);
}

TEST_F(ServingTest, StarsFollowTheChecksAndTheirTiming) {
  struct Case {
    bool main, deco;
    int stars;
  };
  for (const Case& c :
       {Case{true, true, 3}, Case{false, true, 2}, Case{true, false, 2}, Case{false, false, 1}}) {
    EXPECT_EQ(Star_Controller::StarsFor(c.main, c.deco), c.stars);
  }
  LoadFinish(true, true);
  // The star timer starts when the panel becomes active. The waits below add up to 1.15, 1.25,
  // 1.65, 2.15, 2.2 and 2.6 s, so the first star comes between 1.15 and 1.25 s and its sparkle by
  // 1.65 s. Changing one wait shifts the later moments too.
  Obj("Level")->SetActive(true);
  Wait(1.15);
  EXPECT_FALSE(Shown("Star1"));
  Wait(0.1);
  EXPECT_TRUE(Shown("Star1"));
  EXPECT_FALSE(Shown("Spark1"));
  Wait(0.4);
  EXPECT_TRUE(Shown("Spark1"));
  Wait(0.5);
  EXPECT_FALSE(Shown("Star3"));
  Wait(0.05);
  EXPECT_TRUE(Shown("Star3")) << "the last star 2.2 s after the panel appears";
  Wait(0.4);
  EXPECT_TRUE(Shown("Spark3"));
}

TEST_F(ServingTest, ARatePromptFillsFiveStarsOverTwoSeconds) {
  scenes["Rate"] = R"({ "objects": [ { "name": "Prompt", "controllers": [ { "class": "Rate_Star", "fields": {
      "star": ["@S1", "@S2", "@S3", "@S4", "@S5"] } } ] },
      { "name": "S1", "active": false }, { "name": "S2", "active": false }, { "name": "S3", "active": false },
      { "name": "S4", "active": false }, { "name": "S5", "active": false } ] })";
  Boot();
  Load("Rate");
  EXPECT_TRUE(Obj("S1")->activeSelf());
  // The first star is on at once and the fifth comes between 1.55 and 1.65 s. That fits four even
  // steps of 0.4 s, 4 x 0.4 = 1.6 s.
  Wait(1.55);
  EXPECT_FALSE(Obj("S5")->activeSelf());
  Wait(0.1);
  EXPECT_TRUE(Obj("S5")->activeSelf());
}

}  // namespace
