// Template and inline members of Runtime.
#pragma once

namespace engine {

// Every handle goes through Get: it is inline.
inline GameObject* Runtime::Get(ObjectId id) const {
  if (!id || id.index >= slots_.size()) return nullptr;
  const Slot& s = slots_[id.index];
  if (s.generation != id.generation || !s.object || !s.object->alive_) return nullptr;
  return s.object.get();
}

template <class F>
void Runtime::ForEachActive(F&& fn) const {
  // Each call works on the part of the shared stack above where it started, so `fn` may call
  // it again; nothing is allocated once the stack has grown.
  std::vector<GameObject*>& stack = visitStack_;
  const size_t base = stack.size();
  for (auto it = persistentRoots_.rbegin(); it != persistentRoots_.rend(); ++it)
    if (GameObject* o = Get(*it)) stack.push_back(o);
  for (auto it = sceneRoots_.rbegin(); it != sceneRoots_.rend(); ++it)
    if (GameObject* o = Get(*it)) stack.push_back(o);
  while (stack.size() > base) {
    GameObject* o = stack.back();
    stack.pop_back();
    if (!o->activeSelf_) continue;
    fn(o);
    for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it)
      if (GameObject* c = Get(*it)) stack.push_back(c);
  }
}

template <class T>
T* Runtime::FindObjectOfType(bool includeInactive) const {
  T* found = nullptr;
  ForEach([&](GameObject* o) {
    if (found || (!includeInactive && !o->activeInHierarchy())) return;
    if (T* t = o->template Get<T>()) found = t;
  });
  return found;
}

template <class T>
std::vector<T*> Runtime::FindObjectsOfType(bool includeInactive) const {
  std::vector<T*> out;
  ForEach([&](GameObject* o) {
    if (!includeInactive && !o->activeInHierarchy()) return;
    for (const auto& c : o->controllers())
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  });
  return out;
}

}  // namespace engine
