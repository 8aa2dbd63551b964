// Blocking libcurl calls made on the network worker.
#pragma once

#include <atomic>
#include <string>

#include "platform/services.h"

namespace platform {

/// GET over http or https (10 s limits, redirects followed within http/https). ok only for 2xx.
HttpResult CurlGet(const std::string& url, const std::atomic<bool>& stopping);

/// Time to open a TCP connection to `host` port 80, milliseconds; -1 when it failed.
int CurlConnectMilliseconds(const std::string& host, const std::atomic<bool>& stopping);

}  // namespace platform
