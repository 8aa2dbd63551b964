// Achievement progress, notices, the badge and claims.
#include <gtest/gtest.h>

#include "core/achievement_storage.h"
#include "core/prefs_store.h"
#include "game_fixture.h"
#include "progression/achievements.h"

namespace {

// Runs the achievement code in small scenes described as JSON and checks what it shows, saves and
// pays. Row builds one hidden list row, and two of them are spliced into the panel scene that the
// tests of notices and claims load through Open. Progress is added under an achievement's key,
// game time is advanced, and the results are read from notices, the badge, the rows and the saved
// values. The saved values outlive the runtime, which lets one test rebuild everything over the
// same data.
std::string Row(int i) {
  const std::string n = std::to_string(i);
  return R"({ "name": "Row)" + n + R"(", "active": false, "children": [
      { "name": "Icon", "sprite": {} }, { "name": "Name", "label": {} }, { "name": "Desc", "label": {} },
      { "name": "Reward", "label": {} }, { "name": "Target", "label": {} }, { "name": "Current", "label": {} },
      { "name": "Claimed", "active": false }, { "name": "RewardImage", "active": false }, { "name": "Claim", "active": false },
      { "name": "Bar", "rect": {}, "image": {} } ],
    "controllers": [ { "class": "AchievementItem", "fields": { "image": "@./Icon", "name": "@./Name", "Description": "@./Desc",
      "rewardText": "@./Reward", "target": "@./Target", "curentProgress": "@./Current", "claimedImage": "@./Claimed",
      "rewardImage": "@./RewardImage", "claimBtn": "@./Claim", "progressSlider": "@./Bar" } } ] })";
}

// Panel starts inactive, so its rows are filled only once a test activates it. Rows follow the
// order of the Achievements list: Row1 is bronze (target 300, reward 120), Row2 is silver (1000
// and 500). Both names end in a space, which shows up in the texts and in a saved key.
const std::string kPanelScene = R"({ "objects": [
  { "name": "Storage", "controllers": [ { "class": "TOV_GameData" } ] },
  { "name": "Updater", "controllers": [ { "class": "AchievementUpdater", "fields": {
      "achivementUnlockNotification": "@Updater/Unlock", "achivementUpdateNotification": "@Updater/Update" } } ],
    "children": [
      { "name": "Unlock", "active": false, "children": [ { "name": "Text", "label": {} }, { "name": "Icon", "sprite": {} } ],
        "controllers": [ { "class": "AchivementUnlockNotification", "fields": { "descriptionText": "@./Text", "iconImage": "@./Icon" } } ] },
      { "name": "Update", "active": false, "children": [ { "name": "Text", "label": {} }, { "name": "Icon", "sprite": {} },
          { "name": "Already", "label": {} }, { "name": "Adding", "label": {} } ],
        "controllers": [ { "class": "AchivementUnlockNotification", "fields": { "descriptionText": "@./Text", "iconImage": "@./Icon",
          "alreadyPoints": "@./Already", "addingPoints": "@./Adding" } } ] } ] },
  { "name": "Button", "controllers": [ { "class": "AchivementButton", "fields": { "notificationCircle": "@Badge", "notificationCircleText": "@Badge" } } ] },
  { "name": "Badge", "label": {} },
  { "name": "Panel", "active": false, "controllers": [ { "class": "AchievementManager", "fields": {
      "Achievements": [
        { "Key": "PizzaBronzeMenu", "Name": "Pizza Starter ", "Description": "Serve pizza", "IconIncomplete": "grey",
          "IconComplete": "gold", "RewardPoints": 120, "TargetProgress": 300 },
        { "Key": "PizzaSilverMenu", "Name": "Pizza Pro ", "Description": "Serve more pizza", "IconIncomplete": "grey",
          "IconComplete": "gold", "RewardPoints": 500, "TargetProgress": 1000 } ],
      "achievementsRows": ["@Panel/Row1", "@Panel/Row2"], "notificationCircle": "@Badge" } } ],
    "children": [ )" + Row(1) + "," +
                                Row(2) + R"( ] } ] })";

class AchievementsTest : public testing_support::GameFixture {
 protected:
  // Switching the panel on and off once fills it and leaves it hidden. Pass false to write saved
  // values first, so that the first fill already sees them.
  void Open(bool fillPanel = true) {
    scenes["Menu"] = kPanelScene;
    Boot();
    Load("Menu");
    if (fillPanel) {
      Obj("Panel")->SetActive(true);
      Obj("Panel")->SetActive(false);
    }
  }
  // Reads the label even when its object is hidden, so it can return the text of a notice that has
  // already gone; use Shown for visibility. The path must exist, as Find gives nullptr otherwise.
  std::string Text(const char* path) { return rt->Find(path)->label->text; }
  bool Shown(const char* path) { return rt->Find(path)->activeInHierarchy(); }
};

TEST_F(AchievementsTest, ThreeOrdersReachTheTargetAndUnlockOnce) {
  Open();
  AchievementUpdater* u = AchievementUpdater::Instance.get();
  ASSERT_NE(u, nullptr);
  // The three additions of 100 bring the total to 100, 200 and 300, and the last one meets the
  // bronze target exactly.
  u->Add("PizzaBronzeMenu", 100);
  Wait(0.15);
  EXPECT_TRUE(Shown("Updater/Update"));
  EXPECT_EQ(Text("Updater/Update/Text"), "Pizza Starter ");
  EXPECT_EQ(Text("Updater/Update/Already"), "0");
  EXPECT_EQ(Text("Updater/Update/Adding"), "+100");
  Wait(2.1);
  EXPECT_FALSE(Shown("Updater/Update"));
  u->Add("PizzaBronzeMenu", 100);
  Wait(2.2);
  EXPECT_EQ(Text("Updater/Update/Already"), "100");
  Wait(0.2);
  u->Add("PizzaBronzeMenu", 100);
  Wait(0.15);
  EXPECT_FALSE(Shown("Updater/Update")) << "reaching the target shows no progress notice";
  EXPECT_TRUE(Shown("Updater/Unlock"));
  EXPECT_EQ(Text("Updater/Unlock/Text"), "Pizza Starter is Unlocked");
  EXPECT_EQ(PrefsStore::GetFloat("PizzaBronzeMenu"), 300.0f);
  EXPECT_EQ(PrefsStore::GetInt("PizzaBronzeMenuunlock"), 1);
  EXPECT_EQ(TOV_GlobalConstant::notificationCount, 1);
  Frames(1);
  EXPECT_TRUE(Shown("Badge"));
  EXPECT_EQ(Text("Badge"), "1");
  Wait(2.1);
  u->Add("PizzaBronzeMenu", 100);
  Wait(0.2);
  EXPECT_FALSE(Shown("Updater/Unlock"));
  EXPECT_FALSE(Shown("Updater/Update")) << "a completed achievement shows nothing more";
  EXPECT_EQ(TOV_GlobalConstant::notificationCount, 1);
  EXPECT_EQ(PrefsStore::GetFloat("PizzaBronzeMenu"), 400.0f) << "progress keeps accumulating";
}

TEST_F(AchievementsTest, TwoQuickAdditionsShowTwoNoticesOneAfterTheOther) {
  Open();
  AchievementUpdater* u = AchievementUpdater::Instance.get();
  // Both additions come before any time passes, so the second has to wait its turn: bronze shows
  // at 0.15 s, silver at 2.3 s, and nothing at 4.4 s.
  u->Add("PizzaBronzeMenu", 80);
  u->Add("PizzaSilverMenu", 80);
  Wait(0.15);
  EXPECT_EQ(Text("Updater/Update/Text"), "Pizza Starter ");
  Wait(2.0);
  Wait(0.15);
  EXPECT_TRUE(Shown("Updater/Update"));
  EXPECT_EQ(Text("Updater/Update/Text"), "Pizza Pro ");
  Wait(2.1);
  EXPECT_FALSE(Shown("Updater/Update"));
  EXPECT_FALSE(u->playing);
}

TEST_F(AchievementsTest, ClaimingPaysOnceAndStaysClaimedAfterARestart) {
  Open(false);
  PrefsStore::SetFloat("PizzaBronzeMenu", 300);  // completed in an earlier run, never claimed
  PrefsStore::SetInt("TotalCoin", 5);
  // The first fill happens here, with 300 of 300 already saved, so bronze turns up finished and
  // unclaimed while silver has no progress.
  Obj("Panel")->SetActive(true);
  EXPECT_EQ(TOV_GlobalConstant::notificationCount, 1) << "counted once the panel was filled";
  EXPECT_TRUE(Shown("Panel/Row1/Claim"));
  EXPECT_FALSE(Shown("Panel/Row1/RewardImage"));
  EXPECT_EQ(Text("Panel/Row1/Current"), "300");
  EXPECT_EQ(rt->Find("Panel/Row1/Icon")->sprite->picture, "gold");
  EXPECT_TRUE(Shown("Panel/Row2/RewardImage"));
  EXPECT_EQ(rt->Find("Panel/Row2/Bar")->image->fillAmount, 0.0f);
  AchievementItem* row = rt->Find("Panel/Row1")->Get<AchievementItem>();
  // Two calls in a row: the wallet goes from 5 to 125, where a second payment would make it 245.
  row->ClaimBtn();
  row->ClaimBtn();
  EXPECT_EQ(PrefsStore::GetInt("TotalCoin"), 125) << "the reward is paid once";
  // The claim is saved under "is" plus the achievement's name, trailing space included, and not
  // under its key, so renaming an achievement would lose its claim.
  EXPECT_EQ(PrefsStore::GetInt("isPizza Starter "), 1);
  EXPECT_EQ(TOV_GlobalConstant::notificationCount, 0);
  EXPECT_FALSE(Shown("Badge"));
  EXPECT_TRUE(Shown("Panel/Row1/Claimed"));

  // A new run over the same saved data.
  rt.reset();
  platform::Set(nullptr);
  services.reset();
  Open();
  // Open has filled the panel again, and the saved progress still meets the target, yet a claimed
  // achievement is not counted.
  EXPECT_EQ(TOV_GlobalConstant::notificationCount, 0);
  Obj("Panel")->SetActive(true);
  EXPECT_TRUE(Shown("Panel/Row1/Claimed"));
  EXPECT_FALSE(Shown("Panel/Row1/Claim"));
}

TEST_F(AchievementsTest, ProgressIsSavedWithoutAPanelOrNotices) {
  scenes["Bare"] =
      R"({ "objects": [ { "name": "Storage", "controllers": [ { "class": "TOV_GameData" } ] } ] })";
  Boot();
  Load("Bare");
  // No updater or panel exists here, so the free function has to save on its own: 80 and 20 add up
  // to 100.
  achievements::Add("PizzaGoldMenu", 80);
  achievements::Add("PizzaGoldMenu", 20);
  EXPECT_EQ(PrefsStore::GetFloat("PizzaGoldMenu"), 100.0f);
}

// Whole values print without a decimal point, and a fraction keeps just the digits it needs.
TEST(AchievementNumbers, ShortestForm) {
  EXPECT_EQ(achievements::ShortNumber(300), "300");
  EXPECT_EQ(achievements::ShortNumber(0), "0");
  EXPECT_EQ(achievements::ShortNumber(12.5f), "12.5");
}

}  // namespace
