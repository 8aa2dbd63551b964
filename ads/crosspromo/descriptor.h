// The cross-promotion descriptor: the maker's other apps, as the promotion server lists them.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace crosspromo {

/// Bounds on what the server may send; more is refused as damage, not shortened.
inline constexpr size_t kMaxDescriptorBytes = 64 * 1024;
inline constexpr int kMaxApps = 20;
inline constexpr size_t kMaxUrlBytes = 2048;

/// The descriptor file in the data folder, kept exactly as downloaded.
inline constexpr const char* kDescriptorFile = "SelfCrossPromo.json";
/// The key of the apps array for this platform.
inline constexpr const char* kAppsListKey = "AppsList-Android";

struct AppItem {
  std::string AppTitle, IconUrl, Id;
};

struct CrossPromoDescriptor {
  int Version = 0;
  int AppsCount = 0;  ///< number of kept apps (the running app is never kept)
  std::vector<AppItem> Items;
};

struct ParseResult {
  std::optional<CrossPromoDescriptor> descriptor;
  std::string error;  ///< why there is no descriptor
};

/// Reads a descriptor. Refused (with the reason): not JSON, not an object, wrong types, more
/// than kMaxDescriptorBytes or kMaxApps apps, an unsafe store id or icon address, and a list
/// that leaves nothing to promote once the app `selfId` is dropped.
ParseResult ParseDescriptor(const std::string& text, const std::string& selfId);

/// A store id as stores spell them: letters, digits, '.', '_' and '-', no "..", at most 150.
bool IsSafeStoreId(const std::string& id);

/// Percent-encodes everything but unreserved characters (RFC 3986).
std::string UrlEncode(const std::string& text);

/// The icon file of kept app `index`: "SelfCrossPromo_<index>.png".
std::string IconFileName(int index);

}  // namespace crosspromo
