// Engine frame and scene-load costs on a synthetic scene: 300 objects, 120 colliders (half
// 2D), 80 running tweens, 40 sequences and 20 scheduled calls.
#include <benchmark/benchmark.h>

#include <map>

#include "app/boot.h"
#include "bench/bench_mover.h"
#include "engine/engine.h"
#include "platform/services.h"

namespace {

// Builds a synthetic scene as JSON text, serves it to a runtime from memory and times frames and
// loads on it; a last benchmark times frames of a real game scene. Objects lie 20 to a row: number
// 45 lands in column 5, row 2, at (-3, -2.5). The first 120 get colliders, odd numbers 2D and even
// ones 3D, and the first 60 also carry a BenchMover.
std::string SceneJson(int objects) {
  nlohmann::json list = nlohmann::json::array();
  for (int i = 0; i < objects; ++i) {
    nlohmann::json o{{"name", "O" + std::to_string(i)},
                     {"position", {(i % 20) * 0.6 - 6, (i / 20) * 0.45 - 3.4, 0}},
                     {"sprite", {{"picture", "box"}, {"order", i % 7}}}};
    if (i < 120) o[i % 2 ? "collider" : "collider3d"] = {{"size", {0.5, 0.5, 0.5}}};
    if (i < 60) o["controllers"] = {{{"class", "BenchMover"}, {"fields", {{"ticks", 0}}}}};
    list.push_back(o);
  }
  return nlohmann::json{{"objects", list}}.dump();
}

// The callbacks keep the pointer and not a copy, so the map must outlive the runtime. Reading an
// unknown name throws, because at() is used.
engine::SceneLibrary Library(std::map<std::string, std::string>* scenes) {
  engine::SceneLibrary lib;
  lib.names = [scenes] {
    std::vector<std::string> n;
    for (auto& [k, v] : *scenes) n.push_back(k);
    return n;
  };
  lib.read = [scenes](const std::string& n) -> std::optional<std::string> { return scenes->at(n); };
  lib.readPrefab = [](const std::string&) { return std::nullopt; };
  return lib;
}

void BM_Frame(benchmark::State& state) {
  std::map<std::string, std::string> scenes{{"Bench", SceneJson(300)}};
  engine::Runtime rt(Library(&scenes));
  rt.logSink = [](const std::string&) {};
  rt.LoadSceneNow("Bench");
  auto movers = rt.FindObjectsOfType<BenchMover>();
  // Moves objects 150 to 229, which lie beyond the 120 with colliders, so no collider is moved by
  // a tween. Endless yoyo loops keep the load the same however many frames are timed.
  for (int i = 0; i < 80; ++i) {
    auto* o = rt.Find("O" + std::to_string(150 + i));
    engine::tween::LocalMoveY(o, o->localPosition.y + 0.5f, 1.0f).SetLoops(-1, engine::LoopType::Yoyo);
  }
  // Movers 0 to 39 run sequences and 40 to 59 get scheduled calls, which uses up exactly the 60
  // that SceneJson creates. Lowering its limit of 60 would make these indexes run past the end.
  for (int i = 0; i < 40; ++i) movers[i]->StartSequence(movers[i]->Loop());
  for (int i = 0; i < 20; ++i) movers[40 + i]->InvokeRepeating("Tick", 0.1, 0.1);
  for (auto _ : state) rt.Step(1.0f / 60, 1.0f / 60);
  state.SetLabel("300 objects, 120 colliders, 80 tweens, 40 sequences, 20 invokes");
}
BENCHMARK(BM_Frame)->Unit(benchmark::kMicrosecond);

void BM_LoadScene(benchmark::State& state) {
  std::map<std::string, std::string> scenes{{"Bench", SceneJson(300)}};
  engine::Runtime rt(Library(&scenes));
  rt.logSink = [](const std::string&) {};
  // Each round loads the scene over the previous one and includes one step, so the first frame
  // after a load is part of the time.
  for (auto _ : state) {
    rt.LoadSceneNow("Bench");
    rt.Step(1.0f / 60, 1.0f / 60);
  }
  state.SetLabel("300 objects");
}
BENCHMARK(BM_LoadScene)->Unit(benchmark::kMillisecond);

/// A frame of a real scene of the game (headless), after its first second.
void BM_SceneFrame(benchmark::State& state, const char* scene) {
  auto game = app::Boot(platform::HeadlessServices::Create("/tmp/diner_bench_data"), DINER_SCENES_DIR, 1);
  game.runtime->logSink = [](const std::string&) {};
  std::string error;
  if (!game.runtime->LoadSceneNow(scene, &error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  // These steps run before the timing loop, so start-up work does not count towards the frame
  // time.
  for (int i = 0; i < 60; ++i) game.runtime->Step(app::kFrame, app::kFrame);
  int objects = 0;
  game.runtime->ForEach([&](engine::GameObject*) { ++objects; });
  for (auto _ : state) game.runtime->Step(app::kFrame, app::kFrame);
  state.SetLabel(std::to_string(objects) + " objects");
  // The runtime goes first, while the platform services are still set; only then are they
  // detached.
  game.runtime.reset();
  platform::Set(nullptr);
}
BENCHMARK_CAPTURE(BM_SceneFrame, pouring, "5-pouring")->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
