// Controller: base class of every game controller attached to a scene object.
#pragma once

#include <string>

#include "engine/object.h"
#include "engine/sequence.h"

namespace engine {

struct ClassInfo;
class SceneBuilder;

class Controller {
 public:
  Controller() = default;
  Controller(const Controller&) = delete;
  Controller& operator=(const Controller&) = delete;
  virtual ~Controller() = default;

  // --- lifecycle (see CONVENTIONS.md for the order) ---
  virtual void Awake() {}      ///< once, when its object is first active
  virtual void OnEnable() {}   ///< each time it becomes active and enabled
  virtual void OnDisable() {}  ///< each time it stops being active or enabled
  virtual void Start() {}      ///< once, before its first Update
  virtual void Update() {}     ///< every frame
  virtual void OnDestroy() {}

  // --- touch on this object's collider or interface rect ---
  virtual void OnTouchDown() {}
  virtual void OnTouchDrag() {}  ///< every frame while the pointer that went down here is held
  virtual void OnTouchUp() {}    ///< release, delivered where the touch went down
  // interface drags (scroll views, dragged interface items)
  virtual void OnBeginDrag(Vec2 /*canvasPoint*/) {}
  virtual void OnDrag(Vec2 /*canvasDelta*/) {}
  virtual void OnEndDrag(Vec2 /*canvasPoint*/) {}

  // --- contacts between enabled colliders of the same kind ---
  virtual void OnContactBegin(GameObject* /*other*/) {}
  virtual void OnContactStay(GameObject* /*other*/) {}
  virtual void OnContactEnd(GameObject* /*other*/) {}

  GameObject* gameObject() const;
  bool enabled() const { return enabled_; }
  /// Switches the controller on or off (OnEnable / OnDisable when its object is active).
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;
  const ClassInfo* classInfo() const { return class_; }
  const std::string& className() const;

  // --- timers ---
  /// Calls the registered method `method` after `delay` game seconds, even if the object is
  /// deactivated meanwhile; cancelled when the object is destroyed.
  void Invoke(const std::string& method, double delay);
  void InvokeRepeating(const std::string& method, double delay, double rate);
  void CancelInvoke();
  void CancelInvoke(const std::string& method);
  bool IsInvoking(const std::string& method) const;
  /// Runs a timed sequence; it stops when this object is deactivated or destroyed.
  SequenceId StartSequence(Sequence sequence);
  void StopSequence(SequenceId id);
  void StopAllSequences();

 private:
  friend class Runtime;
  friend class Scheduler;
  friend class Contacts;
  friend class SceneBuilder;
  friend class GameObject;
  template <class T>
  friend class CRef;
  GameObject* object_ = nullptr;
  const ClassInfo* class_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool onEnableCalled_ = false;  ///< OnEnable ran and OnDisable has not
  bool destroyed_ = false;
};

}  // namespace engine
