// Fault checks shared by the monkey and the driver's `faults` command.
#include "app/driver/faults.h"

#include <cstdio>

#include "app/driver/monkey.h"

namespace driver {

// Judges a session between actions, reporting at most one fault per look. Check tests engine
// errors first, then the saved wallet, then the quiet timer. A soft-lock takes three steps: a
// Check sets probeDue_, the caller runs ProbeStarts and presses back, and the next Check compares
// the digests.
std::string Fault::Describe() const {
  char when[32];
  std::snprintf(when, sizeof when, "%.2f", at);
  return "at " + std::string(when) + " s in \"" + scene + "\": " + text;
}

std::string BrokenInvariant() {
  // A missing wallet, or one not stored as an int, passes, and so does 0.
  if (auto coins = platform::Get().Prefs().Get("TotalCoin");
      coins && coins->type == platform::PrefValue::Type::Int && coins->i < 0)
    return "the wallet \"TotalCoin\" is negative (" + std::to_string(coins->i) + ")";
  return "";
}

FaultWatch::FaultWatch(Session& s) : s_(s) {}

bool FaultWatch::Quiet() const {
  return !s_.rt().HasPendingWork() && TouchableObjects(s_.rt()).empty();
}

void FaultWatch::ProbeStarts() {
  probing_ = true;
  probeDue_ = false;
  before_ = DigestState(s_.rt(), s_.device().Prefs());
}

Fault FaultWatch::Check() {
  Fault f;
  f.scene = s_.rt().sceneName();
  f.at = s_.rt().realTime();
  if (!s_.engineErrors().empty()) {
    f.kind = Fault::Kind::EngineError;
    f.text = s_.engineErrors().front();
    return f;
  }
  if (std::string why = BrokenInvariant(); !why.empty()) {
    f.kind = Fault::Kind::Invariant;
    f.text = why;
    return f;
  }
  bool quiet = Quiet();
  if (probing_) {
    probing_ = false;
    StateDigest now = DigestState(s_.rt(), s_.device().Prefs());
    if (quiet && now.SameStateAs(before_)) {
      f.kind = Fault::Kind::SoftLock;
      f.text = "soft-lock: nothing to touch and nothing pending for " +
               std::to_string(int(kSoftLockSeconds)) + " s, and the back key changes nothing";
      return f;
    }
    // The key changed something or the game is busy again, so the next probe needs another full 20
    // quiet seconds.
    quietSince_ = quiet ? s_.rt().realTime() : -1;
    return f;
  }
  if (!quiet) {
    quietSince_ = -1;
  } else if (quietSince_ < 0) {
    quietSince_ = s_.rt().realTime();
  } else if (s_.rt().realTime() - quietSince_ >= kSoftLockSeconds) {
    probeDue_ = true;
  }
  return f;
}

// Steps are 10 frames, so a game quiet from the start becomes due at about 20 s and is probed one
// pass later; `seconds` must exceed 20 to find it.
Fault WatchForFaults(Session& s, FaultWatch& watch, double seconds) {
  double end = s.rt().realTime() + seconds;
  Fault f = watch.Check();
  while (!f && s.rt().realTime() < end) {
    if (watch.WantsBackProbe()) {
      watch.ProbeStarts();
      s.rt().BackKey();
      s.Frames(2);
    } else {
      s.Frames(10);
    }
    f = watch.Check();
  }
  return f;
}

}  // namespace driver
