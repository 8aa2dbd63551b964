// One JSON shape per analytics sink, shared by the headless events and the desktop log file.
#pragma once

#include <string>

#include "platform/services.h"

namespace platform {

inline Json AdAnalyticsRecord(const std::string& action, const std::string& ad_type,
                              const std::string& network, const std::string& placement) {
  return {{"sink", "ad"},
          {"action", action},
          {"ad_type", ad_type},
          {"network", network},
          {"placement", placement}};
}

inline Json EventAnalyticsRecord(const std::string& name, const Json& parameters) {
  return {{"sink", "event"}, {"name", name}, {"parameters", parameters}};
}

/// The standard ad-revenue event is always named "ad_impression".
inline Json RevenueAnalyticsRecord(const Json& parameters) {
  return {{"sink", "revenue"}, {"name", "ad_impression"}, {"parameters", parameters}};
}

}  // namespace platform
