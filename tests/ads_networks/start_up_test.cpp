// Ad start-up: which networks start for the device's memory and the remote settings, and only
// once the device is online.
#include "ads/ad_facade.h"
#include "ads/networks/ad_start_up.h"
#include "ads/networks/primary_network.h"
#include "ads/networks/secondary_network.h"
#include "ads_fixture.h"

namespace {
using ads_testing::AdsFixture;
using ads_testing::Json;

// One row gives the memory, the remote setting and the build kind, followed by what must come out:
// the networks that start and the two raminfo flags.
struct StartCase {
  int memoryMB;
  const char* ramAvailability;  // null: not set (default "true")
  bool lowEnd;
  bool primary, secondary;
  bool adsInit, onlyAdmob;
};

// Joins the ad fixture with the test framework's parameters, so the test below runs once for each
// row.
class StartUpTest : public AdsFixture, public ::testing::WithParamInterface<StartCase> {};

TEST_P(StartUpTest, StartsTheNetworksTheMemoryAndSettingsAllow) {
  const StartCase& c = GetParam();
  beforeLoad = [&] {
    headless->SetMemory(c.memoryMB);
    // A null leaves the setting untouched, which tests the default and not an explicit "true".
    if (c.ramAvailability) headless->SetRemote("RamAvailability", c.ramAvailability);
  };
  // The LovinID given here is expected again as the app_key of the primary network's initialise
  // event.
  BootAds(c.lowEnd ? R"({ "SetLowEndDevices": true, "LovinID": "key" })" : R"({ "LovinID": "key" })");
  const auto events = Events();
  // IndexOf gives the place of the first match, or a negative number if there is none. One value
  // thus tells both whether a network started and in which order.
  const int primary = ads_testing::IndexOf(events, {{"network", "primary"}, {"action", "initialise"}});
  const int secondary = ads_testing::IndexOf(events, {{"network", "secondary"}, {"action", "initialise"}});
  EXPECT_EQ(primary >= 0, c.primary);
  EXPECT_EQ(secondary >= 0, c.secondary);
  // With a network missing its index is negative, so comparing the order makes sense only if both
  // started.
  if (c.primary && c.secondary) {
    EXPECT_LT(primary, secondary) << "primary first, then secondary";
  }
  EXPECT_EQ(IntiizeLovin_VK::instance->IsInitialized, c.primary);
  EXPECT_EQ(IntitializeAdmobAds_VK::instance->IsInitialized, c.secondary);
  EXPECT_EQ(raminfo::ADs_Init, c.adsInit);
  EXPECT_EQ(raminfo::onlyAdmob, c.onlyAdmob);
  // Guards the access by index below: without a primary start there is no event to look at.
  if (c.primary) {
    EXPECT_EQ(events[primary]["app_key"], "key");
    // One interstitial and one rewarded video are loading right away.
    EXPECT_EQ(ads_testing::Count(events, AdsFixture::Ad("primary", "load", "interstitial")), 1);
    EXPECT_EQ(ads_testing::Count(events, AdsFixture::Ad("primary", "load", "rewarded")), 1);
  }
}

// The rows at 349 and 350 MB and at 799 and 800 MB pin both limits: below 350 nothing starts, from
// 350 to 799 the secondary network alone, from 800 both. With "false" and 300 MB both networks
// start although ADs_Init stays false.
INSTANTIATE_TEST_SUITE_P(Memory, StartUpTest,
                         ::testing::Values(StartCase{300, nullptr, false, false, false, false, false},
                                           StartCase{349, nullptr, false, false, false, false, false},
                                           StartCase{350, nullptr, false, false, true, true, true},
                                           StartCase{799, nullptr, false, false, true, true, true},
                                           StartCase{800, nullptr, false, true, true, true, false},
                                           StartCase{4096, "true", true, true, true, true, false},
                                           // Any other value of the setting ignores the memory: low-end
                                           // builds get the secondary network only, the others both.
                                           StartCase{300, "false", false, true, true, false, false},
                                           StartCase{300, "no", true, false, true, false, false},
                                           StartCase{4096, "false", true, false, true, true, false}));

TEST_F(AdsFixture, UnreadableMemoryIsLoggedAndKeepsTheDefaults) {
  // A size of 0 stands for memory that could not be read. Both networks still start, unlike at 300
  // MB, where neither does.
  beforeLoad = [&] { headless->SetMemory(0); };
  BootAds();
  const auto events = Events();
  EXPECT_EQ(ads_testing::Count(events, {{"kind", "log"}, {"text", "Could not get Memory Info"}}), 1);
  EXPECT_TRUE(raminfo::ADs_Init);
  EXPECT_FALSE(raminfo::onlyAdmob);
  EXPECT_TRUE(IntiizeLovin_VK::instance->IsInitialized);
  EXPECT_TRUE(IntitializeAdmobAds_VK::instance->IsInitialized);
}

TEST_F(AdsFixture, NetworksWaitForTheConnectionInOneSecondSteps) {
  beforeLoad = [&] { headless->SetOnline(false); };
  BootAds();
  // Covers the looks at 1 s and 2 s, both of them offline.
  Wait(2.5);
  EXPECT_EQ(ads_testing::Count(Events(), {{"action", "initialise"}}), 0);
  // The memory has been read although the device is offline; only the start of the networks waits.
  EXPECT_EQ(raminfo::InfoRam, "4096");
  headless->SetOnline(true);
  // Ends at 2.9 s. Coming online does not start anything by itself; the look at 3 s does, which
  // the next wait passes.
  Wait(0.4);  // the next look is at 3 s
  EXPECT_EQ(ads_testing::Count(Events(), {{"action", "initialise"}}), 0);
  Wait(0.2);
  // One initialise event for each of the two networks.
  EXPECT_EQ(ads_testing::Count(Events(), {{"action", "initialise"}}), 2);
}

TEST_F(AdsFixture, StartsOncePerRunEvenWhenTheFirstSceneComesAgain) {
  BootAds();
  // Throws away the first start's events, so that a second start would show up alone.
  Events();
  Load("Ads");
  Frames(5);
  EXPECT_EQ(ads_testing::Count(Events(), {{"action", "initialise"}}), 0);
  // Loading the first scene again must not leave a second primary network object beside the first.
  EXPECT_EQ(rt->FindObjectsOfType<IntiizeLovin_VK>(true).size(), 1u);
}

}  // namespace

namespace {
using ads_testing::AdsFixture;

TEST_F(AdsFixture, WithoutAnInitialiserTheFirstAdCallStartsTheNetworks) {
  BootAds("{}", "", /*withInitialiser=*/false);
  Frames(3);
  // Without an initialiser in the scene, frames alone start nothing.
  EXPECT_EQ(ads_testing::Count(Events(), {{"action", "initialise"}}), 0);
  AssignAdIds_VK::ShowBanner();
  Frames(2);
  const auto events = Events();
  EXPECT_EQ(ads_testing::Count(events, {{"action", "initialise"}}), 2);
  // The ad call brought in the missing initialiser, and exactly one of it.
  EXPECT_EQ(rt->FindObjectsOfType<AdsInitilizer>(true).size(), 1u);
  EXPECT_TRUE(IntiizeLovin_VK::instance->IsInitialized);
}
}  // namespace

namespace {
using ads_testing::AdsFixture;

TEST_F(AdsFixture, RemoteBannerSettingsReplaceTheConfiguredOnesAtStartUp) {
  beforeLoad = [&] {
    headless->SetRemote("show_banner", "0");
    headless->SetRemote("banner_type", "not a number");
  };
  // The configured values differ from the remote ones, so the 0 for showBanner can only come from
  // the remote setting, and the 2 for bannerType only from this configuration.
  BootAds(R"({ "showBanner": 1, "bannerType": 2 })");
  EXPECT_EQ(AssignAdIds_VK::instance->showBanner, 0);
  EXPECT_EQ(AssignAdIds_VK::instance->bannerType, 2) << "a value that is no number keeps the configured one";
}
}  // namespace
