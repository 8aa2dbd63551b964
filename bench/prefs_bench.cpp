// Prefs speed: a durable write (one fsync'd autocommit) and a read from the mirror.
#include <stdlib.h>

#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>

#include "core/prefs_store.h"
#include "platform/services.h"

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

}  // namespace

BENCHMARK_MAIN();
