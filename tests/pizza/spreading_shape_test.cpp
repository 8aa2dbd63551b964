// "5-pouring" thresholds and the shape scene: the sauce layer at the 150th contact, the cheese
// at the 200th, the masks whole again after the cheese; the shape check against the order and
// the rolling pin that rolls only while held.
#include "core/game_manager.h"
#include "lines/pizza/shape.h"
#include "lines/pizza/spreading.h"
#include "pizza_support.h"

namespace {

using engine::MaskInteraction;
using pizza_tests::PizzaFixture;

class Spreading : public PizzaFixture {};

TEST_F(Spreading, TheSauceShowsWholeOnThe150thContactMasksOrNot) {
  Load("5-pouring");
  auto* sauce = Ctl<souce_pouring_sciptRovanPizza>("Bowl_Rail/Sauce_Bowl/sopne/sauce_in_bowl");
  engine::GameObject* layer = Obj("Base/Sauce1");
  engine::GameObject* mask = Obj("Masks/Mask_0_0");
  engine::GameObject* plain = Obj("Table");  // no mask: counts, uncovers nothing
  sauce->OnContactBegin(mask);
  EXPECT_FALSE(mask->spriteMask->enabled);
  EXPECT_FALSE(mask->collider->enabled);
  for (int i = 2; i < 150; ++i) sauce->OnContactBegin(plain);
  EXPECT_EQ(sauce->count, 149);
  EXPECT_EQ(layer->sprite->mask, MaskInteraction::VisibleOutsideMask);
  EXPECT_TRUE(Obj("Masks/Mask_0_1")->collider->enabled);
  sauce->OnContactBegin(plain);
  EXPECT_EQ(layer->sprite->mask, MaskInteraction::None);
  EXPECT_FALSE(Obj("Bowl_Rail/Sauce_Bowl/sopne")->collider->enabled);
  Wait(1.1);
  EXPECT_TRUE(Obj("Canvas/Next")->activeSelf());
  EXPECT_FALSE(Obj("Bowl_Rail/Sauce_Bowl/sopne")->activeSelf());
}

TEST_F(Spreading, TheCheeseShowsOnThe200thContactAndTheGridComesBack) {
  Load("5-pouring");
  auto* cheese = Ctl<chess_drag_scriptRovanPizza>("chess_drag");
  engine::GameObject* layer = Obj("Base/Cheese_Layer");
  for (int i = 0; i < 199; ++i)
    cheese->OnContactBegin(
        Obj(i < 150 ? "Masks/Mask_" + std::to_string(i / 18) + "_" + std::to_string(i % 18) : "Table"));
  EXPECT_EQ(layer->sprite->mask, MaskInteraction::VisibleOutsideMask);
  EXPECT_FALSE(Obj("Masks/Mask_3_3")->spriteMask->enabled);
  EXPECT_FALSE(Obj("pizza_drag")->collider->enabled);
  cheese->OnContactBegin(Obj("Table"));
  EXPECT_EQ(layer->sprite->mask, MaskInteraction::None);
  EXPECT_FALSE(Obj("chess_drag")->activeSelf());
  // The hand-over is scheduled, so it still runs on the hidden cheese a second later.
  Wait(1.1);
  EXPECT_TRUE(Obj("Masks/Mask_3_3")->spriteMask->enabled);
  EXPECT_TRUE(Obj("Masks/Mask_3_3")->collider->enabled);
  EXPECT_TRUE(Obj("pizza_drag")->collider->enabled);
  EXPECT_TRUE(Obj("Pizza_Hand")->activeSelf());
}

TEST_F(Spreading, TheBaseLaidOnTheGridShowsTheChosenShape) {
  SelectRovanPizza::select_value = 3;
  Load("5-pouring");
  EXPECT_EQ(Obj("pizza_drag")->sprite->picture, "base_heart");
  Obj("pizza_drag")->collider->SetEnabled(true);
  Drag("pizza_drag", "Masks/Mask_6_9");
  EXPECT_TRUE(Obj("Base/Dough3")->activeSelf());
  EXPECT_TRUE(Obj("Base/Sauce3")->activeSelf());
  EXPECT_FALSE(Obj("Base/Dough1")->activeSelf());
  EXPECT_FALSE(Obj("pizza_drag")->activeSelf());
}

class Shape : public PizzaFixture {};

// The shape is the pizza's main item: button k matches order item k - 1.
TEST_F(Shape, TheChosenShapeIsCheckedAgainstTheOrderEachTime) {
  Load("Pizza_Shape");
  GameManager::Instance()->MainItemCount = 2;
  struct Case {
    int button;
    bool match;
  };
  for (Case c : {Case{3, true}, Case{1, false}, Case{4, false}, Case{3, true}, Case{2, false}}) {
    ASSERT_TRUE(Click("Canvas/Shapes/Shape" + std::to_string(c.button)));
    EXPECT_EQ(SelectRovanPizza::select_value, c.button);
    EXPECT_EQ(GameManager::Instance()->IsMainItemCheck, c.match) << "button " << c.button;
  }
  EXPECT_TRUE(Obj("Roller")->activeSelf());
  EXPECT_TRUE(Obj("Cutting/Cutters/Cutter2")->activeSelf());
  EXPECT_TRUE(Obj("Cutting/Cut_Result/Cut_Shape2")->activeSelf());
  EXPECT_FALSE(Obj("Cutting/Cut_Result/Cut_Shape3")->activeSelf());
}

TEST_F(Shape, ThePinRollsOnlyWhileHeldOnTheDough) {
  Load("Pizza_Shape");
  ASSERT_TRUE(Click("Canvas/Shapes/Shape1"));
  engine::GameObject* full = Obj("Rolling/Dough_Area/Dough_Full");
  // Held on the dough for 2 s: 0.2 of full size per second.
  PressMove({3.8f, -1.8f, 0}, {0, -0.4f, 0}, 10, 2);
  EXPECT_NEAR(full->localScale.x, 0.2f + 0.2f * 2, 0.03f);
  // Let go there: the pin goes back to its place, resting does nothing.
  float before = full->localScale.x;
  Obj("Roller")->SetPosition({0, -0.4f, 0});
  Wait(1);
  EXPECT_FLOAT_EQ(full->localScale.x, before);
  EXPECT_FALSE(Obj("Canvas/Next_Dough")->activeSelf());
  PressMove({0, -0.4f, 0}, {0.1f, -0.4f, 0}, 2, 2.2);
  EXPECT_TRUE(Obj("Canvas/Next_Dough")->activeSelf());
  EXPECT_FLOAT_EQ(Obj("Roller")->localPosition.x, 12000);
}

}  // namespace
