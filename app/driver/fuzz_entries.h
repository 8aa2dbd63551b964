// Entry points the fuzz targets (fuzz/) and the corpus regression test share.
#pragma once

#include <cstddef>
#include <cstdint>

namespace driver {

/// Feeds bytes as a scene (or prefab) file to the loader in a fresh runtime; returns 0.
int FuzzSceneFile(const uint8_t* data, size_t size);

/// Feeds bytes as driver script lines to the parser and the value helpers; returns 0.
int FuzzDriverLines(const uint8_t* data, size_t size);

/// Runs bytes as a driver script on the fixture scenes (tests/data/scenes) in a fresh session;
/// waits longer than 2 s are skipped to keep each input quick. Returns 0.
int FuzzDriverSession(const uint8_t* data, size_t size);

}  // namespace driver
