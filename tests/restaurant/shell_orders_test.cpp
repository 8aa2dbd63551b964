// The order rules, the menu's order table, the chef's routing and the order scene's draws.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "core/game_manager.h"
#include "core/prefs_store.h"
#include "game_fixture.h"
#include "restaurant/customers.h"
#include "restaurant/order_menu.h"
#include "restaurant/order_rules.h"
#include "restaurant/orders.h"
#include "restaurant/selection.h"
#include "restaurant/selection_chef.h"

namespace {

using testing_support::GameFixture;

TEST(OrderRules, BoundariesOfEachRestaurant) {
  struct Case {
    int order, r, item;
  };
  // The limits are inclusive: in restaurant 4, r 0..80 gives its own item 4, 81..90 gives 3 and
  // 91..99 gives 2, which are shares of 81, 10 and 9 percent. The draw test further down expects
  // these shares, so moving a limit means changing both tables.
  const Case cases[] = {
      {2, 0, 2},  {2, 99, 2},                                      // always its own item
      {3, 90, 3}, {3, 91, 2},                                      //
      {4, 80, 4}, {4, 81, 3}, {4, 90, 3}, {4, 91, 2},              //
      {5, 70, 5}, {5, 71, 4}, {5, 80, 4}, {5, 81, 3}, {5, 91, 2},  //
      {6, 70, 6}, {6, 80, 5}, {6, 90, 4}, {6, 95, 3}, {6, 96, 2},  //
      {7, 70, 7}, {7, 75, 6}, {7, 80, 5}, {7, 85, 4}, {7, 90, 3}, {7, 91, 2},
      {8, 0, 8},  {8, 70, 8}, {8, 71, 7}, {8, 95, 3}, {8, 96, 2}, {8, 99, 2},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ProbabilityOrder(c.order, c.order, c.r), c.item) << c.order << " r=" << c.r;
}

TEST(OrderMenu, EveryOrderedBubbleCanBeDrawnAndCooked) {
  for (int item = 2; item <= order_menu::kItemCount; ++item) {
    const order_menu::Bubble& b = order_menu::BubbleOf(item);
    EXPECT_FALSE(b.mainItems.empty()) << item;
    EXPECT_FALSE(b.decoItems.empty()) << item;
    EXPECT_TRUE(b.sideItems.empty() || b.sideItems.size() == b.mainItems.size()) << item;
    EXPECT_TRUE(b.dressedMains.empty() || b.dressedMains.size() == b.mainItems.size()) << item;
    // dressedMains is a table indexed by main item, then by decoration. A short row would leave
    // some drawn pairs without a picture.
    for (const auto& dressed : b.dressedMains) EXPECT_EQ(dressed.size(), b.decoItems.size()) << item;
    EXPECT_FALSE(order_menu::FirstScene(item).empty()) << item;
  }
  // Item 1 has no order, and 0 and 9 lie outside the menu; the lookup answers with an empty bubble
  // for these three.
  EXPECT_TRUE(order_menu::BubbleOf(1).mainItems.empty());
  EXPECT_TRUE(order_menu::BubbleOf(0).mainItems.empty());
  EXPECT_TRUE(order_menu::BubbleOf(9).mainItems.empty());
  EXPECT_EQ(order_menu::BubbleOf(order_menu::kPizza).mainItems.size(), 4u);  // the four shapes
  EXPECT_FALSE(order_menu::HotDogBubble(order_menu::kJapaneseHotDog).mainItems.empty());
  EXPECT_EQ(order_menu::HotDogKindPictures().size(), size_t(order_menu::kHotDogKindCount));
}

TEST(OrderMenu, DecorationsComparedByNameAreToppingsOfTheirLine) {
  // Returns the first decoration that is missing from the toppings, so a failed check prints the
  // offending name rather than a bare false.
  auto within = [](const std::vector<std::string>& deco, const std::vector<std::string>& toppings) {
    for (const auto& d : deco)
      if (std::find(toppings.begin(), toppings.end(), d) == toppings.end()) return d;
    return std::string();
  };
  EXPECT_EQ(within(order_menu::BubbleOf(order_menu::kPizza).decoItems, order_menu::PizzaToppings()), "");
  EXPECT_EQ(within(order_menu::BubbleOf(order_menu::kBurger).decoItems, order_menu::BurgerToppings()), "");
  EXPECT_EQ(order_menu::BurgerToppings().size(), 21u);
  // A cheese would melt away in the oven: the ordered pizza topping is never one of 0..3.
  for (const auto& d : order_menu::BubbleOf(order_menu::kPizza).decoItems) {
    const auto& t = order_menu::PizzaToppings();
    // A name that is not in the list would give the list's size as its position and pass here; the
    // within check above has ruled that out.
    EXPECT_GE(std::find(t.begin(), t.end(), d) - t.begin(), 4) << d;
  }
}

TEST(OrderResult, CoinsPerPile) {
  EXPECT_EQ(RandomReplaceOrder_Controller::CoinsFor(true, true), 50);
  EXPECT_EQ(RandomReplaceOrder_Controller::CoinsFor(true, false), 40);
  EXPECT_EQ(RandomReplaceOrder_Controller::CoinsFor(false, true), 40);
  EXPECT_EQ(RandomReplaceOrder_Controller::CoinsFor(false, false), 20);
}

TEST(ChefRouting, ItemsAndHotDogKinds) {
  Chef_Dress chef;
  // The entry for an item stands at index item - 1, so item 2 leads to Pizza. HotDogEntry and
  // SubEntry, the entries for items 3 and 6, appear in no expected route: both items have fixed
  // routes, and a lookup here would show up as a wrong name.
  chef.SceneString = {"One", "Pizza", "HotDogEntry", "Fries", "Burger", "SubEntry", "Chicken", "Sandwich"};
  struct Case {
    int item, kind;
    const char* scene;
    int sceneValue;
  };
  // Items 3 and 6 can share the Bun_Cutting scene, so sceneValue tells the two apart: 2 for the
  // hot dog of kind 0, 3 for item 6, whatever kind is passed with it. An unknown hot dog kind, or
  // an item outside 1 to 8, gives an empty route with value 0.
  const Case cases[] = {
      {6, 0, "Bun_Cutting", 3},
      {6, 1, "Bun_Cutting", 3},
      {3, 0, "Bun_Cutting", 2},
      {3, 1, "1-japanes_hotDog_mixing", 1},
      {3, 2, "", 0},
      {3, -1, "", 0},
      {2, 0, "Pizza", 0},
      {5, 1, "Burger", 0},
      {8, 0, "Sandwich", 0},
      {1, 0, "One", 0},
      {0, 0, "", 0},
      {9, 0, "", 0},
  };
  for (const Case& c : cases) {
    const Chef_Dress::Route r = chef.RouteFor(c.item, c.kind);
    EXPECT_EQ(r.scene, c.scene) << c.item << "/" << c.kind;
    EXPECT_EQ(r.sceneValue, c.sceneValue) << c.item << "/" << c.kind;
  }
}

// ------------------------------------------------------------------ with the runtime

class SelectionOrders : public GameFixture {
 protected:
  // Registers a small selection scene but does not boot, so that a test can pick its own seed or
  // swap the scene text first.
  void SetUp() override {
    GameFixture::SetUp();
    scenes["Selection"] = R"({"objects":[
      {"name":"Hand1"},{"name":"Hand2"},
      {"name":"Selection","controllers":[{"class":"Selection_Ulo","fields":{
        "dresshand":"@Hand1","Cakehand":"@Hand2","SuggestForDressUpBg":"@Hand1","adcaller":"@Hand2"}}]}]})";
  }
};

TEST_F(SelectionOrders, DrawsFollowTheTablePerRestaurant) {
  Boot(7);
  PrefsStore::SetInt("SelectDress", 1);
  PrefsStore::SetInt("PizzaBakery", 1);
  Load("Selection");
  Selection_Ulo* s = Selection_Ulo::Instance.get();
  ASSERT_NE(s, nullptr);
  // Expected share of each ordered item, in percent, per restaurant.
  const std::map<int, std::map<int, double>> expected = {
      {2, {{2, 100}}},
      {3, {{3, 91}, {2, 9}}},
      {4, {{4, 81}, {3, 10}, {2, 9}}},
      {5, {{5, 71}, {4, 10}, {3, 10}, {2, 9}}},
      {6, {{6, 71}, {5, 10}, {4, 10}, {3, 5}, {2, 4}}},
      {7, {{7, 71}, {6, 5}, {5, 5}, {4, 5}, {3, 5}, {2, 9}}},
      {8, {{8, 71}, {7, 5}, {6, 5}, {5, 5}, {4, 5}, {3, 5}, {2, 4}}},
  };
  // For a share of 71 percent the standard deviation over 5000 draws is about 0.64 points, so the
  // tolerance of 2.0 below is some three of them. Fewer draws would need a wider tolerance, and
  // that would blur the small shares of 4 and 5 percent.
  const int draws = 5000;
  for (const auto& [restaurant, shares] : expected) {
    std::map<int, int> seen;
    for (int i = 0; i < draws; ++i) {
      s->OnClickSceneLoaded(restaurant);
      ++seen[s->SelectedItem];
    }
    EXPECT_EQ(PrefsStore::GetInt("SelectedOrder"), restaurant);
    EXPECT_EQ(PrefsStore::GetInt("SelectedContent"), restaurant - 1);
    // Both directions are needed: the first loop rejects items outside the table, the second
    // checks the shares. There seen[item] adds a zero for an item that was not drawn, which then
    // fails as 0 percent.
    for (const auto& [item, count] : seen)
      EXPECT_TRUE(shares.count(item)) << restaurant << " ordered " << item;
    for (const auto& [item, pct] : shares)
      EXPECT_NEAR(100.0 * seen[item] / draws, pct, 2.0) << "restaurant " << restaurant << " item " << item;
  }
}

TEST_F(SelectionOrders, OrderedItemOutlivesTheSelectionScene) {
  scenes["Other"] = R"({"objects":[]})";
  Boot(3);
  Load("Selection");
  // Restaurant 2 can order nothing but item 2, so the result is known whatever the seed. Ordered()
  // has to keep it after the selection object is gone, since the order scene's tests still ask for
  // it.
  Selection_Ulo::Instance->OnClickSceneLoaded(2);
  Load("Other");
  EXPECT_FALSE(Selection_Ulo::Instance);
  EXPECT_EQ(Selection_Ulo::Ordered(), 2);
}

TEST_F(SelectionOrders, FirstVisitOpensEntriesZeroAndFive) {
  std::string buttons, list;
  for (int i = 0; i < 8; ++i) {
    buttons += R"({"name":"B)" + std::to_string(i) + R"(","rect":{},"button":{}},)";
    list += std::string(i ? "," : "") + "\"@Canvas/B" + std::to_string(i) + "\"";
  }
  // The loop leaves a comma after the last button, which JSON does not allow.
  buttons.pop_back();
  scenes["Selection"] = R"({"objects":[{"name":"Hand"},{"name":"Suggest","active":false},
    {"name":"Canvas","canvas":{},"children":[)" +
                        buttons + R"(]},
    {"name":"Selection","controllers":[{"class":"Selection_Ulo","fields":{"SelectionBtn":[)" +
                        list + R"(],
      "ContentDisableAnimationTime":1,"SuggestForDressUpBg":"@Suggest","dresshand":"@Hand","Cakehand":"@Hand","adcaller":"@Hand"}}]}]})";
  Boot();
  Load("Selection");
  for (int i = 0; i < 8; ++i)
    EXPECT_EQ(Obj("Canvas/B" + std::to_string(i))->button->interactable, i == 0 || i == 5) << i;
  EXPECT_FALSE(Obj("Suggest")->activeSelf());
  // Just past the ContentDisableAnimationTime of 1 s set in the scene above; the suggestion opens
  // when that time is over.
  Wait(1.05);
  EXPECT_TRUE(Obj("Suggest")->activeSelf());
  EXPECT_EQ(PrefsStore::GetInt("SelectDress"), 1);
  EXPECT_EQ(PrefsStore::GetInt("PizzaBakery"), 0);  // the bakery suggestion waits for the second visit
}

class OrderScene : public GameFixture {
 protected:
  /// Loads the game's order scene for restaurant `order` with seed `seed`.
  void Open(int order, uint64_t seed) {
    Boot(seed);
    PrefsStore::SetInt("SelectedOrder", order);
    Load("Order_Taking");
  }
  // Null when the object is missing or has no sprite. The tests read the picture straight from the
  // result, so the path has to exist in the scene.
  const engine::Sprite* PictureOf(const std::string& path) {
    engine::GameObject* o = Obj(path);
    return o ? o->sprite.get() : nullptr;
  }
};

TEST_F(OrderScene, BurgerBubbleShowsTheDrawnOrder) {
  for (uint64_t seed : {1u, 2u, 3u, 4u}) {
    Open(5, seed);
    Wait(4.2);  // the bubble is drawn when the cloud opens
    const GameManager* g = GameManager::Instance();
    const int item = Selection_Ulo::Ordered();
    ASSERT_GE(item, 2);
    ASSERT_LE(item, 5);
    const order_menu::Bubble& b = order_menu::BubbleOf(item);
    if (item == order_menu::kHotDog) continue;  // checked with its kinds below
    const std::string bubble = "Thinking_Cloud/Order_" + std::to_string(item);
    ASSERT_LT(g->MainItemCount, int(b.mainItems.size()));
    ASSERT_LT(g->DecoItemCount, int(b.decoItems.size()));
    EXPECT_EQ(PictureOf(bubble + "/MainItem")->picture,
              order_menu::MainPicture(b.mainItems, b.dressedMains, g->MainItemCount, g->DecoItemCount));
    EXPECT_EQ(PictureOf(bubble + "/DecoItem")->picture, b.decoItems[g->DecoItemCount]);
    EXPECT_EQ(g->ChilItem, b.decoItems[g->DecoItemCount]);
    // A new order begins with both checks false; a true left from the last customer would count
    // for an item not yet made.
    EXPECT_FALSE(g->IsMainItemCheck);
    EXPECT_FALSE(g->IsDecoItemCheck);
    rt.reset();
  }
}

// The fries bubble shows the fries as they are to be served, the ordered box with the ordered
// sauce on them, in the order scene and again at the finish; the sauce itself stands beside them.
TEST_F(OrderScene, FriesBubbleShowsTheBoxFullWithTheOrderedSauce) {
  // Counts the seeds that really drew fries. Restaurant 4 orders something else in about 19 of 100
  // draws, and those seeds are skipped; without the count the test could pass having checked
  // nothing.
  int fries = 0;
  for (uint64_t seed = 1; seed <= 12; ++seed) {
    Open(order_menu::kFries, seed);
    Wait(4.2);
    if (Selection_Ulo::Ordered() != order_menu::kFries) {
      rt.reset();
      continue;
    }
    ++fries;
    const GameManager* g = GameManager::Instance();
    const order_menu::Bubble& b = order_menu::BubbleOf(order_menu::kFries);
    const std::string dressed = b.dressedMains.at(g->MainItemCount).at(g->DecoItemCount);
    EXPECT_EQ(PictureOf("Thinking_Cloud/Order_4/MainItem")->picture, dressed);
    EXPECT_EQ(PictureOf("Thinking_Cloud/Order_4/DecoItem")->picture, b.decoItems[g->DecoItemCount]);
    EXPECT_EQ(g->ChilItem, b.decoItems[g->DecoItemCount]) << "the sauce is still what the line is judged by";
    // Changes the scene within the same runtime, so the finish bubble has to show the order that
    // was drawn in the scene before.
    Load("Order_Finish");
    Obj("Thinkking_Cloud")->SetActive(true);  // the cloud opens with the hand-over
    Wait(0.1);
    ASSERT_TRUE(Obj("Thinkking_Cloud/Bubble_4/Main_Item")) << "the finish scene's fries bubble";
    EXPECT_EQ(PictureOf("Thinkking_Cloud/Bubble_4/Main_Item")->picture, dressed);
    rt.reset();
  }
  EXPECT_GT(fries, 0) << "no seed drew a fries order";
}

TEST_F(OrderScene, HotDogBubbleDrawsForTheVisibleKind) {
  for (uint64_t seed = 1; seed <= 6; ++seed) {
    Open(3, seed);
    // The item is known as soon as the scene is loaded, but its kind only after the wait, when the
    // cloud opens; hence the two reads on either side of it.
    if (Selection_Ulo::Ordered() != order_menu::kHotDog) {
      rt.reset();
      continue;
    }
    Wait(4.2);  // the cloud opens and the bubble's kind is drawn
    const GameManager* g = GameManager::Instance();
    const int kind = g->sandWichRandomId;
    ASSERT_TRUE(kind == 0 || kind == 1);
    const std::string shown =
        kind == 0 ? "Thinking_Cloud/Order_3/HotDog_Simple" : "Thinking_Cloud/Order_3/HotDog_Japanese";
    const std::string hidden =
        kind == 0 ? "Thinking_Cloud/Order_3/HotDog_Japanese" : "Thinking_Cloud/Order_3/HotDog_Simple";
    EXPECT_TRUE(Obj(shown)->activeInHierarchy());
    EXPECT_FALSE(Obj(hidden)->activeSelf());
    const order_menu::Bubble& b = order_menu::HotDogBubble(kind);
    ASSERT_LT(g->DecoItemCount, int(b.decoItems.size()));
    EXPECT_EQ(g->ChilItem, b.decoItems[g->DecoItemCount]);
    EXPECT_EQ(PictureOf(shown + "/MainItem")->picture, b.mainItems[g->MainItemCount]);
    auto* mover = rt->FindObjectOfType<Customer_Movement>(true);
    ASSERT_NE(mover, nullptr);
    // Index 2 stands for item 3. Both hot dog kinds share this one entry, so it has to be the
    // controller of the visible kind.
    EXPECT_EQ(mover->randomReplaceOrder_Controllers[2]->gameObject(), Obj(shown));
    rt.reset();
  }
}

TEST_F(OrderScene, CustomersFourAndFiveUseTheSecondHungrySound) {
  int checked = 0;
  // The customer is drawn from the seed, so the loop goes on until four with the second sound have
  // been seen, or 40 seeds are used up. The check after it makes sure there was at least one.
  for (uint64_t seed = 1; seed <= 40 && checked < 4; ++seed) {
    Open(2, seed);
    Wait(4.2);
    const int c = Customer_Movement::CustomerCount;
    const bool second = c == 4 || c == 5;
    EXPECT_EQ(Obj("Hungry_2")->audio->playing, second) << "customer " << c;
    EXPECT_EQ(Obj("Hungry_1")->audio->playing, !second) << "customer " << c;
    if (second) ++checked;
    rt.reset();
  }
  EXPECT_GT(checked, 0);
}

TEST_F(OrderScene, CustomerReachesTheCounterInFourSeconds) {
  Open(2, 5);
  auto* mover = rt->FindObjectOfType<Customer_Movement>(true);
  ASSERT_NE(mover, nullptr);
  engine::GameObject* customer = mover->Customer[Customer_Movement::CustomerCount].get();
  const engine::Vec3 counter = mover->CustomerPos[Customer_Movement::CustomerCount];
  ASSERT_EQ(mover->characterPos.size(), 1u);
  const engine::Vec3 start = mover->characterPos[0];
  // Half of the four seconds: the customer must be strictly between start and counter, which shows
  // a walk rather than a jump at the end.
  Wait(2.0);
  EXPECT_GT(customer->localPosition.x, start.x);
  EXPECT_LT(customer->localPosition.x, counter.x);
  Wait(2.0);
  EXPECT_NEAR(customer->localPosition.x, counter.x, 1e-3);
  EXPECT_NEAR(customer->localPosition.y, counter.y, 1e-3);
  for (size_t i = 0; i < mover->Customer.size(); ++i)
    EXPECT_EQ(mover->Customer[i]->activeSelf(), int(i) == Customer_Movement::CustomerCount) << i;
}

class OneMainItem : public GameFixture {};

TEST_F(OneMainItem, AlwaysOrdersIndexZero) {
  scenes["Order_Taking"] = R"({"objects":[{"name":"Main","sprite":{}},{"name":"Deco","sprite":{}},
    {"name":"Bubble","controllers":[{"class":"RandomReplaceOrder_Controller","fields":{"MainItem":"@Main","DecoItem":"@Deco",
      "MainItemSprite":["only_one"],"DecoItemSprite":["a","b","c"]}}]}]})";
  Boot();
  Load("Order_Taking");
  auto* order = Obj("Bubble")->Get<RandomReplaceOrder_Controller>();
  // With a single main picture, index 0 is the one valid draw; fifty repeats would bring out a
  // range that reaches one too far. The decoration can still vary, so ChilItem is compared with
  // the picture shown instead of a fixed name.
  for (int i = 0; i < 50; ++i) {
    order->OnCheckOrderReplace();
    EXPECT_EQ(GameManager::Instance()->MainItemCount, 0);
    EXPECT_EQ(Obj("Main")->sprite->picture, "only_one");
    EXPECT_EQ(GameManager::Instance()->ChilItem, Obj("Deco")->sprite->picture);
  }
}

}  // namespace
