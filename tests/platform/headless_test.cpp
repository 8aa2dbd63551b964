// The headless platform: every request becomes a driver event; tests steer the device,
// clock, ad networks, HTTP answers and remote settings.
#include <algorithm>
#include <cstdlib>

#include <gtest/gtest.h>

#include "platform/services.h"
#include "temp_dir.h"

namespace platform {
namespace {

// Drives the headless services as a game loop would, on a made-up clock: a test makes requests,
// RunTo moves now_ forward and calls Poll for each frame, and answers arrive as callbacks during
// those polls or as events drained with TakeEvents. Each test gets its own fixture, and with it a
// new services object and now_ at zero. RunTo takes a point on that clock, not a length of time,
// so one more frame is written as now_ + 1.0 / 60. Checks made between a request and the next poll
// pin down that no callback runs inside the request.
class HeadlessTest : public ::testing::Test {
 protected:
  // Steps Poll in 1/60 s frames up to `seconds` of real time.
  void RunTo(double seconds) {
    // The 1e-9 absorbs the rounding from adding 1/60 over and over, so RunTo(0.1) from zero takes
    // all six frames instead of risking five.
    while (now_ + 1.0 / 60 <= seconds + 1e-9) {
      now_ += 1.0 / 60;
      services_->Poll(now_);
    }
  }
  // TakeEvents empties the queue, so events of other kinds are thrown away here, and a second call
  // returns only what came in between.
  std::vector<Json> AdEvents() {
    std::vector<Json> out;
    for (auto& e : services_->TakeEvents()) {
      if (e["kind"] == "ad") out.push_back(e);
    }
    return out;
  }
  std::vector<std::string> Actions(const std::vector<Json>& events) {
    std::vector<std::string> out;
    for (const auto& e : events) out.push_back(e["action"]);
    return out;
  }

  TempDir dir_;
  // Has to follow dir_: members are built in order and destroyed in reverse, so the folder is
  // there before Create uses its path and outlasts the services.
  std::unique_ptr<HeadlessServices> services_ = HeadlessServices::Create(dir_.path());
  double now_ = 0.0;
};

TEST_F(HeadlessTest, RecordsRequestsInTheDriversEventKinds) {
  System& sys = services_->Sys();
  sys.OpenUrl("https://example.org/store");
  sys.Quit();
  sys.Toast("Ad not ready");
  sys.Vibrate(40);
  sys.Share("My burger", "Look!", "images/shot.png");
  services_->Log("hello");
  services_->Stats().AdEvent("show", "rewarded", "primary", "Unlock");
  services_->Stats().Event("Ads", {{"Rewarded", {{"placement", "Unlock"}}}});
  services_->Stats().AdRevenue({{"ad_platform", "primary"}, {"value", 0.001}});
  // Compared whole, so the order of the calls and every key of each event count; an extra field in
  // an event fails the test.
  const std::vector<Json> expected = {
      {{"kind", "open_url"}, {"url", "https://example.org/store"}},
      {{"kind", "quit"}},
      {{"kind", "toast"}, {"text", "Ad not ready"}},
      {{"kind", "vibrate"}, {"ms", 40}},
      {{"kind", "share"}, {"subject", "My burger"}, {"text", "Look!"}, {"file", "images/shot.png"}},
      {{"kind", "log"}, {"text", "hello"}},
      {{"kind", "analytics"},
       {"sink", "ad"},
       {"action", "show"},
       {"ad_type", "rewarded"},
       {"network", "primary"},
       {"placement", "Unlock"}},
      {{"kind", "analytics"},
       {"sink", "event"},
       {"name", "Ads"},
       {"parameters", {{"Rewarded", {{"placement", "Unlock"}}}}}},
      {{"kind", "analytics"},
       {"sink", "revenue"},
       {"name", "ad_impression"},
       {"parameters", {{"ad_platform", "primary"}, {"value", 0.001}}}},
  };
  EXPECT_EQ(services_->TakeEvents(), expected);
  EXPECT_TRUE(services_->TakeEvents().empty());
  // Quit only leaves its event here; the flag stays false, so a driver has to act on the event.
  EXPECT_FALSE(services_->QuitRequested());
}

TEST_F(HeadlessTest, PrefsLiveInTheDataFolderAcrossInstances) {
  PrefValue coins;
  coins.i = 450;
  ASSERT_TRUE(services_->Prefs().Set("TotalCoin", coins));
  // Destroyed before the new instance is created. Plain assignment would build the second one
  // while the first still had the folder in use.
  services_.reset();
  services_ = HeadlessServices::Create(dir_.path());
  EXPECT_EQ(services_->Prefs().Get("TotalCoin")->i, 450);
  EXPECT_TRUE(services_->TakeEvents().empty());
}

TEST_F(HeadlessTest, ClockStartsAtTheDefaultAndRunsOnWithRealTime) {
  EXPECT_EQ(services_->Time().Now().ToString(), "2026-12-23T12:00:00");
  RunTo(2.0);
  EXPECT_EQ(services_->Time().Now().ToString(), "2026-12-23T12:00:02");
  services_->SetNow(*LocalDateTime::Parse("2027-01-01T23:59:59"));
  EXPECT_EQ(services_->Time().Now().ToString(), "2027-01-01T23:59:59");
  // Moves 1.5 s on from 2.0, not 3.5 s: 23:59:59 becomes half a second past midnight, which rolls
  // the date over and prints without the fraction.
  RunTo(3.5);
  EXPECT_EQ(services_->Time().Now().ToString(), "2027-01-02T00:00:00");
}

TEST_F(HeadlessTest, DeviceDefaultsAndSettings) {
  // The reference is taken before the setters run, so the later checks also show that new settings
  // reach a device already handed out.
  Device& dev = services_->Dev();
  EXPECT_TRUE(dev.Online());
  EXPECT_EQ(dev.AvailableMemoryMB(), 4096);
  Image shot = dev.CaptureScreen();
  EXPECT_EQ(shot.width, 1280);
  EXPECT_EQ(shot.height, 720);
  EXPECT_EQ(shot.rgba.size(), 1280u * 720 * 4);
  services_->SetOnline(false);
  services_->SetMemory(512);
  services_->SetScreen(640, 360);
  EXPECT_FALSE(dev.Online());
  EXPECT_EQ(dev.AvailableMemoryMB(), 512);
  EXPECT_EQ(dev.CaptureScreen().width, 640);
}

TEST_F(HeadlessTest, PingRepliesOnceItsTimeHasPassed) {
  services_->SetPing(120);
  std::optional<std::pair<bool, int>> reply;
  services_->Dev().Ping("8.8.8.8", [&](bool ok, int ms) { reply = {ok, ms}; });
  EXPECT_FALSE(reply);  // never inside the call
  RunTo(0.1);
  EXPECT_FALSE(reply);
  // The last frame at or before 0.14 is the eighth, at about 0.133 s, which is past the 120 ms;
  // the sixth, at 0.1 s, was still too early.
  RunTo(0.14);
  ASSERT_TRUE(reply);
  EXPECT_EQ(*reply, std::make_pair(true, 120));

  services_->SetOnline(false);
  reply.reset();
  services_->Dev().Ping("8.8.8.8", [&](bool ok, int ms) { reply = {ok, ms}; });
  // Offline, the failure comes on the very next poll and does not wait out the 120 ms set above.
  RunTo(now_ + 1.0 / 60);
  ASSERT_TRUE(reply);
  EXPECT_FALSE(reply->first);
}

TEST_F(HeadlessTest, HttpAnswersServedBodiesFailuresAndUnknownUrlsOnTheNextPoll) {
  services_->Serve("https://cdn.example/apps.json", std::string("{\"Version\":2}"));
  services_->Serve("https://cdn.example/down", std::nullopt);
  std::vector<HttpResult> results;
  for (const char* url : {"https://cdn.example/apps.json", "https://cdn.example/down", "https://nowhere/x"}) {
    services_->Web().Get(url, [&](const HttpResult& r) { results.push_back(r); });
  }
  EXPECT_TRUE(results.empty());
  RunTo(1.0 / 60);
  // All three answers arrive in one poll and in the order of the requests, which the indexes below
  // rely on. The size is asserted first because a short vector would make them read out of bounds.
  ASSERT_EQ(results.size(), 3u);
  EXPECT_TRUE(results[0].ok);
  EXPECT_EQ(results[0].status, 200);
  EXPECT_EQ(results[0].body, "{\"Version\":2}");
  EXPECT_FALSE(results[1].ok);
  EXPECT_EQ(results[1].error, "network error");
  EXPECT_FALSE(results[2].ok);
  EXPECT_EQ(results[2].status, 404);
}

TEST_F(HeadlessTest, AHangingUrlFailsOnlyAfterTheDesktopTimeOutAndServingItAgainCuresIt) {
  services_->ServeHanging("https://cdn.example/slow.json");
  std::vector<HttpResult> results;
  services_->Web().Get("https://cdn.example/slow.json", [&](const HttpResult& r) { results.push_back(r); });
  // The request was made at time zero, so these points on the clock are also its age: still silent
  // half a second before the limit, failed just after it.
  RunTo(kHeadlessHttpTimeoutSeconds - 0.5);
  EXPECT_TRUE(results.empty());
  RunTo(kHeadlessHttpTimeoutSeconds + 0.1);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_FALSE(results[0].ok);
  EXPECT_TRUE(results[0].body.empty());
  EXPECT_EQ(results[0].error, "no whole answer within 20000 ms from https://cdn.example/slow.json");

  services_->Serve("https://cdn.example/slow.json", std::string("{}"));
  // The earlier failure is not remembered: a new request gets the newly served body on the next
  // poll, and the count of 2 shows that the first request was not answered twice.
  services_->Web().Get("https://cdn.example/slow.json", [&](const HttpResult& r) { results.push_back(r); });
  RunTo(now_ + 1.0 / 60);
  ASSERT_EQ(results.size(), 2u);
  EXPECT_TRUE(results[1].ok);
}

TEST_F(HeadlessTest, RemoteSettingsReadTextBoolsAndIntsWithFallbacks) {
  RemoteSettings& remote = services_->Remote();
  EXPECT_EQ(remote.GetText("Internet", "yes"), "yes");
  EXPECT_TRUE(remote.GetBool("showAds", true));
  EXPECT_EQ(remote.GetInt("RamAvailability", 1024), 1024);
  // A value must parse as a whole or the fallback is returned: "12abc" and " 7" give -1, and
  // "99999999999" gives -1 because it does not fit an int. The two readings are separate, so
  // "2048" is a valid int but no bool.
  const struct {
    const char* value;
    bool as_bool;  // with fallback false
    int as_int;    // with fallback -1
  } cases[] = {{"true", true, -1}, {"FALSE", false, -1},      {"1", true, 1},
               {"0", false, 0},    {"yes", false, -1},        {"2048", false, 2048},
               {"-5", false, -5},  {"12abc", false, -1},      {"", false, -1},
               {" 7", false, -1},  {"99999999999", false, -1}};
  for (const auto& c : cases) {
    services_->SetRemote("k", c.value);
    EXPECT_EQ(remote.GetText("k", "x"), c.value);
    EXPECT_EQ(remote.GetBool("k", false), c.as_bool) << c.value;
    EXPECT_EQ(remote.GetInt("k", -1), c.as_int) << c.value;
  }
  services_->SetRemote("t", "TRUE");
  EXPECT_TRUE(remote.GetBool("t", false));
  // With a fallback of false, an unreadable text looks the same as a real false. A fallback of
  // true tells them apart.
  services_->SetRemote("t", "maybe");
  EXPECT_TRUE(remote.GetBool("t", true));
}

struct AdCase {
  const char* name;
  AdKind kind;
  AdBehaviour behaviour;
  std::vector<std::string> callbacks;  // in order, after Load, Poll, Show and 1 s of polls
};

// gtest prints the case by its name instead of its bytes.
void PrintTo(const AdCase& c, std::ostream* out) {
  *out << c.name;
}

// Joins the shared fixture to gtest's parameter support, so each AdCase runs on services of its
// own.
class HeadlessAdTest : public HeadlessTest, public ::testing::WithParamInterface<AdCase> {};

TEST_P(HeadlessAdTest, LoadAndShowDeliverCallbacksOnLaterPolls) {
  const AdCase& c = GetParam();
  services_->SetAdBehaviour(AdNetworkId::Secondary, c.kind, c.behaviour);
  AdNetwork& ads = services_->Ads(AdNetworkId::Secondary);
  std::vector<std::string> got;
  AdCallbacks cb;
  cb.loaded = [&] { got.push_back("loaded"); };
  cb.load_failed = [&](const std::string& e) { got.push_back("load_failed:" + e); };
  cb.shown = [&] { got.push_back("shown"); };
  cb.show_failed = [&](const std::string& e) { got.push_back("show_failed:" + e); };
  cb.closed = [&] { got.push_back("closed"); };
  cb.rewarded = [&] { got.push_back("rewarded"); };
  // The amount is only checked to be positive, so the recorded entry is a bare "paid" and the
  // tables need not fix a revenue.
  cb.paid = [&](double revenue, const std::string& currency, const std::string&) {
    EXPECT_GT(revenue, 0.0);
    EXPECT_EQ(currency, "USD");
    got.push_back("paid");
  };
  ads.Initialise("app-key");
  ads.Load(c.kind, "unit-1", cb);
  EXPECT_TRUE(got.empty());
  EXPECT_FALSE(ads.IsReady(c.kind));
  RunTo(1.0 / 60);
  EXPECT_EQ(ads.IsReady(c.kind), c.behaviour != AdBehaviour::Empty);
  ads.Show(c.kind, "Unlock");
  // Show itself may not call back, so the count taken here has to grow during the polls that
  // follow.
  const size_t before_show = got.size();
  RunTo(0.3);
  EXPECT_GT(got.size(), before_show);  // shown (or show_failed) comes on the next poll
  if (c.kind == AdKind::Rewarded && c.behaviour == AdBehaviour::Ready) {
    // The reward must be earned by running time: 0.3 s is enough for the ad to be shown but too
    // early for "rewarded".
    EXPECT_EQ(std::count(got.begin(), got.end(), "rewarded"), 0) << "rewarded before the video ran";
  }
  RunTo(1.3);
  EXPECT_EQ(got, c.callbacks);

  const auto events = AdEvents();
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events[0], (Json{{"kind", "ad"},
                             {"network", "secondary"},
                             {"action", "initialise"},
                             {"ad_type", ""},
                             {"placement", ""},
                             {"app_key", "app-key"}}));
  // Builds the event list from the callback list. Text after a colon is cut off, and "show" is put
  // in after the load result, because the test calls Show once that has arrived. For RewardedEmpty
  // this gives initialise, load, load_failed, show, show_failed.
  std::vector<std::string> expected_actions = {"initialise", "load"};
  for (const auto& name : c.callbacks) {
    expected_actions.push_back(name.substr(0, name.find(':')));
    if (expected_actions.back() == "loaded" || expected_actions.back() == "load_failed") {
      expected_actions.push_back("show");
    }
  }
  EXPECT_EQ(Actions(events), expected_actions);
  for (const auto& e : events) {
    // Initialising concerns the whole network, so its event has an empty ad_type and would fail
    // the check below.
    if (e["action"] == "initialise") continue;
    EXPECT_EQ(e["ad_type"], AdKindName(c.kind));
    EXPECT_EQ(e["network"], "secondary");
  }
}

// Payment follows showing, not finishing, so an ad closed early is still paid but brings no
// reward. A banner has no "closed", as it stays up through the polls.
const AdCase kAdCases[] = {
    {"RewardedReady",
     AdKind::Rewarded,
     AdBehaviour::Ready,
     {"loaded", "shown", "paid", "rewarded", "closed"}},
    {"RewardedCloseEarly", AdKind::Rewarded, AdBehaviour::CloseEarly, {"loaded", "shown", "paid", "closed"}},
    {"RewardedEmpty", AdKind::Rewarded, AdBehaviour::Empty, {"load_failed:no fill", "show_failed:not ready"}},
    {"InterstitialReady", AdKind::Interstitial, AdBehaviour::Ready, {"loaded", "shown", "paid", "closed"}},
    {"InterstitialEmpty",
     AdKind::Interstitial,
     AdBehaviour::Empty,
     {"load_failed:no fill", "show_failed:not ready"}},
    {"BannerReady", AdKind::Banner, AdBehaviour::Ready, {"loaded", "shown", "paid"}},
};

// The name becomes the last part of the test's name, so it has to be unique and made of letters,
// digits and underscores only.
INSTANTIATE_TEST_SUITE_P(Behaviours, HeadlessAdTest, ::testing::ValuesIn(kAdCases),
                         [](const ::testing::TestParamInfo<AdCase>& param) { return param.param.name; });

TEST_F(HeadlessTest, AFullScreenAdIsUsedUpByShowingIt) {
  AdNetwork& ads = services_->Ads(AdNetworkId::Primary);
  int shown = 0, failed = 0;
  AdCallbacks cb;
  cb.shown = [&] { ++shown; };
  cb.show_failed = [&](const std::string&) { ++failed; };
  ads.Load(AdKind::Interstitial, "unit", cb);
  RunTo(1.0 / 60);
  ads.Show(AdKind::Interstitial, "Home");
  // The ad is used up inside Show, before any poll, so the second Show finds nothing ready and
  // ends as the one failure counted below.
  EXPECT_FALSE(ads.IsReady(AdKind::Interstitial));
  ads.Show(AdKind::Interstitial, "Home");
  RunTo(1.0);
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(failed, 1);
}

TEST(DefaultDataFolder, FollowsXdgDataHomeThenHome) {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // Copied into strings before the first setenv, which may invalidate what getenv returned.
  // Afterwards xdg serves only to tell whether the variable was set at all.
  const std::string saved_xdg = xdg ? xdg : "";
  const std::string saved_home = std::getenv("HOME") ? std::getenv("HOME") : "";
  setenv("XDG_DATA_HOME", "/srv/data", 1);
  EXPECT_EQ(DefaultDataFolder(), "/srv/data/diner");
  setenv("XDG_DATA_HOME", "relative/ignored", 1);  // the XDG rules ignore a relative path
  setenv("HOME", "/home/chef", 1);
  EXPECT_EQ(DefaultDataFolder(), "/home/chef/.local/share/diner");
  // The environment belongs to the whole process, so it is put back for the tests that follow. The
  // checks above are EXPECT, not ASSERT, so a failure does not skip this.
  setenv("HOME", saved_home.c_str(), 1);
  if (xdg) {
    setenv("XDG_DATA_HOME", saved_xdg.c_str(), 1);
  } else {
    unsetenv("XDG_DATA_HOME");
  }
}

}  // namespace
}  // namespace platform
