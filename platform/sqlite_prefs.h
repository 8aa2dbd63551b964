// The durable prefs store: one SQLite table, checked, backed up and repaired on open.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/services.h"

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

/// Prefs in one SQLite file (WAL journal, synchronous=FULL, one autocommit write per Set).
/// Reads come from an in-memory mirror of the table, loaded at open and updated after each
/// successful write.
class SqlitePrefs : public PrefsBackend {
 public:
  using LogFn = std::function<void(const std::string&)>;

  /// Opens (or creates) `path`. A store that fails its check is renamed `path`.corrupt-N with its
  /// WAL and SHM files, and `path`.bak is restored when it is good; a good store is copied to
  /// `path`.bak. Never fails: with no usable file the store lives in memory only (logged) and
  /// every Set returns false.
  static std::unique_ptr<SqlitePrefs> Open(const std::string& path, LogFn log);
  ~SqlitePrefs() override;

  std::optional<PrefValue> Get(const std::string& key) const override;
  bool Set(const std::string& key, const PrefValue& value) override;
  bool Has(const std::string& key) const override;
  std::vector<std::string> Keys() const override;

  /// False when no file backs the store (writes are kept for this run only).
  bool Durable() const { return db_ != nullptr; }

 private:
  SqlitePrefs(std::string path, LogFn log);
  void OpenChecked();

  std::string path_;
  LogFn log_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  std::map<std::string, PrefValue> cache_;
};

}  // namespace platform
