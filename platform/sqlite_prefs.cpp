// SQLite prefs: open with a check, keep backup generations, repair damaged rows, and keep
// playing (and retrying) when the store cannot be written.
#include "platform/sqlite_prefs.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <utility>

#include "platform/prefs_files.h"

namespace platform {
namespace {
using namespace prefs_files;

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, type INTEGER NOT NULL, value, sum INTEGER)";
constexpr const char* kUpsert =
    "INSERT INTO prefs(key, type, value, sum) VALUES(?1, ?2, ?3, ?4) "
    "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value, sum = excluded.sum";

/// Owns one connection; closes it on scope exit unless released.
class Connection {
 public:
  Connection(const std::string& path, int flags, const std::string& vfs) {
    if (sqlite3_open_v2(path.c_str(), &db_, flags | SQLITE_OPEN_NOMUTEX,
                        vfs.empty() ? nullptr : vfs.c_str()) != SQLITE_OK) {
      error_ = db_ ? sqlite3_errmsg(db_) : "out of memory";
      sqlite3_close(db_);
      db_ = nullptr;
      return;
    }
    sqlite3_busy_timeout(db_, 250);
  }
  ~Connection() { sqlite3_close(db_); }
  Connection(Connection&& other) noexcept
      : db_(std::exchange(other.db_, nullptr)), error_(std::move(other.error_)) {}
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  Connection& operator=(Connection&&) = delete;

  sqlite3* get() const { return db_; }
  sqlite3* release() { return std::exchange(db_, nullptr); }
  const std::string& error() const { return error_; }

 private:
  sqlite3* db_ = nullptr;
  std::string error_;
};

bool Exec(sqlite3* db, const char* sql) {
  return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

/// Sets the journal mode and tells whether SQLite took it (it answers with the mode in force).
bool SetJournalMode(sqlite3* db, const std::string& mode) {
  sqlite3_stmt* st = nullptr;
  const std::string sql = "PRAGMA journal_mode=" + mode;
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) return false;
  const bool taken =
      sqlite3_step(st) == SQLITE_ROW && reinterpret_cast<const char*>(sqlite3_column_text(st, 0)) == mode;
  sqlite3_finalize(st);
  return taken;
}

/// Whether the database holds no schema at all (a brand-new file).
bool IsBlank(sqlite3* db) {
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db, "SELECT count(*) FROM sqlite_master", -1, &st, nullptr) != SQLITE_OK)
    return false;
  const bool blank = sqlite3_step(st) == SQLITE_ROW && sqlite3_column_int(st, 0) == 0;
  sqlite3_finalize(st);
  return blank;
}

/// The main store is held in exclusive locking mode: one game process per store, and the WAL
/// index lives in memory, so no -shm file has to grow (which fails on a full disk).
Connection OpenStore(const std::string& path, int flags, const std::string& vfs) {
  Connection db(path, flags, vfs);
  if (db.get() && !Exec(db.get(), "PRAGMA locking_mode=EXCLUSIVE")) sqlite3_close(db.release());
  return db;
}

TableRead CannotOpen(const Connection& db) {
  TableRead read;
  read.fault = "unreadable (" + db.error() + ")";
  read.environmental = true;
  return read;
}

/// Copies the whole of `from` into `to` with SQLite's online backup.
bool CopyDatabase(sqlite3* from, sqlite3* to) {
  sqlite3_backup* backup = sqlite3_backup_init(to, "main", from, "main");
  if (!backup) return false;
  const int rc = sqlite3_backup_step(backup, -1);
  sqlite3_backup_finish(backup);
  return rc == SQLITE_DONE && sqlite3_errcode(to) == SQLITE_OK;
}

bool Bind(sqlite3_stmt* st, const std::string& key, const PrefValue& value) {
  sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  switch (value.type) {
    case PrefValue::Type::Int:
      sqlite3_bind_int(st, 2, 0);
      sqlite3_bind_int(st, 3, value.i);
      break;
    case PrefValue::Type::Float:
      sqlite3_bind_int(st, 2, 1);
      sqlite3_bind_double(st, 3, static_cast<double>(value.f));
      break;
    case PrefValue::Type::Text:
      sqlite3_bind_int(st, 2, 2);
      sqlite3_bind_text(st, 3, value.s.data(), static_cast<int>(value.s.size()), SQLITE_TRANSIENT);
      break;
  }
  sqlite3_bind_int64(st, 4, RowChecksum(key, value));
  return true;
}

/// Writes `rows` into the brand-new database `out` as a store of its own (the table with its
/// checksums, the format number). No journal: a copy cut short is never used, since it replaces a
/// backup only once it has been read back whole; synchronous=FULL has it on the disk by then.
/// The copy is a plain rollback-journal file, so a read-only open of it leaves nothing beside it.
bool WriteCopy(sqlite3* out, const PrefRows& rows) {
  sqlite3_stmt* st = nullptr;
  if (!SetJournalMode(out, "off") || !Exec(out, "PRAGMA synchronous=FULL") || !Exec(out, "BEGIN"))
    return false;
  bool ok = Exec(out, kCreateTable) && Exec(out, "PRAGMA user_version=2") &&
            sqlite3_prepare_v2(out, kUpsert, -1, &st, nullptr) == SQLITE_OK;
  for (auto it = rows.begin(); ok && it != rows.end(); ++it) {
    Bind(st, it->first, it->second);
    ok = sqlite3_step(st) == SQLITE_DONE;
    sqlite3_reset(st);
  }
  sqlite3_finalize(st);
  if (ok && Exec(out, "COMMIT")) return true;
  Exec(out, "ROLLBACK");
  return false;
}

/// Prepares a good connection for use: WAL, synchronous=FULL, the table with its checksum
/// column (added to stores written before checksums, each row's sum filled in), the write
/// statement. Ends with a real write (the store's format number), so a store that opens but
/// cannot be written now (a full disk, a read-only folder) is known at once.
bool Configure(sqlite3* db, bool has_checksums, const PrefRows& rows, sqlite3_stmt** upsert) {
  if (!SetJournalMode(db, "wal") || !Exec(db, "PRAGMA synchronous=FULL") || !Exec(db, "BEGIN")) return false;
  bool ok = Exec(db, kCreateTable) &&
            (has_checksums || Exec(db, "ALTER TABLE prefs ADD COLUMN sum INTEGER")) &&
            Exec(db, "PRAGMA user_version=2") &&
            sqlite3_prepare_v3(db, kUpsert, -1, SQLITE_PREPARE_PERSISTENT, upsert, nullptr) == SQLITE_OK;
  for (auto it = rows.begin(); ok && !has_checksums && it != rows.end(); ++it) {
    Bind(*upsert, it->first, it->second);
    ok = sqlite3_step(*upsert) == SQLITE_DONE;
    sqlite3_reset(*upsert);
    sqlite3_clear_bindings(*upsert);
  }
  if (ok && Exec(db, "COMMIT")) return true;
  Exec(db, "ROLLBACK");
  sqlite3_finalize(std::exchange(*upsert, nullptr));
  return false;
}

/// A file: URI that reads the store's main file as it is, ignoring locks and journals; only used
/// when no WAL file is beside it (so the main file holds everything).
std::string ImmutableUri(const std::string& path) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string uri = "file:";
  for (unsigned char c : path) {
    if (std::isalnum(c) || c == '/' || c == '.' || c == '-' || c == '_' || c == '~') {
      uri += static_cast<char>(c);
    } else {
      uri += '%';
      uri += kHex[c >> 4];
      uri += kHex[c & 15];
    }
  }
  return uri + "?immutable=1";
}

bool SameRows(const PrefRows& a, const PrefRows& b) {
  if (a.size() != b.size()) return false;
  for (auto ia = a.begin(), ib = b.begin(); ia != a.end(); ++ia, ++ib) {
    if (ia->first != ib->first || !SameValue(ia->second, ib->second)) return false;
  }
  return true;
}

std::string Quoted(const std::vector<std::string>& keys) {
  std::string out;
  for (const auto& k : keys) out += (out.empty() ? "\"" : ", \"") + k + "\"";
  return out;
}

}  // namespace

SqlitePrefs::SqlitePrefs(std::string path, LogFn log, Options options)
    : path_(std::move(path)), log_(std::move(log)), options_(std::move(options)) {}

SqlitePrefs::~SqlitePrefs() {
  sqlite3_finalize(upsert_);
  sqlite3_close(db_);
}

std::unique_ptr<SqlitePrefs> SqlitePrefs::Open(const std::string& path, LogFn log, Options options) {
  std::unique_ptr<SqlitePrefs> prefs(new SqlitePrefs(path, std::move(log), std::move(options)));
  prefs->OpenChecked();
  return prefs;
}

std::chrono::steady_clock::time_point SqlitePrefs::RetryAt() const {
  return std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                std::chrono::duration<double>(options_.retry_seconds));
}

void SqlitePrefs::Log(const std::string& line) const {
  if (log_) log_(line);
}

std::vector<std::string> SqlitePrefs::BackupPaths() const {
  return {path_ + ".bak", path_ + ".bak.2", path_ + ".bak.3"};
}

void SqlitePrefs::OpenChecked() {
  std::string trouble;  // what was wrong with the store, for the one log line
  Companions companions;
  if (Exists(path_)) {
    companions = ReadCompanions(path_);
    std::string cannot_write;  // the store is sound but cannot be used for writing now
    {
      Connection db = OpenStore(path_, SQLITE_OPEN_READWRITE, options_.vfs);
      const TableRead read = db.get() ? ReadTable(db.get(), options_.rules) : CannotOpen(db);
      if (read.busy) {
        in_use_elsewhere_ = true;
        Log("prefs: " + path_ + " is in use by another game; this one neither reads nor writes it");
        return;
      }
      if (read.fault.empty() && UseStore(db.get(), read)) {
        db.release();
        return;
      }
      if (read.fault.empty()) {
        cannot_write = std::string("cannot write (") + sqlite3_errmsg(db.get()) + ")";
      } else if (read.environmental) {
        cannot_write = read.fault;
      } else {
        trouble = path_ + " failed its check: " + read.fault;
      }
    }
    // The connection is closed here: the read-only look at the store needs the lock.
    if (!cannot_write.empty()) {
      ReadWhatCan(cannot_write);
      return;
    }
  } else if (Exists(path_ + "-wal")) {
    trouble = path_ + " is missing but its WAL file is there";
  } else if (Exists(BackupPaths().front()) || Exists(BackupPaths()[1])) {
    trouble = path_ + " is missing";
  }

  if (!trouble.empty() && (Exists(path_) || Exists(path_ + "-wal") || Exists(path_ + "-shm"))) {
    const std::string moved_to = MoveAside(path_, companions);
    if (moved_to.empty()) {
      ReadWhatCan(trouble + "; could not move it aside");
      return;
    }
    trouble += "; moved it to " + moved_to;
  }
  if (!trouble.empty() && RestoreNewestBackup(trouble)) return;

  // A fresh store. A half-written restore is only a copy of a backup, which is still there.
  if (Exists(path_)) RemoveDatabase(path_);
  Connection db = OpenStore(path_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, options_.vfs);
  if (db.get() && IsBlank(db.get()) && Configure(db.get(), true, {}, &upsert_)) {
    db_ = db.release();
    if (!trouble.empty()) Log("prefs: " + trouble + "; no good backup, starting a fresh store");
    return;
  }
  ReadWhatCan("cannot create a store" + (trouble.empty() ? "" : " (" + trouble + ")"));
}

bool SqlitePrefs::UseStore(sqlite3* db, const TableRead& read) {
  if (!Configure(db, read.has_checksums, read.rows, &upsert_)) return false;
  db_ = db;
  cache_ = read.rows;
  if (!read.damaged.empty()) RepairRows(read.damaged);
  backed_up_ = NewestBackupRows();
  Checkpoint();
  return true;
}

std::optional<PrefRows> SqlitePrefs::NewestBackupRows() const {
  const std::string newest = BackupPaths().front();
  if (!Exists(newest)) return std::nullopt;
  Connection bak(newest, SQLITE_OPEN_READONLY, options_.vfs);
  if (!bak.get()) return std::nullopt;
  TableRead read = ReadTable(bak.get(), options_.rules);
  // A backup from before row checksums could not show a flipped bit: it is replaced.
  if (!read.Good() || !read.has_checksums) return std::nullopt;
  return std::move(read.rows);
}

void SqlitePrefs::RepairRows(const std::vector<std::string>& damaged) {
  // The game never deletes a key: a key the newest good backup has and the store lacks was lost
  // to the same damage (a flip in a key's own text), so it comes back too.
  std::vector<std::string> wanted = damaged;
  std::vector<std::string> recovered, lost;
  std::string from;
  bool newest = true;
  for (const auto& backup : BackupPaths()) {
    if (wanted.empty() || !Exists(backup)) continue;
    Connection bak(backup, SQLITE_OPEN_READONLY, options_.vfs);
    if (!bak.get()) continue;
    const TableRead read = ReadTable(bak.get(), options_.rules);
    if (!read.fault.empty()) continue;
    if (std::exchange(newest, false)) {
      for (const auto& [key, value] : read.rows) {
        if (!cache_.count(key) && std::find(wanted.begin(), wanted.end(), key) == wanted.end()) {
          wanted.push_back(key);
        }
      }
    }
    for (auto it = wanted.begin(); it != wanted.end();) {
      const auto row = read.rows.find(*it);
      if (row == read.rows.end() || !Write(row->first, row->second)) {
        ++it;
        continue;
      }
      recovered.push_back(*it);
      if (from.find(backup) == std::string::npos) from += (from.empty() ? "" : ", ") + backup;
      it = wanted.erase(it);
    }
  }
  for (const auto& key : wanted) {
    if (std::find(damaged.begin(), damaged.end(), key) == damaged.end()) continue;
    // No good copy anywhere: a damaged value must not be shown as progress.
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db_, "DELETE FROM prefs WHERE key = ?1", -1, &st, nullptr) == SQLITE_OK) {
      sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
      sqlite3_step(st);
      sqlite3_finalize(st);
    }
    lost.push_back(key);
  }
  Log("prefs: " + std::to_string(damaged.size()) + " damaged value(s) in " + path_ + " (" + Quoted(damaged) +
      ")" + (recovered.empty() ? "" : "; recovered " + Quoted(recovered) + " from " + from) +
      (lost.empty() ? "" : "; no good copy of " + Quoted(lost) + ", they read as missing"));
}

bool SqlitePrefs::RestoreNewestBackup(std::string& trouble) {
  for (const auto& backup : BackupPaths()) {
    if (!Exists(backup)) continue;
    Connection bak(backup, SQLITE_OPEN_READONLY, options_.vfs);
    const TableRead read = bak.get() ? ReadTable(bak.get(), options_.rules) : CannotOpen(bak);
    if (!read.Good()) {
      if (read.environmental) {
        trouble += "; cannot read the backup " + backup + " (" + read.fault + ")";
        continue;
      }
      const std::string moved = MoveAside(backup);
      trouble += "; the backup " + backup + " is bad too (" +
                 (read.fault.empty() ? "damaged values" : read.fault) + ")" +
                 (moved.empty() ? "" : ", moved it to " + moved);
      continue;
    }
    if (Exists(path_)) RemoveDatabase(path_);
    Connection db = OpenStore(path_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, options_.vfs);
    if (db.get() && CopyDatabase(bak.get(), db.get())) {
      const TableRead copied = ReadTable(db.get(), options_.rules);
      if (copied.Good() && UseStore(db.get(), copied)) {
        db.release();
        Log("prefs: " + trouble + "; restored " + std::to_string(cache_.size()) +
            (cache_.size() == 1 ? " key from " : " keys from ") + backup);
        return true;
      }
    }
    db_ = nullptr;
    cache_.clear();
    trouble += "; restoring " + backup + " failed";
  }
  return false;
}

void SqlitePrefs::ReadWhatCan(const std::string& reason) {
  cache_.clear();
  std::string source;
  if (Exists(path_)) {
    Connection db = OpenStore(path_, SQLITE_OPEN_READONLY, options_.vfs);
    const TableRead read = db.get() ? ReadTable(db.get(), options_.rules) : CannotOpen(db);
    if (read.fault.empty()) {
      cache_ = read.rows;
      source = path_ + " (read-only)";
    }
  }
  const auto wal = ReadFile(path_ + "-wal");
  if (source.empty() && Exists(path_) && (!Exists(path_ + "-wal") || (wal && wal->empty()))) {
    Connection db(ImmutableUri(path_), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, options_.vfs);
    const TableRead read = db.get() ? ReadTable(db.get(), options_.rules) : CannotOpen(db);
    if (read.fault.empty()) {
      cache_ = read.rows;
      source = path_ + " (read-only)";
    }
  }
  for (const auto& backup : BackupPaths()) {
    if (!source.empty() || !Exists(backup)) continue;
    Connection bak(backup, SQLITE_OPEN_READONLY, options_.vfs);
    const TableRead read = bak.get() ? ReadTable(bak.get(), options_.rules) : CannotOpen(bak);
    if (read.Good()) {
      cache_ = read.rows;
      source = backup;
      read_from_backup_ = true;
    }
  }
  retrying_ = true;
  shown_at_open_ = cache_;
  next_retry_ = RetryAt();
  Log("prefs: cannot save to " + path_ + " now (" + reason + "); " +
      (source.empty() ? "no progress could be read" : "showing the progress read from " + source) +
      "; progress is kept for this run and saved once the store can be written");
}

void SqlitePrefs::RetryStore() {
  const auto now = std::chrono::steady_clock::now();
  if (!retrying_ || now < next_retry_) return;
  next_retry_ = RetryAt();
  Connection db =
      OpenStore(path_, SQLITE_OPEN_READWRITE | (Exists(path_) ? 0 : SQLITE_OPEN_CREATE), options_.vfs);
  if (!db.get()) return;
  const TableRead read = ReadTable(db.get(), options_.rules);
  const bool blank = !read.fault.empty() && IsBlank(db.get());
  if (!read.fault.empty() && !blank) return;
  if (!Configure(db.get(), read.has_checksums || blank, read.rows, &upsert_)) return;
  db_ = db.release();
  retrying_ = false;
  PrefRows kept = std::move(unsaved_);
  const PrefRows shown = std::move(shown_at_open_);
  cache_ = read.rows;
  std::vector<std::string> skipped;
  for (const auto& [key, value] : kept) {
    // A change made over progress read from a backup is saved only where the store still holds
    // what the backup showed: the store's newer progress is never replaced by an older base.
    if (read_from_backup_) {
      const auto was = shown.find(key);
      const auto is = cache_.find(key);
      const bool store_moved_on =
          is != cache_.end() && (was == shown.end() || !SameValue(is->second, was->second));
      if (store_moved_on) {
        skipped.push_back(key);
        continue;
      }
    }
    Write(key, value);
  }
  Log("prefs: saving to " + path_ + " again" +
      (skipped.empty() ? "" : "; kept the store's newer " + Quoted(skipped) + " over this run's changes"));
  Checkpoint();
}

std::optional<PrefValue> SqlitePrefs::Get(const std::string& key) const {
  const auto it = cache_.find(key);
  if (it == cache_.end()) return std::nullopt;
  return it->second;
}

bool SqlitePrefs::Has(const std::string& key) const {
  return cache_.count(key) != 0;
}

std::vector<std::string> SqlitePrefs::Keys() const {
  std::vector<std::string> keys;
  keys.reserve(cache_.size());
  for (const auto& [key, value] : cache_) keys.push_back(key);
  return keys;
}

bool SqlitePrefs::Write(const std::string& key, const PrefValue& value) {
  Bind(upsert_, key, value);
  const int rc = sqlite3_step(upsert_);
  sqlite3_reset(upsert_);
  sqlite3_clear_bindings(upsert_);
  if (rc != SQLITE_DONE) return false;
  cache_[key] = value;
  return true;
}

bool SqlitePrefs::Set(const std::string& key, const PrefValue& value) {
  if (in_use_elsewhere_) return false;
  if (!db_) RetryStore();
  if (db_ && Write(key, value)) return true;
  if (db_) {
    Log("prefs: could not save \"" + key + "\": " + sqlite3_errmsg(db_));
    if (!retrying_) {
      // The store went bad to write (the disk filled up): keep playing and retry.
      retrying_ = true;
      read_from_backup_ = false;
      shown_at_open_ = cache_;
      next_retry_ = RetryAt();
      sqlite3_finalize(std::exchange(upsert_, nullptr));
      sqlite3_close(std::exchange(db_, nullptr));
    }
  }
  // Not saved now: keep the value for this run so the game stays consistent.
  cache_[key] = value;
  unsaved_[key] = value;
  return false;
}

bool SqlitePrefs::Checkpoint() {
  if (!db_) RetryStore();
  if (!db_) return false;
  // The newest generation already holds exactly these rows: another copy would only push an older,
  // different generation out, and write and sync the disk for nothing.
  if (backed_up_ && SameRows(*backed_up_, cache_)) return true;
  const std::string fresh = path_ + ".bak.tmp";
  RemoveDatabase(fresh);
  bool ok = false;
  {
    Connection out(fresh, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, options_.vfs);
    ok = out.get() && IsBlank(out.get()) && WriteCopy(out.get(), cache_);
    if (ok) {
      // Read the copy back: it replaces a generation only when it holds exactly the store.
      const TableRead read = ReadTable(out.get(), options_.rules);
      ok = read.Good() && read.has_checksums && SameRows(read.rows, cache_);
    }
  }
  ok = ok && Rotate(fresh, BackupPaths());
  if (!ok) {
    // Which generation is newest now is not known for sure: the next checkpoint copies again.
    backed_up_.reset();
    RemoveDatabase(fresh);
    Log("prefs: could not back up " + path_ + "; the earlier backups are kept");
    return false;
  }
  backed_up_ = cache_;
  return true;
}

}  // namespace platform
