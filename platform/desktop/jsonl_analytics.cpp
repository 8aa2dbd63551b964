// JSON-lines analytics file.
#include "platform/desktop/jsonl_analytics.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform {

JsonLinesAnalytics::JsonLinesAnalytics(std::string path, const Clock& clock,
                                       std::function<void(const std::string&)> log)
    : path_(std::move(path)), clock_(clock), log_(std::move(log)) {}

void JsonLinesAnalytics::Keep(Json record) {
  Json line = {{"time", clock_.Now().ToString()}};
  line.update(record);
  // Invalid UTF-8 in game text becomes U+FFFD instead of breaking the line.
  const std::string text = line.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n";
  // One write() of a whole line with O_APPEND: lines never interleave or tear across runs.
  const int fd = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  bool ok = fd >= 0 && ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  const int err = errno;
  if (fd >= 0) ::close(fd);
  if (!ok && !failed_before_ && log_)
    log_("analytics: cannot append to " + path_ + ": " + std::strerror(err));
  failed_before_ = failed_before_ || !ok;
}

}  // namespace platform
