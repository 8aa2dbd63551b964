// The global services pointer, enum names and the player's default data folder.
#include "platform/services.h"

#include <cstdio>
#include <cstdlib>

namespace platform {
namespace {

Services* g_services = nullptr;

}  // namespace

Services& Get() {
  if (g_services == nullptr) {
    // Reaching the platform before the program set it is a wiring fault, not a game state.
    std::fputs("diner: platform::Get() called before platform::Set()\n", stderr);
    std::abort();
  }
  return *g_services;
}

void Set(Services* services) {
  g_services = services;
}

const char* AdKindName(AdKind kind) {
  switch (kind) {
    case AdKind::Interstitial:
      return "interstitial";
    case AdKind::Rewarded:
      return "rewarded";
    case AdKind::Banner:
      return "banner";
  }
  return "unknown";
}

const char* AdNetworkName(AdNetworkId net) {
  switch (net) {
    case AdNetworkId::Primary:
      return "primary";
    case AdNetworkId::Secondary:
      return "secondary";
  }
  return "unknown";
}

std::string DefaultDataFolder() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // The XDG rules say a relative XDG_DATA_HOME is invalid and must be ignored.
  if (xdg != nullptr && xdg[0] == '/') return std::string(xdg) + "/diner";
  const char* home = std::getenv("HOME");
  if (home != nullptr && home[0] != '\0') return std::string(home) + "/.local/share/diner";
  return "diner-data";
}

}  // namespace platform
