// Blocking libcurl calls made on the network worker.
#pragma once

#include <atomic>
#include <cstddef>
#include <string>

#include "platform/services.h"

namespace platform {

/// Bounds on one GET: an answer that takes longer or sends more is ended with an error.
struct HttpLimits {
  long connectMilliseconds = 10'000;  ///< to open the connection
  long totalMilliseconds = 20'000;    ///< for the whole answer, connection included
  size_t maxBytes = 4 * 1024 * 1024;  ///< body bytes; the transfer stops as soon as it passes them
};

/// GET over http or https only, within `limits`. A redirect is not followed (the answer always
/// comes from the address asked) and, like any status outside 2xx, is a failure with an empty body.
HttpResult CurlGet(const std::string& url, const std::atomic<bool>& stopping, const HttpLimits& limits = {});

/// Time to open a TCP connection to `host` port 80, milliseconds; -1 when it failed.
int CurlConnectMilliseconds(const std::string& host, const std::atomic<bool>& stopping);

}  // namespace platform
