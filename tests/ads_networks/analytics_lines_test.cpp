// The ad layer's reports as the desktop platform writes them: one JSON object per line of
// analytics.jsonl, in the shapes the three services take.
#include <filesystem>
#include <fstream>

#include "ads/analytics/ad_analytics.h"
#include "ads/networks/ad_start_up.h"
#include "ads/networks/primary_network.h"
#include "ads_fixture.h"

namespace {
using ads_testing::Count;
using ads_testing::Json;

// Builds on GameFixture and brings its own desktop services through BootDesktop, because these
// tests read the reports back from a real file in dataDir.
class DesktopAnalyticsTest : public testing_support::GameFixture {
 protected:
  // The services are installed before the runtime is created. The scene library lists no scenes
  // and answers each read with nothing, so the ad objects must come from EnsureNetworks and not
  // from a scene.
  void BootDesktop() {
    services = platform::CreateDesktopServices(dataDir);
    platform::Set(services.get());
    engine::Registry::Get().ResetStatics();
    engine::SceneLibrary lib;
    lib.names = [] { return std::vector<std::string>{}; };
    lib.read = [](const std::string&) { return std::optional<std::string>(); };
    lib.readPrefab = [](const std::string&) { return std::optional<std::string>(); };
    rt = std::make_unique<engine::Runtime>(lib, 1);
    // The frame hook keeps a raw pointer, so the object owned by services has to live as long as
    // the runtime still runs frames.
    platform::Services* sv = services.get();
    rt->onFrameStart = [sv](double real) { sv->Poll(real); };
  }
  /// Every line of the analytics file, each parsed on its own.
  std::vector<Json> Lines() {
    std::ifstream in(std::filesystem::path(dataDir) / "analytics.jsonl");
    std::vector<Json> lines;
    std::string line;
    while (std::getline(in, line)) {
      // With exceptions switched off, a broken line parses to a discarded value that is no object.
      // The expectation then fails with the text of that line and the loop goes on.
      Json parsed = Json::parse(line, nullptr, false);
      EXPECT_TRUE(parsed.is_object()) << "not one JSON object: " << line;
      lines.push_back(parsed);
    }
    return lines;
  }
};

TEST_F(DesktopAnalyticsTest, AdReportsAreOneJsonObjectPerLine) {
  BootDesktop();
  ad_networks::EnsureNetworks();
  IntiizeLovin_VK& primary = *IntiizeLovin_VK::instance.get();
  primary.CallAds();
  Frames(2);
  ASSERT_TRUE(primary.IsInterstitialReady());
  primary.ShowInterstitial({}, "GameEnd");
  Wait(1.0);
  ad_analytics::NetworkLabel(AdType::RewardedVideo, "MaxRewardedRequested");
  // Text from outside (a placement or network name) never breaks a line.
  ad_analytics::AdEvent(AdAction::Request, AdType::Interstitial, "net\nwith \"quotes\"", "\xff\xfe");

  const auto lines = Lines();
  ASSERT_FALSE(lines.empty());
  // Network and placement are the text "null", not a JSON null.
  EXPECT_EQ(Count(lines, {{"sink", "ad"},
                          {"action", "Loaded"},
                          {"ad_type", "Interstitial"},
                          {"network", "null"},
                          {"placement", "null"}}),
            2)
      << "the first load and the reload after the close";
  EXPECT_EQ(Count(lines, {{"sink", "event"}, {"name", "Ads"}, {"parameters", {{"RewardedVideo", "Loaded"}}}}),
            1);
  // The placement passed to ShowInterstitial was GameEnd, yet this report carries the label MX.
  EXPECT_EQ(Count(lines, {{"sink", "ad"}, {"action", "Show"}, {"network", "Max"}, {"placement", "MX"}}), 1)
      << "the close of the primary interstitial";
  EXPECT_EQ(
      Count(lines, {{"sink", "event"},
                    {"parameters", {{"MaxAdsThroughRemote", {{"RewardedVideo", "MaxRewardedRequested"}}}}}}),
      1);
  // A raw line break in the name would make getline cut the object in two, and both halves would
  // fail in Lines. The placement is not compared, as its two bytes are not valid UTF-8.
  EXPECT_EQ(Count(lines, {{"sink", "ad"}, {"network", "net\nwith \"quotes\""}}), 1);

  const int revenue = ads_testing::IndexOf(lines, {{"sink", "revenue"}});
  // Must stop the test on failure, since a negative index would be used on the next line.
  ASSERT_GE(revenue, 0);
  const Json& p = lines[revenue]["parameters"];
  // The count pins the set of keys: a seventh parameter fails here even if the six checked below
  // are right.
  EXPECT_EQ(p.size(), 6u);
  EXPECT_EQ(p["ad_platform"], "Max");
  EXPECT_TRUE(p["ad_source"].is_string());
  EXPECT_TRUE(p.contains("ad_unit_name"));
  EXPECT_EQ(p["ad_format"], "INTER");
  // A whole number written without a decimal point would parse as an integer and fail.
  EXPECT_TRUE(p["value"].is_number_float());
  EXPECT_EQ(p["currency"], "USD");
}

}  // namespace
