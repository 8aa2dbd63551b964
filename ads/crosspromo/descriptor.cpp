// Parsing and checking the cross-promotion descriptor.
#include "ads/crosspromo/descriptor.h"

#include <nlohmann/json.hpp>

namespace crosspromo {
namespace {

using Json = nlohmann::json;

/// A text member of an app; missing is empty, any other type is an error.
bool TextMember(const Json& app, const char* key, std::string& out, std::string& error) {
  const auto it = app.find(key);
  // `out` is left untouched for a missing or null member, so it stays empty as the caller created
  // it.
  if (it == app.end() || it->is_null()) return true;
  if (!it->is_string()) {
    error = std::string("\"") + key + "\" is not a text";
    return false;
  }
  out = it->get<std::string>();
  return true;
}

bool IsWebAddress(const std::string& url) {
  if (url.size() > kMaxUrlBytes) return false;
  // The unsigned type matters: bytes from 0x80 up count as large values and pass, while spaces,
  // control characters and DEL are refused.
  for (unsigned char c : url)
    if (c <= ' ' || c == 0x7f) return false;
  return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
}

}  // namespace

bool IsSafeStoreId(const std::string& id) {
  // An empty id is refused here, which makes `Id` the one text member an app cannot leave out.
  if (id.empty() || id.size() > 150 || id.find("..") != std::string::npos) return false;
  for (char c : id) {
    const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' ||
                    c == '_' || c == '-';
    if (!ok) return false;
  }
  return true;
}

std::string UrlEncode(const std::string& text) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : text) {
    const bool keep = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                      c == '-' || c == '_' || c == '.' || c == '~';
    if (keep) {
      out.push_back(static_cast<char>(c));
    } else {
      out.push_back('%');
      // The high four bits pick the first digit and the low four the second: '/' is 0x2F, so it
      // becomes "%2F".
      out.push_back(hex[c >> 4]);
      out.push_back(hex[c & 15]);
    }
  }
  return out;
}

std::string IconFileName(int index) {
  return "SelfCrossPromo_" + std::to_string(index) + ".png";
}

ParseResult ParseDescriptor(const std::string& text, const std::string& selfId) {
  ParseResult result;
  // The size is checked before parsing, so an oversized text costs no parsing work.
  if (text.size() > kMaxDescriptorBytes) {
    result.error = "descriptor of " + std::to_string(text.size()) + " bytes is over the bound of " +
                   std::to_string(kMaxDescriptorBytes);
    return result;
  }
  // With exceptions off, broken text comes back as a discarded value, which the next check turns
  // into an error result.
  const Json doc = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (doc.is_discarded()) {
    result.error = "not JSON";
    return result;
  }
  if (!doc.is_object()) {
    result.error = "not a JSON object";
    return result;
  }
  CrossPromoDescriptor d;
  if (const auto v = doc.find("Version"); v != doc.end() && !v->is_null()) {
    // The range is checked on the JSON value, before `get<int>` narrows it. A missing or null
    // version stays 0.
    if (!v->is_number_integer() || *v < 0 || *v > INT32_MAX) {
      result.error = "\"Version\" is not a whole number";
      return result;
    }
    d.Version = v->get<int>();
  }
  const auto list = doc.find(kAppsListKey);
  if (list == doc.end() || !list->is_array()) {
    result.error = std::string("\"") + kAppsListKey + "\" is missing or not a list";
    return result;
  }
  if (list->empty()) {
    result.error = "the list has no apps";
    return result;
  }
  // Counts the entries as sent, before the running app is dropped: 21 entries are refused even if
  // one of them is this app.
  if (list->size() > static_cast<size_t>(kMaxApps)) {
    result.error =
        "the list has " + std::to_string(list->size()) + " apps, more than " + std::to_string(kMaxApps);
    return result;
  }
  for (size_t i = 0; i < list->size(); ++i) {
    const Json& app = (*list)[i];
    const std::string where = "app " + std::to_string(i) + ": ";
    if (!app.is_object()) {
      result.error = where + "not an object";
      return result;
    }
    AppItem item;
    std::string error;
    if (!TextMember(app, "AppTitle", item.AppTitle, error) ||
        !TextMember(app, "IconUrl", item.IconUrl, error) || !TextMember(app, "Id", item.Id, error)) {
      result.error = where + error;
      return result;
    }
    // One bad entry refuses the whole descriptor instead of being skipped. The id is cut to 80
    // characters to keep the error short.
    if (!IsSafeStoreId(item.Id)) {
      result.error = where + "store id \"" + item.Id.substr(0, 80) + "\" is not a store id";
      return result;
    }
    if (!item.IconUrl.empty() && !IsWebAddress(item.IconUrl)) {
      result.error = where + "icon address is not an http or https address";
      return result;
    }
    // Skipped only after its checks, so a damaged entry for the running app still refuses the
    // list. Positions in `Items` close up: from A, self, B the kept B has index 1, and its icon is
    // "SelfCrossPromo_1.png".
    if (item.Id == selfId) continue;  // the running app is never promoted
    d.Items.push_back(std::move(item));
  }
  if (d.Items.empty()) {
    result.error = "the list has no app but this one";
    return result;
  }
  d.AppsCount = static_cast<int>(d.Items.size());
  result.descriptor = std::move(d);
  return result;
}

}  // namespace crosspromo
