// One JSON shape per analytics sink, shared by the headless events, the desktop log file and the
// page's console lines.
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

/// The analytics sinks as one record each (the shapes above); a platform only says where a record goes.
class AnalyticsRecords : public Analytics {
 public:
  void AdEvent(const std::string& action, const std::string& ad_type, const std::string& network,
               const std::string& placement) final {
    Keep(AdAnalyticsRecord(action, ad_type, network, placement));
  }
  void Event(const std::string& name, const Json& parameters) final {
    Keep(EventAnalyticsRecord(name, parameters));
  }
  void AdRevenue(const Json& parameters) final { Keep(RevenueAnalyticsRecord(parameters)); }

 protected:
  virtual void Keep(Json record) = 0;
};

}  // namespace platform
