// What the ad layer tells the analytics services: ad events, network labels and revenue.
#pragma once

#include <string>

/// What happened to an ad, with the number the first analytics service knows it by.
enum class AdAction : int {
  Clicked = 1,
  Show = 2,
  FailedShow = 3,
  RewardReceived = 4,
  Request = 5,
  Loaded = 6
};
/// The kind of ad an event is about.
enum class AdType : int { RewardedVideo = 2, Interstitial = 4 };

const char* AdActionName(AdAction action);  ///< "Clicked", "Show", ...
const char* AdTypeName(AdType type);        ///< "RewardedVideo", "Interstitial"

namespace ad_analytics {

/// Names the reports use for the two networks and the mediation platform.
inline constexpr const char* kPrimaryNetwork = "Max";
inline constexpr const char* kPrimaryTag = "MX";  ///< the two-letter tag of the primary network
inline constexpr const char* kMediationPlatform = "Max";

/// An ad event: to the first service as (action, type, network, placement), to the second as
/// event "Ads" with {type: action}. Network and placement are "null" unless a report names them.
void AdEvent(AdAction action, AdType type, const std::string& network = "null",
             const std::string& placement = "null");
/// Only the first service's half of an ad event (the primary interstitial's close).
void AdEventFirstServiceOnly(AdAction action, AdType type, const std::string& network,
                             const std::string& placement);
/// A network label ("MaxRequested"): event "Ads" with {"MaxAdsThroughRemote": {type: label}}.
void NetworkLabel(AdType type, const std::string& label);
/// The revenue of one shown ad as the standard "ad_impression" event of the revenue service.
void Revenue(const std::string& source, const std::string& unit, const std::string& format, double value);

}  // namespace ad_analytics
