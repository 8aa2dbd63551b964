// Prefs rows: checksums, the game's ranges and the checked read of a whole table.
#include "platform/prefs_rows.h"

#include <sqlite3.h>

#include <cmath>
#include <cstring>
#include <limits>

namespace platform {
namespace {

/// SQLite results that mean the file's bytes are bad. Anything else that fails (busy, locked,
/// read-only, permissions, a full disk, I/O errors, no memory) is the environment's fault.
bool MeansDamage(int code) {
  const int primary = code & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_FORMAT ||
         primary == SQLITE_SCHEMA || primary == SQLITE_MISMATCH;
}

TableRead Failed(sqlite3* db, const std::string& what) {
  TableRead read;
  const int code = sqlite3_extended_errcode(db);
  read.fault = what + " (" + sqlite3_errmsg(db) + ")";
  read.environmental = !MeansDamage(code);
  read.busy = (code & 0xff) == SQLITE_BUSY || (code & 0xff) == SQLITE_LOCKED;
  return read;
}

TableRead Damaged(const std::string& what) {
  TableRead read;
  read.fault = what;
  return read;
}

void Mix(uint64_t& h, const void* data, size_t n) {
  const auto* p = static_cast<const unsigned char*>(data);
  for (size_t i = 0; i < n; ++i) {
    h ^= p[i];
    h *= 0x100000001b3ull;
  }
}

/// Checks the columns: key, type, value, and the checksum column of newer stores.
/// Returns 3 or 4 for a known shape, 0 for anything else.
int TableShape(sqlite3* db, TableRead& failure) {
  struct Column {
    const char* name;
    const char* type;
    int pk;
  };
  static constexpr Column kShape[] = {
      {"key", "TEXT", 1}, {"type", "INTEGER", 0}, {"value", "", 0}, {"sum", "INTEGER", 0}};
  sqlite3_stmt* st = nullptr;
  // The pragma itself (rows in column order: cid, name, type, notnull, default, pk) compiles
  // faster than a query over its table-valued form.
  if (sqlite3_prepare_v2(db, "PRAGMA table_info(prefs)", -1, &st, nullptr) != SQLITE_OK) {
    failure = Failed(db, "unreadable schema");
    return 0;
  }
  int columns = 0;
  bool shape_ok = true;
  int rc = 0;
  while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
    const auto* type = reinterpret_cast<const char*>(sqlite3_column_text(st, 2));
    const auto i = static_cast<size_t>(columns);
    if (i >= std::size(kShape) || !name || !type || std::strcmp(name, kShape[i].name) != 0 ||
        std::strcmp(type, kShape[i].type) != 0 || sqlite3_column_int(st, 5) != kShape[i].pk) {
      shape_ok = false;
    }
    ++columns;
  }
  sqlite3_finalize(st);
  if (rc != SQLITE_DONE) {
    failure = Failed(db, "unreadable schema");
    return 0;
  }
  if (columns == 0) {
    failure = Damaged("no prefs table");
    return 0;
  }
  if (!shape_ok || columns < 3) {
    failure = Damaged("prefs table has the wrong columns");
    return 0;
  }
  return columns;
}

}  // namespace

bool SameValue(const PrefValue& a, const PrefValue& b) {
  if (a.type != b.type) return false;
  switch (a.type) {
    case PrefValue::Type::Int:
      return a.i == b.i;
    case PrefValue::Type::Float:
      return (std::isnan(a.f) && std::isnan(b.f)) || a.f == b.f;
    case PrefValue::Type::Text:
      return a.s == b.s;
  }
  return false;
}

int64_t RowChecksum(const std::string& key, const PrefValue& value) {
  uint64_t h = 0xcbf29ce484222325ull;
  Mix(h, key.data(), key.size());
  const unsigned char type = static_cast<unsigned char>(value.type);
  Mix(h, &type, 1);
  switch (value.type) {
    case PrefValue::Type::Int:
      Mix(h, &value.i, sizeof value.i);
      break;
    case PrefValue::Type::Float: {
      // NaN is kept as NULL by SQLite and comes back as the quiet NaN.
      const float f = std::isnan(value.f) ? std::numeric_limits<float>::quiet_NaN() : value.f;
      Mix(h, &f, sizeof f);
      break;
    }
    case PrefValue::Type::Text:
      Mix(h, value.s.data(), value.s.size());
      break;
  }
  return static_cast<int64_t>(h);
}

bool BreaksRule(const PrefsRules& rules, const std::string& key, const PrefValue& value) {
  for (const auto& rule : rules) {
    if (rule.key != key) continue;
    return value.type != PrefValue::Type::Int || value.i < rule.min || value.i > rule.max;
  }
  return false;
}

TableRead ReadTable(sqlite3* db, const PrefsRules& rules) {
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr) != SQLITE_OK) {
    return Failed(db, "unreadable");
  }
  int rc = sqlite3_step(st);
  if (rc != SQLITE_ROW) {
    sqlite3_finalize(st);
    return Failed(db, "unreadable");
  }
  const std::string verdict = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
  sqlite3_finalize(st);
  if (verdict != "ok") return Damaged("integrity check failed (" + verdict + ")");

  TableRead read;
  const int columns = TableShape(db, read);
  if (columns == 0) return read;
  read.has_checksums = columns == 4;

  const char* select =
      read.has_checksums ? "SELECT key, type, value, sum FROM prefs" : "SELECT key, type, value FROM prefs";
  if (sqlite3_prepare_v2(db, select, -1, &st, nullptr) != SQLITE_OK) return Failed(db, "unreadable table");
  std::string bad;  // a fault of the whole table (older stores have no checksum to go by)
  while (bad.empty() && (rc = sqlite3_step(st)) == SQLITE_ROW) {
    if (sqlite3_column_type(st, 0) != SQLITE_TEXT) {
      bad = "a key that is not text";
      break;
    }
    const auto* key_text = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    std::string key(key_text ? key_text : "", static_cast<size_t>(sqlite3_column_bytes(st, 0)));
    const int type = sqlite3_column_int(st, 1);
    const int stored = sqlite3_column_type(st, 2);
    PrefValue v;
    std::string wrong;
    if (type == 0 && stored == SQLITE_INTEGER) {
      const sqlite3_int64 i = sqlite3_column_int64(st, 2);
      if (i < std::numeric_limits<int32_t>::min() || i > std::numeric_limits<int32_t>::max()) {
        wrong = "key \"" + key + "\" holds an out-of-range integer";
      }
      v.type = PrefValue::Type::Int;
      v.i = static_cast<int32_t>(i);
    } else if (type == 1 && (stored == SQLITE_FLOAT || stored == SQLITE_NULL)) {
      // SQLite keeps a NaN as NULL; it is what the game wrote.
      v.type = PrefValue::Type::Float;
      v.f = stored == SQLITE_NULL ? std::numeric_limits<float>::quiet_NaN()
                                  : static_cast<float>(sqlite3_column_double(st, 2));
    } else if (type == 2 && stored == SQLITE_TEXT) {
      v.type = PrefValue::Type::Text;
      const auto* s = reinterpret_cast<const char*>(sqlite3_column_text(st, 2));
      v.s.assign(s ? s : "", static_cast<size_t>(sqlite3_column_bytes(st, 2)));
    } else {
      wrong = "key \"" + key + "\" has a value of the wrong type";
    }
    if (read.has_checksums) {
      // A row is damaged on its own: the others are still good.
      const bool sum_ok =
          sqlite3_column_type(st, 3) == SQLITE_INTEGER && sqlite3_column_int64(st, 3) == RowChecksum(key, v);
      if (!wrong.empty() || !sum_ok || BreaksRule(rules, key, v)) {
        read.damaged.push_back(std::move(key));
        continue;
      }
    } else if (!wrong.empty()) {
      bad = std::move(wrong);
      break;
    } else if (BreaksRule(rules, key, v)) {
      read.damaged.push_back(std::move(key));
      continue;
    }
    read.rows[std::move(key)] = std::move(v);
  }
  if (bad.empty() && rc != SQLITE_DONE && rc != SQLITE_ROW) {
    sqlite3_finalize(st);
    return Failed(db, "unreadable row");
  }
  sqlite3_finalize(st);
  if (!bad.empty()) return Damaged(bad);
  return read;
}

}  // namespace platform
