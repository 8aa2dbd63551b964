// The placeholder ad screen: a rewarded video pays only when it ran to its end; the close
// button and the back key close it; a tap beside the button does nothing.
#include <gtest/gtest.h>

#include "app/desktop/ad_screen.h"

namespace {

using desktop::AdScreen;
using platform::AdKind;

constexpr int kW = 1280, kH = 720;

// The centre of the close button (top right, as drawn).
void TapClose(AdScreen& ad) {
  ad.Tap(kW - kH * 0.11f * 0.9f, kH * 0.11f * 0.9f, kW, kH);
}

TEST(AdScreen, RewardedVideoPaysOnlyAfterItsCountdown) {
  struct Case {
    double watched;  // seconds before the player closes it
    bool ranToEnd;
  };
  for (Case c : {Case{0, false}, Case{AdScreen::kRewardedSeconds - 0.1, false},
                 Case{AdScreen::kRewardedSeconds, true}, Case{AdScreen::kRewardedSeconds + 3, true}}) {
    AdScreen ad;
    int calls = 0;
    bool ran = !c.ranToEnd;
    ad.Begin(AdKind::Rewarded, [&](bool r) { ++calls, ran = r; });
    ad.Update(c.watched);
    TapClose(ad);
    EXPECT_FALSE(ad.active());
    EXPECT_EQ(calls, 1) << c.watched;
    EXPECT_EQ(ran, c.ranToEnd) << c.watched;
  }
}

TEST(AdScreen, OnlyTheCloseButtonOrBackCloseIt) {
  AdScreen ad;
  int calls = 0;
  bool ran = false;
  ad.Begin(AdKind::Interstitial, [&](bool r) { ++calls, ran = r; });
  EXPECT_FALSE(ad.Tap(kW / 2.0f, kH / 2.0f, kW, kH));
  EXPECT_TRUE(ad.active());
  ad.Close();  // the back key
  EXPECT_FALSE(ad.active());
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(ran);  // an interstitial has nothing to earn: it simply ran
  ad.Close();        // closing again reports nothing more
  EXPECT_EQ(calls, 1);
}

TEST(AdScreen, ANewAdEndsTheOneOnScreenFirst) {
  AdScreen ad;
  std::vector<bool> results;
  ad.Begin(AdKind::Rewarded, [&](bool r) { results.push_back(r); });
  ad.Update(1);
  ad.Begin(AdKind::Rewarded, [&](bool r) { results.push_back(r); });
  ASSERT_EQ(results.size(), 1u);
  EXPECT_FALSE(results[0]);  // the first one was cut short: no reward
  ad.Update(AdScreen::kRewardedSeconds);
  TapClose(ad);
  ASSERT_EQ(results.size(), 2u);
  EXPECT_TRUE(results[1]);
}

}  // namespace
