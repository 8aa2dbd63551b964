// Template members of Runtime.
#pragma once

namespace engine {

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
