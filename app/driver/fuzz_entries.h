// Entry points the fuzz targets (fuzz/) and the corpus regression test share.
#pragma once

#include <cstddef>
#include <cstdint>

namespace driver {

/// Feeds bytes as a scene (or prefab) file to the loader in a fresh runtime; returns 0.
int FuzzSceneFile(const uint8_t* data, size_t size);

/// Feeds bytes as driver script lines to the parser and the value helpers; returns 0.
int FuzzDriverLines(const uint8_t* data, size_t size);

}  // namespace driver
