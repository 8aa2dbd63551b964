// Cheese choice and grating, and the toppings: placing, drawing order, turning, the bin, and
// the decoration check by picture name against the order's `ChilItem`.
#include "core/game_manager.h"
#include "lines/pizza/cheese_grating.h"
#include "lines/pizza/shape.h"
#include "lines/pizza/toppings.h"
#include "pizza_support.h"

namespace {

using pizza_tests::PizzaFixture;

// Follows the pizza from choosing and grating a cheese to placing toppings, checking them against
// the order and carrying the base into the next scene. The chosen shape, the cheese and the order
// live in statics and in GameManager, outside the scene, so tests set them before the step that
// reads them. Placed toppings collect in the list of the current placer, which the bin shortens
// and the decoration check walks through. Grating and Toppings use the game's real scenes, and
// Carrying uses two inline ones.
class Grating : public PizzaFixture {};

TEST_F(Grating, EachBlockChoosesItsCheeseOnlyOnItsOwnGrater) {
  // One row per cheese: the block to drag, the grater that must ignore it, the grater that must
  // take it, the value stored then and the object that appears.
  struct Case {
    const char* block;
    const char* wrong;
    const char* right;
    int value;
    const char* grating;
  };
  for (Case c : {Case{"Chess2/yellow_chess", "cresher1", "cresher", 2, "Grating_Yellow"},
                 Case{"Chees1/white_chess", "cresher", "cresher1", 1, "Grating_White"}}) {
    SCOPED_TRACE(c.block);
    // The value lives in GameManager and not in the scene, so without this reset the second row
    // would start with the 2 left by the first.
    GameManager::Instance()->chess_value = 0;
    Load("Pizza_Cheese");
    std::string name = std::string(c.block).substr(std::string(c.block).find('/') + 1);
    // The wrong grater comes first: it must store nothing and leave the block fit to be dragged
    // again.
    Drag(c.block, c.wrong);
    EXPECT_EQ(GameManager::Instance()->chess_value, 0);
    Drag(c.block, c.right);
    EXPECT_EQ(GameManager::Instance()->chess_value, c.value);
    EXPECT_TRUE(Obj(c.grating)->activeSelf());
    EXPECT_FALSE(Obj(c.right)->activeSelf());
    // The grater has to lose its physics body too, not just be hidden.
    EXPECT_EQ(Obj(c.right)->body, nullptr);
    EXPECT_TRUE(Obj("Btn_Hand")->activeSelf());
  }
}

TEST_F(Grating, TheButtonTakesExactlyThreeTapsASecondApart) {
  Load("Pizza_Cheese");
  Drag("Chess2/yellow_chess", "cresher");
  const std::string btn = "Grating_Yellow/chess_btn";
  Tap(btn);
  EXPECT_TRUE(Obj("Grating_Yellow/First_Anim")->activeSelf());
  EXPECT_FALSE(Obj(btn)->activeSelf());
  // With the 0.6 s below this makes 1.1 s, so the button is checked once inside its one-second
  // absence and tapped once after it.
  Wait(0.5);
  EXPECT_FALSE(Obj(btn)->activeSelf());  // away for a second: no second tap yet
  Wait(0.6);
  Tap(btn);
  EXPECT_TRUE(Obj("Grating_Yellow/Second_Anim")->activeSelf());
  EXPECT_FALSE(Obj("Canvas/Next")->activeSelf());
  Wait(1.1);
  Tap(btn);
  EXPECT_TRUE(Obj("Grating_Yellow/Third_Anim")->activeSelf());
  EXPECT_TRUE(Obj("Canvas/Next")->activeSelf());
  EXPECT_FALSE(Obj("Btn_Hand")->activeSelf());
  Wait(1.1);
  // It comes back at scale 0: nothing to tap any more.
  EXPECT_TRUE(Obj(btn)->activeSelf());
  EXPECT_FLOAT_EQ(Obj(btn)->localScale.x, 0);
  // The active flag alone would suggest that a fourth tap is possible; the hit test at the
  // button's own point shows that something else, or nothing, is found there.
  EXPECT_NE(rt->HitTest(rt->WorldPointOf(Obj(btn))), Obj(btn));
}

class Toppings : public PizzaFixture {
 protected:
  void SetUp() override {
    PizzaFixture::SetUp();
    // All three values are set before a test loads the scene, because loading already picks the
    // base and its cheese from them.
    SelectRovanPizza::select_value = 2;  // the square base
    GameManager::Instance()->chess_value = 1;
    GameManager::Instance()->ChilItem = "pizza_olive";  // topping 6
  }
  // Calls the controller directly, without going through the topping panel's buttons.
  void Choose(int topping) { Ctl<topping_itemsRovanPizza>("Toppings_Main")->Place_items(topping); }
  // Press and release get a frame each, so the scene sees them as two separate events.
  void Place(float x = 0, float y = 0) {
    rt->PointerDown({x, y, 0});
    Frames(1);
    rt->PointerUp();
    Frames(1);
  }
  // The instance is read afresh on each call, since it changes with the scene and can be empty.
  topping_placingRovanPizza* Placer() { return topping_placingRovanPizza::instance.get(); }
  void Check() { Ctl<topping_itemsRovanPizza>("Toppings_Main")->ComparisonOrderItemreplace(); }
};

TEST_F(Toppings, OnlyTheChosenShapesBaseTakesTapsAndOnlyAfterAChoice) {
  Load("Pizza_Toppings");
  EXPECT_TRUE(Obj("Bases/Base2")->activeSelf());
  EXPECT_FALSE(Obj("Bases/Base1")->activeSelf());
  EXPECT_TRUE(Obj("Bases/Base2/White_Cheese")->activeSelf());
  EXPECT_FALSE(Obj("Bases/Base2/Yellow_Cheese")->activeSelf());
  ASSERT_EQ(Placer(), Obj("Bases/Base2")->Get<topping_placingRovanPizza>());
  // No topping has been chosen yet, so this tap must add nothing.
  Place();
  EXPECT_TRUE(Placer()->template_list.empty());
  Choose(6);
  Place();
  EXPECT_EQ(Placer()->template_list.size(), 1u);
  // This call takes the choice back: the next tap on the base leaves the list at one topping.
  Ctl<topping_itemsRovanPizza>("Toppings_Main")->Grid_buttons(2);
  Place();
  EXPECT_EQ(Placer()->template_list.size(), 1u);
}

TEST_F(Toppings, LaterToppingsLieOnTopAndFlatOnesAreNeverTurned) {
  Load("Pizza_Toppings");
  Choose(9);  // pepper rings lie as drawn
  // Ten taps from x = -1 to 0.8 in steps of 0.2, all on the base.
  for (int i = 0; i < 10; ++i) Place(-1 + 0.2f * i, 0);
  Choose(4);
  for (int i = 0; i < 10; ++i) Place(-1 + 0.2f * i, 0.5f);
  auto& list = Placer()->template_list;
  ASSERT_EQ(list.size(), 20u);
  // Drawing order goes up by one for each topping, whatever its kind: the first gets 11 and the
  // twentieth 30.
  EXPECT_EQ(list.front()->gameObject()->sprite->order, 11);
  EXPECT_EQ(list.back()->gameObject()->sprite->order, 30);
  EXPECT_EQ(list.front()->gameObject()->sprite->picture, "pizza_pepper_ring");
  for (int i = 0; i < 10; ++i) EXPECT_FLOAT_EQ(list[i]->gameObject()->localRotation.z, 0);
  int turned = 0;
  for (int i = 10; i < 20; ++i) turned += list[i]->gameObject()->localRotation.z != 0;
  // One turned topping among the ten is enough, so a single one that happens to lie at angle 0
  // does not fail the test.
  EXPECT_GT(turned, 0);
  EXPECT_FALSE(list[0]->isCheese);
  Choose(2);
  Place();
  EXPECT_TRUE(list.back()->isCheese);
}

// The decoration check walks the placed toppings in order: one showing the ordered picture
// is enough; with nothing placed the flag keeps what it was.
TEST_F(Toppings, TheDecorationMatchesWhenAnyPlacedToppingShowsTheOrderedPicture) {
  struct Case {
    std::vector<int> placed;
    bool before;
    bool after;
  };
  // The olive, topping 6, comes first in one row and last in another, so neither a later mismatch
  // nor an earlier one may hide it. The last row has no olive and must clear a flag that was true.
  for (const Case& c : {Case{{}, true, true}, Case{{}, false, false}, Case{{6, 4, 5}, false, true},
                        Case{{4, 5, 6}, false, true}, Case{{4, 5, 7}, true, false}}) {
    SCOPED_TRACE(testing::Message() << c.placed.size() << " toppings, flag before " << c.before);
    // A fresh load for every row starts it with an empty list of toppings.
    Load("Pizza_Toppings");
    // Set after the load and before the check, because with an empty list the check leaves this
    // value as it is.
    GameManager::Instance()->IsDecoItemCheck = c.before;
    for (int t : c.placed) {
      Choose(t);
      Place();
    }
    Check();
    EXPECT_EQ(GameManager::Instance()->IsDecoItemCheck, c.after);
  }
}

TEST_F(Toppings, TheBinTakesTheLastToppingAndNextCarriesThePizzaToTheOven) {
  Load("Pizza_Toppings");
  Choose(5);
  Place();
  Choose(6);
  Place();
  ASSERT_TRUE(Click("Canvas/Bin"));
  // The removal gets a frame to take effect before the list is counted.
  Frames(1);
  ASSERT_EQ(Placer()->template_list.size(), 1u);
  EXPECT_EQ(Placer()->template_list[0]->gameObject()->sprite->picture, "pizza_mushroom");
  // Preset to true so that the change to false shows which press ran the check: the first must
  // leave it alone and the second must clear it, as only the mushroom is left.
  GameManager::Instance()->IsDecoItemCheck = true;
  ASSERT_TRUE(Click("Canvas/Next"));  // first press closes the panels
  EXPECT_TRUE(Obj("Canvas/Done_Panel")->activeSelf());
  EXPECT_TRUE(GameManager::Instance()->IsDecoItemCheck);
  ASSERT_TRUE(Click("Canvas/Next"));
  EXPECT_FALSE(GameManager::Instance()->IsDecoItemCheck);  // the olive went into the bin
  Wait(0.2);
  EXPECT_EQ(rt->sceneName(), "OvenScene");
  // This object has to survive the change of scene with the pizza as its one child, and the placer
  // with its remaining topping must still be reachable.
  engine::GameObject* carried = Obj("dont_destroy");
  ASSERT_NE(carried, nullptr);
  EXPECT_EQ(carried->childCount(), 1);
  ASSERT_NE(Placer(), nullptr);
  EXPECT_EQ(Placer()->template_list.size(), 1u);
}

}  // namespace

namespace {

constexpr const char* kCarry = R"({ "objects": [
  { "name": "Main Camera", "position": [0, 0, -10], "camera": { "orthographicSize": 3.6 } },
  { "name": "Base", "tag": "bowl", "collider": { "size": [3, 3] }, "controllers": [ { "class": "topping_placingRovanPizza",
      "fields": { "template_obj": "@Topping", "blowl": "@Base" } } ] },
  { "name": "Topping", "active": false, "sprite": { "picture": "pizza_olive" },
    "controllers": [ { "class": "GeneratedItemRovanPizza" } ] },
  { "name": "Holder" },
  { "name": "Carry", "controllers": [ { "class": "next1_scriptRovanpizza",
      "fields": { "name": "Next", "next_objet": "@Base", "parant_objct": "@Holder" } } ] } ] })";

class Carrying : public testing_support::GameFixture {};

TEST_F(Carrying, TheBaseGoesUnderItsHolderItsToppingsDrawnOutsideMasksAndTheSceneLoads) {
  scenes["Carry"] = kCarry;
  // An empty scene is enough as the target, since the test only asks for its name after the load.
  scenes["Next"] = R"({ "objects": [] })";
  Boot();
  Load("Carry");
  // No choice is needed here, because the scene text already gives the placer its template.
  Tap("Base");
  auto* placer = Obj("Base")->Get<topping_placingRovanPizza>();
  ASSERT_EQ(placer->template_list.size(), 1u);
  engine::GameObject* topping = placer->template_list[0]->gameObject();
  engine::CallMethod(*Obj("Carry")->Get<next1_scriptRovanpizza>(), "Next_name");
  // At 0.9 s the base must still be without a parent; the carry happens in one of the few frames
  // after that.
  Wait(0.9);
  EXPECT_EQ(Obj("Base")->parent(), nullptr);
  // Step to the frame the carry happens in: the load itself comes on the next frame.
  for (int i = 0; i < 12 && Obj("Base") && Obj("Base")->parent() == nullptr; ++i) Frames(1);
  // The loop above also ends when the base is gone, so its presence is settled before it is used.
  ASSERT_NE(Obj("Base"), nullptr);
  EXPECT_EQ(Obj("Base")->parent(), Obj("Holder"));
  EXPECT_EQ(topping->sprite->mask, engine::MaskInteraction::VisibleOutsideMask);
  // A carried base takes no more toppings: its placer is switched off and the shared instance is
  // empty.
  EXPECT_FALSE(placer->enabled());
  EXPECT_FALSE(topping_placingRovanPizza::instance);
  Frames(1);
  EXPECT_EQ(rt->sceneName(), "Next");
}

}  // namespace
