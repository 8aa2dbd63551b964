// Contacts: bodies, and the pairs of colliders that touch this frame compared with the last.
#include "engine/contacts.h"

#include <algorithm>
#include <cmath>
#include <iterator>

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
struct Box {
  ObjectId id;
  bool is3D;
  Vec3 lo, hi;
};
uint64_t Key(ObjectId id) {
  return (uint64_t(id.index) << 32) | id.generation;
}
}  // namespace

void Contacts::Step(const std::vector<ObjectId>& withCollider) {
  std::vector<Box> boxes;
  boxes.reserve(withCollider.size());
  for (ObjectId id : withCollider) {
    GameObject* o = rt_.Get(id);
    if (!o || !o->collider || !o->collider->enabled || !o->activeInHierarchy()) continue;
    const Collider& c = *o->collider;
    if (c.size == Vec3{}) continue;
    Vec3 s = o->lossyScale();
    Vec3 half{std::abs(c.size.x * s.x) / 2, std::abs(c.size.y * s.y) / 2, std::abs(c.size.z * s.z) / 2};
    Vec3 center = o->TransformPoint(c.center);
    boxes.push_back({o->id(), c.is3D, center - half, center + half});
  }
  // Sweep along x: only boxes whose x ranges meet are compared.
  std::sort(boxes.begin(), boxes.end(), [](const Box& a, const Box& b) { return a.lo.x < b.lo.x; });
  std::vector<std::pair<uint64_t, uint64_t>> now;
  for (size_t i = 0; i < boxes.size(); ++i) {
    for (size_t j = i + 1; j < boxes.size() && boxes[j].lo.x <= boxes[i].hi.x; ++j) {
      const Box& a = boxes[i];
      const Box& b = boxes[j];
      if (a.is3D != b.is3D) continue;
      // Closed intervals: a box flat along an axis still overlaps what it crosses.
      bool hit = a.lo.y <= b.hi.y && b.lo.y <= a.hi.y;
      if (hit && a.is3D) hit = a.lo.z <= b.hi.z && b.lo.z <= a.hi.z;
      if (!hit) continue;
      uint64_t ka = Key(a.id), kb = Key(b.id);
      now.push_back({std::min(ka, kb), std::max(ka, kb)});
    }
  }
  std::sort(now.begin(), now.end());
  auto idOf = [](uint64_t k) { return ObjectId{uint32_t(k >> 32), uint32_t(k & 0xffffffffu)}; };
  auto deliver = [&](uint64_t ka, uint64_t kb, int kind) {
    GameObject* a = rt_.Get(idOf(ka));
    GameObject* b = rt_.Get(idOf(kb));
    if (!a || !b) return;
    auto tell = [&](GameObject* self, ObjectId otherId) {
      std::vector<Controller*> list;
      for (auto& c : self->controllers()) list.push_back(c.get());
      for (Controller* c : list) {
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
    tell(a, idb);
    if (GameObject* b2 = rt_.Get(idb)) tell(b2, ida);
  };
  std::vector<std::pair<uint64_t, uint64_t>> ended;
  std::set_difference(touching_.begin(), touching_.end(), now.begin(), now.end(), std::back_inserter(ended));
  std::vector<std::pair<uint64_t, uint64_t>> previous = std::move(touching_);
  touching_ = now;
  for (const auto& p : ended) deliver(p.first, p.second, 2);
  for (const auto& p : now)
    deliver(p.first, p.second, std::binary_search(previous.begin(), previous.end(), p) ? 1 : 0);
}

}  // namespace engine
