// diner monkey: random play through whatever scenes it reaches, failing on engine errors, broken
// invariants and soft-locks; a failing run is written out and shrunk to a short driver script.
#include "app/driver/monkey.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>

#include "app/commands.h"
#include "app/driver/options.h"
#include "app/driver/script_recorder.h"

namespace driver {

// Plays a session at random and turns a failure into scripts. RunMonkey opens the session and
// RunMonkeyOn loops: list the touchable objects, let Monkey choose an action, play it, ask
// FaultWatch for a fault. Actions are plain driver lines, so live play, ReplayActions and the
// scripts from RunScript all use the same text. After a fault, ShrinkRun replays ever smaller
// lists in fresh sessions, and the result is written only if one more replay shows the same fault.
// TouchableObjects also decides what FaultWatch counts as quiet, so changing it changes soft-lock
// detection too.
std::vector<engine::GameObject*> TouchableObjects(const engine::Runtime& rt) {
  std::vector<engine::GameObject*> out;
  rt.ForEach([&](engine::GameObject* o) {
    // The component checks first: most objects have neither, and the active check walks up the parents.
    if (o->IsUI()) {
      if (o->button && o->button->interactable && o->activeInHierarchy()) out.push_back(o);
      return;
    }
    if (!o->collider || !o->collider->enabled || !o->activeInHierarchy()) return;
    engine::Vec3 s = o->lossyScale();
    if (std::abs(o->collider->size.x * s.x) > 0 && std::abs(o->collider->size.y * s.y) > 0) out.push_back(o);
  });
  return out;
}

namespace {

// Only x and y go into the script; HitOf reads the point back with z 0.
std::string Point(engine::Vec3 p) {
  return ExactNumber(p.x) + " " + ExactNumber(p.y);
}
std::string FramesLine(int n) {
  return "frames " + std::to_string(n);
}

/// Chooses actions; every action is a list of driver lines, so a script plays it exactly again.
class Monkey {
 public:
  // Unsigned arithmetic wraps, so every seed is valid (0 gives 7), and the odd multiplier keeps
  // different seeds different.
  Monkey(Session& s, uint64_t seed) : s_(s), rng_(seed * 0x9E3779B97F4A7C15ULL + 7) {}

  // Returns 0 to n - 1 and needs n of at least 1. The standard leaves the distribution's algorithm
  // open, so a seed may play differently with another standard library; the written scripts do not
  // depend on it.
  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
  float Uniform(float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng_); }

  /// A point somewhere on the screen, in world units.
  engine::Vec3 RandomPoint() {
    engine::Runtime& rt = s_.rt();
    // Braces evaluate left to right, so x is drawn before y and a seed keeps its points.
    return rt.ScreenToWorld({Uniform(0, float(rt.screenWidth)), Uniform(0, float(rt.screenHeight))});
  }

  // With targets, rolls 0 to 59 tap, 60 to 87 drag, 88 to 94 press back and 95 to 99 wait 5 to 59
  // frames. Without targets it only waits, which leaves the back key to the watch's probe. The
  // order of the draws is part of what a seed means: adding or moving one changes every later
  // action.
  MonkeyAction Choose(const std::vector<engine::GameObject*>& targets) {
    engine::Runtime& rt = s_.rt();
    int roll = Pick(100);
    if (targets.empty() || roll >= 95) {
      int n = 5 + Pick(55);
      return {"wait " + std::to_string(n) + " frames", {FramesLine(n)}};
    }
    if (roll >= 88) return {"key back", {"key back"}};
    engine::GameObject* from = targets[Pick(int(targets.size()))];
    engine::Vec3 p = rt.WorldPointOf(from);
    // 1 to 10; the lines end with after - 1 frames, so 1 adds no line.
    int after = 1 + Pick(10);
    MonkeyAction a;
    if (roll < 60) {
      int held = Pick(4);  // 0: a quick click, press and release in one frame
      a.label = (held ? "tap " : "quick tap ") + from->Path();
      if (held == 0) {
        a.lines = {"click " + Point(p)};
      } else {
        a.lines = {"press " + Point(p)};
        // A held of 3 gives press, frames 2, release; a held of 1 gives press and release with no
        // frames line between.
        if (held > 1) a.lines.push_back(FramesLine(held - 1));
        a.lines.push_back("release");
      }
    } else {
      // A drag onto another touchable object, or to anywhere on the screen.
      engine::Vec3 q = RandomPoint();
      std::string to = "a point";
      // Two drags in three end on an object, possibly the one they started on. The random point
      // has been drawn in either case.
      if (Pick(3) != 0) {
        engine::GameObject* target = targets[Pick(int(targets.size()))];
        q = rt.WorldPointOf(target);
        to = target->Path();
      }
      // 8 to 47 frames, written as seconds: 0.133333333 to 0.783333333.
      int n = 8 + Pick(40);
      a.label = "drag " + from->Path() + " to " + to;
      char secs[32];
      std::snprintf(secs, sizeof secs, "%.9g", n / 60.0);
      a.lines = {"drag " + Point(p) + " " + Point(q) + " " + secs};
    }
    if (after > 1) a.lines.push_back(FramesLine(after - 1));
    return a;
  }

 private:
  Session& s_;
  std::mt19937_64 rng_;
};

/// Runs an action's lines; false when one of them failed (which a sound action never does).
bool Play(Session& s, const MonkeyAction& a) {
  // A failed line does not stop the ones after it, and a line that gives no reply does not count
  // as failed.
  bool ok = true;
  for (const std::string& line : a.lines) {
    auto r = s.RunText(line);
    if (r && !r->value("ok", false)) ok = false;
  }
  return ok;
}

/// What a press at the first point of an action lands on (its path), or "".
std::string HitOf(Session& s, const MonkeyAction& a) {
  const std::string& first = a.lines.front();
  double x = 0, y = 0;
  char cmd[16] = {0};
  // Only lines with a command and two numbers have a point: "press 1 2" gives three fields,
  // "frames 12" two and "key back" one. The width 15 leaves room in cmd for the ending zero.
  if (std::sscanf(first.c_str(), "%15s %lf %lf", cmd, &x, &y) != 3) return "";
  engine::Runtime& rt = s.rt();
  engine::Vec3 p{float(x), float(y), 0};
  // UI is tried before the world, so a button covering an object takes the hit.
  engine::GameObject* hit = rt.HitTestUI(rt.ScreenToCanvas(rt.WorldToScreen(p)));
  if (!hit) hit = rt.HitTest(p);
  return hit ? hit->Path() : "";
}

}  // namespace

MonkeyResult RunMonkeyOn(Session& session, uint64_t seed, double seconds) {
  MonkeyResult result;
  Monkey monkey(session, seed);
  FaultWatch watch(session);
  std::string stayScene = session.rt().sceneName();
  double since = session.rt().realTime();
  auto endStay = [&] {
    // Keeps the longest single stay, not the sum: visits of 5 s and 12 s give 12.
    double& longest = result.longestStay[stayScene];
    longest = std::max(longest, session.rt().realTime() - since);
  };
  auto note = [&] {
    const std::string& scene = session.rt().sceneName();
    if (std::find(result.visited.begin(), result.visited.end(), scene) == result.visited.end())
      result.visited.push_back(scene);
    if (scene != stayScene) {
      // The old stay must be closed before stayScene and since change, or its time would go to the
      // new scene.
      endStay();
      stayScene = scene;
      since = session.rt().realTime();
    }
  };
  note();
  // Played time is counted in frames (real time): a paused game (time scale 0) still ends.
  double end = session.rt().realTime() + seconds;
  while (session.rt().realTime() < end) {
    MonkeyAction action;
    if (watch.WantsBackProbe()) {
      // Nothing to do for a long while: does the back key help?
      watch.ProbeStarts();
      // The final true marks the probe, so that ReplayActions calls ProbeStarts at the same place.
      action = {"key back (nothing to do for a while)", {"key back", FramesLine(1)}, true};
    } else {
      auto targets = TouchableObjects(session.rt());
      SceneCoverage& here = result.coverage[session.rt().sceneName()];
      for (auto* o : targets) here.seen.insert(o->Path());
      action = monkey.Choose(targets);
      // The hit is looked up before playing, since the action may change the scene. Only paths
      // already seen here count, so touched never exceeds seen.
      if (std::string hit = HitOf(session, action); !hit.empty() && here.seen.count(hit))
        here.touched.insert(hit);
    }
    Play(session, action);
    result.run.push_back(action);
    ++result.actions;
    // Comes before the check, so that a scene entered by the failing action is still listed as
    // visited.
    note();
    Fault f = watch.Check();
    if (f) {
      result.fault = f;
      result.failure = f.Describe() + "\n  last actions: ";
      // The last eight labels at most: with 11 actions the list starts at index 3.
      size_t from = result.run.size() > 8 ? result.run.size() - 8 : 0;
      for (size_t i = from; i < result.run.size(); ++i)
        result.failure += (i > from ? "; " : "") + result.run[i].label;
      break;
    }
  }
  endStay();
  return result;
}

// Each replay gets its own empty data folder, so nothing saved by one reaches the next. The
// session lives in an inner block because it must be closed before the folder is removed. If the
// scene cannot start, the result is no fault, which ShrinkRun takes as not failing.
Fault ReplayActions(const RunStart& start, const std::vector<MonkeyAction>& actions, double watchAfter) {
  std::string data = MakeTempFolder("diner-monkey-replay", true);
  Fault found;
  {
    Session s(data, start.scenes, start.seed);
    std::string error;
    if (s.Start(start.scene, error)) {
      for (const std::string& line : start.prelude) s.RunText(line);
      FaultWatch watch(s);
      for (const MonkeyAction& a : actions) {
        // The digest has to be taken before the back key is played, as in the live run.
        if (a.backProbe) watch.ProbeStarts();
        Play(s, a);
        if ((found = watch.Check())) break;
      }
      if (!found && watchAfter > 0) found = WatchForFaults(s, watch, watchAfter);
    }
  }
  std::error_code ec;
  std::filesystem::remove_all(data, ec);
  return found;
}

std::vector<MonkeyAction> ShrinkRun(const RunStart& start, const std::vector<MonkeyAction>& actions,
                                    const Fault& fault, int budget, int* replays) {
  int used = 0;
  // Removing actions may also remove the quiet time, so a soft-lock gets 25 s of watching after
  // the last action: 20 to become due and 5 to spare for the probe.
  double watch = fault.kind == Fault::Kind::SoftLock ? kSoftLockSeconds + 5 : 0;
  auto fails = [&](const std::vector<MonkeyAction>& list) {
    // Once the budget is spent every list counts as passing, so the shortest failing list so far
    // is kept.
    if (used >= budget) return false;
    ++used;
    Fault f = ReplayActions(start, list, watch);
    return f.SameAs(fault);
  };
  // Classic ddmin: try each chunk alone, then each complement, refining the chunks when neither fails.
  std::vector<MonkeyAction> list = actions;
  size_t n = 2;
  while (list.size() >= 2 && used < budget) {
    // Rounded up, so the chunks cover the list: 10 actions with n 4 give chunks of 3, 3, 3 and 1.
    size_t chunk = (list.size() + n - 1) / n;
    bool reduced = false;
    for (size_t at = 0; at < list.size() && !reduced; at += chunk) {
      std::vector<MonkeyAction> part(list.begin() + at, list.begin() + std::min(list.size(), at + chunk));
      if (part.size() < list.size() && fails(part)) {
        list = part;
        n = 2;
        reduced = true;
      }
    }
    // With two chunks each complement is the other chunk, which was just tried, so this pass needs
    // n above 2.
    for (size_t at = 0; at < list.size() && !reduced && n > 2; at += chunk) {
      std::vector<MonkeyAction> rest(list.begin(), list.begin() + at);
      rest.insert(rest.end(), list.begin() + std::min(list.size(), at + chunk), list.end());
      if (fails(rest)) {
        list = rest;
        // One chunk is gone, so one fewer keeps the chunk size: 8 actions with n 4 become 6 with n
        // 3, still 2 each.
        n = std::max<size_t>(n - 1, 2);
        reduced = true;
      }
    }
    if (!reduced) {
      // The chunks are already single actions, so no finer split exists.
      if (n >= list.size()) break;
      n = std::min(list.size(), n * 2);
    }
  }
  // Then one by one, from the end: drop any single action the fault does not need.
  for (size_t i = list.size(); i-- > 0 && used < budget;) {
    // Going from the end, an erase at i leaves the lower indexes valid for the next steps. The
    // list is never emptied.
    std::vector<MonkeyAction> rest = list;
    rest.erase(rest.begin() + i);
    if (!rest.empty() && fails(rest)) list = rest;
  }
  if (replays) *replays = used;
  return list;
}

std::string RunScript(const RunStart& start, const std::vector<MonkeyAction>& actions, const Fault& fault,
                      const std::string& title) {
  std::string quotedScene = "\"" + start.scene + "\"";
  std::string out = "# " + title + "\n# It fails " + fault.Describe() + "\n";
  // ScriptStartOptions reads this line back when the script is driven; the quotes keep names and
  // paths with spaces whole.
  out += "# drive: --scenes \"" + start.scenes + "\" --scene " + quotedScene + " --seed " +
         std::to_string(start.seed) + "\n";
  for (const std::string& line : start.prelude) out += line + "\n";
  for (const MonkeyAction& a : actions) {
    out += "# " + a.label + "\n";
    for (const std::string& line : a.lines) out += line + "\n";
  }
  // The check that fails while the fault is there (a soft-lock needs the quiet time first).
  out += fault.kind == Fault::Kind::SoftLock ? "faults " + std::to_string(int(kSoftLockSeconds) + 5) + "\n"
                                             : "faults\n";
  return out;
}

}  // namespace driver

namespace {

// "Driver Lab" becomes "Driver_Lab". The cast matters because isalnum is undefined for negative
// char values.
std::string FileSafe(std::string s) {
  for (char& c : s)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return s;
}

// Replaces an existing file but creates no folder, so a missing output folder gives false.
bool WriteText(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::trunc);
  out << text;
  return static_cast<bool>(out);
}

}  // namespace

// Returns 2 for bad options, 1 when the start fails, a fault is found or a scene is not left in
// time, and otherwise 0.
int RunMonkey(int argc, char** argv) {
  std::map<std::string, std::string> opts;
  std::string error;
  uint64_t seed = 1;
  double seconds = 60, leaveWithin = 0;
  if (!driver::ParseOptions(argc, argv, {"data", "scenes", "seed", "seconds", "scene", "out", "leave-within"},
                            opts, error) ||
      !driver::NumberOption(opts, "seed", seed) || !driver::SecondsOption(opts, "seconds", seconds) ||
      !driver::SecondsOption(opts, "leave-within", leaveWithin)) {
    if (error.empty()) error = "--seed, --seconds and --leave-within need numbers";
    std::cerr << "monkey: " << error
              << "; usage: diner monkey [--data DIR] [--seed N] [--seconds S] [--scene NAME] [--scenes DIR] "
                 "[--out DIR] [--leave-within S]\n";
    return 2;
  }
  // Without --data the monkey plays in a fresh folder, never in a player's saved game.
  bool ownData = !opts.count("data");
  std::string data = ownData ? driver::MakeTempFolder("diner-monkey", true) : opts["data"];
  std::error_code ec;
  std::filesystem::create_directories(data, ec);
  driver::RunStart start;
  // Made absolute because a drive script resolves a relative --scenes against its own folder, not
  // against the folder the monkey ran in.
  start.scenes =
      std::filesystem::absolute(opts.count("scenes") ? opts["scenes"] : app::DefaultScenesFolder(), ec)
          .lexically_normal()
          .string();
  start.scene = opts.count("scene") ? opts["scene"] : app::kFirstScene;
  start.seed = seed;
  std::string outDir = opts.count("out") ? opts["out"] : std::filesystem::temp_directory_path().string();
  int rc = 0;
  driver::MonkeyResult r;
  bool started = false;
  {
    driver::Session session(data, start.scenes, seed);
    // A saved game the run starts from is part of the script, so a replay starts from it too.
    for (const std::string& key : session.device().Prefs().Keys()) {
      auto v = session.device().Prefs().Get(key);
      // A script entry is one line split at spaces, so keys with spaces, quotes or line breaks and
      // texts with line breaks are left out.
      if (!v || key.find_first_of(" \n\"") != std::string::npos || v->s.find('\n') != std::string::npos)
        continue;
      if (v->type == platform::PrefValue::Type::Int)
        start.prelude.push_back("setprefs int " + key + " " + std::to_string(v->i));
      else if (v->type == platform::PrefValue::Type::Float)
        start.prelude.push_back("setprefs float " + key + " " + driver::ExactNumber(v->f));
      else
        start.prelude.push_back("setprefs text " + key + " " + v->s);
    }
    // The saved values are collected before this call, so the prelude holds none that the game
    // writes during the run.
    if (!session.Start(start.scene, error)) {
      std::cout << "monkey: cannot start in \"" << start.scene << "\": " << error << "\n";
      rc = 1;
    } else {
      started = true;
      auto t0 = std::chrono::steady_clock::now();
      r = driver::RunMonkeyOn(session, seed, seconds);
      double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
      double played = session.rt().realTime();
      std::printf(
          "monkey: seed %llu, %.1f s of play in %.2f s (%.0f game seconds a second), %d actions, %zu scenes:",
          static_cast<unsigned long long>(seed), played, wall, wall > 0 ? played / wall : 0.0, r.actions,
          r.visited.size());
      for (const auto& v : r.visited) std::printf(" \"%s\"", v.c_str());
      std::printf("\n");
      for (const auto& v : r.visited) {
        const driver::SceneCoverage& c = r.coverage[v];
        double stay = r.longestStay[v];
        // Also keeps the percentage below from dividing by zero.
        if (c.seen.empty())
          std::printf("  \"%s\": nothing touchable, longest stay %.1f s\n", v.c_str(), stay);
        else
          std::printf("  \"%s\": touched %zu of %zu touchable objects (%.0f %%), longest stay %.1f s\n",
                      v.c_str(), c.touched.size(), c.seen.size(), 100.0 * c.touched.size() / c.seen.size(),
                      stay);
      }
      // A scene the monkey could not leave for that long has no way out by taps or the back key.
      for (const auto& v : r.visited)
        if (leaveWithin > 0 && r.longestStay[v] >= leaveWithin) {
          std::printf(
              "monkey: FAILED \"%s\" was not left within %.0f s of play (it stayed %.1f s): no way out "
              "by taps or the back key\n",
              v.c_str(), leaveWithin, r.longestStay[v]);
          rc = 1;
        }
      std::fflush(stdout);
    }
  }
  // Only the temporary folder is deleted; one given with --data stays. The session has to be
  // closed by now.
  if (ownData) std::filesystem::remove_all(data, ec);
  if (started && r.fault) {
    rc = 1;
    std::cout << "monkey: FAILED " << r.failure << "\n";
    std::string base =
        (std::filesystem::path(outDir) / ("monkey-" + FileSafe(start.scene) + "-seed" + std::to_string(seed)))
            .string();
    std::string full = base + "-run.drive", small = base + "-shrunk.drive";
    if (WriteText(full, driver::RunScript(start, r.run, r.fault,
                                          "The monkey's failing run (seed " + std::to_string(seed) + ")")))
      std::cout << "monkey: the failing run: " << full << "\n";
    int replays = 0;
    auto t0 = std::chrono::steady_clock::now();
    std::vector<driver::MonkeyAction> shrunk = driver::ShrinkRun(start, r.run, r.fault, 400, &replays);
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    // Confirms the final list, even if nothing could be removed. This replay is not in the printed
    // count.
    if (driver::ReplayActions(
            start, shrunk, r.fault.kind == driver::Fault::Kind::SoftLock ? driver::kSoftLockSeconds + 5 : 0)
            .SameAs(r.fault)) {
      WriteText(small, driver::RunScript(start, shrunk, r.fault,
                                         "The monkey's failing run (seed " + std::to_string(seed) +
                                             "), shrunk from " + std::to_string(r.run.size()) + " to " +
                                             std::to_string(shrunk.size()) + " actions"));
      std::printf("monkey: shrunk to %zu of %zu actions (%d replays, %.1f s): %s\n", shrunk.size(),
                  r.run.size(), replays, wall, small.c_str());
    } else {
      std::cout << "monkey: the failure does not come back when the run is played again (it depends on "
                   "something outside the actions); see the whole run above\n";
    }
  }
  return rc;
}
