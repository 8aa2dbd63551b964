// Contacts: bodies falling and pushed, and begin / stay / end between touching colliders.
// Each collider keeps its world box between frames and recomputes it only when its own or a
// parent's transform, its box or an active flag on the way up changed. The boxes stay in a
// uniform grid between frames: a frame looks for new pairs only around the boxes that moved,
// came or went, and keeps the other pairs as they were, so a scene that stands still costs
// next to nothing and neither spread boxes nor stacks in a row or a column cost more than
// their neighbours.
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
  void Reset() {
    touching_.clear();
    inv_ = 0;  // the next pass looks at every box afresh
  }
  /// The pairs touching since the last pass, each as (smaller, larger) object key, sorted.
  const std::vector<std::pair<uint64_t, uint64_t>>& touching() const { return touching_; }
  /// The key of an object in `touching()`.
  static uint64_t KeyOf(ObjectId id) { return (uint64_t(id.index) << 32) | id.generation; }

 private:
  using Pair = std::pair<uint64_t, uint64_t>;
  /// What the pass knows of the box of the object in one slot of the object table.
  struct Tracked {
    ObjectId id;  ///< whose box it is; empty when the slot has none
    Vec3 lo, hi;
    int32_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;  ///< the grid cells it is filed in
    uint32_t seen = 0;                       ///< the last pass it took part in
    uint32_t changed = 0;                    ///< the last pass it moved, came or went
    bool is3D = false;
    bool filed = false;          ///< in the grid's cells or in `big_`
    bool big = false;            ///< too large for the grid: filed in `big_` and met by every box
    bool listens = false;        ///< some controller of the object handles contacts
    uint64_t listensAt = ~0ull;  ///< the runtime's controller count `listens` was read at
  };
  struct Cell {
    int32_t x = 0, y = 0;
    bool used = false;
    std::vector<uint32_t> slots;
  };
  /// This pass's version of the object's world transform (bumped when it or a parent moved,
  /// turned, scaled or changed parent); sets its active-in-hierarchy flag for the pass.
  uint64_t Check(GameObject* o);
  /// Files the boxes that changed in the grid again (all of them when the cell size is stale).
  void UpdateGrid(double extent);
  /// The cells a box covers; false when it is too large for the grid.
  bool CellsOf(const Tracked& t, int32_t& x0, int32_t& y0, int32_t& x1, int32_t& y1) const;
  void File(uint32_t slot);
  void Unfile(uint32_t slot);
  Cell& CellAt(int32_t x, int32_t y);
  Cell* FindCell(int32_t x, int32_t y);
  /// This pass's touching pairs: last pass's pairs of boxes that stood still, and the pairs
  /// around the boxes that changed.
  void FindPairs();
  void Deliver(uint64_t ka, uint64_t kb, int kind);
  /// Whether the object of the key handles contacts, as last read while no controller was added
  /// anywhere since; unknown (false in `known`) when its box is no longer tracked.
  bool ListensCached(uint64_t key, bool& known) const;

  Runtime& rt_;
  uint32_t pass_ = 0;
  uint64_t nextVersion_ = 0;
  float inv_ = 0;  ///< one over the grid's cell size; 0 until the grid is built
  // Work lists kept between frames, so a frame allocates nothing once they have grown.
  std::vector<Tracked> tracked_;  ///< by object slot
  std::vector<uint32_t> present_, lastPresent_, changed_, big_;
  std::vector<Cell> cells_;  ///< open addressing on the cell's coordinates
  size_t usedCells_ = 0;
  std::vector<Pair> touching_, now_, kept_, fresh_, last_, ended_;
};

}  // namespace engine
