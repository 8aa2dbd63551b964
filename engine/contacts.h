// Contacts: bodies falling and pushed, and begin / stay / end between touching colliders.
// Each collider keeps its world box between frames and recomputes it only when its own or a
// parent's transform, its box or an active flag on the way up changed; a uniform grid finds
// the pairs, so neither spread boxes nor stacks in a row or a column cost more than their
// neighbours.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/handle.h"
#include "engine/math.h"

namespace engine {

class GameObject;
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
  using Pair = std::pair<uint64_t, uint64_t>;
  struct Box {
    ObjectId id;
    bool is3D;
    Vec3 lo, hi;
  };
  /// This pass's version of the object's world transform (bumped when it or a parent moved,
  /// turned, scaled or changed parent); sets its active-in-hierarchy flag for the pass.
  uint64_t Check(GameObject* o);
  /// The collider's world box, recomputed only when its transform version or box changed.
  const Box& BoxOf(GameObject* o, uint64_t version);
  /// This frame's touching pairs (sorted later) from the boxes.
  void FindPairs();
  struct Entry {
    uint32_t bucket;
    int32_t x, y;  ///< the grid cell
    uint32_t box;  ///< index in boxes_
  };
  void Deliver(uint64_t ka, uint64_t kb, int kind);

  Runtime& rt_;
  uint32_t pass_ = 0;
  uint64_t nextVersion_ = 0;
  // Work lists kept between frames, so a frame allocates nothing once they have grown.
  std::vector<Box> boxes_;
  std::vector<Entry> entries_, grouped_;
  std::vector<uint32_t> bucketStart_, fill_, big_;
  std::vector<Pair> touching_, now_, previous_, ended_;
};

}  // namespace engine
