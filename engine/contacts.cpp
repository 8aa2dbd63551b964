// Contacts: bodies, and the pairs of colliders that touch this frame compared with the last.
#include "engine/contacts.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/reflect.h"
#include "engine/runtime.h"

namespace engine {

void Contacts::MoveBodies(const std::vector<ObjectId>& withBody) {
  for (ObjectId id : withBody) {
    GameObject* o = rt_.Get(id);
    if (!o || !o->body || !o->body->simulated || o->body->kinematic || !o->activeInHierarchy()) continue;
    o->body->velocity.y -= 9.81f * o->body->gravityScale * rt_.deltaTime();
    o->SetPosition(o->position() + o->body->velocity * rt_.deltaTime());
  }
}

namespace {
uint64_t Key(ObjectId id) {
  return (uint64_t(id.index) << 32) | id.generation;
}
ObjectId IdOf(uint64_t k) {
  return ObjectId{uint32_t(k >> 32), uint32_t(k & 0xffffffffu)};
}
/// Closed intervals on every axis: a box flat along an axis still overlaps what it crosses.
bool Overlap(const Vec3& alo, const Vec3& ahi, const Vec3& blo, const Vec3& bhi, bool is3D) {
  return alo.x <= bhi.x && blo.x <= ahi.x && alo.y <= bhi.y && blo.y <= ahi.y &&
         (!is3D || (alo.z <= bhi.z && blo.z <= ahi.z));
}
/// The cell a coordinate falls in (clamped, so far-away or broken coordinates stay in range).
int32_t CellOf(float v, float inv) {
  double c = std::floor(double(v) * inv);
  if (!(c > -1e9)) return -1000000000;
  if (c > 1e9) return 1000000000;
  return int32_t(c);
}
}  // namespace

bool Contacts::ActiveUp(GameObject* o) {
  GameObject::ContactState& s = o->contact_;
  if (s.pass == pass_) return s.active;
  GameObject* p = o->parent_ ? rt_.Get(o->parent_) : nullptr;
  s.active = o->alive_ && o->activeSelf_ && (!p || ActiveUp(p));
  s.pass = pass_;
  return s.active;
}

void Contacts::MarkMoved() {
  stale_.clear();
  for (ObjectId id : moved_) {
    GameObject* o = rt_.Get(id);
    if (!o) continue;
    o->moveNoted_ = false;
    walk_.clear();
    walk_.push_back(o);
    while (!walk_.empty()) {
      GameObject* g = walk_.back();
      walk_.pop_back();
      if (g->contact_.walked == pass_) continue;  // gone through below another object that moved
      g->contact_.walked = pass_;
      if (g->collider) {
        g->contact_.boxValid = false;
        stale_.push_back(g->id_);
      }
      for (ObjectId c : g->children_)
        if (GameObject* child = rt_.Get(c)) walk_.push_back(child);
    }
  }
  moved_.clear();
}

void Contacts::UpdateBox(GameObject* o) {
  const Collider& c = *o->collider;
  GameObject::ContactState& s = o->contact_;
  if (s.boxValid && s.size == c.size && s.center == c.center) return;
  Vec3 scale = o->lossyScale();
  Vec3 half{std::abs(c.size.x * scale.x) / 2, std::abs(c.size.y * scale.y) / 2,
            std::abs(c.size.z * scale.z) / 2};
  Vec3 center = o->TransformPoint(c.center);
  s.lo = center - half;
  s.hi = center + half;
  s.size = c.size;
  s.center = c.center;
  s.boxValid = true;
}

namespace {
float ExtentOf(const Vec3& lo, const Vec3& hi) {
  return std::max(hi.x - lo.x, hi.y - lo.y);
}
}  // namespace

void Contacts::FullScan(const std::vector<ObjectId>& withCollider) {
  scan_.clear();
  extent_ = 0;
  for (ObjectId id : withCollider) {
    GameObject* o = rt_.Get(id);
    if (!o || !o->collider || !o->collider->enabled || !ActiveUp(o)) continue;
    const Collider& c = *o->collider;
    if (c.size == Vec3{}) continue;
    UpdateBox(o);
    const GameObject::ContactState& s = o->contact_;
    if (id.index >= tracked_.size()) tracked_.resize(id.index + 1);
    Tracked& t = tracked_[id.index];
    if (t.seen == pass_) continue;  // listed twice
    // A box that was there last pass just as it is now keeps its pairs.
    if (t.id != id || !t.present || t.is3D != c.is3D || !(t.lo == s.lo) || !(t.hi == s.hi)) {
      t.id = id;
      t.lo = s.lo;
      t.hi = s.hi;
      t.is3D = c.is3D;
      t.changed = pass_;
      changed_.push_back(id.index);
    }
    t.seen = pass_;
    t.present = true;
    scan_.push_back(id.index);
    extent_ += ExtentOf(s.lo, s.hi);
  }
  // Boxes that went (switched off, hidden, emptied, destroyed) leave the grid and their pairs.
  for (uint32_t slot : present_) {
    Tracked& t = tracked_[slot];
    if (t.seen == pass_) continue;
    Unfile(slot);
    t.id = {};
    t.present = false;
    t.changed = pass_;
  }
  present_.swap(scan_);
}

void Contacts::MovedScan() {
  for (ObjectId id : stale_) {
    if (id.index >= tracked_.size()) continue;
    Tracked& t = tracked_[id.index];
    // A box that takes no part now gets its box made when it comes (in a full look).
    if (!t.present || t.id != id) continue;
    GameObject* o = rt_.Get(id);
    if (!o || !o->collider) continue;
    UpdateBox(o);
    const GameObject::ContactState& s = o->contact_;
    if (t.lo == s.lo && t.hi == s.hi) continue;
    extent_ += double(ExtentOf(s.lo, s.hi)) - ExtentOf(t.lo, t.hi);
    t.lo = s.lo;
    t.hi = s.hi;
    t.changed = pass_;
    changed_.push_back(id.index);
  }
}

void Contacts::Step(const std::vector<ObjectId>& withCollider, uint64_t listVersion) {
  ++pass_;
  // Every box is looked at when the list of colliders was collected anew, or since the last
  // pass the tree changed, a collider came or went or one was set anew (also after the list was
  // made this frame); otherwise only the boxes below what moved.
  const uint64_t tree = rt_.treeVersion();
  const uint64_t components = FrameListStamp::changes.load(std::memory_order_relaxed);
  const uint64_t edits = Collider::edits.load(std::memory_order_relaxed);
  const bool full = full_ || listVersion != listVersion_ || tree != treeVersion_ ||
                    components != components_ || edits != colliderEdits_;
  full_ = false;
  listVersion_ = listVersion;
  treeVersion_ = tree;
  components_ = components;
  colliderEdits_ = edits;
  MarkMoved();
  changed_.clear();
  if (full)
    FullScan(withCollider);
  else
    MovedScan();
  UpdateGrid(extent_);
  if (!full && changed_.empty())
    now_.assign(touching_.begin(), touching_.end());  // nothing moved, came or went
  else
    FindPairs();
  ended_.clear();
  std::set_difference(touching_.begin(), touching_.end(), now_.begin(), now_.end(),
                      std::back_inserter(ended_));
  last_.swap(touching_);
  touching_.swap(now_);
  for (const Pair& p : ended_) Deliver(p.first, p.second, 2);
  // Both lists are sorted: one walk tells the pairs that stay from those that begin. (By
  // index: a handler that loads a scene empties the lists.)
  size_t before = 0;
  for (size_t i = 0; i < touching_.size(); ++i) {
    const Pair p = touching_[i];
    while (before < last_.size() && last_[before] < p) ++before;
    Deliver(p.first, p.second, before < last_.size() && last_[before] == p ? 1 : 0);
  }
}

bool Contacts::CellsOf(const Tracked& t, int32_t& x0, int32_t& y0, int32_t& x1, int32_t& y1) const {
  const int32_t kSpan = 8;  // cells a box may cover along an axis before it counts as big
  x0 = CellOf(t.lo.x, inv_), x1 = CellOf(t.hi.x, inv_);
  y0 = CellOf(t.lo.y, inv_), y1 = CellOf(t.hi.y, inv_);
  return int64_t(x1) - x0 < kSpan && int64_t(y1) - y0 < kSpan;
}

void Contacts::UpdateGrid(double extent) {
  // Cells about as large as the boxes; when the boxes have grown or shrunk to twice or half
  // of that, every box is filed again on a new grid (and looked at afresh).
  if (!present_.empty()) extent /= double(present_.size());
  float inv = extent > 1e-6 && std::isfinite(extent) ? float(1.0 / extent) : 1.0f;
  if (inv_ == 0 || inv > inv_ * 2 || inv < inv_ / 2) {
    inv_ = inv;
    for (Cell& c : cells_) {
      c.used = false;
      c.slots.clear();
    }
    usedCells_ = 0;
    big_.clear();
    changed_.clear();
    for (uint32_t slot : present_) {
      Tracked& t = tracked_[slot];
      t.filed = false;
      t.changed = pass_;
      changed_.push_back(slot);
    }
  }
  for (uint32_t slot : changed_) {
    Tracked& t = tracked_[slot];
    if (t.filed) {
      int32_t x0, y0, x1, y1;
      bool small = CellsOf(t, x0, y0, x1, y1);
      if (small ? !t.big && x0 == t.x0 && y0 == t.y0 && x1 == t.x1 && y1 == t.y1 : t.big) continue;
      Unfile(slot);
    }
    File(slot);
  }
}

void Contacts::File(uint32_t slot) {
  Tracked& t = tracked_[slot];
  t.filed = true;
  t.big = !CellsOf(t, t.x0, t.y0, t.x1, t.y1);
  if (t.big) {
    big_.push_back(slot);
    return;
  }
  for (int32_t y = t.y0; y <= t.y1; ++y)
    for (int32_t x = t.x0; x <= t.x1; ++x) CellAt(x, y).slots.push_back(slot);
}

void Contacts::Unfile(uint32_t slot) {
  Tracked& t = tracked_[slot];
  if (!t.filed) return;
  t.filed = false;
  auto drop = [slot](std::vector<uint32_t>& list) {
    auto it = std::find(list.begin(), list.end(), slot);
    if (it == list.end()) return;
    *it = list.back();
    list.pop_back();
  };
  if (t.big) {
    drop(big_);
    t.big = false;
    return;
  }
  for (int32_t y = t.y0; y <= t.y1; ++y)
    for (int32_t x = t.x0; x <= t.x1; ++x)
      if (Cell* c = FindCell(x, y)) drop(c->slots);
}

namespace {
size_t HashOf(int32_t x, int32_t y) {
  return size_t(uint32_t(x) * 73856093u ^ uint32_t(y) * 19349663u);
}
}  // namespace

Contacts::Cell* Contacts::FindCell(int32_t x, int32_t y) {
  if (cells_.empty()) return nullptr;
  const size_t mask = cells_.size() - 1;
  for (size_t i = HashOf(x, y) & mask;; i = (i + 1) & mask) {
    Cell& c = cells_[i];
    if (!c.used) return nullptr;
    if (c.x == x && c.y == y) return &c;
  }
}

Contacts::Cell& Contacts::CellAt(int32_t x, int32_t y) {
  if ((usedCells_ + 1) * 2 > cells_.size()) {
    // Grow, leaving out the cells no box is filed in any more.
    std::vector<Cell> old;
    old.swap(cells_);
    size_t live = 0;
    for (const Cell& c : old) live += c.used && !c.slots.empty();
    size_t size = 64;
    while (size < (live + 1) * 4) size *= 2;
    cells_.resize(size);
    usedCells_ = 0;
    for (Cell& c : old) {
      if (!c.used || c.slots.empty()) continue;
      Cell& n = CellAt(c.x, c.y);
      n.slots.swap(c.slots);
    }
  }
  const size_t mask = cells_.size() - 1;
  for (size_t i = HashOf(x, y) & mask;; i = (i + 1) & mask) {
    Cell& c = cells_[i];
    if (!c.used) {
      c.used = true;
      c.x = x;
      c.y = y;
      c.slots.clear();
      ++usedCells_;
      return c;
    }
    if (c.x == x && c.y == y) return c;
  }
}

void Contacts::FindPairs() {
  // The pairs of two boxes that stood still hold as they were.
  auto still = [&](uint64_t key) {
    uint32_t slot = uint32_t(key >> 32);
    if (slot >= tracked_.size()) return false;
    const Tracked& t = tracked_[slot];
    return t.id == IdOf(key) && t.present && t.changed != pass_;
  };
  kept_.clear();
  for (const Pair& p : touching_)
    if (still(p.first) && still(p.second)) kept_.push_back(p);
  // Around each box that changed: the boxes in its cells, compared in the one cell that holds
  // the corner where their overlap starts (so a pair is found once), and the big boxes. Two
  // changed boxes find each other both ways: the pair is taken from the first slot.
  fresh_.clear();
  for (uint32_t d : changed_) {
    const Tracked& p = tracked_[d];
    if (!p.present) continue;
    auto meet = [&](uint32_t e) {
      if (e == d) return false;
      const Tracked& q = tracked_[e];
      if (q.changed == pass_ && e < d) return false;
      return p.is3D == q.is3D && Overlap(p.lo, p.hi, q.lo, q.hi, p.is3D);
    };
    auto add = [&](uint32_t e) {
      uint64_t kp = Key(p.id), kq = Key(tracked_[e].id);
      fresh_.push_back({std::min(kp, kq), std::max(kp, kq)});
    };
    if (p.big) {
      for (uint32_t e : present_)
        if (meet(e)) add(e);
      continue;
    }
    for (int32_t y = p.y0; y <= p.y1; ++y) {
      for (int32_t x = p.x0; x <= p.x1; ++x) {
        const Cell* c = FindCell(x, y);
        if (!c) continue;
        for (uint32_t e : c->slots) {
          if (!meet(e)) continue;
          const Tracked& q = tracked_[e];
          if (CellOf(std::max(p.lo.x, q.lo.x), inv_) != x || CellOf(std::max(p.lo.y, q.lo.y), inv_) != y)
            continue;  // found in the cell where the overlap starts
          add(e);
        }
      }
    }
    for (uint32_t e : big_)
      if (meet(e)) add(e);
  }
  std::sort(fresh_.begin(), fresh_.end());
  now_.clear();
  std::merge(kept_.begin(), kept_.end(), fresh_.begin(), fresh_.end(), std::back_inserter(now_));
}

namespace {
/// True when some controller of the object overrides a contact handler.
bool Listens(const GameObject* o) {
  for (const auto& c : o->controllers())
    if (!c->classInfo() || c->classInfo()->handlesContacts) return true;
  return false;
}
}  // namespace

bool Contacts::ListensCached(uint64_t key, bool& known) const {
  uint32_t slot = uint32_t(key >> 32);
  known = slot < tracked_.size() && tracked_[slot].id == IdOf(key) &&
          tracked_[slot].listensAt == rt_.controllersAdded();
  return known && tracked_[slot].listens;
}

void Contacts::Deliver(uint64_t ka, uint64_t kb, int kind) {
  // Most pairs are of objects nobody listens on: those cost two table reads.
  bool knownA, knownB;
  bool listensA = ListensCached(ka, knownA), listensB = ListensCached(kb, knownB);
  if (knownA && knownB && !listensA && !listensB) return;
  GameObject* a = rt_.Get(IdOf(ka));
  GameObject* b = rt_.Get(IdOf(kb));
  if (!a || !b) return;
  auto listens = [&](uint64_t key, GameObject* o) {
    bool known;
    bool cached = ListensCached(key, known);
    if (known) return cached;
    bool l = Listens(o);
    uint32_t slot = uint32_t(key >> 32);
    if (slot < tracked_.size() && tracked_[slot].id == IdOf(key)) {
      tracked_[slot].listens = l;
      tracked_[slot].listensAt = rt_.controllersAdded();
    }
    return l;
  };
  auto tell = [&](GameObject* self, ObjectId otherId) {
    // Controllers added by a handler hear from the next contact on.
    const size_t n = self->controllers().size();
    for (size_t i = 0; i < n; ++i) {
      Controller* c = self->controllers()[i].get();
      if (c->classInfo() && !c->classInfo()->handlesContacts) continue;
      GameObject* other = rt_.Get(otherId);
      if (!other || c->destroyed_ || !c->isActiveAndEnabled()) continue;
      Runtime::RunningScope scope(rt_, c);
      if (kind == 0)
        c->OnContactBegin(other);
      else if (kind == 1)
        c->OnContactStay(other);
      else
        c->OnContactEnd(other);
    }
  };
  ObjectId ida = a->id(), idb = b->id();
  if (listens(ka, a)) tell(a, idb);
  if (GameObject* b2 = rt_.Get(idb); b2 && listens(kb, b2)) tell(b2, ida);
}

}  // namespace engine
