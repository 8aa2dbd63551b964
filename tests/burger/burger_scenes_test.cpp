// The burger's cooking scenes as a child plays them: which machine shows, the third meat piece,
// the held button, the oil step's patties, and the frying scene's early Next button.
#include <cmath>
#include <string>

#include "core/game_manager.h"
#include "game_fixture.h"
#include "lines/burger/eating.h"
#include "lines/burger/meat_mixing.h"

namespace {

class BurgerScenes : public testing_support::GameFixture {
 protected:
  // GameManager is a single object shared by the tests, so the machine and meal choices of an
  // earlier test are cleared before the game boots.
  void SetUp() override {
    GameFixture::SetUp();
    GameManager::Instance()->ResetForTests();
    Boot();  // the game's own scenes
  }
  // An object that does not exist counts as not visible.
  bool Visible(const std::string& name) { return Obj(name) && Obj(name)->activeInHierarchy(); }
  // An object without a collider counts as off, but the object itself has to exist.
  bool ColliderOn(const std::string& name) { return Obj(name)->collider && Obj(name)->collider->enabled; }
  // The extra frame after the release lets the game handle it before the caller reads any results.
  void Hold(engine::Vec3 p, double seconds) {
    rt->PointerDown(p);
    Wait(seconds);
    rt->PointerUp();
    Frames(1);
  }
  float GrindFill() { return Obj("Canvas/Loading_Bar_for_Btn_Machine/Grind_Bar")->image->fillAmount; }
};

TEST_F(BurgerScenes, OnlyTheChosenMachineShows) {
  struct Case {
    int machine;
    bool button, handle;
  };
  // Machine 0 means that none was chosen. It comes last, after the handle machine, so the button
  // machine has to be back with the freshly loaded scene.
  for (Case c : {Case{1, true, false}, Case{2, false, true}, Case{0, true, false}}) {
    SCOPED_TRACE(c.machine);
    // The choice is made before the load, so the scene already has it when it sets itself up.
    GameManager::Instance()->_G_Machine = c.machine;
    Load("2_Meat_Mixing");
    EXPECT_EQ(Visible("Machine_Btn"), c.button);
    EXPECT_EQ(Visible("Machine_Handle"), c.handle);  // 0: as the scene has them
  }
}

TEST_F(BurgerScenes, TheThirdMeatPieceUnlocksTheCapOfTheChosenMachine) {
  struct Case {
    int machine;
    const char* cap;       // the closed cap to open
    const char* unlocked;  // the cap control that the third piece enables
    const char* other;     // the other machine's control stays locked
  };
  for (Case c : {Case{1, "Machine_Btn/Cap_Close_Machine_Btn", "Machine_Btn/Cap_Open_Machine_Btn",
                      "Machine_Handle/Cap_Open_Handle"},
                 Case{2, "Machine_Handle/Cap_Close_Handle", "Machine_Handle/Cap_Open_Handle",
                      "Machine_Btn/Cap_Open_Machine_Btn"}}) {
    SCOPED_TRACE(c.machine);
    GameManager::Instance()->_G_Machine = c.machine;
    Load("2_Meat_Mixing");
    std::string jug = std::string(c.machine == 1 ? "Machine_Btn" : "Machine_Handle") + "/jug_coll";
    Tap(c.cap);
    // Time for the cap to open; the meat can be dragged only afterwards.
    Wait(1.3);
    EXPECT_TRUE(ColliderOn("Meat_1")) << "the open cap makes the meat draggable";
    Drag("Meat_1", jug);
    Drag("Meat_2", jug);
    EXPECT_FALSE(ColliderOn(c.unlocked)) << "two pieces are not enough";
    // The meat hint stays up as long as a piece is missing and goes with the third.
    EXPECT_TRUE(Visible("Meat_Indi"));
    Drag("Meat_3", jug);
    EXPECT_TRUE(ColliderOn(c.unlocked));
    // The collider and the button are two separate locks, and both have to open.
    EXPECT_TRUE(Obj(c.unlocked)->button->interactable);
    EXPECT_FALSE(Visible("Meat_Indi"));
    EXPECT_FALSE(Obj(c.other)->collider->enabled);
  }
}

TEST_F(BurgerScenes, HoldingTheMachineButtonGrindsAndReleasingPausesOnce) {
  GameManager::Instance()->_G_Machine = 1;
  Load("2_Meat_Mixing");
  Tap("Machine_Btn/Cap_Close_Machine_Btn");
  Wait(1.3);
  for (const char* m : {"Meat_1", "Meat_2", "Meat_3"}) Drag(m, "Machine_Btn/jug_coll");
  Tap("Machine_Btn/Cap_Open_Machine_Btn");
  Wait(0.3);
  engine::Vec3 button = Obj("Machine_Btn/Machine_Btn_Red")->position();
  // A second of holding fills the bar partly, so there is still something left to pause.
  Hold(button, 1.0);
  float afterHold = GrindFill();
  EXPECT_GT(afterHold, 0.3f);
  EXPECT_LT(afterHold, 1.0f);
  // The bar may run on a little after the release. Its resting value is therefore taken a second
  // later, and another second must not change it.
  Wait(1.0);
  float rested = GrindFill();
  EXPECT_GE(rested, afterHold) << "the bar never goes back";
  Wait(1.0);
  EXPECT_FLOAT_EQ(GrindFill(), rested) << "released: the grinding pauses";
  EXPECT_FALSE(Visible("Canvas/Next_Btn"));
  // Goes on from the paused level up to full, which brings in Next and locks the button.
  Hold(button, 3.0);
  EXPECT_FLOAT_EQ(GrindFill(), 1.0f);
  EXPECT_TRUE(Visible("Canvas/Next_Btn"));
  EXPECT_FALSE(Obj("Machine_Btn/Machine_Btn_Red")->button->interactable) << "completion runs once";
}

TEST_F(BurgerScenes, TurningTheCrankFillsTheBarOnlyWhileItTurnsAndSlidesNextIn) {
  GameManager::Instance()->_G_Machine = 2;
  Load("2_Meat_Mixing");
  Tap("Machine_Handle/Cap_Close_Handle");
  Wait(1.3);
  for (const char* m : {"Meat_1", "Meat_2", "Meat_3"}) Drag(m, "Machine_Handle/jug_coll");
  Tap("Machine_Handle/Cap_Open_Handle");
  Wait(0.3);
  engine::GameObject* bar = Obj("Canvas/Loading_Bar_All_Item/Crank_Bar");
  engine::Vec3 hub = Obj("Machine_Handle/Handle_Rotate")->position();
  // The finger goes down 0.6 to the right of the hub, so the handle has an angle to turn towards.
  rt->PointerDown(hub + engine::Vec3{0.6f, 0, 0});
  Frames(2);  // the handle turns once towards the finger
  float first = bar->image->fillAmount;
  // The finger is still down but does not move, so time alone must not fill the bar.
  Frames(30);  // then the finger rests: the handle does not turn
  EXPECT_FLOAT_EQ(bar->image->fillAmount, first);
  // Turning on a little after the bar is full completes the grinding.
  for (int i = 0; i < 60 * 3 && Obj("Canvas/Loading_Bar_All_Item")->activeSelf(); ++i) {
    // Each frame turns the finger 0.2 radians further, a full circle in about 31 frames. The loop
    // ends when the bar is hidden, or after 180 frames at the latest.
    float a = i * 0.2f;
    rt->PointerMove(hub + engine::Vec3{0.6f * std::cos(a), 0.6f * std::sin(a), 0});
    Frames(1);
  }
  rt->PointerUp();
  Frames(1);
  EXPECT_FLOAT_EQ(bar->image->fillAmount, 1);
  // Leaves time for the Next button to slide to its place at x = -30.
  Wait(1.6);
  EXPECT_FLOAT_EQ(Obj("Canvas/Next_Btn_Handle")->rect->anchoredPosition.x, -30);
}

TEST_F(BurgerScenes, TheOilStepUnlocksTheRawPattiesInTurnAndNextComesWithTheFirstOnThePlate) {
  Load("5_Patty_Frying");
  Tap("Stove_Knob");
  Wait(1.2);
  for (int i = 1; i <= 3; ++i) {
    SCOPED_TRACE(i);
    // Before each pour no raw patty can be picked up: the earlier ones are in use, the later wait.
    for (int k = 1; k <= 3; ++k) EXPECT_FALSE(ColliderOn("Raw_Petty_" + std::to_string(k))) << k;
    Drag("Oil_Bottle", "Pan_Oil_Coll");
    // Pouring takes a while, and the patty for this turn is unlocked only afterwards. In the first
    // turn that is patty 1, while patty 2 stays locked.
    Wait(3.6);
    EXPECT_TRUE(ColliderOn("Raw_Petty_" + std::to_string(i)));
    // The third turn has no later patty to check.
    if (i < 3) {
      EXPECT_FALSE(ColliderOn("Raw_Petty_" + std::to_string(i + 1)));
    }
    Drag("Raw_Petty_" + std::to_string(i), "Stove_Coll");
    // The patty has to fry before the spoon can turn it, and once more before the fried one can go
    // to the plate.
    Wait(5.7);
    Drag("Spoon", "Pan_Petty_" + std::to_string(i));
    Wait(5.5);
    Drag("Fried_Petty_" + std::to_string(i), "Plate/Plate_Coll");
    Frames(2);
    EXPECT_TRUE(Visible("Canvas/Next_Btn")) << "Next is there from the first fried patty on";
    // Lets the step finish, so the oil bottle is ready for the next patty.
    Wait(2.5);
  }
  EXPECT_TRUE(Visible("Plate_Petty_3"));
}

TEST_F(BurgerScenes, TheFinalSceneEatsOnlyAfterTheEatButtonEvenAfterAnEarlierMeal) {
  // Set before the load to stand for a finished meal; the scene must not take it as leave to eat.
  GameManager::Instance()->_G_Eat = 1;  // left from the meal before
  Load("Final_Scene");
  auto* eater = Obj("Eater")->Get<Eating_Scripts_BurgerFriedTamsor>();
  Tap("Eater");
  EXPECT_EQ(eater->bites(), 0);
  Tap("Eat_Controls/Eat_Btn");
  // The eater needs about a second after the button before a tap counts.
  Wait(1.1);
  Tap("Eater");
  // One bite and not two: the tap before the button was not saved up.
  EXPECT_EQ(eater->bites(), 1);
}

}  // namespace
