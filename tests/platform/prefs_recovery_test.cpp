// Damaged prefs files: the bad store is moved aside, the last good backup comes back, a log
// line says what happened, and nothing crashes.
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>

#include <sqlite3.h>

#include <gtest/gtest.h>

#include "case_names.h"
#include "platform/sqlite_prefs.h"
#include "temp_dir.h"

namespace platform {
namespace {
namespace fs = std::filesystem;

// Reads through the stream buffer, so no whitespace or zero byte is skipped; the empty braces are
// the end iterator. A file that cannot be opened reads as an empty string.
std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void WriteAll(const std::string& path, const std::string& bytes) {
  // The temporary stream closes at the end of this statement, so the bytes are in the file before
  // a caller reads it or opens the store.
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// The change works on the whole file in memory, so it can shorten the file as well as flip bytes.
void Patch(const std::string& path, const std::function<void(std::string&)>& change) {
  std::string bytes = ReadAll(path);
  change(bytes);
  WriteAll(path, bytes);
}

class PrefsRecoveryTest : public ::testing::Test {
 protected:
  std::unique_ptr<SqlitePrefs> Open() {
    return SqlitePrefs::Open(db_, [this](const std::string& line) { logs_.push_back(line); });
  }
  // A store with many keys (several pages) that was opened twice, so prefs.db.bak holds them;
  // then one more key written after the backup.
  void MakeBackedUpStore() {
    {
      auto prefs = Open();
      for (int i = 0; i < 300; ++i) prefs->Set("Achievement" + std::to_string(i), PrefValue::Int(i));
      prefs->Set("TotalCoin", PrefValue::Int(1200));
    }
    // This second open makes the backup, before Set runs. The backup therefore holds 300 + 1 = 301
    // keys and the store 302. The temporary store closes at the end of the statement.
    Open()->Set("AfterBackup", PrefValue::Int(1));
    ASSERT_TRUE(fs::exists(db_ + ".bak"));
    ASSERT_FALSE(fs::exists(db_ + "-wal"));  // a clean close folds the WAL into the file
    // Tests count the lines of the damaged open alone, so lines from the setup must not stay in
    // the list.
    logs_.clear();
  }
  std::string AllLogs() const {
    std::string all;
    for (const auto& l : logs_) all += l + "\n";
    return all;
  }

  // Declared before db_, whose initializer uses it.
  TempDir dir_;
  std::string db_ = dir_ / "prefs.db";
  std::vector<std::string> logs_;
};

// One way to spoil a closed store file; change edits its bytes in place.
struct Damage {
  const char* name;
  std::function<void(std::string& bytes)> change;
};

// The offsets count on a file of at least 8192 bytes, which the 300 keys provide. With 4096-byte
// pages, byte 4096 starts the second page, and the torn root page loses bytes 6144 to 8191. Bytes
// 16 and 17 hold the page size, high byte first: flipping 0x04 turns 0x1000 (4096) into 0x1400
// (5120), which is no power of two. SQLite takes an empty file for a new database, so that case
// cannot rely on an SQLite error.
const Damage kDamages[] = {
    {"truncated to half", [](std::string& b) { b.resize(b.size() / 2); }},
    {"truncated inside the header", [](std::string& b) { b.resize(50); }},
    {"truncated to nothing", [](std::string& b) { b.clear(); }},
    {"torn root page (second half zeroed)",
     [](std::string& b) { std::fill(b.begin() + 4096 + 2048, b.begin() + 8192, '\0'); }},
    {"torn last page (second half random)",
     [](std::string& b) {
       // The fixed seed gives the same damage on every run, so a failure can be repeated.
       std::mt19937 rng(7);
       for (size_t i = b.size() - 2048; i < b.size(); ++i) b[i] = static_cast<char>(rng());
     }},
    {"bit flip in the magic header", [](std::string& b) { b[3] ^= 0x01; }},
    {"bit flip in a page type", [](std::string& b) { b[4096] ^= 0x01; }},
    {"bit flip in the page size", [](std::string& b) { b[16] ^= 0x04; }},
    {"garbage",
     [](std::string& b) {
       std::mt19937 rng(11);
       for (char& c : b) c = static_cast<char>(rng());
     }},
};

// gtest prints the case by its name instead of its bytes.
void PrintTo(const Damage& c, std::ostream* out) {
  *out << c.name;
}

// The fixture already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class DamagedStoreTest : public PrefsRecoveryTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedStoreTest, IsMovedAsideAndTheBackupRestored) {
  MakeBackedUpStore();
  // The bytes are taken before Open, which moves the file away.
  const std::string damaged = [&] {
    Patch(db_, GetParam().change);
    return ReadAll(db_);
  }();

  auto prefs = Open();
  ASSERT_TRUE(prefs->Durable()) << AllLogs();
  // Stops the test here on a wrong count, since the next lines index logs_[0].
  ASSERT_EQ(logs_.size(), 1u) << AllLogs();
  EXPECT_NE(logs_[0].find("failed its check"), std::string::npos) << logs_[0];
  EXPECT_NE(logs_[0].find("prefs.db.corrupt-1"), std::string::npos) << logs_[0];
  EXPECT_NE(logs_[0].find("restored 301 keys"), std::string::npos) << logs_[0];
  // The damaged file is kept byte for byte, never deleted.
  EXPECT_EQ(ReadAll(db_ + ".corrupt-1"), damaged);
  ASSERT_TRUE(prefs->Get("TotalCoin"));
  EXPECT_EQ(prefs->Get("TotalCoin")->i, 1200);
  EXPECT_EQ(prefs->Get("Achievement299")->i, 299);
  EXPECT_FALSE(prefs->Has("AfterBackup"));  // written after the last good backup
  // Reading the backup leaves nothing beside it.
  EXPECT_FALSE(fs::exists(db_ + ".bak-wal"));
  EXPECT_FALSE(fs::exists(db_ + ".bak-shm"));

  // The restored store is a normal one again.
  EXPECT_TRUE(prefs->Set("Later", PrefValue::Int(2)));
  // Closes the store before it is opened again; an open store keeps other connections out.
  prefs.reset();
  logs_.clear();
  EXPECT_EQ(Open()->Get("Later")->i, 2);
  EXPECT_TRUE(logs_.empty()) << AllLogs();
}

INSTANTIATE_TEST_SUITE_P(Damages, DamagedStoreTest, ::testing::ValuesIn(kDamages), CaseName());

TEST_F(PrefsRecoveryTest, WalAndShmFilesMoveAsideWithTheStoreAndEarlierCopiesAreKept) {
  MakeBackedUpStore();
  // Occupies the first number, so the damaged store has to go to corrupt-2.
  WriteAll(db_ + ".corrupt-1", "an earlier damaged store");
  WriteAll(db_, std::string(8192, 'x'));
  // A clean close leaves no side files, so they are planted by hand. Left in place, they would sit
  // beside the restored store under the names SQLite looks for.
  WriteAll(db_ + "-wal", "wal bytes");
  WriteAll(db_ + "-shm", "shm bytes");

  auto prefs = Open();
  EXPECT_EQ(prefs->Get("TotalCoin")->i, 1200);
  EXPECT_EQ(ReadAll(db_ + ".corrupt-1"), "an earlier damaged store");
  EXPECT_EQ(ReadAll(db_ + ".corrupt-2"), std::string(8192, 'x'));
  EXPECT_EQ(ReadAll(db_ + ".corrupt-2-wal"), "wal bytes");
  EXPECT_EQ(ReadAll(db_ + ".corrupt-2-shm"), "shm bytes");
}

TEST_F(PrefsRecoveryTest, AMissingStoreComesBackFromTheBackup) {
  MakeBackedUpStore();
  fs::remove(db_);
  auto prefs = Open();
  EXPECT_EQ(prefs->Get("TotalCoin")->i, 1200);
  ASSERT_EQ(logs_.size(), 1u) << AllLogs();
  EXPECT_NE(logs_[0].find("missing"), std::string::npos) << logs_[0];
}

TEST_F(PrefsRecoveryTest, WithABadBackupTooAFreshStoreStartsAndBothFilesAreKept) {
  MakeBackedUpStore();
  WriteAll(db_, "not a database at all, not even close to one........................................");
  // Both sources are now bad, and the one log line expected below covers both.
  Patch(db_ + ".bak", [](std::string& b) { b.resize(b.size() / 2); });
  const std::string bad_backup = ReadAll(db_ + ".bak");

  auto prefs = Open();
  ASSERT_TRUE(prefs->Durable());
  EXPECT_TRUE(prefs->Keys().empty());
  ASSERT_EQ(logs_.size(), 1u) << AllLogs();
  EXPECT_NE(logs_[0].find("no good backup, starting a fresh store"), std::string::npos) << logs_[0];
  EXPECT_TRUE(fs::exists(db_ + ".corrupt-1"));
  EXPECT_EQ(ReadAll(db_ + ".bak.corrupt-1"), bad_backup);
}

TEST_F(PrefsRecoveryTest, ADamagedFirstStoreWithNoBackupStartsFreshWithALogLine) {
  // No store was opened before this, so no backup exists.
  WriteAll(db_, std::string(4096, '\x5a'));
  auto prefs = Open();
  ASSERT_TRUE(prefs->Durable());
  EXPECT_TRUE(prefs->Keys().empty());
  ASSERT_EQ(logs_.size(), 1u) << AllLogs();
  EXPECT_NE(logs_[0].find("no good backup"), std::string::npos) << logs_[0];
  EXPECT_TRUE(fs::exists(db_ + ".corrupt-1"));
}

// These files are sound SQLite databases, so a check of the file structure alone would pass them.
// In turn they have no type column, no prefs table, text under type 0, and a number under type 0
// above the int32 maximum of 2147483647.
TEST_F(PrefsRecoveryTest, AStoreWithAForeignTableShapeOrValueTypeIsNotTrusted) {
  const std::vector<std::string> bad_stores = {
      "CREATE TABLE prefs(key TEXT PRIMARY KEY, value)",
      "CREATE TABLE other(x)",
      "CREATE TABLE prefs(key TEXT PRIMARY KEY, type INTEGER NOT NULL, value);"
      "INSERT INTO prefs VALUES('TotalCoin', 0, 'lots')",
      "CREATE TABLE prefs(key TEXT PRIMARY KEY, type INTEGER NOT NULL, value);"
      "INSERT INTO prefs VALUES('TotalCoin', 0, 99999999999)",
  };
  for (const auto& sql : bad_stores) {
    // A new folder for each case, so that no store, backup or corrupt-1 from the case before can
    // affect the result.
    TempDir dir;
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((dir / "prefs.db").c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    sqlite3_close(db);
    std::vector<std::string> logs;
    auto prefs = SqlitePrefs::Open(dir / "prefs.db", [&](const std::string& l) { logs.push_back(l); });
    EXPECT_TRUE(prefs->Keys().empty()) << sql;
    EXPECT_EQ(logs.size(), 1u) << sql;
    EXPECT_TRUE(fs::exists(dir / "prefs.db.corrupt-1")) << sql;
  }
}

}  // namespace
}  // namespace platform
