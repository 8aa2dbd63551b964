// Contacts: bodies falling and pushed, and begin / stay / end between touching colliders.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/handle.h"

namespace engine {

class Runtime;

class Contacts {
 public:
  explicit Contacts(Runtime& rt) : rt_(rt) {}
  Contacts(const Contacts&) = delete;
  Contacts& operator=(const Contacts&) = delete;

  /// Gravity and velocity for the frame's objects with a body.
  void MoveBodies(const std::vector<ObjectId>& withBody);
  /// Finds the touching pairs among the frame's colliders and tells both objects' controllers.
  void Step(const std::vector<ObjectId>& withCollider);
  /// Forgets every contact (a new scene starts with none).
  void Reset() { touching_.clear(); }

 private:
  Runtime& rt_;
  /// Sorted pairs of object keys that touched last frame.
  std::vector<std::pair<uint64_t, uint64_t>> touching_;
};

}  // namespace engine
