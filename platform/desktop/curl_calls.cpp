// libcurl GET and connect-time ping.
#include "platform/desktop/curl_calls.h"

#include <curl/curl.h>

#include <mutex>

#include "platform/desktop/desktop_services.h"

namespace platform {
namespace {

void GlobalInit() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

/// The body received so far and its bound.
struct Download {
  std::string body;
  size_t maxBytes = 0;
  bool tooLarge = false;
};

size_t Append(char* data, size_t size, size_t count, void* out) {
  auto* download = static_cast<Download*>(out);
  const size_t bytes = size * count;
  // Checked on every piece, so an answer without Content-Length is cut off as soon as it passes
  // the bound rather than read to its end.
  if (bytes > download->maxBytes - download->body.size()) {
    download->tooLarge = true;
    return 0;  // anything but `bytes` ends the transfer
  }
  download->body.append(data, bytes);
  return bytes;
}

int AbortWhenStopping(void* stopping, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<const std::atomic<bool>*>(stopping)->load() ? 1 : 0;
}

/// A handle with the settings every call shares.
CURL* NewHandle(const std::string& url, const std::atomic<bool>& stopping) {
  GlobalInit();
  CURL* curl = curl_easy_init();
  if (!curl) return nullptr;
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);  // we run on a worker thread
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 10L);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT, 20L);
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, AbortWhenStopping);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, const_cast<std::atomic<bool>*>(&stopping));
  return curl;
}

HttpResult Failure(int status, std::string error) {
  HttpResult result;
  result.status = status;
  result.error = std::move(error);
  return result;
}

}  // namespace

HttpResult CurlGet(const std::string& url, const std::atomic<bool>& stopping, const HttpLimits& limits) {
  // Checked here as well as by curl's protocol list, so the error says what was wrong.
  if (!IsWebUrl(url)) return Failure(0, "not an http or https address: " + url);
  CURL* curl = NewHandle(url, stopping);
  if (!curl) return Failure(0, "network error (no handle)");
  Download download;
  download.maxBytes = limits.maxBytes;
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, limits.connectMilliseconds);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, limits.totalMilliseconds);
  // An announced Content-Length over the bound ends the transfer before any body is read.
  curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBytes));
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Append);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &download);
  const CURLcode rc = curl_easy_perform(curl);
  long status = 0;
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  const char* location = nullptr;
  curl_easy_getinfo(curl, CURLINFO_REDIRECT_URL, &location);
  const std::string redirect = location ? location : "";
  curl_easy_cleanup(curl);

  const int code = static_cast<int>(status);
  const std::string from = " from " + url;
  if (download.tooLarge || rc == CURLE_FILESIZE_EXCEEDED)
    return Failure(code, "answer larger than " + std::to_string(limits.maxBytes) + " bytes" + from);
  if (rc == CURLE_OPERATION_TIMEDOUT)
    return Failure(code, "no whole answer within " + std::to_string(limits.totalMilliseconds) + " ms" + from);
  if (rc == CURLE_ABORTED_BY_CALLBACK) return Failure(code, "download stopped" + from);
  if (rc != CURLE_OK) return Failure(code, std::string(curl_easy_strerror(rc)) + from);
  if (code >= 300 && code <= 399) {
    return Failure(code, "redirect (HTTP " + std::to_string(code) + ") not followed" + from +
                             (redirect.empty() ? std::string() : " to " + redirect));
  }
  if (code < 200 || code > 299) return Failure(code, "HTTP status " + std::to_string(code) + from);
  HttpResult result;
  result.ok = true;
  result.status = code;
  result.body = std::move(download.body);
  return result;
}

int CurlConnectMilliseconds(const std::string& host, const std::atomic<bool>& stopping) {
  CURL* curl = NewHandle("http://" + host + "/", stopping);
  if (!curl) return -1;
  curl_easy_setopt(curl, CURLOPT_CONNECT_ONLY, 1L);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 5L);
  const CURLcode rc = curl_easy_perform(curl);
  curl_off_t micros = 0;
  curl_easy_getinfo(curl, CURLINFO_CONNECT_TIME_T, &micros);
  curl_easy_cleanup(curl);
  if (rc != CURLE_OK) return -1;
  return static_cast<int>(micros / 1000);
}

}  // namespace platform
