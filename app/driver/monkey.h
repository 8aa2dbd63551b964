// The monkey: random taps, drags and back-key presses on whatever is touchable, for a while.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/driver/session.h"

namespace driver {

struct MonkeyResult {
  std::vector<std::string> visited;  ///< scenes in the order first reached
  int actions = 0;
  std::string failure;  ///< "" when the run held every invariant
};

/// Plays `seconds` of frames (1/60 s each, whatever the time scale) in the session with random input chosen
/// by `seed`. Fails on an engine error (a missing-reference use counts) or a broken invariant (a negative
/// "TotalCoin").
MonkeyResult RunMonkeyOn(Session& session, uint64_t seed, double seconds);

/// What the monkey may touch now: active objects with an enabled collider that has area, and
/// active interactable buttons.
std::vector<engine::GameObject*> TouchableObjects(const engine::Runtime& rt);

}  // namespace driver
