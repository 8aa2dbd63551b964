// Controller: enabling, timers and sequences.
#include "engine/controller.h"

#include "engine/reflect.h"
#include "engine/runtime.h"

namespace engine {

GameObject* Controller::gameObject() const {
  return object_ ? object_ : RefLog::StandIn();
}

bool Controller::isActiveAndEnabled() const {
  return enabled_ && !destroyed_ && object_ && object_->activeInHierarchy();
}

const std::string& Controller::className() const {
  static const std::string unknown = "(unregistered)";
  return class_ ? class_->name : unknown;
}

// On an inactive object only the flag changes here, since the hooks wait until the object is
// active.
void Controller::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (!object_ || !object_->activeInHierarchy() || destroyed_) return;
  // onEnableCalled_ pairs the hooks, so OnDisable runs only after an OnEnable.
  if (enabled && !onEnableCalled_) {
    if (!awoken_) {
      // Set before the call, so an Awake that toggles the switch cannot enter Awake a second time.
      awoken_ = true;
      Awake();
    }
    onEnableCalled_ = true;
    OnEnable();
  } else if (!enabled && onEnableCalled_) {
    onEnableCalled_ = false;
    OnDisable();
    // Only sequences stop here; pending Invoke timers keep running while the controller is off.
    if (Runtime* rt = Runtime::CurrentOrNull()) rt->scheduler().StopSequences(this);
  }
}

void Controller::Invoke(const std::string& method, double delay) {
  if (Runtime* rt = Runtime::CurrentOrNull()) rt->scheduler().AddInvoke(this, method, delay, 0);
}
void Controller::InvokeRepeating(const std::string& method, double delay, double rate) {
  // Invoke passes a rate of 0 for a single call, so a repeat with a rate of 0 or less is raised to
  // 0.0001 to stay a repeat.
  if (Runtime* rt = Runtime::CurrentOrNull())
    rt->scheduler().AddInvoke(this, method, delay, rate > 0 ? rate : 0.0001);
}
void Controller::CancelInvoke() {
  if (Runtime* rt = Runtime::CurrentOrNull()) rt->scheduler().CancelInvokes(this, nullptr);
}
void Controller::CancelInvoke(const std::string& method) {
  if (Runtime* rt = Runtime::CurrentOrNull()) rt->scheduler().CancelInvokes(this, &method);
}
bool Controller::IsInvoking(const std::string& method) const {
  Runtime* rt = Runtime::CurrentOrNull();
  return rt && rt->scheduler().HasInvoke(this, method);
}
SequenceId Controller::StartSequence(Sequence sequence) {
  Runtime* rt = Runtime::CurrentOrNull();
  if (!rt || !isActiveAndEnabled()) return {};  // like a coroutine on an inactive object: it does not start
  return rt->scheduler().AddSequence(this, std::move(sequence));
}
void Controller::StopSequence(SequenceId id) {
  // An empty id, which StartSequence returns when it refuses, does nothing here.
  if (Runtime* rt = Runtime::CurrentOrNull(); rt && id) rt->scheduler().StopSequences(this, id);
}
void Controller::StopAllSequences() {
  if (Runtime* rt = Runtime::CurrentOrNull()) rt->scheduler().StopSequences(this);
}

}  // namespace engine
