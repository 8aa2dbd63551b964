// The monkey: random taps, drags and back-key presses on whatever is touchable, for a while. A
// faulty run is written as a driver script and shrunk to a few actions that still fail the same way.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/driver/faults.h"
#include "app/driver/session.h"

namespace driver {

/// One action of the monkey as the driver lines that play it.
struct MonkeyAction {
  std::string label;               ///< what it did, for people ("tap Play", "wait 30 frames")
  std::vector<std::string> lines;  ///< driver commands
  bool backProbe = false;          ///< the back key tried after a long time with nothing to do
};

/// Touchable objects a scene showed and the ones the monkey touched there (object paths).
struct SceneCoverage {
  std::set<std::string> seen, touched;
};

struct MonkeyResult {
  std::vector<std::string> visited;  ///< scenes in the order first reached
  int actions = 0;
  std::string failure;  ///< "" when the run held every invariant
  Fault fault;
  std::vector<MonkeyAction> run;  ///< every action, in order
  std::map<std::string, SceneCoverage> coverage;
  /// The longest continuous stay in each scene reached, in seconds of play (frames / 60); a stay
  /// still going when the run ends counts up to its end.
  std::map<std::string, double> longestStay;
};

/// Plays `seconds` of frames (1/60 s each, whatever the time scale) in the session with random input chosen
/// by `seed`. Fails on an engine error (a missing-reference use counts), a broken invariant (a negative
/// "TotalCoin") or a soft-lock.
MonkeyResult RunMonkeyOn(Session& session, uint64_t seed, double seconds);

/// What the monkey may touch now: active objects with an enabled collider that has area, and
/// active interactable buttons.
std::vector<engine::GameObject*> TouchableObjects(const engine::Runtime& rt);

/// How a run starts, so that its actions can be played again in a fresh session.
struct RunStart {
  std::string scenes, scene;
  uint64_t seed = 1;
  std::vector<std::string> prelude;  ///< driver lines before the actions (the saved prefs)
};

/// Plays `actions` from a fresh session and data folder; returns the first fault. A soft-lock
/// is looked for a while after the last action when `watchAfter` is positive (seconds).
Fault ReplayActions(const RunStart& start, const std::vector<MonkeyAction>& actions, double watchAfter);

/// Delta debugging over the actions: a short list that still fails the same way as `fault`.
/// `budget` caps the replays; `replays` says how many it took.
std::vector<MonkeyAction> ShrinkRun(const RunStart& start, const std::vector<MonkeyAction>& actions,
                                    const Fault& fault, int budget, int* replays = nullptr);

/// The actions as a driver script that replays them and ends with the fault check.
std::string RunScript(const RunStart& start, const std::vector<MonkeyAction>& actions, const Fault& fault,
                      const std::string& title);

}  // namespace driver
