// How load and frame costs grow with the scene: synthetic scenes of 300 to 30,000 objects whose
// colliders are spread out, stacked in a column or lined up in a row, with running tweens,
// sequences and scheduled calls. Prints one row per size and layout (a load again of the same
// file, and once the first load of a file never seen); the allocation counter shows what a frame
// allocates.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <map>
#include <new>

#include "bench/bench_mover.h"
#include "engine/engine.h"

// The counting allocator below frees with free(); GCC cannot see that it pairs with our new.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

namespace {
std::atomic<long> g_allocations{0};
}  // namespace

void* operator new(std::size_t n) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}

namespace {

enum Layout { Spread, Column, Row };
const char* LayoutName(int l) {
  return l == Spread ? "spread" : l == Column ? "column" : "row";
}

/// `n` root objects with sprites; 40 % carry a collider (half of them 3D boxes), 20 % a
/// controller. Spread: colliders on a square grid; column: all at one x; row: all at one y.
/// Boxes are 0.5 apart 0.6, so none touch.
std::string SceneJson(int n, int layout) {
  nlohmann::json list = nlohmann::json::array();
  int side = 1;
  while (side * side < n) ++side;
  for (int i = 0; i < n; ++i) {
    double x = (i % side) * 0.6, y = (i / side) * 0.6;
    bool collider = i % 5 < 2;
    if (collider && layout == Column) x = 0, y = i * 0.6;
    if (collider && layout == Row) x = i * 0.6, y = 0;
    nlohmann::json o{{"name", "O" + std::to_string(i)},
                     {"position", {x, y, 0}},
                     {"sprite", {{"picture", "box"}, {"order", i % 7}}}};
    if (collider) o[i % 2 ? "collider" : "collider3d"] = {{"size", {0.5, 0.5, 0.5}}};
    if (i % 5 == 2) o["controllers"] = {{{"class", "BenchMover"}, {"fields", {{"ticks", 0}}}}};
    list.push_back(o);
  }
  return nlohmann::json{{"objects", list}}.dump();
}

engine::SceneLibrary Library(std::map<std::string, std::string>* scenes) {
  engine::SceneLibrary lib;
  lib.names = [scenes] {
    std::vector<std::string> names;
    for (auto& [k, v] : *scenes) names.push_back(k);
    return names;
  };
  lib.read = [scenes](const std::string& n) -> std::optional<std::string> {
    auto it = scenes->find(n);
    if (it == scenes->end()) return std::nullopt;
    return it->second;
  };
  lib.readPrefab = [](const std::string&) { return std::nullopt; };
  return lib;
}

/// Starts the moving parts: tweens on 27 % of the objects, sequences on a third of the
/// controllers and scheduled calls on a sixth.
void StartWork(engine::Runtime& rt) {
  auto roots = rt.Roots();
  for (size_t i = 0; i < roots.size(); ++i) {
    if (i % 15 < 4) {
      engine::GameObject* o = roots[i];
      engine::tween::LocalMoveY(o, o->localPosition.y + 0.05f, 1.0f).SetLoops(-1, engine::LoopType::Yoyo);
    }
  }
  auto movers = rt.FindObjectsOfType<BenchMover>();
  for (size_t i = 0; i < movers.size(); ++i) {
    if (i % 3 == 0) movers[i]->StartSequence(movers[i]->Loop());
    if (i % 6 == 1) movers[i]->InvokeRepeating("Tick", 0.1, 0.1);
  }
}

void BM_Load(benchmark::State& state) {
  int n = int(state.range(1));
  std::map<std::string, std::string> scenes{{"Scale", SceneJson(n, int(state.range(0)))}};
  engine::Runtime rt(Library(&scenes));
  rt.logSink = [](const std::string&) {};
  for (auto _ : state) {
    rt.LoadSceneNow("Scale");  // the previous copy of the scene goes as the new one comes
    rt.Step(1.0f / 60, 1.0f / 60);
  }
  state.SetLabel(LayoutName(int(state.range(0))));
}

/// A load of a file never seen before (as after an edit): its text is parsed and read anew.
void BM_FirstLoad(benchmark::State& state) {
  int n = int(state.range(1));
  const std::string text = SceneJson(n, int(state.range(0)));
  std::map<std::string, std::string> scenes{{"Scale", text}};
  engine::Runtime rt(Library(&scenes));
  rt.logSink = [](const std::string&) {};
  int edit = 0;
  for (auto _ : state) {
    state.PauseTiming();
    scenes["Scale"] = text;
    scenes["Scale"].replace(scenes["Scale"].find("\"O0\""), 4, "\"E" + std::to_string(edit++) + "\"");
    state.ResumeTiming();
    rt.LoadSceneNow("Scale");
    rt.Step(1.0f / 60, 1.0f / 60);
  }
  state.SetLabel(LayoutName(int(state.range(0))));
}

void BM_Frame(benchmark::State& state) {
  int n = int(state.range(1));
  std::map<std::string, std::string> scenes{{"Scale", SceneJson(n, int(state.range(0)))}};
  engine::Runtime rt(Library(&scenes));
  rt.logSink = [](const std::string&) {};
  rt.LoadSceneNow("Scale");
  StartWork(rt);
  for (int i = 0; i < 3; ++i) rt.Step(1.0f / 60, 1.0f / 60);
  long before = g_allocations.load();
  long frames = 0;
  for (auto _ : state) {
    rt.Step(1.0f / 60, 1.0f / 60);
    ++frames;
  }
  state.counters["allocs/frame"] = double(g_allocations.load() - before) / double(frames ? frames : 1);
  state.SetLabel(LayoutName(int(state.range(0))));
}

/// A runtime with nothing in it: what the frame step itself costs.
void BM_EmptyFrame(benchmark::State& state) {
  std::map<std::string, std::string> scenes{{"Empty", R"({"objects":[]})"}};
  engine::Runtime rt(Library(&scenes));
  rt.LoadSceneNow("Empty");
  rt.Step(1.0f / 60, 1.0f / 60);
  long before = g_allocations.load();
  long frames = 0;
  for (auto _ : state) {
    rt.Step(1.0f / 60, 1.0f / 60);
    ++frames;
  }
  state.counters["allocs/frame"] = double(g_allocations.load() - before) / double(frames ? frames : 1);
}

void Sizes(benchmark::internal::Benchmark* b) {
  for (int layout : {Spread, Column, Row})
    for (int n : {300, 1000, 3000, 10000, 30000}) b->Args({layout, n});
  b->ArgNames({"layout", "objects"});
}

}  // namespace

BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_Load)->Apply(Sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstLoad)
    ->Args({Spread, 10000})
    ->ArgNames({"layout", "objects"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Frame)->Apply(Sizes)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
