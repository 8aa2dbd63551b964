// Contacts: bodies falling and pushed, and begin / stay / end between touching colliders.
// Each collider keeps its world box between frames. Objects tell the pass when their local
// transform or parent changes; the pass then marks the boxes below them stale and recomputes
// just those. Only a frame in which the tree changed (an object made, destroyed, moved in the
// tree, switched on or off) or a collider was added, removed, resized or switched looks at
// every box; other frames look at the boxes that moved and nothing else. The boxes stay in a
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
  /// `listVersion` changes whenever the list is collected anew.
  void Step(const std::vector<ObjectId>& withCollider, uint64_t listVersion);
  /// Forgets every contact (a new scene starts with none).
  void Reset() {
    touching_.clear();
    inv_ = 0;  // the next pass looks at every box afresh
    full_ = true;
  }
  /// The object's local transform or parent changed: its subtree's boxes are stale (called by
  /// the object, once until the next pass).
  void NoteMoved(ObjectId id) { moved_.push_back(id); }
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
    uint32_t seen = 0;                       ///< the last pass that looked at every box and found it
    uint32_t changed = 0;                    ///< the last pass it moved, came or went
    bool present = false;                    ///< takes part in the contacts now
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
  /// Whether the object is active in the hierarchy (read once per pass and object).
  bool ActiveUp(GameObject* o);
  /// Marks the boxes below the objects that moved since the last pass stale; lists them.
  void MarkMoved();
  /// The collider's world box, recomputed when stale or when its size or centre changed.
  void UpdateBox(GameObject* o);
  /// Looks at every collider: which take part, and whose box changed.
  void FullScan(const std::vector<ObjectId>& withCollider);
  /// Looks at the boxes that moved; nothing came or went.
  void MovedScan();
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
  float inv_ = 0;  ///< one over the grid's cell size; 0 until the grid is built
  /// The next pass looks at every box; and what the last pass was made at.
  bool full_ = true;
  uint64_t listVersion_ = 0, treeVersion_ = 0, components_ = 0, colliderEdits_ = 0;
  double extent_ = 0;  ///< the sum of the present boxes' larger sides
  // Work lists kept between frames, so a frame allocates nothing once they have grown.
  std::vector<Tracked> tracked_;  ///< by object slot
  std::vector<ObjectId> moved_, stale_;
  std::vector<GameObject*> walk_;
  /// The present boxes' slots (`present_`), and the scratch list a full look builds.
  std::vector<uint32_t> present_, scan_, changed_, big_;
  std::vector<Cell> cells_;  ///< open addressing on the cell's coordinates
  size_t usedCells_ = 0;
  std::vector<Pair> touching_, now_, kept_, fresh_, last_, ended_;
};

}  // namespace engine
