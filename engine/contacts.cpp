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
float Lo(const Vec3& v, int axis) {
  return axis == 0 ? v.x : v.y;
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

void Contacts::Sort() {
  // Mostly in order already (things move a little each frame): insertion sort, unless the
  // order changed a lot (a new scene, another sweep axis).
  const int a = axis_;
  size_t moves = 0, limit = 8 * sorted_.size() + 64;
  for (size_t i = 1; i < sorted_.size(); ++i) {
    Box b = sorted_[i];
    size_t j = i;
    while (j > 0 && Lo(sorted_[j - 1].lo, a) > Lo(b.lo, a)) {
      sorted_[j] = sorted_[j - 1];
      --j;
      if (++moves > limit) break;
    }
    sorted_[j] = b;
    if (moves > limit) {
      std::sort(sorted_.begin(), sorted_.end(),
                [a](const Box& x, const Box& y) { return Lo(x.lo, a) < Lo(y.lo, a); });
      return;
    }
  }
}

void Contacts::Step(const std::vector<ObjectId>& withCollider) {
  ++pass_;
  // This frame's boxes: cached ones stand while nothing above them changed.
  boxes_.clear();
  double sum[2] = {0, 0}, sumSq[2] = {0, 0}, extent[2] = {0, 0};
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
    s.gathered = pass_;
    boxes_.push_back({o->id(), c.is3D, s.lo, s.hi});
    for (int a = 0; a < 2; ++a) {
      double mid = (Lo(s.lo, a) + Lo(s.hi, a)) * 0.5;
      sum[a] += mid;
      sumSq[a] += mid * mid;
      extent[a] += Lo(s.hi, a) - Lo(s.lo, a);
    }
  }
  // Sweep along the axis where boxes overlap least: a column of boxes is swept along y, a row
  // along x. The axis changes only when the other is clearly better.
  if (!boxes_.empty()) {
    double n = double(boxes_.size()), cost[2];
    for (int a = 0; a < 2; ++a) {
      double var = std::max(0.0, sumSq[a] / n - (sum[a] / n) * (sum[a] / n));
      cost[a] = (extent[a] / n + 1e-6) / (std::sqrt(var) + 1e-6);
    }
    int other = 1 - axis_;
    if (cost[other] * 2 < cost[axis_]) axis_ = other;
  }
  // Last frame's order first, then the new boxes.
  size_t kept = 0;
  for (const Box& b : sorted_) {
    GameObject* o = rt_.Get(b.id);
    if (!o || o->contact_.gathered != pass_ || o->contact_.placed == pass_) continue;
    o->contact_.placed = pass_;
    sorted_[kept++] = {b.id, o->collider->is3D, o->contact_.lo, o->contact_.hi};
  }
  sorted_.resize(kept);
  for (const Box& b : boxes_) {
    GameObject* o = rt_.Get(b.id);
    if (o->contact_.placed == pass_) continue;
    o->contact_.placed = pass_;
    sorted_.push_back(b);
  }
  Sort();
  const int a = axis_;
  now_.clear();
  for (size_t i = 0; i < sorted_.size(); ++i) {
    const Box& p = sorted_[i];
    for (size_t j = i + 1; j < sorted_.size() && Lo(sorted_[j].lo, a) <= Lo(p.hi, a); ++j) {
      const Box& q = sorted_[j];
      if (p.is3D != q.is3D) continue;
      // Closed intervals: a box flat along an axis still overlaps what it crosses.
      bool hit = a == 0 ? p.lo.y <= q.hi.y && q.lo.y <= p.hi.y : p.lo.x <= q.hi.x && q.lo.x <= p.hi.x;
      if (hit && p.is3D) hit = p.lo.z <= q.hi.z && q.lo.z <= p.hi.z;
      if (!hit) continue;
      uint64_t kp = Key(p.id), kq = Key(q.id);
      now_.push_back({std::min(kp, kq), std::max(kp, kq)});
    }
  }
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
