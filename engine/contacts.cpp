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

uint64_t Contacts::Check(GameObject* o) {
  GameObject::ContactState& s = o->contact_;
  if (s.pass == pass_) return s.version;
  GameObject* p = o->parent();
  uint64_t parentVersion = p ? Check(p) : 0;
  bool parentActive = p ? p->contact_.active : true;
  if (s.version == 0 || parentVersion != s.parentVersion || o->parent_ != s.parent ||
      !(o->localPosition == s.position) || !(o->localRotation == s.rotation) || !(o->localScale == s.scale)) {
    s.version = ++nextVersion_;
    s.parentVersion = parentVersion;
    s.parent = o->parent_;
    s.position = o->localPosition;
    s.rotation = o->localRotation;
    s.scale = o->localScale;
  }
  s.active = parentActive && o->alive_ && o->activeSelf_;
  s.pass = pass_;
  return s.version;
}

void Contacts::Step(const std::vector<ObjectId>& withCollider) {
  ++pass_;
  // This frame's boxes: cached ones stand while nothing above them changed.
  boxes_.clear();
  for (ObjectId id : withCollider) {
    GameObject* o = rt_.Get(id);
    if (!o || !o->collider || !o->collider->enabled) continue;
    uint64_t version = Check(o);
    if (!o->contact_.active) continue;
    const Collider& c = *o->collider;
    if (c.size == Vec3{}) continue;
    GameObject::ContactState& s = o->contact_;
    if (s.boxVersion != version || !(s.size == c.size) || !(s.center == c.center)) {
      Vec3 scale = o->lossyScale();
      Vec3 half{std::abs(c.size.x * scale.x) / 2, std::abs(c.size.y * scale.y) / 2,
                std::abs(c.size.z * scale.z) / 2};
      Vec3 center = o->TransformPoint(c.center);
      s.lo = center - half;
      s.hi = center + half;
      s.size = c.size;
      s.center = c.center;
      s.boxVersion = version;
    }
    boxes_.push_back({o->id(), c.is3D, s.lo, s.hi});
  }
  FindPairs();
  std::sort(now_.begin(), now_.end());
  ended_.clear();
  std::set_difference(touching_.begin(), touching_.end(), now_.begin(), now_.end(),
                      std::back_inserter(ended_));
  previous_.swap(touching_);
  touching_.swap(now_);
  for (const Pair& p : ended_) Deliver(p.first, p.second, 2);
  for (const Pair& p : touching_)
    Deliver(p.first, p.second, std::binary_search(previous_.begin(), previous_.end(), p) ? 1 : 0);
}

void Contacts::FindPairs() {
  // A uniform grid about as fine as the boxes: each box goes into the cells it covers, and
  // two boxes are compared in the one cell that holds the corner where their overlap starts,
  // so a pair is found once. Boxes much larger than the cells are compared with every box.
  now_.clear();
  entries_.clear();
  big_.clear();
  if (boxes_.size() < 2) return;
  double extent = 0;
  for (const Box& b : boxes_) extent += std::max(b.hi.x - b.lo.x, b.hi.y - b.lo.y);
  extent /= double(boxes_.size());
  float inv = extent > 1e-6 && std::isfinite(extent) ? float(1.0 / extent) : 1.0f;
  const int32_t kSpan = 8;  // cells a box may cover along an axis before it counts as big
  for (uint32_t i = 0; i < boxes_.size(); ++i) {
    const Box& b = boxes_[i];
    int32_t x0 = CellOf(b.lo.x, inv), x1 = CellOf(b.hi.x, inv);
    int32_t y0 = CellOf(b.lo.y, inv), y1 = CellOf(b.hi.y, inv);
    if (int64_t(x1) - x0 >= kSpan || int64_t(y1) - y0 >= kSpan) {
      big_.push_back(i);
      continue;
    }
    for (int32_t y = y0; y <= y1; ++y)
      for (int32_t x = x0; x <= x1; ++x) entries_.push_back({0, x, y, i});
  }
  // Entries grouped by cell: a counting sort over a power-of-two table of hashed cells.
  size_t buckets = 16;
  while (buckets < entries_.size() * 2) buckets *= 2;
  bucketStart_.assign(buckets + 1, 0);
  for (Entry& e : entries_) {
    e.bucket = uint32_t((uint32_t(e.x) * 73856093u ^ uint32_t(e.y) * 19349663u) & (buckets - 1));
    ++bucketStart_[e.bucket + 1];
  }
  for (size_t b = 0; b < buckets; ++b) bucketStart_[b + 1] += bucketStart_[b];
  grouped_.resize(entries_.size());
  fill_.assign(bucketStart_.begin(), bucketStart_.end() - 1);
  for (const Entry& e : entries_) grouped_[fill_[e.bucket]++] = e;
  auto add = [&](const Box& p, const Box& q) {
    uint64_t kp = Key(p.id), kq = Key(q.id);
    now_.push_back({std::min(kp, kq), std::max(kp, kq)});
  };
  for (size_t b = 0; b < buckets; ++b) {
    for (uint32_t i = bucketStart_[b]; i < bucketStart_[b + 1]; ++i) {
      const Entry& ei = grouped_[i];
      const Box& p = boxes_[ei.box];
      for (uint32_t j = i + 1; j < bucketStart_[b + 1]; ++j) {
        const Entry& ej = grouped_[j];
        if (ej.x != ei.x || ej.y != ei.y) continue;  // another cell in the same bucket
        const Box& q = boxes_[ej.box];
        if (p.is3D != q.is3D || !Overlap(p.lo, p.hi, q.lo, q.hi, p.is3D)) continue;
        if (CellOf(std::max(p.lo.x, q.lo.x), inv) != ei.x || CellOf(std::max(p.lo.y, q.lo.y), inv) != ei.y)
          continue;  // found in the cell where the overlap starts
        add(p, q);
      }
    }
  }
  for (size_t k = 0; k < big_.size(); ++k) {
    const Box& p = boxes_[big_[k]];
    for (uint32_t i = 0; i < boxes_.size(); ++i) {
      const Box& q = boxes_[i];
      if (i == big_[k] || p.is3D != q.is3D || !Overlap(p.lo, p.hi, q.lo, q.hi, p.is3D)) continue;
      // Two big boxes meet once: from the first of them.
      if (std::find(big_.begin(), big_.end(), i) != big_.end() && i < big_[k]) continue;
      add(p, q);
    }
  }
}

namespace {
/// True when some controller of the object overrides a contact handler.
bool Listens(const GameObject* o) {
  for (const auto& c : o->controllers())
    if (!c->classInfo() || c->classInfo()->handlesContacts) return true;
  return false;
}
}  // namespace

void Contacts::Deliver(uint64_t ka, uint64_t kb, int kind) {
  GameObject* a = rt_.Get(IdOf(ka));
  GameObject* b = rt_.Get(IdOf(kb));
  if (!a || !b) return;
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
  if (Listens(a)) tell(a, idb);
  if (GameObject* b2 = rt_.Get(idb); b2 && Listens(b2)) tell(b2, ida);
}

}  // namespace engine
