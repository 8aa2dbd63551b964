// A scene with the ad id holder and the ad initialiser over the headless platform, and helpers
// to pick events out of what the platform recorded.
#pragma once

#include <string>
#include <vector>

#include "ads/ad_networks.h"
#include "game_fixture.h"

namespace ads_testing {

using platform::Json;

/// True when `event` has every member of `pattern` with the same value.
inline bool Matches(const Json& event, const Json& pattern) {
  for (const auto& [key, value] : pattern.items())
    if (!event.contains(key) || event[key] != value) return false;
  return true;
}

inline int Count(const std::vector<Json>& events, const Json& pattern) {
  int n = 0;
  for (const Json& e : events) n += Matches(e, pattern) ? 1 : 0;
  return n;
}

/// Index of the first matching event, or -1.
inline int IndexOf(const std::vector<Json>& events, const Json& pattern) {
  for (size_t i = 0; i < events.size(); ++i)
    if (Matches(events[i], pattern)) return static_cast<int>(i);
  return -1;
}

class AdsFixture : public testing_support::GameFixture {
 protected:
  /// Builds the scene "Ads" with the holder's `idsFields` (a JSON object) and `extraObjects`
  /// (JSON objects, comma-separated, may be empty), boots, and runs its first frame.
  void BootAds(const std::string& idsFields = "{}", const std::string& extraObjects = "",
               bool withInitialiser = true) {
    scenes["Ads"] =
        R"({ "objects": [
      { "name": "Main Camera", "position": [0, 0, -10], "camera": { "orthographicSize": 3.6 } },
      { "name": "AssignAdIds", "controllers": [ { "class": "AssignAdIds_VK", "fields": )" +
        idsFields + R"( } ] })" +
        (withInitialiser ? R"(, { "name": "Init", "controllers": [ { "class": "AdsInitilizer" } ] })" : "") +
        (extraObjects.empty() ? "" : ", " + extraObjects) + "] }";
    Boot();
    // These tests show many interstitials in one scene: the frequency cap is tested on its own.
    headless->SetRemote("InterstitialInterval", "0");
    if (beforeLoad) beforeLoad();
    Load("Ads");
  }
  /// Runs after the platform exists and before the scene loads (memory, remote settings).
  std::function<void()> beforeLoad;

  std::vector<Json> Events() { return headless->TakeEvents(); }
  static Json Ad(const char* network, const char* action, const char* type) {
    return {{"kind", "ad"}, {"network", network}, {"action", action}, {"ad_type", type}};
  }
};

}  // namespace ads_testing
