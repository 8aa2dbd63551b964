// A fingerprint of the game's state (every object's transform, activity and visible parts, and
// the saved prefs with the wallet), so a replayed session can be checked against its recording.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/runtime.h"
#include "platform/services.h"

namespace driver {

struct StateDigest {
  int64_t frame = 0;               ///< the runtime's frame count when it was taken
  uint32_t prefs = 0;              ///< every saved key and value
  std::vector<uint32_t> objects;   ///< one per object, depth-first from the roots, inactive ones too
  std::vector<std::string> paths;  ///< the objects' paths, in the same order (not written out)
  uint32_t Total() const;
  /// The same objects and prefs, whatever the frame.
  bool SameStateAs(const StateDigest& o) const { return prefs == o.prefs && objects == o.objects; }
};

StateDigest DigestState(const engine::Runtime& rt, const platform::PrefsBackend& prefs);

/// The digest as a driver line: `checksum FRAME TOTAL PREFS H1,H2,...` (hexadecimal).
std::string ChecksumLine(const StateDigest& d);

/// Compares a `checksum` line's arguments with the state now: "" when they agree, else which
/// frame and which object (or the prefs) differ first.
std::string CompareChecksum(const std::vector<std::string>& args, const StateDigest& now);

}  // namespace driver
