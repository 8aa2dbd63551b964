// GameObject: tree, activation and transforms.
#include "engine/object.h"

#include <algorithm>
#include <cmath>

#include "engine/controller.h"
#include "engine/reflect.h"
#include "engine/runtime.h"

namespace engine {

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
  if (!alive_ || !activeSelf_) return false;
  GameObject* p = parent();
  return p ? p->activeInHierarchy() : true;
}

void GameObject::SetActive(bool active) {
  SetActiveInternal(active, true);
}

// Without a runtime or with `notify` off only the flag changes and no controller hears of it. The
// same holds under an inactive parent, since nothing in the subtree changes its effective state.
void GameObject::SetActiveInternal(bool active, bool notify) {
  if (!alive_ || activeSelf_ == active) return;
  if (runtime_) ++runtime_->treeVersion_;
  if (!runtime_ || !notify) {
    activeSelf_ = active;
    return;
  }
  GameObject* p = parent();
  bool parentActive = p ? p->activeInHierarchy() : true;
  if (active) {
    activeSelf_ = true;
    if (parentActive) runtime_->ActivateTree(this);
  } else {
    bool wasActive = activeInHierarchy();
    if (!wasActive) {
      activeSelf_ = false;
      return;
    }
    // Parent first: each object's controllers hear OnDisable, then its sequences stop.
    std::vector<GameObject*> order;
    // An explicit stack gives parent-first order; children are pushed in reverse so the first
    // child is popped first. Children that are off themselves are skipped with their subtree,
    // which was already inactive.
    std::vector<GameObject*> stack{this};
    while (!stack.empty()) {
      GameObject* o = stack.back();
      stack.pop_back();
      if (o != this && !o->activeSelf_) continue;
      order.push_back(o);
      for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it)
        if (GameObject* c = runtime_->Get(*it)) stack.push_back(c);
    }
    // Cleared after the list is built but before any callback, so OnDisable already sees the
    // object as inactive.
    activeSelf_ = false;
    for (GameObject* o : order) {
      // Indexed on purpose: OnDisable may attach a controller, and growing the vector would break
      // an iterator.
      for (size_t i = 0; i < o->controllers_.size(); ++i) {
        Controller* c = o->controllers_[i].get();
        if (c->onEnableCalled_) {
          c->onEnableCalled_ = false;
          c->OnDisable();
        }
      }
      runtime_->scheduler().StopSequencesOf(o);
      if (o->button) o->button->pressed = false;
    }
  }
}

GameObject* GameObject::parent() const {
  return runtime_ && parent_ ? runtime_->Get(parent_) : nullptr;
}

GameObject* GameObject::GetChild(int i) const {
  if (i < 0 || i >= childCount() || !runtime_) return nullptr;
  return runtime_->Get(children_[i]);
}

// For "Panel/Button" the head is "Panel" and the rest is searched below it. Siblings may share a
// name, so a match whose subtree lacks the rest does not end the search.
GameObject* GameObject::FindChild(const std::string& path) const {
  if (!runtime_) return nullptr;
  size_t slash = path.find('/');
  std::string head = path.substr(0, slash);
  for (ObjectId id : children_) {
    GameObject* c = runtime_->Get(id);
    if (c && c->name == head) {
      if (slash == std::string::npos) return c;
      if (GameObject* deeper = c->FindChild(path.substr(slash + 1))) return deeper;
    }
  }
  return nullptr;
}

void GameObject::SetParent(GameObject* newParent, bool keepWorld) {
  if (!runtime_ || newParent == parent()) return;
  for (GameObject* p = newParent; p; p = p->parent())
    if (p == this) return;  // never under its own subtree
  ++runtime_->treeVersion_;
  Moved();  // a new parent moves the subtree in the world even when the local transform stays
  // World values and the active state are read before the links change, because afterwards they
  // would be computed through the new parent.
  Vec3 world = position();
  Vec3 worldRot = rotation();
  Vec3 worldScale = lossyScale();
  bool wasActive = activeInHierarchy();
  if (GameObject* old = parent()) {
    auto& ch = old->children_;
    ch.erase(std::remove(ch.begin(), ch.end(), id_), ch.end());
  } else {
    auto& roots = persistent ? runtime_->persistentRoots_ : runtime_->sceneRoots_;
    roots.erase(std::remove(roots.begin(), roots.end(), id_), roots.end());
  }
  if (newParent) {
    parent_ = newParent->id_;
    newParent->children_.push_back(id_);
    persistent = false;
  } else {
    parent_ = {};
    runtime_->sceneRoots_.push_back(id_);
  }
  // Interface objects keep their local transform instead. For the others a world scale of 2 under
  // a parent scale of 4 becomes local 0.5; a zero parent scale leaves the world value undivided.
  if (keepWorld && !IsUI()) {
    SetPosition(world);
    SetRotation(worldRot);
    Vec3 ps = newParent ? newParent->lossyScale() : Vec3::One();
    auto div = [](float a, float b) { return b == 0 ? a : a / b; };
    SetLocalScale({div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)});
  }
  bool nowActive = activeInHierarchy();
  if (!wasActive && nowActive) {
    // SetActive returns early when the flag already matches, so it is cleared first to make the
    // activation run.
    activeSelf_ = false;
    SetActive(true);
  } else if (wasActive && !nowActive) {
    bool self = activeSelf_;
    // Deactivate through the normal path so OnDisable runs; then restore the own flag.
    GameObject* p = parent();
    // Detached for a moment so that activeInHierarchy is still true; under the inactive parent
    // SetActive would only clear the flag and skip OnDisable.
    parent_ = {};
    SetActive(false);
    parent_ = p ? p->id_ : ObjectId{};
    activeSelf_ = self;
  }
}

int GameObject::siblingIndex() const {
  GameObject* p = parent();
  const auto& list = p ? p->children_ : (persistent ? runtime_->persistentRoots_ : runtime_->sceneRoots_);
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i] == id_) return static_cast<int>(i);
  return 0;
}

// The index counts positions after the object is taken out: in a list of three, index 5 is clamped
// to 2, the end, and a negative index becomes 0.
void GameObject::SetSiblingIndex(int index) {
  GameObject* p = parent();
  auto& list = p ? p->children_ : (persistent ? runtime_->persistentRoots_ : runtime_->sceneRoots_);
  ++runtime_->treeVersion_;
  list.erase(std::remove(list.begin(), list.end(), id_), list.end());
  index = std::clamp(index, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + index, id_);
}

std::string GameObject::Path() const {
  GameObject* p = parent();
  return p ? p->Path() + "/" + name : name;
}

// Scales, turns about z, then moves, one level at a time up to the root. With scale 2, z rotation
// 90 and position (10,0,0), the point (1,0,0) becomes (2,0,0), (0,2,0) and then (10,2,0). Only the
// z angle counts.
Vec3 GameObject::TransformPoint(Vec3 local) const {
  Vec3 s{local.x * scale_.x, local.y * scale_.y, local.z * scale_.z};
  float a = rotation_.z * kDegToRad;
  float c = std::cos(a), sn = std::sin(a);
  Vec3 r{s.x * c - s.y * sn, s.x * sn + s.y * c, s.z};
  Vec3 inParent = r + position_;
  GameObject* p = parent();
  return p ? p->TransformPoint(inParent) : inParent;
}

// Undoes TransformPoint in reverse order, starting from the root: move back, turn back, divide by
// scale. An axis with zero scale cannot be undone and gives 0.
Vec3 GameObject::InverseTransformPoint(Vec3 world) const {
  GameObject* p = parent();
  Vec3 inParent = p ? p->InverseTransformPoint(world) : world;
  Vec3 d = inParent - position_;
  float a = -rotation_.z * kDegToRad;
  float c = std::cos(a), sn = std::sin(a);
  Vec3 r{d.x * c - d.y * sn, d.x * sn + d.y * c, d.z};
  auto div = [](float v, float s) { return s == 0 ? 0 : v / s; };
  return {div(r.x, scale_.x), div(r.y, scale_.y), div(r.z, scale_.z)};
}

Vec3 GameObject::position() const {
  GameObject* p = parent();
  return p ? p->TransformPoint(position_) : position_;
}

void GameObject::SetPosition(Vec3 world) {
  GameObject* p = parent();
  SetLocalPosition(p ? p->InverseTransformPoint(world) : world);
}

Vec3 GameObject::rotation() const {
  GameObject* p = parent();
  return p ? p->rotation() + rotation_ : rotation_;
}

// Angles add up along the parents, so world 90 under a parent at 30 is stored as local 60.
void GameObject::SetRotation(Vec3 worldEuler) {
  GameObject* p = parent();
  SetLocalRotation(p ? worldEuler - p->rotation() : worldEuler);
}

Vec3 GameObject::lossyScale() const {
  GameObject* p = parent();
  return p ? p->lossyScale() * scale_ : scale_;
}

void GameObject::NoteMoved() {
  moveNoted_ = true;
  runtime_->contacts().NoteMoved(id_);
}

// Takes ownership. On an inactive object the controller is only registered, with no callback here.
Controller* GameObject::Attach(std::unique_ptr<Controller> c) {
  Controller* raw = c.get();
  raw->object_ = this;
  controllers_.push_back(std::move(c));
  if (runtime_) {
    runtime_->Register(raw);
    if (activeInHierarchy()) {
      raw->awoken_ = true;
      raw->Awake();
      // Checked again because Awake may have disabled or destroyed the controller, or deactivated
      // the object.
      if (raw->enabled_ && !raw->destroyed_ && activeInHierarchy()) {
        raw->onEnableCalled_ = true;
        raw->OnEnable();
      }
    }
  }
  return raw;
}

Controller* GameObject::GetByClass(const std::string& className) const {
  for (const auto& c : controllers_)
    if (c->class_ && c->class_->IsA(className)) return c.get();
  return nullptr;
}

Controller* GameObject::AddByClass(const std::string& className) {
  const ClassInfo* info = Registry::Get().Find(className);
  // Classes without a factory, such as abstract bases, are known by name but cannot be added.
  if (!info || !info->create) return nullptr;
  auto c = info->create();
  // Set before Attach, which may run Awake at once.
  c->class_ = info;
  return Attach(std::move(c));
}

// Looked up anew on each call and never cached, so a destroyed object reads as null.
GameObject* ObjRef::get() const {
  Runtime* rt = Runtime::CurrentOrNull();
  return rt && id_ ? rt->Get(id_) : nullptr;
}

GameObject* ObjRef::operator->() const {
  if (GameObject* o = get()) return o;
  return RefLog::Missing(*this, "object");
}

// Created on first use and shared by all missing references, so values written to it stay. It has
// no runtime, so activating it only flips its flag.
GameObject* RefLog::StandIn() {
  static GameObject* standIn = [] {
    auto* o = new GameObject();
    o->name = "(missing)";
    return o;
  }();
  return standIn;
}

// Without a current runtime nothing is logged. An unset reference may read: missing reference:
// object field target on Canvas/Panel in scene "Main" (not set); skipped.
GameObject* RefLog::Missing(const ObjRef& ref, const char* what) {
  if (Runtime* rt = Runtime::CurrentOrNull()) {
    GameObject* owner = ref.owner_ ? rt->Get(ref.owner_) : nullptr;
    std::string msg = std::string("missing reference: ") + what;
    if (ref.field_) msg += std::string(" field ") + ref.field_;
    if (owner) msg += " on " + owner->Path();
    // The running controller is named only when it sits on another object than the owner, whose
    // path is already in the message.
    if (Controller* c = rt->running(); c && c->gameObject() != owner)
      msg += " (in " + c->className() + " on " + c->gameObject()->Path() + ")";
    msg += " in scene \"" + rt->sceneName() + "\"";
    msg += ref.id_ ? " (the object was destroyed)" : " (not set)";
    msg += "; skipped";
    rt->Error(msg);
  }
  return StandIn();
}

}  // namespace engine
