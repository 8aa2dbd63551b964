// diner monkey: random play through whatever scenes it reaches, failing on engine errors and
// broken invariants.
#include "app/driver/monkey.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <random>

#include "app/commands.h"
#include "app/driver/options.h"

namespace driver {

std::vector<engine::GameObject*> TouchableObjects(const engine::Runtime& rt) {
  std::vector<engine::GameObject*> out;
  rt.ForEach([&](engine::GameObject* o) {
    if (!o->activeInHierarchy()) return;
    if (o->IsUI()) {
      if (o->button && o->button->interactable) out.push_back(o);
      return;
    }
    if (!o->collider || !o->collider->enabled) return;
    engine::Vec3 s = o->lossyScale();
    if (std::abs(o->collider->size.x * s.x) > 0 && std::abs(o->collider->size.y * s.y) > 0) out.push_back(o);
  });
  return out;
}

namespace {

class Monkey {
 public:
  Monkey(Session& s, uint64_t seed) : s_(s), rng_(seed * 0x9E3779B97F4A7C15ULL + 7) {}

  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
  float Uniform(float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng_); }

  /// A point somewhere on the screen, in world units.
  engine::Vec3 RandomPoint() {
    engine::Runtime& rt = s_.rt();
    return rt.ScreenToWorld({Uniform(0, float(rt.screenWidth)), Uniform(0, float(rt.screenHeight))});
  }

  /// One action; returns what it did (for the failure report).
  std::string Act() {
    engine::Runtime& rt = s_.rt();
    auto targets = TouchableObjects(rt);
    int roll = Pick(100);
    if (targets.empty() || roll >= 95) {
      int n = 5 + Pick(55);
      s_.Frames(n);
      return "wait " + std::to_string(n) + " frames";
    }
    if (roll >= 88) {
      rt.BackKey();
      s_.Frames(1);
      return "key back";
    }
    engine::GameObject* from = targets[Pick(int(targets.size()))];
    std::string name = from->name;
    engine::Vec3 p = rt.WorldPointOf(from);
    if (roll < 60) {
      rt.PointerDown(p);
      s_.Frames(1 + Pick(3));
      rt.PointerUp();
      s_.Frames(1 + Pick(10));
      return "tap " + name;
    }
    // A drag onto another touchable object, or to anywhere on the screen.
    engine::Vec3 q = RandomPoint();
    std::string to = "a point";
    if (Pick(3) != 0) {
      engine::GameObject* target = targets[Pick(int(targets.size()))];
      q = rt.WorldPointOf(target);
      to = target->name;
    }
    int n = 8 + Pick(40);
    rt.PointerDown(p);
    s_.Frames(1);
    for (int i = 1; i <= n; ++i) {
      rt.PointerMove(engine::Vec3::Lerp(p, q, float(i) / float(n)));
      s_.Frames(1);
    }
    rt.PointerUp();
    s_.Frames(1 + Pick(10));
    return "drag " + name + " to " + to;
  }

 private:
  Session& s_;
  std::mt19937_64 rng_;
};

/// A broken invariant of the saved game, or "".
std::string BrokenInvariant() {
  if (auto coins = platform::Get().Prefs().Get("TotalCoin");
      coins && coins->type == platform::PrefValue::Type::Int && coins->i < 0)
    return "the wallet \"TotalCoin\" is negative (" + std::to_string(coins->i) + ")";
  return "";
}

}  // namespace

MonkeyResult RunMonkeyOn(Session& session, uint64_t seed, double seconds) {
  MonkeyResult result;
  Monkey monkey(session, seed);
  std::vector<std::string> recent;
  auto note = [&] {
    const std::string& scene = session.rt().sceneName();
    if (std::find(result.visited.begin(), result.visited.end(), scene) == result.visited.end())
      result.visited.push_back(scene);
  };
  note();
  // Played time is counted in frames (real time): a paused game (time scale 0) still ends.
  double end = session.rt().realTime() + seconds;
  while (session.rt().realTime() < end) {
    std::string did = monkey.Act();
    ++result.actions;
    recent.push_back(did);
    if (recent.size() > 8) recent.erase(recent.begin());
    note();
    std::string why;
    if (!session.engineErrors().empty())
      why = session.engineErrors().front();
    else
      why = BrokenInvariant();
    if (!why.empty()) {
      char when[32];
      std::snprintf(when, sizeof when, "%.2f", session.rt().realTime());
      result.failure = "at " + std::string(when) + " s in \"" + session.rt().sceneName() + "\": " + why +
                       "\n  last actions: ";
      for (size_t i = 0; i < recent.size(); ++i) result.failure += (i ? "; " : "") + recent[i];
      break;
    }
  }
  return result;
}

}  // namespace driver

int RunMonkey(int argc, char** argv) {
  std::map<std::string, std::string> opts;
  std::string error;
  uint64_t seed = 1;
  double seconds = 60;
  if (!driver::ParseOptions(argc, argv, {"data", "scenes", "seed", "seconds", "scene"}, opts, error) ||
      !driver::NumberOption(opts, "seed", seed) || !driver::SecondsOption(opts, "seconds", seconds)) {
    if (error.empty()) error = "--seed and --seconds need numbers";
    std::cerr
        << "monkey: " << error
        << "; usage: diner monkey [--data DIR] [--seed N] [--seconds S] [--scene NAME] [--scenes DIR]\n";
    return 2;
  }
  // Without --data the monkey plays in a fresh folder, never in a player's saved game.
  bool ownData = !opts.count("data");
  std::string data = ownData ? driver::MakeTempFolder("diner-monkey", true) : opts["data"];
  std::error_code ec;
  std::filesystem::create_directories(data, ec);
  std::string scenes = opts.count("scenes") ? opts["scenes"] : app::DefaultScenesFolder();
  std::string start = opts.count("scene") ? opts["scene"] : app::kFirstScene;
  int rc = 0;
  {
    driver::Session session(data, scenes, seed);
    if (!session.Start(start, error)) {
      std::cout << "monkey: cannot start in \"" << start << "\": " << error << "\n";
      rc = 1;
    } else {
      driver::MonkeyResult r = driver::RunMonkeyOn(session, seed, seconds);
      std::cout << "monkey: seed " << seed << ", " << session.rt().realTime() << " s of play, " << r.actions
                << " actions, " << r.visited.size() << " scenes:";
      for (const auto& v : r.visited) std::cout << " \"" << v << "\"";
      std::cout << "\n";
      if (!r.failure.empty()) {
        std::cout << "monkey: FAILED " << r.failure << "\n";
        rc = 1;
      }
    }
  }
  if (ownData) std::filesystem::remove_all(data, ec);
  return rc;
}
