// Start-up and run-wide storage: the privacy notice across restarts, one achievement storage,
// accumulated progress, the loading bar label and the cross-promotion loader.
#include <gtest/gtest.h>

#include "core/achievement_storage.h"
#include "core/game_manager.h"
#include "core/prefs_store.h"
#include "game_fixture.h"
#include "shell/navigation.h"
#include "shell/startup.h"

namespace {

// Drives a booted game through small JSON scenes, with clicks, waits and frame steps, then checks
// what is left in scene objects, prefs and singletons. A test that needs scenes of its own fills
// `scenes` first, then calls Boot, then Load. Loading a scene twice, or dropping `rt` and booting
// again, is how the tests show what outlives a scene or a process. The label test needs no runtime
// and calls PercentText directly.
class Startup : public testing_support::GameFixture {};

TEST_F(Startup, PrivacyNoticeOnlyUntilAcceptedAlsoAfterARestart) {
  Boot();
  Load("0_0_Main_Scene");
  EXPECT_TRUE(Obj("Canvas/Privacy")->activeSelf()) << "a fresh install shows the notice";
  EXPECT_EQ(PrefsStore::GetInt("TotalCoin"), 0);
  ASSERT_TRUE(rt->Click(Obj("Canvas/Privacy/Box/Accept")));
  EXPECT_FALSE(Obj("Canvas/Privacy")->activeSelf());
  // A new process on the same device.
  rt.reset();
  // The old runtime is gone, so the acceptance can only come from prefs that outlive it.
  Boot();
  Load("0_0_Main_Scene");
  EXPECT_FALSE(Obj("Canvas/Privacy")->activeSelf());
}

TEST_F(Startup, TwoScenesWithTheStorageLeaveOneAndProgressAccumulates) {
  scenes["A"] = R"({"objects":[{"name":"Store","controllers":[{"class":"TOV_GameData"}]}]})";
  scenes["B"] = R"({"objects":[{"name":"Store","controllers":[{"class":"TOV_GameData"}]}]})";
  Boot();
  Load("A");
  // Taken before the other loads, so the later comparison shows that the first object survived and
  // was not replaced by a newer copy.
  const engine::ObjectId first = TOV_GameData::Instance->gameObject()->id();
  Load("B");
  Load("A");
  EXPECT_EQ(rt->FindObjectsOfType<TOV_GameData>(true).size(), 1u);
  EXPECT_EQ(TOV_GameData::Instance->gameObject()->id(), first);

  TOV_GameData* d = TOV_GameData::Instance.get();
  EXPECT_EQ(d->GetAchievementProgressData("Pizza Bronze"), 0.0f);
  // The setter stores what it is given and the caller does the adding: 0 + 50 gives 50, then 50 +
  // 40 gives 90.
  d->SetAchievementProgressData("Pizza Bronze", d->GetAchievementProgressData("Pizza Bronze") + 50);
  d->SetAchievementProgressData("Pizza Bronze", d->GetAchievementProgressData("Pizza Bronze") + 40);
  EXPECT_EQ(PrefsStore::GetFloat("Pizza Bronze"), 90.0f);
  // Progress does not unlock anything by itself; the unlock is a separate flag under the name with
  // "unlock" appended, without a separator.
  EXPECT_FALSE(d->GetAchievemenIsUnlock("Pizza Bronze"));
  d->SetAchievemenIsUnlock("Pizza Bronze", true);
  EXPECT_EQ(PrefsStore::GetInt("Pizza Bronzeunlock"), 1);
  PrefsStore::SetInt("isPizza", 2);
  EXPECT_FALSE(d->GetAchievemenClaim("isPizza")) << "only 1 reads as true";
  d->SetAchievemenClaim("isPizza", true);
  EXPECT_TRUE(d->GetAchievemenClaim("isPizza"));
}

TEST(LoadingBar, LabelNeverAboveAHundred) {
  EXPECT_EQ(PercentText(0), "0%");
  EXPECT_EQ(PercentText(0.5f), "50%");
  // 99.9 is cut down, not rounded, so the label cannot show 100% before the bar is full.
  EXPECT_EQ(PercentText(0.999f), "99%");
  EXPECT_EQ(PercentText(1.0f), "100%");
  EXPECT_EQ(PercentText(1.3f), "100%");
  float fill = 0;
  // 101 steps add up to about 1.01, so the label relies on the upper limit here.
  for (int i = 0; i < 101; ++i) fill += 0.01f;  // the preload's own steps
  EXPECT_EQ(PercentText(fill), "100%");
}

TEST_F(Startup, CrossPromotionLoaderNeverLoadsAndBarLoaderDoes) {
  scenes["Promo"] = R"({"objects":[{"name":"Canvas","canvas":{},"children":[
    {"name":"L","rect":{},"button":{},"controllers":[{"class":"LoadingHandeler_VK","fields":{"IsForCrossPromotion":true,
      "sceneUnloking":"FromSceneString","sceneName":"Next"}}]}]}]})";
  scenes["Bar"] =
      R"({"objects":[{"name":"Canvas","canvas":{},"children":[{"name":"Fill","rect":{},"image":{}},
    {"name":"Text","rect":{},"label":{}},{"name":"Busy","rect":{}},{"name":"Tap","rect":{},"active":false},
    {"name":"L","rect":{},"button":{"onClick":[{"target":"@Canvas/L","class":"LoadingHandeler_VK","method":"LoadNextScene"}]},
     "controllers":[{"class":"LoadingHandeler_VK","fields":{
      "sceneUnloking":"FromSceneString","sceneName":"Next","slider":"@Canvas/Fill","sliderText":"@Canvas/Text",
      "loadingObject":"@Canvas/Busy","TapToContinueObject":"@Canvas/Tap"}}]}]}]})";
  // Gives both loaders a real scene to go to, so staying in "Promo" is the loader's own doing.
  scenes["Next"] = R"({"objects":[]})";
  Boot();
  Load("Promo");
  Wait(20);
  EXPECT_EQ(rt->sceneName(), "Promo");

  Load("Bar");
  EXPECT_FALSE(Obj("Canvas/L")->button->interactable);
  // At least 100 steps of 0.022 s (two frames each here).
  Wait(2.0);
  // 100 steps of 0.022 s need at least 2.2 s, so the bar cannot be full after 2.0 s.
  EXPECT_NE(Obj("Canvas/Text")->label->text, "100%");
  Wait(1.6);
  EXPECT_EQ(Obj("Canvas/Text")->label->text, "100%");
  EXPECT_EQ(rt->sceneName(), "Bar") << "held until the player goes on";
  Wait(3);
  // "Tap" starts inactive in the scene, so the loader must have switched it on.
  EXPECT_TRUE(Obj("Canvas/Tap")->activeSelf());
  EXPECT_TRUE(Obj("Canvas/L")->button->interactable);
  ASSERT_TRUE(rt->Click(Obj("Canvas/L")));
  Frames(3);
  EXPECT_EQ(rt->sceneName(), "Next");
}

TEST_F(Startup, PizzaSurvivorStaysSingle) {
  scenes["A"] = R"({"objects":[{"name":"dont_destroy","controllers":[{"class":"Dont_destroyRovanPizza"}]}]})";
  Boot();
  Load("A");
  Load("A");
  Frames(1);
  EXPECT_EQ(rt->FindObjectsOfType<Dont_destroyRovanPizza>(true).size(), 1u);
}

TEST_F(Startup, HomeButtonsClearTheMeal) {
  scenes["A"] = R"({"objects":[{"name":"Home","controllers":[{"class":"Home_Btn_BurgerFriedTamsor11"}]},
    {"name":"All_Burger"}]})";
  // The main scene is empty here, so an "All_Burger" found after the change could only be the
  // carried-over one.
  scenes["0_0_Main_Scene"] = R"({"objects":[]})";
  Boot();
  Load("A");
  // Made to survive scene loads, so its absence at the end is due to the button and not to the
  // scene change.
  rt->DontDestroyOnLoad(Obj("All_Burger"));
  GameManager* g = GameManager::Instance();
  // All six start at 1, so one that the button leaves alone shows up in the sum.
  g->_G_Machine = g->_G_Eat = g->_Generate = g->_G_Burger_Scene = g->_G_Fries_Scene = g->_G_Juice_Scene = 1;
  engine::CallMethod(*Obj("Home")->GetByClass("Home_Btn_BurgerFriedTamsor11"), "_Home_Main");
  Frames(2);
  EXPECT_EQ(
      g->_G_Machine + g->_G_Eat + g->_Generate + g->_G_Burger_Scene + g->_G_Fries_Scene + g->_G_Juice_Scene,
      0);
  EXPECT_EQ(Obj("All_Burger"), nullptr);
  EXPECT_EQ(rt->sceneName(), "0_0_Main_Scene");
}

}  // namespace
