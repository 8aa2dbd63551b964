// A SQLite VFS for tests that wraps the real one and plays a hostile device: writes that fail
// (a full disk), files that open read-only (a read-only folder), and a page cache that holds every
// write until it is synced, so a simulated power cut can throw unsynced writes away.
#pragma once

#include <cstdint>
#include <random>
#include <string>

namespace platform::testing {

struct FaultVfs {
  /// The VFS name to pass to sqlite3_open_v2 (registered on first use, not as the default).
  static const char* Name();

  /// Every write, truncate and sync fails with this SQLite code (0: none fail).
  static int& WriteError();
  /// Files open read-only even when asked for read-write, as in a read-only folder.
  static bool& ReadOnly();

  /// Holds writes in memory until a sync puts them on the real file.
  static void BufferUnsynced(bool on);
  /// After `writes` more writes (or syncs) the power goes off: every later write fails.
  /// -1: never.
  static void CutAfter(int64_t writes);
  /// The power comes back: each write that was never synced reaches the file or not (at random,
  /// also only its first sectors), and the page cache is empty again.
  static void PowerCut(std::mt19937& rng);
  /// Unsynced writes thrown away so far, and kept by chance.
  static int64_t Dropped();

  /// Everything back to a well-behaved device.
  static void Reset();
};

}  // namespace platform::testing
