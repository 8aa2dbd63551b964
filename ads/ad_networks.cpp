// The plain ad path over the platform's primary simulated network.
#include "ads/ad_networks.h"

#include <memory>

#include "platform/services.h"

namespace {
// Chooses the ad path in use and supplies the plain one, which talks to the platform's primary
// network directly. `Current` hands out the installed implementation, or a single shared
// `DirectAdNetworks` when none is installed. Each plain request follows one pattern: fill in the
// callbacks, start a load, and let the `loaded` callback show the ad.
AdNetworks* installed = nullptr;
}

const char* AdsprefName(Adspref placement) {
  const auto& names = engine::EnumNames<Adspref>::Get();
  const int i = static_cast<int>(placement);
  // The range check comes before the index, so a cast number such as -1 or 6 gives "" and not a
  // read past the six names.
  return i >= 0 && i < static_cast<int>(names.size()) ? names[i].c_str() : "";
}

AdNetworks& AdNetworks::Current() {
  // Built on first use and kept for the run, so its `bannerLoaded_` flag survives switching to
  // installed networks and back.
  static DirectAdNetworks direct;
  return installed ? *installed : direct;
}

void AdNetworks::Install(AdNetworks* networks) {
  installed = networks;
}

void DirectAdNetworks::RequestInterstitial(Adspref placement) {
  if (!platform::Get().Dev().Online()) return;
  platform::AdNetwork& net = platform::Get().Ads(platform::AdNetworkId::Primary);
  // Held as a string and captured by value, because the callback runs after this function's locals
  // are gone.
  const std::string where = AdsprefName(placement);
  platform::AdCallbacks cb;
  // Show once loaded; a failed load is dropped: the game goes on in every case.
  cb.loaded = [where] {
    platform::Get().Ads(platform::AdNetworkId::Primary).Show(platform::AdKind::Interstitial, where);
  };
  net.Load(platform::AdKind::Interstitial, "interstitial", std::move(cb));
}

void DirectAdNetworks::ShowBanner() {
  platform::AdNetwork& net = platform::Get().Ads(platform::AdNetworkId::Primary);
  // A banner that is ready is shown directly; otherwise a load is started and its callback does
  // the showing.
  if (net.IsReady(platform::AdKind::Banner)) {
    net.Show(platform::AdKind::Banner, "");
    return;
  }
  platform::AdCallbacks cb;
  cb.loaded = [] { platform::Get().Ads(platform::AdNetworkId::Primary).Show(platform::AdKind::Banner, ""); };
  net.Load(platform::AdKind::Banner, "banner", std::move(cb));
  bannerLoaded_ = true;
}

void DirectAdNetworks::HideBanner() {
  // Until `ShowBanner` has started a load through this object, hiding does nothing.
  if (!bannerLoaded_) return;
  platform::Get().Ads(platform::AdNetworkId::Primary).HideBanner();
}

void DirectAdNetworks::RequestRewarded(std::function<void()> watched, std::function<void()> failed) {
  if (!platform::Get().Dev().Online()) {
    // Offline, `failed` runs inside this call, before the toast, and no load is started.
    if (failed) failed();
    platform::Get().Sys().Toast("Sorry,No Internet Connection");
    return;
  }
  platform::AdNetwork& net = platform::Get().Ads(platform::AdNetworkId::Primary);
  // Shared so the reward, the failure paths and the close see one outcome only.
  auto done = std::make_shared<bool>(false);
  platform::AdCallbacks cb;
  cb.loaded = [] {
    platform::Get().Ads(platform::AdNetworkId::Primary).Show(platform::AdKind::Rewarded, "Rewarded");
  };
  // Serves both failed loads and failed shows. The first outcome sets `done`, so a failure
  // reported after a reward neither calls `failed` nor shows the toast.
  auto fail = [done, failed](const std::string&) {
    if (*done) return;
    *done = true;
    if (failed) failed();
    platform::Get().Sys().Toast("Sorry,No Video Available");
  };
  cb.load_failed = fail;
  cb.show_failed = fail;
  cb.rewarded = [done, watched] {
    if (*done) return;
    *done = true;
    if (watched) watched();
  };
  net.Load(platform::AdKind::Rewarded, "rewarded", std::move(cb));
}
