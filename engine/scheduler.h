// Scheduler: the calls controllers scheduled with Invoke and the sequences they run.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/handle.h"
#include "engine/sequence.h"

namespace engine {

class Controller;
class GameObject;
class Runtime;

class Scheduler {
 public:
  explicit Scheduler(Runtime& rt) : rt_(rt) {}
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  /// Calls the registered `method` after `delay` game seconds, then every `rate` (<= 0: once).
  void AddInvoke(Controller* c, const std::string& method, double delay, double rate);
  /// Cancels the controller's calls (all, or those of one method).
  void CancelInvokes(Controller* c, const std::string* method);
  bool HasInvoke(const Controller* c, const std::string& method) const;
  /// Starts a sequence; its first steps run at once.
  SequenceId AddSequence(Controller* c, Sequence s);
  /// Stops the controller's sequences (all, or one).
  void StopSequences(Controller* c, SequenceId only = {});
  /// Stops every sequence running on the object, at once and whatever their number.
  void StopSequencesOf(GameObject* o);

  /// The frame's due calls.
  void RunInvokes();
  /// Resumes the sequences whose wait is over (`endOfFrame`: the end-of-frame pass).
  void RunSequences(bool endOfFrame);
  /// Frees stopped sequences and cancelled calls, and those of destroyed controllers (the
  /// running sequence stays).
  void Sweep();
  bool inEndOfFrame() const { return inEndOfFrame_; }
  /// A one-off call still due or a sequence still running (repeating calls never finish, so they
  /// do not count).
  bool HasPendingWork() const;

 private:
  struct InvokeEntry {
    Controller* controller;
    ObjectId object;
    std::string method;
    double due;
    double rate;  ///< <= 0: once
    bool cancelled = false;
  };
  struct SequenceEntry {
    uint64_t id;
    Controller* controller;
    ObjectId object;
    Sequence::Handle root;
    uint32_t epoch;  ///< its object's sequence epoch when it started
    bool dead = false;
  };
  /// Stopped by hand, finished, or its object stopped its sequences since it started.
  bool Stopped(const SequenceEntry& e) const;
  bool ResumeSequence(size_t index, bool endOfFrame);

  Runtime& rt_;
  std::vector<InvokeEntry> invokes_;
  std::vector<SequenceEntry> sequences_;
  uint64_t nextSequence_ = 1;
  uint64_t runningSequence_ = 0;
  bool inEndOfFrame_ = false;
  std::string calling_;  ///< the method an invoke is calling
};

}  // namespace engine
