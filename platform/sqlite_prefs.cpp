// SQLite prefs: open with a check, back up a good store, move a bad one aside and restore.
#include "platform/sqlite_prefs.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>
#include <utility>

namespace platform {
namespace fs = std::filesystem;
namespace {

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, type INTEGER NOT NULL, value)";
constexpr const char* kUpsert =
    "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value";

using Rows = std::map<std::string, PrefValue>;

/// Owns one connection; closes it on scope exit unless released.
class Connection {
 public:
  Connection(const std::string& path, int flags) {
    if (sqlite3_open_v2(path.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
      error_ = db_ ? sqlite3_errmsg(db_) : "out of memory";
      sqlite3_close(db_);
      db_ = nullptr;
      return;
    }
    sqlite3_busy_timeout(db_, 2000);
  }
  ~Connection() { sqlite3_close(db_); }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  sqlite3* get() const { return db_; }
  sqlite3* release() { return std::exchange(db_, nullptr); }
  const std::string& error() const { return error_; }

 private:
  sqlite3* db_ = nullptr;
  std::string error_;
};

/// Runs statements that return nothing we need; false on any error.
bool Exec(sqlite3* db, const char* sql) {
  return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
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

/// Checks one store: SQLite's own integrity check, our table's shape, every row's type.
/// Returns an empty text and fills `rows` when the store is good, else the reason.
std::string Check(sqlite3* db, Rows& rows) {
  rows.clear();
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr) != SQLITE_OK) {
    return std::string("unreadable (") + sqlite3_errmsg(db) + ")";
  }
  int rc = sqlite3_step(st);
  std::string verdict = rc == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(st, 0)) : "";
  if (rc != SQLITE_ROW) verdict = sqlite3_errmsg(db);
  sqlite3_finalize(st);
  if (verdict != "ok") return "integrity check failed (" + verdict + ")";

  struct Column {
    const char* name;
    const char* type;
    int pk;
  };
  static constexpr Column kShape[] = {{"key", "TEXT", 1}, {"type", "INTEGER", 0}, {"value", "", 0}};
  if (sqlite3_prepare_v2(db, "SELECT name, type, pk FROM pragma_table_info('prefs') ORDER BY cid", -1, &st,
                         nullptr) != SQLITE_OK) {
    return std::string("unreadable schema (") + sqlite3_errmsg(db) + ")";
  }
  size_t columns = 0;
  bool shape_ok = true;
  while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    const auto* type = reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
    if (columns >= std::size(kShape) || !name || !type || std::strcmp(name, kShape[columns].name) != 0 ||
        std::strcmp(type, kShape[columns].type) != 0 || sqlite3_column_int(st, 2) != kShape[columns].pk) {
      shape_ok = false;
    }
    ++columns;
  }
  sqlite3_finalize(st);
  if (rc != SQLITE_DONE) return std::string("unreadable schema (") + sqlite3_errmsg(db) + ")";
  if (columns == 0) return "no prefs table";
  if (!shape_ok || columns != std::size(kShape)) return "prefs table has the wrong columns";

  if (sqlite3_prepare_v2(db, "SELECT key, type, value FROM prefs", -1, &st, nullptr) != SQLITE_OK) {
    return std::string("unreadable table (") + sqlite3_errmsg(db) + ")";
  }
  std::string bad;
  while (bad.empty() && (rc = sqlite3_step(st)) == SQLITE_ROW) {
    const auto* key_text = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    std::string key = key_text ? std::string(key_text, static_cast<size_t>(sqlite3_column_bytes(st, 0))) : "";
    const int type = sqlite3_column_int(st, 1);
    const int stored = sqlite3_column_type(st, 2);
    PrefValue v;
    if (sqlite3_column_type(st, 0) != SQLITE_TEXT) {
      bad = "a key that is not text";
    } else if (type == 0 && stored == SQLITE_INTEGER) {
      const sqlite3_int64 i = sqlite3_column_int64(st, 2);
      if (i < std::numeric_limits<int32_t>::min() || i > std::numeric_limits<int32_t>::max()) {
        bad = "key \"" + key + "\" holds an out-of-range integer";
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
      bad = "key \"" + key + "\" has a value of the wrong type";
    }
    rows[key] = std::move(v);
  }
  if (bad.empty() && rc != SQLITE_DONE) bad = std::string("unreadable row (") + sqlite3_errmsg(db) + ")";
  sqlite3_finalize(st);
  if (!bad.empty()) rows.clear();
  return bad;
}

/// Copies the whole of `from` into `to` with SQLite's online backup.
bool CopyDatabase(sqlite3* from, sqlite3* to) {
  sqlite3_backup* backup = sqlite3_backup_init(to, "main", from, "main");
  if (!backup) return false;
  const int rc = sqlite3_backup_step(backup, -1);
  sqlite3_backup_finish(backup);
  return rc == SQLITE_DONE && sqlite3_errcode(to) == SQLITE_OK;
}

void SyncFolderOf(const std::string& path) {
  const int fd = ::open(fs::path(path).parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}

bool Exists(const std::string& path) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(path, ec));
}

/// The bytes of a store's -wal and -shm files, read before SQLite touches them: on opening a
/// store that turns out unreadable, SQLite resets and then deletes them.
struct Companions {
  std::optional<std::string> wal, shm;
};

std::optional<std::string> ReadFile(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::string bytes;
  char buffer[65536];
  ssize_t n = 0;
  while ((n = ::read(fd, buffer, sizeof buffer)) > 0) bytes.append(buffer, static_cast<size_t>(n));
  ::close(fd);
  return bytes;
}

bool WriteFile(const std::string& path, const std::string& bytes) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  const bool ok =
      ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()) && ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}

/// Renames `base` (and its -wal / -shm companions) to `base`.corrupt-N, N the first free number;
/// companions SQLite already removed are written back from `saved`.
/// Returns the new name of `base`, or empty when nothing could be moved.
std::string MoveAside(const std::string& base, const Companions& saved = {}) {
  std::string target;
  for (int n = 1;; ++n) {
    target = base + ".corrupt-" + std::to_string(n);
    if (!Exists(target) && !Exists(target + "-wal") && !Exists(target + "-shm")) break;
  }
  bool moved_main = false;
  if (Exists(base)) {
    if (::rename(base.c_str(), target.c_str()) != 0) return {};
    moved_main = true;
  }
  for (const auto& [suffix, bytes] : {std::pair{"-wal", &saved.wal}, std::pair{"-shm", &saved.shm}}) {
    if (Exists(base + suffix)) {
      // A stale WAL left beside a new store would be replayed into it.
      if (::rename((base + suffix).c_str(), (target + suffix).c_str()) != 0) return {};
    } else if (*bytes) {
      WriteFile(target + suffix, **bytes);
    }
  }
  SyncFolderOf(base);
  return moved_main ? target : target + "-wal";
}

/// Prepares a good connection for use: WAL, synchronous=FULL, the table, the write statement.
bool Configure(sqlite3* db, sqlite3_stmt** upsert) {
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db, "PRAGMA journal_mode=WAL", -1, &st, nullptr) != SQLITE_OK) return false;
  const bool wal = sqlite3_step(st) == SQLITE_ROW &&
                   std::strcmp(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), "wal") == 0;
  sqlite3_finalize(st);
  return wal && Exec(db, "PRAGMA synchronous=FULL") && Exec(db, kCreateTable) &&
         sqlite3_prepare_v3(db, kUpsert, -1, SQLITE_PREPARE_PERSISTENT, upsert, nullptr) == SQLITE_OK;
}

/// Failures that say nothing about the file's health: another process holds it, no permission,
/// a full disk. Such a store must not be moved aside.
bool Transient(sqlite3* db) {
  switch (sqlite3_errcode(db)) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_CANTOPEN:
    case SQLITE_FULL:
    case SQLITE_NOMEM:
      return true;
    default:
      return false;
  }
}

void RemoveCopy(const std::string& path) {
  std::error_code ec;
  for (const char* suffix : {"", "-wal", "-shm", "-journal"}) fs::remove(path + suffix, ec);
}

}  // namespace

SqlitePrefs::SqlitePrefs(std::string path, LogFn log) : path_(std::move(path)), log_(std::move(log)) {}

SqlitePrefs::~SqlitePrefs() {
  sqlite3_finalize(upsert_);
  sqlite3_close(db_);
}

std::unique_ptr<SqlitePrefs> SqlitePrefs::Open(const std::string& path, LogFn log) {
  std::unique_ptr<SqlitePrefs> prefs(new SqlitePrefs(path, std::move(log)));
  prefs->OpenChecked();
  return prefs;
}

void SqlitePrefs::OpenChecked() {
  const auto log = [this](const std::string& line) {
    if (log_) log_(line);
  };
  const int rw = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX;
  const std::string backup_path = path_ + ".bak";
  std::string trouble;  // what was wrong with the store, for the one log line
  std::string moved_to;

  Companions companions;
  if (Exists(path_)) {
    companions = {ReadFile(path_ + "-wal"), ReadFile(path_ + "-shm")};
    Connection db(path_, rw);
    std::string reason = db.get() ? Check(db.get(), cache_) : "unreadable (" + db.error() + ")";
    if (reason.empty() && !Configure(db.get(), &upsert_)) {
      reason = std::string("unusable (") + sqlite3_errmsg(db.get()) + ")";
      sqlite3_finalize(std::exchange(upsert_, nullptr));
    }
    if (!reason.empty() && (!db.get() || Transient(db.get()))) {
      cache_.clear();
      log("prefs: cannot use " + path_ + " now (" + reason +
          "); it is left as it is and progress of this run will not be saved");
      return;
    }
    if (reason.empty()) {
      // Copy the checked store to the backup: write a temporary file, then rename over the old one.
      const std::string temp = backup_path + ".tmp";
      std::error_code ec;
      fs::remove(temp, ec);
      fs::remove(temp + "-journal", ec);
      bool backed_up = false;
      {
        Connection out(temp, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX);
        // The copy carries the WAL flag in its header; a plain rollback journal keeps a
        // read-only open of the backup from leaving -wal and -shm files beside it.
        backed_up = out.get() && Exec(out.get(), "PRAGMA synchronous=FULL") &&
                    CopyDatabase(db.get(), out.get()) && Exec(out.get(), "PRAGMA journal_mode=DELETE");
      }
      backed_up = backed_up && ::rename(temp.c_str(), backup_path.c_str()) == 0;
      if (backed_up) {
        SyncFolderOf(backup_path);
      } else {
        log("prefs: could not back up " + path_ + " to " + backup_path);
      }
      db_ = db.release();
      return;
    }
    cache_.clear();
    trouble = path_ + " failed its check: " + reason;
  } else if (Exists(path_ + "-wal")) {
    trouble = path_ + " is missing but its WAL file is there";
  } else if (Exists(backup_path)) {
    trouble = path_ + " is missing";
  }

  if (!trouble.empty() && (Exists(path_) || Exists(path_ + "-wal") || Exists(path_ + "-shm"))) {
    moved_to = MoveAside(path_, companions);
    if (moved_to.empty()) {
      log("prefs: " + trouble + "; could not move it aside, so progress of this run will not be saved");
      return;
    }
    trouble += "; moved it to " + moved_to;
  }

  // Restore the last good backup, if there is one.
  if (Exists(backup_path)) {
    Connection bak(backup_path, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX);
    Rows rows;
    const std::string reason = bak.get() ? Check(bak.get(), rows) : "unreadable (" + bak.error() + ")";
    if (reason.empty()) {
      Connection db(path_, rw | SQLITE_OPEN_CREATE);
      if (db.get() && CopyDatabase(bak.get(), db.get()) && Check(db.get(), cache_).empty() &&
          Configure(db.get(), &upsert_)) {
        db_ = db.release();
        log("prefs: " + trouble + "; restored " + std::to_string(cache_.size()) +
            (cache_.size() == 1 ? " key from " : " keys from ") + backup_path);
        return;
      }
      sqlite3_finalize(std::exchange(upsert_, nullptr));
      cache_.clear();
      trouble += "; restoring " + backup_path + " failed";
    } else {
      const std::string bak_moved = MoveAside(backup_path);
      trouble += "; the backup " + backup_path + " is bad too (" + reason + ")" +
                 (bak_moved.empty() ? "" : ", moved it to " + bak_moved);
    }
  }

  // A fresh store. A half-written restore is only a copy of the backup, which is still there.
  if (Exists(path_) && Exists(backup_path)) RemoveCopy(path_);
  Connection db(path_, rw | SQLITE_OPEN_CREATE);
  if (db.get() && IsBlank(db.get()) && Configure(db.get(), &upsert_)) {
    db_ = db.release();
    if (!trouble.empty()) log("prefs: " + trouble + "; no good backup, starting a fresh store");
    return;
  }
  sqlite3_finalize(std::exchange(upsert_, nullptr));
  log("prefs: cannot open a store at " + path_ + (trouble.empty() ? "" : " (" + trouble + ")") +
      "; progress of this run will not be saved");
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

bool SqlitePrefs::Set(const std::string& key, const PrefValue& value) {
  if (!db_) {
    // No file behind the store: keep the value for this run so the game stays consistent.
    cache_[key] = value;
    return false;
  }
  sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  switch (value.type) {
    case PrefValue::Type::Int:
      sqlite3_bind_int(upsert_, 2, 0);
      sqlite3_bind_int(upsert_, 3, value.i);
      break;
    case PrefValue::Type::Float:
      sqlite3_bind_int(upsert_, 2, 1);
      sqlite3_bind_double(upsert_, 3, static_cast<double>(value.f));
      break;
    case PrefValue::Type::Text:
      sqlite3_bind_int(upsert_, 2, 2);
      sqlite3_bind_text(upsert_, 3, value.s.data(), static_cast<int>(value.s.size()), SQLITE_TRANSIENT);
      break;
  }
  const int rc = sqlite3_step(upsert_);
  sqlite3_reset(upsert_);
  sqlite3_clear_bindings(upsert_);
  if (rc != SQLITE_DONE) {
    if (log_) log_("prefs: could not save \"" + key + "\": " + sqlite3_errmsg(db_));
    return false;
  }
  cache_[key] = value;
  return true;
}

}  // namespace platform
