// The ad facade as the screens see it: automatic interstitials, placements, rewarded-video
// buttons and the locks that open after watched videos.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "ads/ad_facade.h"
#include "ads/ad_networks.h"
#include "ads/rewarded_video.h"
#include "core/prefs_store.h"
#include "game_fixture.h"

namespace {

/// Networks that record what the facade asked and answer rewarded videos as told.
class FakeNetworks : public AdNetworks {
 public:
  // Watched and Failed each lead to one callback. ClosedEarly leads to neither, as when a player
  // shuts the video before its end.
  enum class Outcome { Watched, Failed, ClosedEarly };
  std::vector<Adspref> interstitials;
  int banners = 0, hides = 0, rewarded = 0;
  Outcome next = Outcome::Watched;
  void RequestInterstitial(Adspref placement) override { interstitials.push_back(placement); }
  void ShowBanner() override { ++banners; }
  void HideBanner() override { ++hides; }
  // Answers inside the call itself, so a test sees the effects of a video as soon as the request
  // returns. The request is counted before the answer, whatever the outcome.
  void RequestRewarded(std::function<void()> watched, std::function<void()> failed) override {
    ++rewarded;
    if (next == Outcome::Watched) watched();
    if (next == Outcome::Failed) failed();
  }
};

class AdFacade : public testing_support::GameFixture {
 protected:
  FakeNetworks fake;
  AdNetworks* before = nullptr;
  void SetUp() override {
    GameFixture::SetUp();
    before = &AdNetworks::Current();
    // The facade reaches the networks through one installed pointer. The fake is a member of the
    // fixture and dies with it, so TearDown must put the earlier networks back or the pointer
    // would dangle into the next test.
    AdNetworks::Install(&fake);
  }
  void TearDown() override {
    AdNetworks::Install(before);
    GameFixture::TearDown();
  }
  // Removes the events it reads, so each call reports the toasts since the last one.
  std::vector<std::string> Toasts() {
    std::vector<std::string> out;
    for (const auto& e : headless->TakeEvents())
      if (e["kind"] == "toast") out.push_back(e["text"]);
    return out;
  }
};

TEST_F(AdFacade, ActivatingACallerRequestsAnInterstitialUnlessTold) {
  // Plain and Splashy start inactive so that the test decides when each is activated. The caller
  // below the holder is active from the start and has to stay silent because of isSplash.
  scenes["S"] = R"({"objects":[
    {"name":"Holder","controllers":[{"class":"AssignAdIds_VK","fields":{"adCaller":"@Holder/Caller"}}],
     "children":[{"name":"Caller","controllers":[{"class":"AdsCaller_VK","fields":{"isSplash":true}}]}]},
    {"name":"Plain","active":false,"controllers":[{"class":"AdsCaller_VK","fields":{"AdsType":"JustStatic"}}]},
    {"name":"Splashy","active":false,"controllers":[{"class":"AdsCaller_VK","fields":{"isSplash":true}}]}]})";
  Boot();
  Load("S");
  EXPECT_TRUE(fake.interstitials.empty()) << "the holder's own requester is a splash caller";
  Obj("Splashy")->SetActive(true);
  EXPECT_TRUE(fake.interstitials.empty());
  Obj("Plain")->SetActive(true);
  ASSERT_EQ(fake.interstitials.size(), 1u);
  EXPECT_EQ(fake.interstitials[0], Adspref::JustStatic);
  // Each activation asks again.
  Obj("Plain")->SetActive(false);
  Obj("Plain")->SetActive(true);
  EXPECT_EQ(fake.interstitials.size(), 2u);
  // Skipping, or no internet: nothing.
  AssignAdIds_VK::instance->wantToSkipFirstAd = true;
  Obj("Plain")->SetActive(false);
  Obj("Plain")->SetActive(true);
  AssignAdIds_VK::instance->wantToSkipFirstAd = false;
  headless->SetOnline(false);
  Obj("Plain")->SetActive(false);
  Obj("Plain")->SetActive(true);
  EXPECT_EQ(fake.interstitials.size(), 2u);
  // A request by a screen goes through the holder's requester and keeps its placement.
  AssignAdIds_VK::CallInterstitialAd(Adspref::GameEnd);
  ASSERT_EQ(fake.interstitials.size(), 3u);
  EXPECT_EQ(fake.interstitials[2], Adspref::GameEnd);
  EXPECT_EQ(Obj("Holder/Caller")->Get<AdsCaller_VK>()->AdsType, Adspref::GameEnd);
}

TEST(Adspref, EveryPlacementHasItsName) {
  const char* names[] = {"Menu", "Selection", "GameEnd", "GamePause", "JustStatic", "Ingame"};
  for (int i = 0; i < 6; ++i) EXPECT_STREQ(AdsprefName(static_cast<Adspref>(i)), names[i]);
  // A value past the last name, here 9 with names for 0 to 5, gives an empty string and not a null
  // pointer.
  EXPECT_STREQ(AdsprefName(static_cast<Adspref>(9)), "");
}

TEST_F(AdFacade, RewardedButtonOutcomes) {
  // The two flag objects make the notifications visible. A success calls OnClickOpen on Won, which
  // activates WonFlag; a failure does the same through Lost and LostFlag.
  scenes["S"] = R"({"objects":[
    {"name":"Video","controllers":[{"class":"WatchRewardedVideoAd_VK"}]},
    {"name":"Popup","active":false},
    {"name":"Btn","controllers":[{"class":"RewardVideoAdCaller_VK","fields":{"RewardInteger":7,"showPopup":true,
      "confirmationPopup":"@Popup","OnWatchVideoSuccessTargets":["@Won"],"OnWatchVideoSuccess":["OnClickOpen"],
      "OnWatchVideoFailedTargets":["@Lost"],"OnWatchVideoFailed":["OnClickOpen"]}}]},
    {"name":"Watch","controllers":[{"class":"RewardedVideoConfirmationPopup_VK"}]},
    {"name":"WonFlag","active":false},{"name":"LostFlag","active":false},
    {"name":"Won","controllers":[{"class":"PanelSwitch","fields":{"Panel":"@WonFlag"}}]},
    {"name":"Lost","controllers":[{"class":"PanelSwitch","fields":{"Panel":"@LostFlag"}}]}]})";
  Boot();
  Load("S");
  auto* btn = Obj("Btn")->Get<RewardVideoAdCaller_VK>();
  // With showPopup set, this call only opens the popup. The request goes out when the object Watch
  // confirms it, which is why the rewarded count is still 0 here and 1 after ShowRewardedAd.
  btn->CallRewardedVideo();
  EXPECT_TRUE(Obj("Popup")->activeSelf()) << "the confirmation popup first";
  EXPECT_EQ(fake.rewarded, 0);
  Obj("Watch")->Get<RewardedVideoConfirmationPopup_VK>()->ShowRewardedAd();
  EXPECT_EQ(fake.rewarded, 1);
  EXPECT_FALSE(Obj("Popup")->activeSelf()) << "closed after the reward";
  EXPECT_TRUE(Obj("WonFlag")->activeSelf()) << "the success notifications ran";
  // Cleared by hand so that the next round can show whether the success notification ran again.
  Obj("WonFlag")->SetActive(false);

  // Closed early: no notification at all, the popup stays as it was.
  fake.next = FakeNetworks::Outcome::ClosedEarly;
  btn->CallRewardedVideo();
  Obj("Watch")->Get<RewardedVideoConfirmationPopup_VK>()->ShowRewardedAd();
  EXPECT_TRUE(Obj("Popup")->activeSelf());
  EXPECT_FALSE(Obj("WonFlag")->activeSelf());
  EXPECT_FALSE(Obj("LostFlag")->activeSelf());

  // No connection: a toast, and the request never goes out.
  headless->TakeEvents();
  headless->SetOnline(false);
  btn->CallRewardedVideo();
  // Still 2, one from the watched video and one from the video closed early: the offline call
  // added none.
  EXPECT_EQ(fake.rewarded, 2);
  EXPECT_EQ(Toasts(), std::vector<std::string>{"No, Network Available"});
  EXPECT_TRUE(Obj("LostFlag")->activeSelf()) << "the failure notifications ran";
}

TEST_F(AdFacade, RewardedButtonInASceneWithoutRequesterFailsQuietly) {
  // A scene opened straight away has no run-wide requester: the video fails towards the button
  // (its failure notifications run) and no missing-reference error is logged.
  scenes["S"] = R"({"objects":[
    {"name":"Btn","controllers":[{"class":"RewardVideoAdCaller_VK","fields":{"RewardInteger":1,
      "OnWatchVideoFailedTargets":["@Lost"],"OnWatchVideoFailed":["OnClickOpen"]}}]},
    {"name":"LostFlag","active":false},
    {"name":"Lost","controllers":[{"class":"PanelSwitch","fields":{"Panel":"@LostFlag"}}]}]})";
  Boot();
  Load("S");
  // Drops what loading the scene recorded, so that a log line found at the end comes from the
  // button call or the frame after it.
  headless->TakeEvents();
  Obj("Btn")->Get<RewardVideoAdCaller_VK>()->CallRewardedVideo();
  Frames(1);
  EXPECT_EQ(fake.rewarded, 0);
  EXPECT_TRUE(Obj("LostFlag")->activeSelf()) << "the failure notifications ran";
  for (const auto& e : headless->TakeEvents())
    if (e["kind"] == "log") ADD_FAILURE() << e["text"];
}

class VideoLock : public AdFacade {
 protected:
  // Writes the scene text only; it takes effect at the next Load. The lock is a child of the
  // button it blocks, and its object name VideoLock7 is also the key under which the watched count
  // is stored.
  void Scene(int type, int count) {
    scenes["S"] = R"({"objects":[{"name":"Video","controllers":[{"class":"WatchRewardedVideoAd_VK"}]},
      {"name":"Canvas","canvas":{},"children":[{"name":"Btn","rect":{},"button":{},"children":[
        {"name":"Count","rect":{},"label":{}},
        {"name":"VideoLock7","rect":{},"button":{},"controllers":[{"class":"DestroyableRewardedAdCaller_VK","fields":{
          "rewardedVideoType":)" +
                  std::to_string(type) + R"(,"unLockOnVideoCount":)" + std::to_string(count) +
                  R"(,"textToShowCount":"@Canvas/Btn/Count"}}]}]}]}]})";
  }
  // Returns null once the lock has removed itself, which the tests use as the sign that it is
  // gone. Ask again after every load, because the old pointer belongs to the old scene.
  DestroyableRewardedAdCaller_VK* Lock() {
    engine::GameObject* o = Obj("Canvas/Btn/VideoLock7");
    return o ? o->Get<DestroyableRewardedAdCaller_VK>() : nullptr;
  }
  std::string Count() { return Obj("Canvas/Btn/Count")->label->text; }
  // Reads the button above the lock, not the button on the lock object.
  bool Open() { return Obj("Canvas/Btn")->button->interactable; }
};

TEST_F(VideoLock, SeveralVideosCountUpAndOpenForGood) {
  Scene(2, 3);
  Boot();
  Load("S");
  EXPECT_EQ(Count(), "0/3");
  EXPECT_FALSE(Open());
  for (int watched = 1; watched <= 2; ++watched) {
    Lock()->CallRewardedVideo();
    EXPECT_EQ(Count(), std::to_string(watched) + "/3");
    EXPECT_FALSE(Open());
  }
  // The scene again: the stored count shows and the lock holds.
  Load("S");
  EXPECT_EQ(Count(), "2/3");
  EXPECT_FALSE(Open());
  Lock()->CallRewardedVideo();
  // The lock object is removed by the end of a frame, so one has to run before Lock() can be
  // expected to return null.
  Frames(1);
  EXPECT_TRUE(Open());
  EXPECT_EQ(Lock(), nullptr);
  EXPECT_EQ(PrefsStore::GetInt("VideoLock7"), 3);
  Load("S");
  Frames(1);
  EXPECT_TRUE(Open()) << "opens at once once the count is reached";
  EXPECT_EQ(Lock(), nullptr);
}

TEST_F(VideoLock, KindsZeroAndOne) {
  Scene(0, 1);
  Boot();
  Load("S");
  Lock()->CallRewardedVideo();
  Frames(1);
  EXPECT_TRUE(Open());
  // The same scene text is loaded again, so the difference comes from the type: nothing that was
  // kept opens a lock of type 0.
  Load("S");
  EXPECT_FALSE(Open()) << "a type 0 lock closes again with the next scene load";

  Scene(1, 1);
  Load("S");
  Lock()->CallRewardedVideo();
  // Reloading puts a new button in place, so its open state must come from what the video stored
  // and not from the object that was unlocked.
  Load("S");
  Frames(1);
  EXPECT_TRUE(Open()) << "a type 1 lock stays open";
}

TEST_F(VideoLock, FailedVideoKeepsTheLock) {
  Scene(1, 1);
  Boot();
  Load("S");
  // Clears earlier events, so the list of toasts compared below holds exactly the one about the
  // failure.
  headless->TakeEvents();
  fake.next = FakeNetworks::Outcome::Failed;
  Lock()->CallRewardedVideo();
  Frames(1);
  EXPECT_FALSE(Open());
  EXPECT_EQ(Toasts(), std::vector<std::string>{"Rewarded Video Ad Failed"});
}

}  // namespace
