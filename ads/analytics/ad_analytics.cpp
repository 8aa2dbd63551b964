// Ad events, network labels and revenue, in the shapes the analytics services expect.
#include "ads/analytics/ad_analytics.h"

#include "platform/services.h"

// Turns ad actions, types and revenue into the names and JSON shapes sent to the platform's
// statistics service. The two name functions supply the texts, and every ad event and network
// label is built from them, so changing a text changes what the reports contain. `AdEvent` builds
// on `AdEventFirstServiceOnly` and adds the general "Ads" event. An action outside the enum gives
// an empty name.
const char* AdActionName(AdAction action) {
  switch (action) {
    case AdAction::Clicked:
      return "Clicked";
    case AdAction::Show:
      return "Show";
    case AdAction::FailedShow:
      return "FailedShow";
    case AdAction::RewardReceived:
      return "RewardReceived";
    case AdAction::Request:
      return "Request";
    case AdAction::Loaded:
      return "Loaded";
  }
  return "";
}

const char* AdTypeName(AdType type) {
  // Every value other than `RewardedVideo` is reported as "Interstitial", so a new ad type needs
  // its own case here.
  return type == AdType::RewardedVideo ? "RewardedVideo" : "Interstitial";
}

namespace ad_analytics {

void AdEventFirstServiceOnly(AdAction action, AdType type, const std::string& network,
                             const std::string& placement) {
  platform::Get().Stats().AdEvent(AdActionName(action), AdTypeName(type), network, placement);
}

void AdEvent(AdAction action, AdType type, const std::string& network, const std::string& placement) {
  AdEventFirstServiceOnly(action, type, network, placement);
  // The type is the key and the action the value: a shown interstitial is sent as {"Interstitial":
  // "Show"}. Network and placement travel only in the first half.
  platform::Get().Stats().Event("Ads", platform::Json{{AdTypeName(type), AdActionName(action)}});
}

void NetworkLabel(AdType type, const std::string& label) {
  // One level deeper than an ad event, which keeps labels apart from actions under the same event
  // name.
  platform::Get().Stats().Event("Ads", platform::Json{{"MaxAdsThroughRemote", {{AdTypeName(type), label}}}});
}

void Revenue(const std::string& source, const std::string& unit, const std::string& format, double value) {
  // The revenue service's one standard event is "ad_impression"; these are its six parameters.
  platform::Get().Stats().AdRevenue(platform::Json{{"ad_platform", kMediationPlatform},
                                                   {"ad_source", source},
                                                   {"ad_unit_name", unit},
                                                   {"ad_format", format},
                                                   {"value", value},
                                                   {"currency", "USD"}});
}

}  // namespace ad_analytics
