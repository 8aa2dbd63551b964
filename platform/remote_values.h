// Remote settings kept as text, read as text, bool or int with the caller's fallback.
#pragma once

#include <map>
#include <string>

#include "platform/services.h"

namespace platform {

class RemoteValues : public RemoteSettings {
 public:
  std::string GetText(const std::string& key, const std::string& fallback) const override;
  /// "true"/"false" (any case) or "1"/"0"; anything else gives `fallback`.
  bool GetBool(const std::string& key, bool fallback) const override;
  /// A whole decimal number in the int range; anything else gives `fallback`.
  int GetInt(const std::string& key, int fallback) const override;

  void Put(const std::string& key, const std::string& value) { values_[key] = value; }
  void Clear() { values_.clear(); }
  /// Takes every member of a JSON object (strings as they are, other values as JSON text).
  /// False (and nothing changed) when `document` is not an object.
  bool PutAll(const Json& document);

 private:
  std::map<std::string, std::string> values_;
};

}  // namespace platform
