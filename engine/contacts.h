// Contacts: bodies falling and pushed, and begin / stay / end between touching colliders.
// Each collider keeps its world box between frames and recomputes it only when its own or a
// parent's transform, its box or an active flag on the way up changed.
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
  void Sort();
  void Deliver(uint64_t ka, uint64_t kb, int kind);

  Runtime& rt_;
  uint32_t pass_ = 0;
  uint64_t nextVersion_ = 0;
  int axis_ = 0;  ///< sweep axis: 0 x, 1 y
  // Work lists kept between frames, so a frame allocates nothing once they have grown.
  std::vector<Box> boxes_, sorted_;
  std::vector<int32_t> slotOfRank_;
  std::vector<Pair> touching_, now_, previous_, ended_;
};

}  // namespace engine
