// What makes a run of the game faulty: an engine error (a missing reference included), a broken
// invariant of the saved game (a negative wallet), or a soft-lock: for 20 s of play nothing is
// touchable, no timer, sequence, tween or scene load is pending, and the back key changes nothing.
#pragma once

#include <cstdint>
#include <string>

#include "app/driver/session.h"
#include "app/driver/state_digest.h"

namespace driver {

struct Fault {
  enum class Kind { None, EngineError, Invariant, SoftLock } kind = Kind::None;
  std::string text;   ///< the engine error line, the invariant, or the stuck scene
  std::string scene;  ///< where it happened
  double at = 0;      ///< seconds of play (frames / 60)
  explicit operator bool() const { return kind != Kind::None; }
  /// The same fault: same kind and text (the time may differ).
  bool SameAs(const Fault& o) const { return kind == o.kind && text == o.text; }
  /// "at 12.30 s in "Scene": what".
  std::string Describe() const;
};

/// Seconds of play with nothing to do after which the back key is tried.
inline constexpr double kSoftLockSeconds = 20;

/// Watches a session for faults between actions. The soft-lock probe presses the back key: the
/// caller does it (so a recording of the run holds it) when `WantsBackProbe()` says so.
class FaultWatch {
 public:
  explicit FaultWatch(Session& s);
  /// The first fault now, if any; call after every action.
  Fault Check();
  /// True once the game has been quiet for kSoftLockSeconds: the next action should be the back
  /// key, followed by Check().
  bool WantsBackProbe() const { return probeDue_; }
  /// Call just before pressing the back key for the probe.
  void ProbeStarts();
  /// Nothing touchable and nothing pending.
  bool Quiet() const;

 private:
  Session& s_;
  double quietSince_ = -1;
  bool probeDue_ = false, probing_ = false;
  StateDigest before_;
};

/// Runs frames for up to `seconds`, checking for faults and trying the back key when the game
/// has been quiet for kSoftLockSeconds; returns the first fault.
Fault WatchForFaults(Session& s, FaultWatch& watch, double seconds);

/// A broken invariant of the saved game, or "".
std::string BrokenInvariant();

}  // namespace driver
