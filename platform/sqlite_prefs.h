// The durable prefs store: one SQLite table, checked, backed up and repaired on open.
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/prefs_rows.h"
#include "platform/services.h"

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

/// Prefs in one SQLite file (WAL journal in exclusive locking mode, synchronous=FULL, one
/// autocommit write per Set, a checksum per row). Reads come from an in-memory mirror of the
/// table, loaded at open and updated after each successful write.
///
/// Open never fails and never moves a store aside for a fault of the environment:
/// - another process has the store: InUseElsewhere(), nothing is read or written;
/// - the store cannot be written now (full disk, permissions, I/O errors): the progress is read
///   from the store read-only, else from the newest good backup; writes are kept for this run and
///   retried, and once the store can be written again they are saved (a write made over progress
///   read from a backup never replaces a value the store had moved on from);
/// - the file's bytes are bad: it is renamed `path`.corrupt-N with its WAL and SHM files and the
///   newest good backup generation is restored;
/// - single rows whose checksum or range fails come back from the newest backup that has them good.
/// A good store is copied to `path`.bak at open and at every Checkpoint; the two generations
/// before it are kept as `path`.bak.2 and `path`.bak.3, and a copy replaces nothing until it has
/// been read back and found equal to the store. When `path`.bak already holds exactly the store's
/// rows (read back good at open, or written by the last Checkpoint), nothing is copied and the
/// generations stay as they are.
class SqlitePrefs : public PrefsBackend {
 public:
  using LogFn = std::function<void(const std::string&)>;
  struct Options {
    /// Ranges of the game's counters (the wallet never negative, ...).
    PrefsRules rules;
    /// SQLite VFS to open the files with; empty for the default (tests pass a fault-injecting one).
    std::string vfs;
    /// While the store cannot be written, a write tries the store again at most this often.
    double retry_seconds = 2.0;
  };

  static std::unique_ptr<SqlitePrefs> Open(const std::string& path, LogFn log, Options options);
  static std::unique_ptr<SqlitePrefs> Open(const std::string& path, LogFn log) {
    return Open(path, std::move(log), Options{});
  }
  ~SqlitePrefs() override;

  std::optional<PrefValue> Get(const std::string& key) const override;
  bool Set(const std::string& key, const PrefValue& value) override;
  bool Has(const std::string& key) const override;
  std::vector<std::string> Keys() const override;
  bool Saving() const override { return db_ != nullptr; }
  bool InUseElsewhere() const override { return in_use_elsewhere_; }
  bool Checkpoint() override;

  /// False when no file backs the store right now (writes are kept for this run only).
  bool Durable() const { return db_ != nullptr; }

  /// The backup generations, newest first.
  std::vector<std::string> BackupPaths() const;

 private:
  SqlitePrefs(std::string path, LogFn log, Options options);
  void Log(const std::string& line) const;
  std::chrono::steady_clock::time_point RetryAt() const;
  void OpenChecked();
  bool UseStore(sqlite3* db, const TableRead& read);
  void RepairRows(const std::vector<std::string>& damaged);
  /// The rows of `path`.bak when it reads back good with its checksums; nullopt otherwise.
  std::optional<PrefRows> NewestBackupRows() const;
  bool RestoreNewestBackup(std::string& trouble);
  void ReadWhatCan(const std::string& reason);
  void RetryStore();
  bool Write(const std::string& key, const PrefValue& value);

  std::string path_;
  LogFn log_;
  Options options_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  PrefRows cache_;
  /// What `path`.bak is known to hold; nullopt when unknown (then the next Checkpoint copies).
  std::optional<PrefRows> backed_up_;
  bool in_use_elsewhere_ = false;
  /// Not saving: where the shown progress came from, and what was written since.
  bool retrying_ = false;
  bool read_from_backup_ = false;
  PrefRows shown_at_open_;
  PrefRows unsaved_;
  std::chrono::steady_clock::time_point next_retry_{};
};

}  // namespace platform
