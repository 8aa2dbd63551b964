// Remote settings: text values with tolerant bool and strict int readings.
#include "platform/remote_values.h"

#include <charconv>

namespace platform {

// Keeps each setting as text and interprets it only when read. A missing key, or text that does
// not fit the requested kind, gives the caller's fallback. Loading an object overwrites matching
// keys and leaves the others.
std::string RemoteValues::GetText(const std::string& key, const std::string& fallback) const {
  const auto it = values_.find(key);
  return it == values_.end() ? fallback : it->second;
}

bool RemoteValues::GetBool(const std::string& key, bool fallback) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  std::string v;
  for (char c : it->second) v.push_back(static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c));
  if (v == "true" || v == "1") return true;
  if (v == "false" || v == "0") return false;
  return fallback;
}

int RemoteValues::GetInt(const std::string& key, int fallback) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  const std::string& v = it->second;
  int out = 0;
  const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), out);
  // Parsing stops at the first unusable character, so "12x" ends early and is refused.
  if (ec != std::errc() || end != v.data() + v.size() || v.empty()) return fallback;
  return out;
}

bool RemoteValues::PutAll(const Json& document) {
  if (!document.is_object()) return false;
  for (const auto& [key, value] : document.items()) {
    // A JSON true becomes the text "true", which GetBool accepts; invalid UTF-8 is replaced where
    // dump would otherwise throw.
    values_[key] = value.is_string() ? value.get<std::string>()
                                     : value.dump(-1, ' ', false, Json::error_handler_t::replace);
  }
  return true;
}

}  // namespace platform
