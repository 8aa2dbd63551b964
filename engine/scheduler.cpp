// Scheduler: due Invoke calls and the resumption of waiting sequences.
#include "engine/scheduler.h"

#include <algorithm>

#include "engine/reflect.h"
#include "engine/runtime.h"

namespace engine {

void Scheduler::AddInvoke(Controller* c, const std::string& method, double delay, double rate) {
  if (!c->classInfo() || !c->classInfo()->FindMethod(method)) {
    rt_.Error("Invoke: " + c->className() + " has no method \"" + method + "\"");
    return;
  }
  invokes_.push_back({c, c->gameObject()->id(), method, rt_.time() + std::max(0.0, delay), rate});
}

void Scheduler::CancelInvokes(Controller* c, const std::string* method) {
  for (auto& e : invokes_)
    if (e.controller == c && (!method || e.method == *method)) e.cancelled = true;
}

bool Scheduler::HasInvoke(const Controller* c, const std::string& method) const {
  // A destroyed controller's calls are dropped at the next sweep; they are already gone.
  if (c->destroyed_) return false;
  return std::any_of(invokes_.begin(), invokes_.end(), [&](const InvokeEntry& e) {
    return !e.cancelled && e.controller == c && e.method == method;
  });
}

void Scheduler::RunInvokes() {
  // Calls made by an invoked method are due no earlier than the next frame.
  size_t n = invokes_.size();
  for (size_t i = 0; i < n && i < invokes_.size(); ++i) {
    if (invokes_[i].cancelled || invokes_[i].due > rt_.time() + 1e-9) continue;
    InvokeEntry& e = invokes_[i];
    if (!rt_.Get(e.object) || e.controller->destroyed_) {
      e.cancelled = true;
      continue;
    }
    if (e.rate > 0)
      e.due += e.rate;
    else
      e.cancelled = true;
    // The call may add calls (the list may move): keep what it needs outside the list.
    Controller* c = e.controller;
    calling_ = e.method;
    CallMethod(*c, calling_);
  }
}

SequenceId Scheduler::AddSequence(Controller* c, Sequence s) {
  Sequence::Handle h = s.Release();
  if (!h) return {};
  uint64_t id = nextSequence_++;
  sequences_.push_back({id, c, c->gameObject()->id(), h, c->gameObject()->sequenceEpoch_});
  // A sequence runs its first steps at once, as a started coroutine does.
  size_t idx = sequences_.size() - 1;
  uint64_t prevRunning = runningSequence_;
  runningSequence_ = id;
  // Entries only go at a sweep, so the index holds while the list grows.
  if (ResumeSequence(idx, inEndOfFrame_)) sequences_[idx].dead = true;
  runningSequence_ = prevRunning;
  return {id};
}

void Scheduler::StopSequences(Controller* c, SequenceId only) {
  for (auto& e : sequences_)
    if (e.controller == c && (!only || e.id == only.value)) e.dead = true;
}

void Scheduler::StopSequencesOf(GameObject* o) {
  ++o->sequenceEpoch_;
}

bool Scheduler::Stopped(const SequenceEntry& e) const {
  if (e.dead) return true;
  GameObject* o = rt_.Get(e.object);
  return o && o->sequenceEpoch_ != e.epoch;
}

namespace {
Sequence::Handle AsSeq(std::coroutine_handle<> h) {
  return Sequence::Handle::from_address(h.address());
}
}  // namespace

bool Scheduler::ResumeSequence(size_t index, bool endOfFrame) {
  // Returns true when the root sequence has finished.
  Sequence::Handle root = sequences_[index].root;
  for (int guard = 0; guard < 10000; ++guard) {
    Sequence::Handle leaf = root;
    while (leaf.promise().wait.kind == WaitState::Kind::Child) leaf = AsSeq(leaf.promise().wait.child);
    WaitState& w = leaf.promise().wait;
    bool due = false;
    switch (w.kind) {
      case WaitState::Kind::None:
        due = true;
        break;
      case WaitState::Kind::GameTime:
        due = rt_.frameCount() > w.frame && rt_.time() + 1e-9 >= w.until;
        break;
      case WaitState::Kind::RealTime:
        due = rt_.frameCount() > w.frame && rt_.realTime() + 1e-9 >= w.until;
        break;
      case WaitState::Kind::NextFrame:
        due = rt_.frameCount() > w.frame;
        break;
      case WaitState::Kind::EndOfFrame:
        due = endOfFrame && (rt_.frameCount() > w.frame || w.until == 0);
        break;
      case WaitState::Kind::Until:
        due = !w.predicate || w.predicate();
        break;
      case WaitState::Kind::Child:
        break;
    }
    if (!due) return false;
    w = WaitState{};
    leaf.resume();
    // Stopped from inside (its object was deactivated or destroyed): do not touch it further.
    if (const SequenceEntry& e = sequences_[index]; Stopped(e) || e.controller->destroyed_)
      return root.promise().done;
    if (leaf.promise().done) {
      if (leaf == root) return true;
      Sequence::Handle parent = AsSeq(leaf.promise().parent);
      parent.promise().wait = WaitState{};  // resume the outer sequence now
      continue;
    }
    if (leaf.promise().wait.kind != WaitState::Kind::Child) return false;
    // It awaits a fresh sub-sequence: run that now.
  }
  rt_.Error("a sequence kept resuming without waiting");
  return false;
}

void Scheduler::RunSequences(bool endOfFrame) {
  inEndOfFrame_ = endOfFrame;
  size_t n = sequences_.size();
  for (size_t i = 0; i < n && i < sequences_.size(); ++i) {
    SequenceEntry& e = sequences_[i];
    if (Stopped(e)) {
      e.dead = true;
      continue;
    }
    Controller* c = e.controller;
    if (!rt_.Get(e.object) || c->destroyed_ || !c->isActiveAndEnabled()) {
      e.dead = true;
      continue;
    }
    runningSequence_ = e.id;
    Runtime::RunningScope scope(rt_, c);
    if (ResumeSequence(i, endOfFrame)) sequences_[i].dead = true;
    runningSequence_ = 0;
  }
  inEndOfFrame_ = false;
  // Frames of stopped sequences go now (none of them is running).
  sequences_.erase(std::remove_if(sequences_.begin(), sequences_.end(),
                                  [&](SequenceEntry& e) {
                                    if (!Stopped(e) && !e.controller->destroyed_) return false;
                                    if (e.root) e.root.destroy();
                                    return true;
                                  }),
                   sequences_.end());
}

void Scheduler::Sweep() {
  // Before destroyed controllers are freed: their sequences and calls go in one pass (a
  // destroyed controller's entries are not looked for one by one when it is destroyed).
  sequences_.erase(std::remove_if(sequences_.begin(), sequences_.end(),
                                  [&](SequenceEntry& e) {
                                    if (!e.dead && (e.controller->destroyed_ || Stopped(e))) e.dead = true;
                                    if (!e.dead || e.id == runningSequence_) return false;
                                    if (e.root) e.root.destroy();
                                    return true;
                                  }),
                   sequences_.end());
  invokes_.erase(std::remove_if(invokes_.begin(), invokes_.end(),
                                [](const InvokeEntry& e) { return e.cancelled || e.controller->destroyed_; }),
                 invokes_.end());
}

bool Scheduler::HasPendingWork() const {
  for (const InvokeEntry& i : invokes_)
    if (!i.cancelled && i.rate <= 0) return true;
  for (const SequenceEntry& e : sequences_)
    if (!Stopped(e)) return true;
  return false;
}

}  // namespace engine
