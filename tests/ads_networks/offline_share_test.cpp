// The offline popup's freeze and mute, its remote switch, and screenshot files: their names,
// the images folder, replacing a picture of the same second, the test panel.
#include <filesystem>
#include <fstream>

#include "ads/offline/no_internet_popup.h"
#include "ads/offline/screenshot_share.h"
#include "ads/testpanel/test_ad_calls.h"
#include "ads_fixture.h"
#include "core/prefs_store.h"

namespace {
using ads_testing::AdsFixture;
using ads_testing::Count;
namespace fs = std::filesystem;

// The controller sits on the parent and refers to the child, so hiding the popup does not switch
// off the object that has to bring it back.
constexpr const char* kPopup = R"(
  { "name": "Offline", "controllers": [ { "class": "NoInternetPopup", "fields": { "Popup": "@./Popup" } } ],
    "children": [ { "name": "Popup", "active": false } ] })";

TEST_F(AdsFixture, OfflinePopupFreezesTimeAndSoundUntilRetryOnline) {
  beforeLoad = [&] { headless->SetRemote("Internet", "true"); };
  BootAds("{}", kPopup);
  headless->SetOnline(false);
  // The two waits bracket the check at 10 s: at 9.9 s nothing has happened, at 10.1 s the popup is
  // up.
  Wait(9.9);
  EXPECT_FALSE(Obj("Popup")->activeSelf());
  EXPECT_EQ(rt->timeScale, 1.0f);
  Wait(0.2);
  EXPECT_TRUE(Obj("Popup")->activeSelf());
  EXPECT_EQ(rt->timeScale, 0.0f);
  EXPECT_EQ(rt->masterVolume(), 0.0f);
  // Retry looks at the connection at once instead of waiting for the next timed check. While
  // offline it changes nothing; once online it closes the popup and puts time and volume back.
  rt->Find("Offline")->Get<NoInternetPopup>()->Retry();
  EXPECT_TRUE(Obj("Popup")->activeSelf()) << "still offline";
  headless->SetOnline(true);
  rt->Find("Offline")->Get<NoInternetPopup>()->Retry();
  EXPECT_FALSE(Obj("Popup")->activeSelf());
  EXPECT_EQ(rt->timeScale, 1.0f);
  EXPECT_EQ(rt->masterVolume(), 1.0f);
}

TEST_F(AdsFixture, OfflinePopupSwitchedOffByTheRemoteSetting) {
  // The setting is compared with its case: "TRUE" in capitals leaves the popup off just as "false"
  // does.
  for (const char* value : std::initializer_list<const char*>{"false", "TRUE", "", nullptr}) {
    beforeLoad = [&] {
      if (value) headless->SetRemote("Internet", value);  // null: the shipped settings, no value
    };
    BootAds("{}", kPopup);
    headless->SetOnline(false);
    // Long enough for two checks, at 10 s and 20 s, so a popup that came only at the second would
    // be noticed too.
    Wait(21);
    EXPECT_FALSE(Obj("Popup")->activeSelf()) << "Internet = \"" << (value ? value : "(none)") << "\"";
    EXPECT_EQ(rt->timeScale, 1.0f);
    // Each value needs a fresh fixture inside one test body. SetUp comes last because the test
    // framework calls TearDown once more after the body ends.
    TearDown();
    SetUp();
  }
}

TEST(ScreenshotName, DateAndTimeWithoutSeparatorsOrLeadingZeros) {
  struct Case {
    platform::LocalDateTime at;
    const char* name;
  };
  // Numbers are joined without padding: 2024, 5, 7 and 9, 3, 5 give "202457_935", and midnight
  // gives a single 0 each for hour, minute and second.
  for (const Case& c :
       {Case{{2024, 5, 7, 9, 3, 5}, "202457_935"}, Case{{2026, 12, 23, 23, 59, 59}, "20261223_235959"},
        Case{{2026, 1, 1, 0, 0, 0}, "202611_000"}})
    EXPECT_EQ(GeneralScript::NameFor(c.at), c.name);
}

class ShareFixture : public AdsFixture {
 protected:
  // A directory is listed in no fixed order, so the names are sorted before they are compared.
  // Without the folder the list is empty; iterating a folder that does not exist would throw.
  std::vector<std::string> Pictures() {
    std::vector<std::string> names;
    const fs::path folder = fs::path(dataDir) / "images";
    if (!fs::exists(folder)) return names;
    for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  // Binary mode keeps the line-end bytes of a PNG signature unchanged on every platform. The name
  // is relative to dataDir, and a file that cannot be opened gives an empty string.
  std::string Bytes(const std::string& name) {
    std::ifstream in(fs::path(dataDir) / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
};

TEST_F(ShareFixture, SharesInOneSecondUseOneFileInTheImagesFolder) {
  BootAds(R"({ "textToShare": "Look what I cooked" })");
  // Fixes the file name: 7 May 2024, 9:03:05 becomes 202457_935. The clock then runs on with the
  // waits below.
  headless->SetNow({2024, 5, 7, 9, 3, 5});
  headless->SetScreen(8, 4);
  // An older file of that name is replaced.
  ASSERT_TRUE(platform::Get().Storage().Write("images/202457_935.png", "old"));
  // Called for its side effect: Events hands over what was recorded and starts again from nothing,
  // so later counts leave out the start-up.
  Events();
  GeneralScript::Get().ShareScreenShot();
  Frames(1);
  EXPECT_EQ(Count(Events(), {{"kind", "share"}}), 0) << "the picture is done at the end of the next frame";
  Frames(1);
  // Moves the clock on by less than a second, so the second share gets the same name as the first.
  Wait(0.3);
  GeneralScript::Get().ShareScreenShot();
  Frames(3);
  auto events = Events();
  // Both shares are reported although they leave one file, so the count is two here while Pictures
  // finds a single name.
  EXPECT_EQ(
      Count(events, {{"kind", "share"}, {"file", "images/202457_935.png"}, {"text", "Look what I cooked"}}),
      2);
  EXPECT_EQ(Pictures(), std::vector<std::string>{"202457_935.png"});
  const std::string png = Bytes("images/202457_935.png");
  // Shows that the text "old" is gone: the file now starts with the eight signature bytes of a
  // PNG.
  EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
  // The stored path is the full one, while the share event names the file relative to the data
  // folder.
  EXPECT_EQ(GeneralScript::instance->imageFinalPath, dataDir + "/images/202457_935.png");
  // One more second turns the clock from second 5 to second 6, so the next share makes a new file
  // beside the first.
  Wait(1.0);
  GeneralScript::Get().ShareScreenShot();
  Frames(3);
  EXPECT_EQ(Pictures(), (std::vector<std::string>{"202457_935.png", "202457_936.png"}));
}

TEST_F(ShareFixture, TestPanelScoreAndLoadingAnInterstitialByHand) {
  BootAds("{}", R"({ "name": "Score", "label": { "text": "" } },
                  { "name": "Panel", "controllers": [ { "class": "TestAdCalls", "fields": { "RewardedText": "@Score" } } ] })");
  // The scene gives the label no text, so the 0 was written by the panel when it started.
  EXPECT_EQ(Obj("Score")->label->text, "0");
  auto* panel = rt->Find("Panel")->Get<TestAdCalls>();
  panel->AddReward();
  panel->AddReward();
  // Each press adds 300 to the stored score, and the label follows it.
  EXPECT_EQ(PrefsStore::GetInt("Score"), 600);
  EXPECT_EQ(Obj("Score")->label->text, "600");

  headless->SetAdBehaviour(platform::AdNetworkId::Primary, platform::AdKind::Interstitial,
                           platform::AdBehaviour::Empty);
  Events();
  // With no ad ready, the press shows the toast and asks the primary network for exactly one load.
  panel->VideoAdLovin();
  auto events = Events();
  EXPECT_EQ(Count(events, {{"kind", "toast"}, {"text", "Not loaded"}}), 1);
  EXPECT_EQ(Count(events, Ad("primary", "load", "interstitial")), 1);
  headless->SetAdBehaviour(platform::AdNetworkId::Primary, platform::AdKind::Interstitial,
                           platform::AdBehaviour::Ready);
  Frames(2);
  panel->VideoAdLovin();
  Frames(2);
  EXPECT_EQ(Count(Events(), Ad("primary", "shown", "interstitial")), 1) << "shown directly, without a check";

  panel->ShowBanner();
  // The text is compared as a whole, so the blank at its end belongs to it.
  EXPECT_EQ(Count(Events(), {{"kind", "toast"}, {"text", "Calling banner "}}), 1);
}

}  // namespace

namespace {
using ads_testing::AdsFixture;

TEST_F(AdsFixture, OfflinePopupGivesBackTheSoundItFoundAndNeverUnmutesOnItsOwn) {
  beforeLoad = [&] { headless->SetRemote("Internet", "true"); };
  BootAds("{}", kPopup);
  // Muted before the connection is lost, so the volume to give back later is 0 and not the usual
  // 1.
  rt->SetMasterVolume(0);  // the player switched the sound off
  Wait(10.2);              // an online check
  EXPECT_EQ(rt->masterVolume(), 0.0f) << "an online check leaves the player's choice alone";
  headless->SetOnline(false);
  // Runs from 10.2 s to 20.2 s, past the check at 20 s that finds the device offline.
  Wait(10);
  EXPECT_TRUE(Obj("Popup")->activeSelf());
  EXPECT_EQ(rt->timeScale, 0.0f);
  headless->SetOnline(true);
  // The check at 30 s closes the popup by itself; nobody calls Retry here.
  Wait(10);
  EXPECT_FALSE(Obj("Popup")->activeSelf());
  EXPECT_EQ(rt->timeScale, 1.0f);
  EXPECT_EQ(rt->masterVolume(), 0.0f);
}

TEST_F(AdsFixture, LeavingTheSceneWhileOfflineUnfreezesTheGame) {
  // The next scene holds a camera and no popup, so the time scale must be put back while the old
  // scene is left.
  scenes["Next"] = R"({ "objects": [ { "name": "Main Camera", "camera": {} } ] })";
  beforeLoad = [&] { headless->SetRemote("Internet", "true"); };
  BootAds("{}", kPopup);
  headless->SetOnline(false);
  Wait(10.2);
  // Without a real freeze first, the checks after the load would prove nothing.
  ASSERT_EQ(rt->timeScale, 0.0f);
  // Drops earlier log lines, so the count at the end covers the scene change alone.
  Events();
  Load("Next");
  EXPECT_EQ(rt->timeScale, 1.0f);
  EXPECT_EQ(rt->masterVolume(), 1.0f);
  EXPECT_EQ(Count(Events(), {{"kind", "log"}}), 0) << "no missing-reference line on the way out";
}
}  // namespace
