// GameObject: a node of the scene tree with a transform, optional components and controllers.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/components.h"
#include "engine/handle.h"
#include "engine/math.h"

namespace engine {

class Controller;
class Runtime;
class SceneBuilder;

class GameObject {
  // What every frame pass reads first, together: the handle, the tree link, the flags and the
  // local transform, then what the contact pass remembers.
  Runtime* runtime_ = nullptr;
  ObjectId id_;
  ObjectId parent_;
  bool alive_ = true;
  bool activeSelf_ = true;
  bool pendingDestroy_ = false;
  /// Set once a change of the local transform or parent was told to the contact pass, until
  /// the pass has looked at it.
  bool moveNoted_ = false;
  /// Rises each time the object stops its sequences (deactivation): the sequences started
  /// before then read as stopped, without a search through every running sequence.
  uint32_t sequenceEpoch_ = 0;
  Vec3 position_, rotation_, scale_ = Vec3::One();

  /// What the contact pass remembers of this object between frames.
  struct ContactState {
    uint32_t pass = 0;    ///< contact pass that read `active` last
    bool active = false;  ///< active in the hierarchy at that pass
    uint32_t walked = 0;  ///< contact pass that last went through it below something that moved
    // the collider's world box and the box it was made from; stale once it or a parent moved
    bool boxValid = false;
    Vec3 size, center, lo, hi;
  };
  ContactState contact_;

 public:
  GameObject() = default;
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();

  std::string name;
  std::string tag = "Untagged";

  ObjectId id() const { return id_; }
  bool alive() const { return alive_; }

  // --- activation ---
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  /// Shows or hides the object; controllers of objects that change state in the subtree get
  /// Awake (first time) and OnEnable, or OnDisable, parent first.
  void SetActive(bool active);

  // --- tree ---
  GameObject* parent() const;
  int childCount() const { return static_cast<int>(children_.size()); }
  GameObject* GetChild(int i) const;
  /// Child by name, or a '/'-separated path below this object; active or not.
  GameObject* FindChild(const std::string& path) const;
  /// Re-parents; with `keepWorld` the world position is kept.
  void SetParent(GameObject* parent, bool keepWorld = true);
  int siblingIndex() const;
  void SetSiblingIndex(int index);
  /// Path from the root, '/'-separated.
  std::string Path() const;
  bool IsUI() const { return rect != nullptr; }

  // --- transform (world units, degrees; interface objects: canvas units) ---
  /// The local transform, read like plain fields and written through the setters below, which
  /// tell the contact pass that this object and everything under it moved.
  const Vec3& localPosition = position_;
  const Vec3& localRotation = rotation_;  ///< euler degrees; z turns in the plane
  const Vec3& localScale = scale_;
  void SetLocalPosition(Vec3 v) { Write(position_, v); }
  void SetLocalRotation(Vec3 euler) { Write(rotation_, euler); }
  void SetLocalScale(Vec3 v) { Write(scale_, v); }
  /// One axis of the local transform.
  void SetLocalPositionX(float v) { Write(position_, {v, position_.y, position_.z}); }
  void SetLocalPositionY(float v) { Write(position_, {position_.x, v, position_.z}); }
  void SetLocalPositionZ(float v) { Write(position_, {position_.x, position_.y, v}); }
  void SetLocalRotationX(float v) { Write(rotation_, {v, rotation_.y, rotation_.z}); }
  void SetLocalRotationY(float v) { Write(rotation_, {rotation_.x, v, rotation_.z}); }
  void SetLocalRotationZ(float v) { Write(rotation_, {rotation_.x, rotation_.y, v}); }
  void SetLocalScaleX(float v) { Write(scale_, {v, scale_.y, scale_.z}); }
  void SetLocalScaleY(float v) { Write(scale_, {scale_.x, v, scale_.z}); }
  void SetLocalScaleZ(float v) { Write(scale_, {scale_.x, scale_.y, v}); }
  Vec3 position() const;
  void SetPosition(Vec3 world);
  Vec3 rotation() const;  ///< world euler (sum along the parents)
  void SetRotation(Vec3 worldEuler);
  Vec3 lossyScale() const;
  /// World point of a point given in this object's local space.
  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;

  // --- components (the list is in components.h) ---
#define DINER_COMPONENT_MEMBER(Type, member, key) std::unique_ptr<Type> member;
  DINER_COMPONENTS(DINER_COMPONENT_MEMBER)
#undef DINER_COMPONENT_MEMBER

  // --- controllers ---
  const std::vector<std::unique_ptr<Controller>>& controllers() const {
    return controllers_;
  }
  template <class T>
  T* Get() const;
  /// First controller whose registered class (or a base) has this name.
  Controller* GetByClass(const std::string& className) const;
  template <class T>
  T* Add();
  Controller* AddByClass(const std::string& className);

  /// True once DontDestroyOnLoad was asked for this object (roots only).
  bool persistent = false;

 private:
  friend class Runtime;
  friend class SceneBuilder;
  friend class Contacts;
  friend class Scheduler;
  Controller* Attach(std::unique_ptr<Controller> c);
  void Write(Vec3& field, Vec3 v) {
    bool same = field == v;
    field = v;
    if (!same) Moved();
  }
  /// Tells the contact pass once that this object's world transform (and its subtree's) changed.
  void Moved() {
    if (!moveNoted_ && runtime_) NoteMoved();
  }
  void NoteMoved();
  void SetActiveInternal(bool active, bool notify);

  std::vector<ObjectId> children_;
  std::vector<std::unique_ptr<Controller>> controllers_;
};

/// A reference to a scene object kept across frames. Reads as empty once the object is
/// destroyed. Using an empty reference through `->` logs one line naming the field and
/// acts on a detached stand-in object, so game code never crashes on a missing reference.
class ObjRef {
 public:
  ObjRef() = default;
  ObjRef(GameObject* o) : id_(o ? o->id() : ObjectId{}) {}  // NOLINT: implicit on purpose
  explicit ObjRef(ObjectId id) : id_(id) {}
  ObjRef(const ObjRef& o) : id_(o.id_), owner_(o.owner_), field_(o.field_) {}
  ObjRef& operator=(const ObjRef& o) {
    id_ = o.id_;
    return *this;
  }
  ObjRef& operator=(GameObject* o) {
    id_ = o ? o->id() : ObjectId{};
    return *this;
  }

  GameObject* get() const;
  GameObject* operator->() const;
  GameObject& operator*() const { return *operator->(); }
  explicit operator bool() const { return get() != nullptr; }
  friend bool operator==(const ObjRef& a, const ObjRef& b) { return a.get() == b.get(); }
  friend bool operator==(const ObjRef& a, const GameObject* b) { return a.get() == b; }
  ObjectId id() const { return id_; }
  /// Names the field for the missing-reference message.
  void Label(ObjectId owner, const char* field) {
    owner_ = owner;
    field_ = field;
  }

 private:
  ObjectId id_;
  ObjectId owner_;
  const char* field_ = nullptr;
  friend class RefLog;
};

/// Writes the missing-reference line and returns the stand-in object.
class RefLog {
 public:
  static GameObject* Missing(const ObjRef& ref, const char* what);
  static GameObject* StandIn();
};

/// A reference to the controller of class T on some object.
template <class T>
class CRef {
 public:
  CRef() = default;
  CRef(T* c);  // NOLINT: implicit on purpose
  T* get() const;
  T* operator->() const;
  explicit operator bool() const { return get() != nullptr; }
  const ObjRef& object() const { return obj_; }
  ObjRef& object() { return obj_; }
  friend bool operator==(const CRef& a, const CRef& b) { return a.get() == b.get(); }

 private:
  ObjRef obj_;
};

}  // namespace engine

#include "engine/object_inl.h"
