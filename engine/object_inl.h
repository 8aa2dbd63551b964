// Template members of GameObject and CRef.
#pragma once

#include <type_traits>

namespace engine {

class Controller;
template <class T>
struct ClassOf;

template <class T>
T* GameObject::Get() const {
  for (const auto& c : controllers_) {
    if (auto* t = dynamic_cast<T*>(c.get())) return t;
  }
  return nullptr;
}

template <class T>
T* GameObject::Add() {
  T* raw = new T();
  raw->class_ = ClassOf<T>::info;
  Attach(std::unique_ptr<Controller>(raw));
  return raw;
}

template <class T>
CRef<T>::CRef(T* c) : obj_(c ? c->gameObject() : nullptr) {}

template <class T>
T* CRef<T>::get() const {
  GameObject* o = obj_.get();
  return o ? o->template Get<T>() : nullptr;
}

template <class T>
T* CRef<T>::operator->() const {
  if (T* t = get()) return t;
  RefLog::Missing(obj_, "controller");
  // A detached stand-in absorbs the call; it belongs to no scene.
  static T* standIn = [] {
    T* s = new T();
    s->object_ = RefLog::StandIn();
    return s;
  }();
  return standIn;
}

}  // namespace engine
