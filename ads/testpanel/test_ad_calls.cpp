// The developer test panel's buttons.
#include "ads/testpanel/test_ad_calls.h"

#include "ads/ad_facade.h"
#include "ads/networks/ad_start_up.h"
#include "ads/networks/primary_network.h"
#include "ads/offline/screenshot_share.h"
#include "core/prefs_store.h"
#include "platform/services.h"

namespace {
// Lets a developer fire ad calls by hand, raise a stored test score and share a screenshot. Most
// ad buttons go through the same AssignAdIds_VK calls with a different placement, while
// VideoAdLovin talks to the primary network directly. The score lives in the preferences, and the
// label is refreshed from there at start and after each reward. The screenshot uses the shared
// capture and save steps but its own folder and text.
constexpr int kRewardScore = 300;

/// The cache folder as a name relative to the data folder ("cache").
std::string CacheName() {
  const platform::Files& files = platform::Get().Storage();
  const std::string data = files.DataFolder() + "/";
  const std::string cache = files.CacheFolder();
  // Saving needs a name relative to the data folder, so that prefix is cut off: data "/d" and
  // cache "/d/tmp" give "tmp". A cache folder outside the data folder falls back to "cache" inside
  // it. The slash added to the prefix keeps "/d2/tmp" from matching "/d".
  return cache.rfind(data, 0) == 0 ? cache.substr(data.size()) : std::string("cache");
}
}  // namespace

void TestAdCalls::Start() {
  ShowScore();
}

void TestAdCalls::ShowScore() {
  if (engine::GameObject* t = RewardedText.get(); t && t->label)
    t->label->text = std::to_string(PrefsStore::GetInt("Score"));
}

void TestAdCalls::ShowBanner() {
  AssignAdIds_VK::ShowBanner();
  platform::Get().Sys().Toast("Calling banner ");
}

void TestAdCalls::HideBanner() {
  AssignAdIds_VK::HideBanner();
}

void TestAdCalls::ShowPromotion() {
  // The cross-promotion panel is the object that carries the promotion handler.
  engine::RT().ForEach([](engine::GameObject* o) {
    if (o->GetByClass("SelfCrossPromotionHandler")) o->SetActive(true);
  });
}

void TestAdCalls::VideoAdLovin() {
  // The networks are set up first, since the primary instance may not exist before that.
  ad_networks::EnsureNetworks();
  IntiizeLovin_VK* primary = IntiizeLovin_VK::instance.get();
  if (!primary) return;
  if (primary->IsInterstitialReady()) {
    primary->ShowInterstitial(gameObject(), "Menu");
    return;
  }
  // This press only starts a load; the ad can be shown by a later press, once it is ready.
  primary->LoadInterstitialAd();
  platform::Get().Sys().Toast("Not loaded");
}

void TestAdCalls::InterStitial() {
  AssignAdIds_VK::CallInterstitialAd(Adspref::JustStatic);
}
void TestAdCalls::GamePause() {
  AssignAdIds_VK::CallInterstitialAd(Adspref::GamePause);
}
void TestAdCalls::GameEnd() {
  AssignAdIds_VK::CallInterstitialAd(Adspref::GameEnd);
}
void TestAdCalls::Selection() {
  AssignAdIds_VK::CallInterstitialAd(Adspref::Selection);
}
void TestAdCalls::VideoAd() {
  AssignAdIds_VK::CallInterstitialAd(Adspref::Menu);
}

void TestAdCalls::AddReward() {
  // Stored before the label is refreshed, because ShowScore reads the preferences: 600 becomes 900
  // in both.
  PrefsStore::SetInt("Score", PrefsStore::GetInt("Score") + kRewardScore);
  ShowScore();
}

void TestAdCalls::TakeScreenShotAndShare() {
  StartSequence(CaptureToCacheAndShare());
}

engine::Sequence TestAdCalls::CaptureToCacheAndShare() {
  platform::Image shot;
  co_await screenshots::Capture(shot);
  // The name is fixed, so each share replaces the picture of the one before. If saving fails, the
  // sheet does not open.
  const std::string file = CacheName() + "/shared img.png";
  if (!screenshots::SavePng(file, shot)) co_return;
  platform::Get().Sys().Share("Subject goes here", "Check My Progress", file);
}

void TestAdCalls::Restore() {}

DINER_REGISTER(TestAdCalls, "TestAdCalls") {
  using T = TestAdCalls;
  r.Field("RewardedText", &T::RewardedText)
      .Field("testInt", &T::testInt)
      .Method("ShowBanner", &T::ShowBanner)
      .Method("HideBanner", &T::HideBanner)
      .Method("ShowPromotion", &T::ShowPromotion)
      .Method("VideoAdLovin", &T::VideoAdLovin)
      .Method("InterStitial", &T::InterStitial)
      .Method("GamePause", &T::GamePause)
      .Method("GameEnd", &T::GameEnd)
      .Method("Selection", &T::Selection)
      .Method("VideoAd", &T::VideoAd)
      .Method("AddReward", &T::AddReward)
      .Method("TakeScreenShotAndShare", &T::TakeScreenShotAndShare)
      .Method("Restore", &T::Restore);
}
