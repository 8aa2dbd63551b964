// Sets up a game runtime over a platform: the scene folder, the prefs in the data folder,
// the log, and the first scene.
#pragma once

#include <memory>
#include <string>

#include "engine/runtime.h"
#include "platform/services.h"

namespace app {

/// The game's own scenes folder (next to the binary's sources, or installed beside it).
std::string DefaultScenesFolder();

/// The first scene of the game.
inline constexpr const char* kFirstScene = "Splash_SceneFriedTamsor";

struct Game {
  std::unique_ptr<platform::Services> services;
  std::unique_ptr<engine::Runtime> runtime;
};

/// Creates a runtime over `services` (made current) and the scenes in `scenesDir`; resets the
/// game's statics so each run starts fresh.
Game Boot(std::unique_ptr<platform::Services> services, const std::string& scenesDir, uint64_t seed);

/// One frame of 1/60 s (the driver's unit of time).
inline constexpr float kFrame = 1.0f / 60.0f;

}  // namespace app
