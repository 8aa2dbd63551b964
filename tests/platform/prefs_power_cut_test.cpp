// Power cuts: the game writes, the power goes off at a random write, the unsynced part of the
// device's page cache is lost (each write at random: gone, kept, or only its first sectors), and the
// next start must still hold every write that the store acknowledged.
// DINER_POWER_CUTS sets the number of cuts (the long run: ctest -L long).
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>

#include <gtest/gtest.h>

#include "fault_vfs.h"
#include "platform/sqlite_prefs.h"
#include "temp_dir.h"

namespace platform {
namespace {
using testing::FaultVfs;

int Cuts() {
  const char* env = std::getenv("DINER_POWER_CUTS");
  return env ? std::atoi(env) : 300;
}

TEST(PrefsPowerCut, EveryAcknowledgedWriteSurvivesEveryCut) {
  TempDir dir;
  const std::string db = dir / "prefs.db";
  std::mt19937 rng(20261225);
  SqlitePrefs::Options options;
  options.vfs = FaultVfs::Name();
  options.retry_seconds = 1e9;  // the game does not come back before the power does
  FaultVfs::Reset();
  FaultVfs::BufferUnsynced(true);

  std::map<std::string, int32_t> acknowledged;
  int64_t writes = 0, checkpoints = 0, damaged_opens = 0;
  const int cuts = Cuts();
  const auto start = std::chrono::steady_clock::now();
  for (int cut = 0; cut < cuts; ++cut) {
    std::string in_flight;
    int32_t in_flight_value = 0;
    std::vector<std::string> logs;
    {
      auto prefs = SqlitePrefs::Open(
          db, [&](const std::string& l) { logs.push_back(l); }, options);
      // Whatever the last cut left, the open must find every acknowledged value.
      for (const auto& [key, value] : acknowledged) {
        const auto got = prefs->Get(key);
        ASSERT_TRUE(got) << "cut " << cut << ": " << key << " was acknowledged and is lost";
        ASSERT_EQ(got->i, value) << "cut " << cut << ": " << key;
      }
      for (const auto& line : logs) {
        if (line.find("failed its check") != std::string::npos || line.find("damaged") != std::string::npos) {
          ++damaged_opens;
          ADD_FAILURE() << "cut " << cut << ": " << line;
        }
      }
      FaultVfs::CutAfter(static_cast<int64_t>(rng() % 120));
      for (int i = 0; i < 200; ++i) {
        const std::string key = "key" + std::to_string(rng() % 24);
        const auto value = static_cast<int32_t>(rng() % 100000);
        if (rng() % 16 == 0) {
          ++checkpoints;
          prefs->Checkpoint();
        }
        if (!prefs->Set(key, PrefValue{PrefValue::Type::Int, value, 0.0f, {}})) {
          in_flight = key;
          in_flight_value = value;
          break;
        }
        acknowledged[key] = value;
        ++writes;
      }
    }  // the game is gone; the power is still off
    FaultVfs::PowerCut(rng);
    // A write that was under way when the power went may have made it: it then counts as done.
    if (!in_flight.empty()) {
      auto prefs = SqlitePrefs::Open(db, nullptr, options);
      const auto got = prefs->Get(in_flight);
      if (got && got->i == in_flight_value) acknowledged[in_flight] = in_flight_value;
    }
  }
  FaultVfs::Reset();
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf(
      "power cuts: %d cuts, %lld acknowledged writes, %lld checkpoints, %lld unsynced writes lost or torn, "
      "%lld opens that found damage, 0 acknowledged writes lost, %.1f s\n",
      cuts, static_cast<long long>(writes), static_cast<long long>(checkpoints),
      static_cast<long long>(FaultVfs::Dropped()), static_cast<long long>(damaged_opens), seconds);
  EXPECT_GT(FaultVfs::Dropped(), 0) << "the cuts never lost anything: the test tests nothing";
}

}  // namespace
}  // namespace platform
