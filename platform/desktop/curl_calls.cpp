// libcurl GET and connect-time ping.
#include "platform/desktop/curl_calls.h"

#include <curl/curl.h>

#include <mutex>

namespace platform {
namespace {

void GlobalInit() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

size_t Append(char* data, size_t size, size_t count, void* out) {
  static_cast<std::string*>(out)->append(data, size * count);
  return size * count;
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
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 10L);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT, 10L);
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, AbortWhenStopping);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, const_cast<std::atomic<bool>*>(&stopping));
  return curl;
}

}  // namespace

HttpResult CurlGet(const std::string& url, const std::atomic<bool>& stopping) {
  HttpResult result;
  CURL* curl = NewHandle(url, stopping);
  if (!curl) {
    result.error = "network error (no handle)";
    return result;
  }
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Append);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &result.body);
  const CURLcode rc = curl_easy_perform(curl);
  long status = 0;
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  curl_easy_cleanup(curl);
  result.status = static_cast<int>(status);
  if (rc != CURLE_OK) {
    result.error = curl_easy_strerror(rc);
    result.body.clear();
  } else if (status < 200 || status > 299) {
    result.error = "HTTP status " + std::to_string(status);
  } else {
    result.ok = true;
  }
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
