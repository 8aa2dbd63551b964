// Analytics as JSON lines: one object per line appended to a file in the data folder.
#pragma once

#include <functional>
#include <string>

#include "platform/analytics_records.h"

namespace platform {

class JsonLinesAnalytics : public AnalyticsRecords {
 public:
  /// Appends to `path`; each line also carries "time" from `clock`. Failures go to `log` once.
  JsonLinesAnalytics(std::string path, const Clock& clock, std::function<void(const std::string&)> log);

 private:
  void Keep(Json record) override;

  std::string path_;
  const Clock& clock_;
  std::function<void(const std::string&)> log_;
  bool failed_before_ = false;
};

}  // namespace platform
