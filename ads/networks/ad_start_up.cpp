// Ad start-up: the memory rule, the wait for a connection and the remote "RamAvailability".
#include "ads/networks/ad_start_up.h"

#include "ads/networks/ad_ids.h"
#include "ads/networks/connection_check.h"
#include "ads/networks/primary_network.h"
#include "ads/networks/secondary_network.h"
#include "platform/services.h"

// Decides which ad networks run on this device and creates the object that carries them. The
// start-up sequence measures memory, waits until the device is online, and only then reads the
// remote settings and starts the wrappers. The measurement leaves its verdict in static flags that
// the start decision reads later, so it has to come first. Creating the carrier can be repeated,
// since it adds just the parts that are absent.
bool raminfo::ADs_Init = true;
bool raminfo::onlyAdmob = false;
std::string raminfo::InfoRam;

namespace {
constexpr int kLeastMemoryForAdsMB = 350;
constexpr int kLeastMemoryForBothMB = 800;

void StartPrimary() {
  if (IntiizeLovin_VK* p = IntiizeLovin_VK::instance.get()) p->CallAds();
}
void StartSecondary() {
  if (IntitializeAdmobAds_VK* s = IntitializeAdmobAds_VK::instance.get()) s->Init();
}

// The banner's configuration can be changed from afar without a new build.
void TakeRemoteBannerSettings() {
  AssignAdIds_VK* holder = AssignAdIds_VK::instance.get();
  if (!holder) return;
  const platform::RemoteSettings& remote = platform::Get().Remote();
  // The current value is passed as the default, so an unset remote setting leaves the holder's
  // configuration alone.
  holder->showBanner = remote.GetInt("show_banner", holder->showBanner);
  holder->bannerType = remote.GetInt("banner_type", holder->bannerType);
}
}  // namespace

void raminfo::MyStart() {
  const int mb = platform::Get().Dev().AvailableMemoryMB();
  // The flags keep their earlier values here; with the initial ones, unknown memory counts as
  // enough for both networks.
  if (mb <= 0) {
    engine::Log("Could not get Memory Info");
    return;
  }
  InfoRam = std::to_string(mb);
  ADs_Init = mb >= kLeastMemoryForAdsMB;
  // 600 MB gives ads with the secondary network only, 800 MB gives both. Below 350 MB `onlyAdmob`
  // keeps its old value, which is not consulted once `ADs_Init` is false.
  if (ADs_Init) onlyAdmob = mb < kLeastMemoryForBothMB;
}

void AdsInitilizer::Start() {
  ad_networks::EnsureNetworks();
  StartSequence(CallAdsNow());
}

engine::Sequence AdsInitilizer::CallAdsNow() {
  raminfo::MyStart();
  personalizedAds = false;
  while (!platform::Get().Dev().Online()) co_await engine::WaitRealtime(1.0);
  ad_networks::EnsureNetworks();
  TakeRemoteBannerSettings();
  // Compared as text: any value other than "true" sets the memory flags aside and lets
  // `SetLowEndDevices` alone hold back the primary.
  if (platform::Get().Remote().GetText("RamAvailability", "true") == "true") {
    if (!raminfo::ADs_Init) co_return;
    if (!raminfo::onlyAdmob) StartPrimary();
    StartSecondary();
  } else {
    if (!ad_networks::Ids().SetLowEndDevices) StartPrimary();
    StartSecondary();
  }
}

namespace ad_networks {
void EnsureNetworks() {
  if (CheckInternetConnectivity_VK::instance && IntiizeLovin_VK::instance && IntitializeAdmobAds_VK::instance)
    return;
  engine::Runtime* rt = engine::Runtime::CurrentOrNull();
  // Without a running engine nothing is made, so callers still test each instance for null.
  if (!rt) return;
  engine::GameObject* holder = rt->Create("Ad_Networks");
  rt->DontDestroyOnLoad(holder);
  if (!CheckInternetConnectivity_VK::instance) holder->Add<CheckInternetConnectivity_VK>();
  if (!IntiizeLovin_VK::instance) holder->Add<IntiizeLovin_VK>();
  if (!IntitializeAdmobAds_VK::instance) holder->Add<IntitializeAdmobAds_VK>();
  // Without an initialiser in the first scenes the ad layer starts itself with its first call.
  if (!rt->FindObjectOfType<AdsInitilizer>(true)) holder->Add<AdsInitilizer>();
}
}  // namespace ad_networks

DINER_REGISTER_STATICS("raminfo") {
  r.Static("ADs_Init", &raminfo::ADs_Init)
      .Static("onlyAdmob", &raminfo::onlyAdmob)
      .Static("InfoRam", &raminfo::InfoRam);
}

DINER_REGISTER(AdsInitilizer, "AdsInitilizer") {
  r.Field("personalizedAds", &AdsInitilizer::personalizedAds)
      .Method("CallAdsNow", &AdsInitilizer::CallAdsNow);
}
