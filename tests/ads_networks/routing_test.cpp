// The connection check and which network shows: ping bounds, time-out, stale replies, the
// test build's rewarded path, the banner with its fall-back and the app-open flag.
#include "ads/ad_facade.h"
#include "ads/networks/ad_router.h"
#include "ads/networks/connection_check.h"
#include "ads/networks/primary_network.h"
#include "ads/networks/secondary_network.h"
#include "ads_fixture.h"

namespace {
using ads_testing::AdsFixture;
using ads_testing::Count;
using ads_testing::Json;

// Filled in by Record. The -1 means that no reply has come, which stays distinct from a time-out,
// as that reports 0 ms.
struct Answer {
  int calls = 0;
  bool ok = false;
  int ms = -1;
};

// The callback keeps a reference, so the Answer has to outlive the check it was given to.
CheckInternetConnectivity_VK::Answer Record(Answer& a) {
  return [&a](bool ok, int ms) {
    ++a.calls;
    a.ok = ok;
    a.ms = ms;
  };
}

TEST_F(AdsFixture, PingBoundsOfAGoodConnection) {
  BootAds();
  struct Case {
    bool online;
    int ping;
    bool ok;
  };
  // The limit lies between 119 and 120 ms: 119 is still good and 120 is not. Without a connection
  // even a ping of 50 ms does not help.
  for (const Case c : {Case{true, 50, true}, Case{true, 119, true}, Case{true, 120, false},
                       Case{true, 159, false}, Case{false, 50, false}}) {
    headless->SetOnline(c.online);
    headless->SetPing(c.ping);
    Answer a;
    CheckInternetConnectivity_VK::instance->CheckInternetConnection(Record(a));
    // Far longer than the slowest ping here, 159 ms, so the check has ended before the next case
    // starts. A check still running would swallow the next request.
    Wait(0.5);
    EXPECT_EQ(a.calls, 1) << c.ping;
    EXPECT_EQ(a.ok, c.ok) << c.ping << (c.online ? " online" : " offline");
    EXPECT_FALSE(CheckInternetConnectivity_VK::instance->busy);
  }
}

TEST_F(AdsFixture, OneCheckAtATimeAndLateRepliesBelongToNoCheck) {
  BootAds();
  auto& check = *CheckInternetConnectivity_VK::instance.get();
  // The reply would take 5 s, longer than the time-out, so the time-out ends this check.
  headless->SetPing(5000);
  Answer first, dropped;
  check.CheckInternetConnection(Record(first));
  check.CheckInternetConnection(Record(dropped));
  // The time-out counts frame time once per 0.05 s of real time: 1 s of it takes 3 s.
  Wait(2.9);
  // At 60 frames a second each 0.05 s step adds one frame's 1/60 s, so 60 steps make up the 1 s
  // and last 3 s. At 2.9 s the check still runs; at 3.1 s it has given up.
  EXPECT_EQ(first.calls, 0);
  EXPECT_TRUE(check.busy);
  Wait(0.2);
  EXPECT_EQ(first.calls, 1);
  EXPECT_FALSE(first.ok);
  // A time-out answers with 0 ms, not with the time waited.
  EXPECT_EQ(first.ms, 0);
  EXPECT_FALSE(check.busy);
  // The counter must be back at zero, or the next check would start with part of its time used up.
  EXPECT_EQ(check.tempTime, 0.0f);
  EXPECT_EQ(dropped.calls, 0) << "a request made while a check runs is never answered";

  // A new check whose ping takes 500 ms must not take the first check's 5 s reply (due at 5 s).
  Wait(1.85);
  // By now 4.95 s have passed since the first check began. Its reply is due at 5 s, that of the
  // new check at 5.45 s.
  headless->SetPing(500);
  Answer second;
  check.CheckInternetConnection(Record(second));
  Wait(0.2);
  // At 5.15 s the old reply has come in and must not have been handed to the new check.
  EXPECT_EQ(second.calls, 0);
  Wait(0.5);
  ASSERT_EQ(second.calls, 1);
  // The 500 ms show that the answer came from the check's own ping.
  EXPECT_EQ(second.ms, 500);
}

TEST_F(AdsFixture, TimedOutCheckSendsTheInterstitialToTheSecondaryNetwork) {
  BootAds();
  headless->SetPing(5000);
  Events();
  AssignAdIds_VK::CallInterstitialAd(Adspref::JustStatic);
  // Past the time-out at 3 s, but before the ping's own reply at 5 s, so the choice of network
  // rests on the time-out alone.
  Wait(3.2);
  const auto events = Events();
  EXPECT_EQ(Count(events, {{"network", "secondary"}, {"action", "show"}, {"placement", "JustStatic"}}), 1);
  EXPECT_EQ(Count(events, {{"network", "primary"}, {"action", "show"}}), 0);
  // The request is reported once, even though the primary network is passed over.
  EXPECT_EQ(Count(events, {{"sink", "ad"}, {"action", "Request"}, {"ad_type", "Interstitial"}}), 1);
}

TEST_F(AdsFixture, EveryPlacementTakesTheSamePath) {
  BootAds();
  for (const char* name : {"Menu", "Selection", "GameEnd", "GamePause", "JustStatic", "Ingame"}) {
    Events();
    const auto& names = engine::EnumNames<Adspref>::Get();
    // Uses the position in the name list as the enum value, which holds only while the values
    // count up from 0 in list order. A name not in the list would give the value just past its
    // end.
    const int value = static_cast<int>(std::find(names.begin(), names.end(), name) - names.begin());
    AssignAdIds_VK::CallInterstitialAd(static_cast<Adspref>(value));
    // Leaves time for the check, the show and the close, so the next placement does not meet a
    // running check or an open ad.
    Wait(1.0);
    const auto events = Events();
    EXPECT_EQ(Count(events, {{"network", "primary"}, {"action", "show"}, {"placement", name}}), 1) << name;
    EXPECT_EQ(Count(events, {{"network", "primary"}, {"action", "closed"}}), 1) << name;
  }
}

TEST_F(AdsFixture, TestBuildRewardedVideoSkipsTheConnectionCheck) {
  BootAds(R"({ "TestingInEditor": true })");
  // Gives the rewarded video loaded at start-up time to become ready.
  Frames(2);
  Events();
  int watched = 0, failed = 0;
  AdNetworks::Current().RequestRewarded([&] { ++watched; }, [&] { ++failed; });
  // Shown at once: no check was waited for.
  auto events = Events();
  EXPECT_EQ(Count(events, {{"network", "primary"}, {"action", "show"}, {"ad_type", "rewarded"}}), 1);
  EXPECT_FALSE(CheckInternetConnectivity_VK::instance->busy);
  EXPECT_EQ(Count(events, {{"sink", "ad"}, {"action", "Request"}}), 0) << "no request event without a check";
  // The reward is reported later than the show, so the callbacks are counted after a second.
  Wait(1.0);
  EXPECT_EQ(watched, 1);
  EXPECT_EQ(failed, 0);
}

TEST_F(AdsFixture, RewardedFromTheSecondaryNetworkWhenThePrimaryHasNone) {
  BootAds();
  headless->SetAdBehaviour(platform::AdNetworkId::Primary, platform::AdKind::Rewarded,
                           platform::AdBehaviour::Empty);
  Events();
  int watched = 0, failed = 0;
  AdNetworks::Current().RequestRewarded([&] { ++watched; }, [&] { ++failed; });
  Wait(1.0);
  const auto events = Events();
  // Both labels are expected from one request: first the primary network's failure, then the show
  // by the secondary one.
  EXPECT_EQ(
      Count(events, {{"parameters", {{"MaxAdsThroughRemote", {{"RewardedVideo", "MaxRewardedFailed"}}}}}}),
      1);
  EXPECT_EQ(
      Count(events, {{"parameters", {{"MaxAdsThroughRemote", {{"RewardedVideo", "AdmobRewardedShow"}}}}}}),
      1);
  EXPECT_EQ(Count(events, {{"network", "secondary"}, {"action", "rewarded"}}), 1);
  // The caller gets its single success callback whichever network played the video.
  EXPECT_EQ(watched, 1);
  EXPECT_EQ(failed, 0);
  EXPECT_EQ(Count(events, {{"kind", "toast"}}), 0);
}

TEST_F(AdsFixture, BannerFromTheSecondaryNetworkShownAndHidden) {
  BootAds();
  Events();
  AssignAdIds_VK::ShowBanner();
  // The first call has to load the banner before it can be shown, which takes a few frames.
  Frames(3);
  auto events = Events();
  EXPECT_EQ(Count(events, Ad("secondary", "load", "banner")), 1);
  EXPECT_EQ(Count(events, Ad("secondary", "show", "banner")), 1);
  // Hiding keeps the view. That is why the next ShowBanner gives a show event without another
  // load.
  AssignAdIds_VK::HideBanner();
  EXPECT_EQ(Count(Events(), Ad("secondary", "hide_banner", "banner")), 1);
  AssignAdIds_VK::ShowBanner();
  Frames(2);
  events = Events();
  EXPECT_EQ(Count(events, Ad("secondary", "load", "banner")), 0) << "the banner view is kept";
  EXPECT_EQ(Count(events, Ad("secondary", "show", "banner")), 1);
}

TEST_F(AdsFixture, BannerIsDestroyedWhenNotShownByConfiguration) {
  BootAds(R"({ "showBanner": 0 })");
  AssignAdIds_VK::ShowBanner();
  Frames(2);
  // Even with showBanner at 0 the first call leaves a banner view behind. The second call removes
  // it before it returns, and after a further show and hide there is still none.
  EXPECT_TRUE(IntitializeAdmobAds_VK::instance->hasBannerView);
  AssignAdIds_VK::ShowBanner();
  EXPECT_FALSE(IntitializeAdmobAds_VK::instance->hasBannerView);
  AssignAdIds_VK::ShowBanner();
  AssignAdIds_VK::HideBanner();
  EXPECT_FALSE(IntitializeAdmobAds_VK::instance->hasBannerView);
}

TEST_F(AdsFixture, PrimaryBannerTakesOverWhenTheSecondaryOneFails) {
  BootAds(R"({ "BannerAdUnitId": "top-banner" })");
  // Set before ShowBanner, so the secondary network's load fails and the fall-back has to act.
  headless->SetAdBehaviour(platform::AdNetworkId::Secondary, platform::AdKind::Banner,
                           platform::AdBehaviour::Empty);
  Events();
  AssignAdIds_VK::ShowBanner();
  Frames(4);
  auto events = Events();
  EXPECT_EQ(Count(events, Ad("secondary", "load_failed", "banner")), 1);
  EXPECT_EQ(Count(events, {{"network", "primary"}, {"action", "load"}, {"unit_id", "top-banner"}}), 1);
  EXPECT_EQ(Count(events, Ad("primary", "show", "banner")), 1);
  // Count ignores top-level fields it was not given but compares a nested object as a whole. This
  // pattern therefore matches nothing, and the unit name is read through IndexOf instead.
  EXPECT_EQ(Count(events, {{"sink", "revenue"}, {"parameters", {{"ad_format", "BANNER"}}}}), 0)
      << "the parameters must be the whole six, not just the format";
  const int revenue = ads_testing::IndexOf(events, {{"sink", "revenue"}});
  ASSERT_GE(revenue, 0);
  EXPECT_EQ(events[revenue]["parameters"]["ad_unit_name"], "top-banner");
  EXPECT_TRUE(IntiizeLovin_VK::instance->isBannerShowing);
  AssignAdIds_VK::HideBanner();
  EXPECT_EQ(Count(Events(), Ad("primary", "hide_banner", "banner")), 1);
  // Hiding clears the flag, and the toggle that follows turns it on again from there.
  EXPECT_FALSE(IntiizeLovin_VK::instance->isBannerShowing);
  IntiizeLovin_VK::instance->ToggleBannerVisibility();
  EXPECT_TRUE(IntiizeLovin_VK::instance->isBannerShowing);
}

TEST_F(AdsFixture, AppOpenFlagWhileAnInterstitialIsUp) {
  // The remote setting decides when the flag comes back: at the close itself, or only some time
  // after it.
  for (const bool openAppAds : {false, true}) {
    beforeLoad = [&] { headless->SetRemote("OpenAppads", openAppAds ? "true" : "false"); };
    BootAds();
    auto& secondary = *IntitializeAdmobAds_VK::instance.get();
    EXPECT_TRUE(secondary.isAppOpenAllowed);
    AssignAdIds_VK::CallInterstitialAd(Adspref::GameEnd);
    // Enough for the connection check to pass and the ad to open, but not for it to close.
    Wait(0.2);
    EXPECT_FALSE(secondary.isAppOpenAllowed) << "cleared while the ad is up";
    // Run frame by frame to the close.
    while (Count(Events(), Ad("primary", "closed", "interstitial")) == 0) Frames(1);
    // The loop above stops in the very frame of the close. With "true" the flag is already back in
    // that frame; with "false" it is still cleared and returns within the next 0.55 s.
    EXPECT_EQ(secondary.isAppOpenAllowed, openAppAds) << "at the close, with OpenAppads " << openAppAds;
    Wait(0.55);
    EXPECT_TRUE(secondary.isAppOpenAllowed);
    TearDown();
    SetUp();
  }
}

}  // namespace

namespace {
using ads_testing::AdsFixture;

// Every ad the two networks keep loaded is retried after 2, then 4 more seconds.
TEST_F(AdsFixture, FailedLoadsOfBothNetworksAndKindsRetryWithDoublingWaits) {
  for (const auto net : {platform::AdNetworkId::Primary, platform::AdNetworkId::Secondary}) {
    for (const auto kind : {platform::AdKind::Interstitial, platform::AdKind::Rewarded}) {
      const std::string what = std::string(platform::AdNetworkName(net)) + " " + platform::AdKindName(kind);
      // Holds net and kind by reference, so BootAds has to run it within the same turn of the
      // loop.
      beforeLoad = [&] { headless->SetAdBehaviour(net, kind, platform::AdBehaviour::Empty); };
      BootAds();
      const Json load = {{"network", platform::AdNetworkName(net)},
                         {"action", "load"},
                         {"ad_type", platform::AdKindName(kind)}};
      // The load made at start-up. Reading the events also empties them, so each count below
      // covers just the wait before it.
      EXPECT_EQ(Count(Events(), load), 1) << what;
      // The retries are due about 2 s and 6 s after the start. The waits end at 1.9, 2.1, 5.9 and
      // 6.1 s, one just before and one just after each of them.
      Wait(1.9);
      EXPECT_EQ(Count(Events(), load), 0) << what;
      Wait(0.2);
      EXPECT_EQ(Count(Events(), load), 1) << what << " after 2 s";
      Wait(3.8);
      EXPECT_EQ(Count(Events(), load), 0) << what;
      Wait(0.2);
      EXPECT_EQ(Count(Events(), load), 1) << what << " after 4 s more";
      // Each pair starts from a fresh fixture, so the waiting time of the pair before does not
      // carry over.
      TearDown();
      SetUp();
    }
  }
}
}  // namespace
