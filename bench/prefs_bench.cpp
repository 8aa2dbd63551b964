// Prefs speed: a durable write (one fsync'd autocommit), a read from the mirror, and opening a
// saved game (checked, backed up only when its rows changed since the newest backup).
#include <stdlib.h>

#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>

#include "core/prefs_store.h"
#include "platform/services.h"
#include "platform/sqlite_prefs.h"

namespace {

/// Headless services over SQLite in a fresh temporary folder.
class BenchStore {
 public:
  BenchStore() {
    std::string pattern = (std::filesystem::temp_directory_path() / "diner-bench-XXXXXX").string();
    folder_ = mkdtemp(pattern.data());
    services_ = platform::HeadlessServices::Create(folder_);
    platform::Set(services_.get());
  }
  ~BenchStore() {
    platform::Set(nullptr);
    services_.reset();
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }

 private:
  std::string folder_;
  std::unique_ptr<platform::HeadlessServices> services_;
};

void BM_DurableSetInt(benchmark::State& state) {
  BenchStore store;
  int i = 0;
  for (auto _ : state) {
    PrefsStore::SetInt("Achievement" + std::to_string(i % 64), i);
    ++i;
  }
}
BENCHMARK(BM_DurableSetInt)
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_GetInt(benchmark::State& state) {
  BenchStore store;
  for (int i = 0; i < 500; ++i) PrefsStore::SetInt("key" + std::to_string(i), i);
  const std::string key = "key250";
  for (auto _ : state) benchmark::DoNotOptimize(PrefsStore::GetInt(key));
}
BENCHMARK(BM_GetInt)->Unit(benchmark::kNanosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_AddCoins(benchmark::State& state) {
  BenchStore store;
  for (auto _ : state) benchmark::DoNotOptimize(PrefsStore::AddCoins(5));
}
BENCHMARK(BM_AddCoins)
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

platform::PrefValue Int(int i) {
  platform::PrefValue v;
  v.i = i;
  return v;
}

/// A saved game of `keys` rows in a fresh folder, opened once more so its backup holds them.
class SavedGame {
 public:
  explicit SavedGame(int keys) {
    std::string pattern = (std::filesystem::temp_directory_path() / "diner-bench-XXXXXX").string();
    folder_ = mkdtemp(pattern.data());
    auto prefs = platform::SqlitePrefs::Open(path(), nullptr);
    for (int i = 0; i < keys; ++i) prefs->Set("Achievement" + std::to_string(i), Int(i));
    prefs.reset();
    platform::SqlitePrefs::Open(path(), nullptr);
  }
  ~SavedGame() {
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }
  std::string path() const { return folder_ + "/prefs.db"; }

 private:
  std::string folder_;
};

/// Opens of a saved game of 50 and 500 keys, in real time (syncs included), five runs each.
void OpenRuns(benchmark::internal::Benchmark* b) {
  b->Arg(50)
      ->Arg(500)
      ->UseRealTime()
      ->Unit(benchmark::kMicrosecond)
      ->Repetitions(5)
      ->ReportAggregatesOnly(true);
}

// A start and quit when nothing changed since the last one: the store and its newest backup are
// read and checked, nothing is copied.
void BM_OpenUnchangedSavedGame(benchmark::State& state) {
  SavedGame game(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(platform::SqlitePrefs::Open(game.path(), nullptr));
}
BENCHMARK(BM_OpenUnchangedSavedGame)->Apply(OpenRuns);

// A start and quit after a session that changed something: the open writes a new backup generation.
void BM_OpenChangedSavedGame(benchmark::State& state) {
  SavedGame game(static_cast<int>(state.range(0)));
  int i = 0;
  for (auto _ : state) {
    state.PauseTiming();
    platform::SqlitePrefs::Open(game.path(), nullptr)->Set("Session", Int(++i));
    state.ResumeTiming();
    benchmark::DoNotOptimize(platform::SqlitePrefs::Open(game.path(), nullptr));
  }
}
BENCHMARK(BM_OpenChangedSavedGame)->Apply(OpenRuns);

}  // namespace

BENCHMARK_MAIN();
