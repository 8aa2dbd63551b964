// Rows of the prefs table: what makes a row good (its type, its checksum, the game's ranges)
// and reading a whole table with SQLite's own check first.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/services.h"

struct sqlite3;

namespace platform {

using PrefRows = std::map<std::string, PrefValue>;

/// Same type and same value; two NaNs are the same value.
bool SameValue(const PrefValue& a, const PrefValue& b);

/// 64-bit checksum of one row (its key, type and value), stored beside the row so that a flipped
/// bit inside a value is seen at the next open.
int64_t RowChecksum(const std::string& key, const PrefValue& value);

/// Whether `value` is outside what `rules` allow for `key` (a ranged key holds an int in range).
bool BreaksRule(const PrefsRules& rules, const std::string& key, const PrefValue& value);

/// What one read of a prefs table found.
struct TableRead {
  /// Empty when the table could be read; else why not.
  std::string fault;
  /// The fault says nothing about the file's bytes (a lock, permissions, a full disk, an I/O
  /// error): such a store is left where it is.
  bool environmental = false;
  /// Another connection holds the store (another game process).
  bool busy = false;
  /// The table carries a checksum per row (stores written before checksums have none).
  bool has_checksums = false;
  /// Every good row.
  PrefRows rows;
  /// Keys whose row failed its checksum, its type or its range.
  std::vector<std::string> damaged;

  bool Good() const { return fault.empty() && damaged.empty(); }
};

/// Runs SQLite's integrity check, checks the table's shape, then reads and checks every row.
TableRead ReadTable(sqlite3* db, const PrefsRules& rules);

}  // namespace platform
