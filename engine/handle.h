// Value handles to scene objects: an index plus a generation, so a handle to a destroyed
// object reads as empty instead of dangling.
#pragma once

#include <cstdint>

namespace engine {

struct ObjectId {
  uint32_t index = 0;       ///< slot in the runtime's object table; 0 is never used
  uint32_t generation = 0;  ///< bumped each time the slot is freed
  explicit operator bool() const { return index != 0; }
  friend bool operator==(ObjectId a, ObjectId b) = default;
};

}  // namespace engine
