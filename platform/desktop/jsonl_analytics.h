// Analytics as JSON lines: one object per line appended to a file in the data folder.
#pragma once

#include <functional>
#include <string>

#include "platform/services.h"

namespace platform {

class JsonLinesAnalytics : public Analytics {
 public:
  /// Appends to `path`; each line also carries "time" from `clock`. Failures go to `log` once.
  JsonLinesAnalytics(std::string path, const Clock& clock, std::function<void(const std::string&)> log);

  void AdEvent(const std::string& action, const std::string& ad_type, const std::string& network,
               const std::string& placement) override;
  void Event(const std::string& name, const Json& parameters) override;
  void AdRevenue(const Json& parameters) override;

 private:
  void Append(Json record);

  std::string path_;
  const Clock& clock_;
  std::function<void(const std::string&)> log_;
  bool failed_before_ = false;
};

}  // namespace platform
