// Saved progress on a hostile device: a full disk, a read-only store, a second game on the same
// folder, flipped bits inside values, a negative wallet, and backup generations.
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>

#include <gtest/gtest.h>

#include "case_names.h"
#include "fault_vfs.h"
#include "platform/sqlite_prefs.h"
#include "temp_dir.h"

namespace platform {
namespace {
namespace fs = std::filesystem;
using testing::FaultVfs;

// Reads in binary, so the bytes match what is on disk and can be searched and written back by
// offset. A file that cannot be opened gives an empty string.
std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Replaces the whole file. The stream is a temporary, so it is flushed and closed before the
// function returns and the next open sees the new bytes.
void WriteAll(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Asks SQLite directly instead of going through SqlitePrefs, so a test sees what a file holds and
// not what the prefs object chooses to show. A missing file, a missing table or a missing row
// gives -1, and the read-only flag keeps the query from creating the file it looks for.
int CoinsIn(const std::string& path) {
  sqlite3* db = nullptr;
  int coins = -1;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = 'TotalCoin'", -1, &st, nullptr) ==
            SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW) {
      coins = sqlite3_column_int(st, 0);
    }
    sqlite3_finalize(st);
  }
  // Closed even when the open failed, because SQLite usually hands back a handle then too; closing
  // a null one does nothing.
  sqlite3_close(db);
  return coins;
}

// Creates the file when it is missing, which the tests that build a store or backup by hand rely
// on. A failed ASSERT leaves only this helper, and the calling test goes on.
void Sql(const std::string& path, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
  sqlite3_close(db);
}

class PrefsDurabilityTest : public ::testing::Test {
 protected:
  // The fault settings are static and outlive a test, and some tests leave them switched on, so
  // they are cleared here before the next test opens a store.
  void TearDown() override { FaultVfs::Reset(); }

  // The rule limits the wallet to 0..INT_MAX. With no retry delay, the tests can expect the first
  // write after a fault has gone to reach the disk. The log callback points into this fixture, and
  // lines from several opens pile up in logs_, so tests clear it before they count lines.
  std::unique_ptr<SqlitePrefs> Open(bool through_faults = false) {
    SqlitePrefs::Options options;
    options.rules = {{"TotalCoin", 0, INT_MAX}};
    options.retry_seconds = 0;
    if (through_faults) options.vfs = FaultVfs::Name();
    return SqlitePrefs::Open(
        db_, [this](const std::string& line) { logs_.push_back(line); }, options);
  }
  /// Last session's backup holds 1234 coins; the store itself holds 1500.
  void MakeStoreWithNewerCoinsThanItsBackup() {
    // Each Open() is a temporary that closes at the end of its statement. The second open backs up
    // the 1234 it finds before 1500 is set, and nothing opens the store afterwards, so the backup
    // stays one step behind. A test can then tell by the number which of the two files was read.
    Open()->Set("TotalCoin", PrefValue::Int(1234));
    Open()->Set("TotalCoin", PrefValue::Int(1500));
    logs_.clear();
  }
  // An absent key gives -1, which a stored 0 cannot be mistaken for.
  int Coins(SqlitePrefs& prefs) {
    const auto v = prefs.Get("TotalCoin");
    return v ? v->i : -1;
  }
  // A store that was set aside as damaged is recognised by "corrupt" in its path. Only the top
  // level of the folder is searched.
  bool AnythingMovedAside() const {
    for (const auto& entry : fs::directory_iterator(dir_.path())) {
      if (entry.path().string().find("corrupt") != std::string::npos) return true;
    }
    return false;
  }
  std::string AllLogs() const {
    std::string all;
    for (const auto& l : logs_) all += l + "\n";
    return all;
  }

  TempDir dir_;
  // Built from dir_, so it must stay declared after it.
  std::string db_ = dir_ / "prefs.db";
  std::vector<std::string> logs_;
};

// ------------------------------------------------------------------ the environment fails

class StoreThatCannotBeWritten : public PrefsDurabilityTest, public ::testing::WithParamInterface<int> {};

// The parameter is the SQLite error that writes end with. The sequence is: open while writes fail,
// change a value, clear the fault, write another key, reopen.
TEST_P(StoreThatCannotBeWritten, StaysInPlaceShowsItsCoinsAndSavesOnceItCan) {
  MakeStoreWithNewerCoinsThanItsBackup();
  FaultVfs::WriteError() = GetParam();
  {
    auto prefs = Open(true);
    EXPECT_FALSE(prefs->Saving());
    EXPECT_FALSE(prefs->InUseElsewhere());
    // 1500 can only come from the store, since the backup holds 1234: a failing write must not
    // make the game fall back to older progress.
    EXPECT_EQ(Coins(*prefs), 1500) << "the progress of the last session is shown";
    ASSERT_EQ(logs_.size(), 1u) << AllLogs();
    EXPECT_NE(logs_[0].find("cannot save"), std::string::npos) << logs_[0];
    EXPECT_FALSE(AnythingMovedAside());

    // False means not saved, not refused: the new value is kept in memory and read back as 1550.
    EXPECT_FALSE(prefs->Set("TotalCoin", PrefValue::Int(1550)));  // earned while the disk is full
    EXPECT_EQ(Coins(*prefs), 1550);
    FaultVfs::WriteError() = 0;  // room again: the next write saves what was kept
    // Writing an unrelated key is enough to carry the waiting 1550 to disk with it.
    EXPECT_TRUE(prefs->Set("Other", PrefValue::Int(1)));
    EXPECT_TRUE(prefs->Saving());
  }
  // A fresh object without the fault layer has no memory of the earlier one, so 1550 here proves
  // that it reached the file.
  auto prefs = Open();
  EXPECT_EQ(Coins(*prefs), 1550);
  EXPECT_EQ(prefs->Get("Other")->i, 1);
}

// Covers a full disk, a failed write, sync or shared-memory resize, and refused access; each code
// runs as its own test.
INSTANTIATE_TEST_SUITE_P(Errors, StoreThatCannotBeWritten,
                         ::testing::Values(SQLITE_FULL, SQLITE_IOERR_WRITE, SQLITE_IOERR_FSYNC,
                                           SQLITE_IOERR_SHMSIZE, SQLITE_READONLY, SQLITE_PERM));

TEST_F(PrefsDurabilityTest, AReadOnlyStoreShowsItsCoins) {
  MakeStoreWithNewerCoinsThanItsBackup();
  FaultVfs::ReadOnly() = true;
  auto prefs = Open(true);
  EXPECT_FALSE(prefs->Saving());
  EXPECT_EQ(Coins(*prefs), 1500);
  EXPECT_FALSE(AnythingMovedAside());
  // As with a full disk, the change is shown for this session although it cannot be saved.
  EXPECT_FALSE(prefs->Set("TotalCoin", PrefValue::Int(1600)));
  EXPECT_EQ(Coins(*prefs), 1600);
}

TEST_F(PrefsDurabilityTest, AStoreOrWalThatIsAFolderIsLeftAloneAndTheBackupIsShown) {
  for (const std::string in_the_way : {"prefs.db-wal", "prefs.db"}) {
    SCOPED_TRACE(in_the_way);
    Open()->Set("TotalCoin", PrefValue::Int(700));
    { auto again = Open(); }  // the backup now holds 700 too
    // The store file has to go first, because a folder cannot be created under a name that a file
    // holds. In the "-wal" pass the store file stays and only its companion is blocked.
    if (in_the_way == "prefs.db") fs::remove(db_);
    fs::create_directory(dir_ / in_the_way);
    logs_.clear();
    auto prefs = Open();
    EXPECT_EQ(Coins(*prefs), 700) << AllLogs();
    EXPECT_FALSE(prefs->Saving());
    EXPECT_TRUE(fs::is_directory(dir_ / in_the_way));
    EXPECT_FALSE(AnythingMovedAside()) << AllLogs();
    // The store is closed before the folder is removed, and the folder must be gone before the
    // next pass, whose first step is to save 700 again.
    prefs.reset();
    fs::remove_all(dir_ / in_the_way);
  }
}

TEST_F(PrefsDurabilityTest, AChangeMadeOverAnOlderBackupNeverReplacesTheStoresNewerValue) {
  MakeStoreWithNewerCoinsThanItsBackup();  // store 1500, backup 1234
  fs::create_directory(db_ + "-wal");      // the store cannot be opened at all: the backup is shown
  {
    auto prefs = Open();
    EXPECT_EQ(Coins(*prefs), 1234) << AllLogs();
    // This value rests on the backup's 1234 (1234 + 50 = 1284), so it is older progress than the
    // store's 1500 even though it was set later.
    EXPECT_FALSE(prefs->Set("TotalCoin", PrefValue::Int(1284)));  // 50 earned over the backup's wallet
    EXPECT_FALSE(prefs->Set("Fresh", PrefValue::Int(9)));
    fs::remove(db_ + "-wal");
    // The first write after the folder has gone reaches the store and settles the two waiting
    // changes. TotalCoin exists there with 1500, so 1284 is dropped; Fresh is not in the store, so
    // its 9 is saved along with Later.
    EXPECT_TRUE(prefs->Set("Later", PrefValue::Int(1)));
    EXPECT_EQ(Coins(*prefs), 1500) << "the store's own progress is shown once it can be read";
  }
  auto prefs = Open();
  EXPECT_EQ(Coins(*prefs), 1500) << AllLogs();
  EXPECT_EQ(prefs->Get("Fresh")->i, 9);
  EXPECT_EQ(prefs->Get("Later")->i, 1);
}

// ------------------------------------------------------------------ one game per folder

TEST_F(PrefsDurabilityTest, ASecondGameOnTheSameFolderNeitherReadsNorWrites) {
  Open()->Set("TotalCoin", PrefValue::Int(200));
  // Two pipes keep the processes in step: the child reports that its write is done, then holds the
  // store open until the parent lets it go.
  int to_parent[2], to_child[2];
  ASSERT_EQ(pipe(to_parent), 0);
  ASSERT_EQ(pipe(to_child), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    auto prefs = SqlitePrefs::Open(db_, nullptr);
    char c = prefs->Set("TotalCoin", PrefValue::Int(400)) ? 'y' : 'n';
    // The read blocks, so the child keeps the store for as long as the parent tests its second
    // open. Leaving through _exit runs no destructors, so the child neither closes its prefs nor
    // tears down its copy of the fixture.
    if (write(to_parent[1], &c, 1) != 1 || read(to_child[0], &c, 1) != 1) _exit(3);
    _exit(0);
  }
  char c = 0;
  // Without this wait the parent could open the store first and become its owner.
  ASSERT_EQ(read(to_parent[0], &c, 1), 1);
  ASSERT_EQ(c, 'y');
  {
    auto second = Open();
    EXPECT_TRUE(second->InUseElsewhere());
    EXPECT_FALSE(second->Set("TotalCoin", PrefValue::Int(150)));
    EXPECT_FALSE(second->Has("TotalCoin")) << "no stale copy is shown";
    ASSERT_EQ(logs_.size(), 1u) << AllLogs();
    EXPECT_NE(logs_[0].find("in use by another game"), std::string::npos) << logs_[0];
  }
  // Any byte will do. It is sent after the second prefs object is gone, and waitpid makes sure the
  // child has let go before the last open, which must find the child's 400 and not the refused
  // 150.
  ASSERT_EQ(write(to_child[1], &c, 1), 1);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_EQ(Coins(*Open()), 400);
  EXPECT_FALSE(AnythingMovedAside());
}

// ------------------------------------------------------------------ damaged values

struct Flip {
  // One damaged bit: byte counts from the start of the pattern, and bit 0 is the lowest.
  const char* name;
  const char* pattern;  // bytes of the stored value to find in the file
  size_t byte;
  int bit;
};

// SQLite stores integers with the high byte first, so 0x12345678 appears in the file as 12 34 56
// 78. Flipping bit 7 of the first byte gives 0x92345678, a negative wallet, but bit 0 gives
// 0x13345678, which is within the allowed range, so a range check alone would miss it.
const Flip kFlips[] = {
    {"wallet first byte low bit", "\x12\x34\x56\x78", 0, 0},
    {"wallet first byte sign bit", "\x12\x34\x56\x78", 0, 7},
    {"wallet second byte", "\x12\x34\x56\x78", 1, 3},
    {"wallet last byte low bit", "\x12\x34\x56\x78", 3, 0},
    {"wallet last byte", "\x12\x34\x56\x78", 3, 5},
    {"outfit text first letter", "DRESS-RED-AND-BLUE", 0, 1},
    {"outfit text middle", "DRESS-RED-AND-BLUE", 9, 6},
    {"outfit text last letter", "DRESS-RED-AND-BLUE", 17, 0},
};

// GoogleTest finds this by argument type and prints the case's name instead of its raw bytes.
void PrintTo(const Flip& f, std::ostream* out) {
  *out << f.name;
}

class FlippedBit : public PrefsDurabilityTest, public ::testing::WithParamInterface<Flip> {};

TEST_P(FlippedBit, IsSeenAndTheValueComesBackFromTheBackup) {
  {
    auto prefs = Open();
    prefs->Set("TotalCoin", PrefValue::Int(0x12345678));
    prefs->Set("Outfit", PrefValue::Text("DRESS-RED-AND-BLUE"));
    for (int i = 0; i < 50; ++i) prefs->Set("Achievement" + std::to_string(i), PrefValue::Int(i));
  }
  { auto again = Open(); }  // the backup holds the good values
  std::string bytes = ReadAll(db_);
  const size_t at = bytes.find(GetParam().pattern);
  ASSERT_NE(at, std::string::npos);
  // A second match could be a stale copy, and flipping that one would leave the live value intact
  // and prove nothing.
  ASSERT_EQ(bytes.find(GetParam().pattern, at + 1), std::string::npos) << "the value is stored once";
  // For example, 0x12 with bit 7 flipped becomes 0x92; no other bit of the file changes.
  bytes[at + GetParam().byte] ^= static_cast<char>(1 << GetParam().bit);
  WriteAll(db_, bytes);
  logs_.clear();

  auto prefs = Open();
  EXPECT_TRUE(prefs->Saving());
  EXPECT_EQ(Coins(*prefs), 0x12345678);
  EXPECT_EQ(prefs->Get("Outfit")->s, "DRESS-RED-AND-BLUE");
  EXPECT_EQ(prefs->Get("Achievement49")->i, 49);
  // One line has to report both the damage and the recovery.
  ASSERT_EQ(logs_.size(), 1u) << AllLogs();
  EXPECT_NE(logs_[0].find("damaged value"), std::string::npos) << logs_[0];
  EXPECT_NE(logs_[0].find("recovered"), std::string::npos) << logs_[0];
  EXPECT_FALSE(AnythingMovedAside());
  // The repair is saved: the next open finds nothing wrong.
  prefs.reset();
  logs_.clear();
  EXPECT_EQ(Coins(*Open()), 0x12345678);
  EXPECT_TRUE(logs_.empty()) << AllLogs();
}

INSTANTIATE_TEST_SUITE_P(Flips, FlippedBit, ::testing::ValuesIn(kFlips), CaseName());

TEST_F(PrefsDurabilityTest, ANegativeWalletIsNotProgress) {
  // This table has no checksum column, so the range rule is what rejects -31268. The sound Lock1
  // row beside it must survive.
  const std::string legacy =
      "CREATE TABLE prefs(key TEXT PRIMARY KEY, type INTEGER NOT NULL, value);"
      "INSERT INTO prefs VALUES('TotalCoin', 0, -31268), ('Lock1', 0, 1);";
  Sql(db_, legacy);
  {
    auto prefs = Open();
    EXPECT_FALSE(prefs->Has("TotalCoin"));  // reads as 0
    EXPECT_EQ(prefs->Get("Lock1")->i, 1);
    EXPECT_NE(AllLogs().find("no good copy of \"TotalCoin\""), std::string::npos) << AllLogs();
  }
  // With a backup that holds a sound wallet, that wallet comes back.
  fs::remove(db_);
  // Both files are cleared so that the second half starts from known rows; CREATE TABLE would also
  // fail on a file that already has the table.
  fs::remove(db_ + ".bak");
  Sql(db_, legacy);
  Sql(db_ + ".bak",
      "CREATE TABLE prefs(key TEXT PRIMARY KEY, type INTEGER NOT NULL, value);"
      "INSERT INTO prefs VALUES('TotalCoin', 0, 1200);");
  EXPECT_EQ(Coins(*Open()), 1200);
}

// ------------------------------------------------------------------ backups

TEST_F(PrefsDurabilityTest, ThreeBackupGenerationsRotateOnEveryCheckpoint) {
  auto prefs = Open();
  for (int coins : {100, 200, 300, 400}) {
    prefs->Set("TotalCoin", PrefValue::Int(coins));
    ASSERT_TRUE(prefs->Checkpoint());
  }
  const auto backups = prefs->BackupPaths();
  prefs.reset();
  std::vector<int> held;
  // Newest first. The checkpoints leave 100, then 200 100, then 300 200 100, and the fourth pushes
  // 100 out.
  for (const auto& path : backups) held.push_back(CoinsIn(path));
  // The open's own backup (an empty store) and the first checkpoint have rotated out.
  EXPECT_EQ(held, (std::vector<int>{400, 300, 200}));
}

TEST_F(PrefsDurabilityTest, ARestoreAfterACheckpointKeepsThatOrdersCoins) {
  {
    auto prefs = Open();
    prefs->Set("TotalCoin", PrefValue::Int(50));  // an order paid out
    prefs->Checkpoint();
    prefs->Set("TotalCoin", PrefValue::Int(70));  // the next order, not finished when the store broke
  }
  // These bytes are no SQLite file, so nothing can be read from the store. The 70 set after the
  // checkpoint is lost with it, and the 50 comes from the backup.
  WriteAll(db_, std::string(8192, 'x'));
  auto prefs = Open();
  EXPECT_EQ(Coins(*prefs), 50) << AllLogs();
}

/// Which file each backup generation is (inode and change time), "" for a missing one: a rotation
/// or a new copy changes the list, an open that only reads the backups does not.
std::vector<std::string> GenerationFiles(const std::vector<std::string>& paths) {
  std::vector<std::string> files;
  for (const auto& path : paths) {
    struct stat st {};
    // A move takes the inode to another place in the list, and a rewrite in place keeps the inode
    // but alters the change time, so either one shows.
    files.push_back(::stat(path.c_str(), &st) != 0
                        ? ""
                        : std::to_string(st.st_ino) + "@" + std::to_string(st.st_ctim.tv_sec) + "." +
                              std::to_string(st.st_ctim.tv_nsec));
  }
  return files;
}

TEST_F(PrefsDurabilityTest, AGenerationIsWrittenOnlyWhenTheRowsChanged) {
  Open()->Set("TotalCoin", PrefValue::Int(5));
  const auto backups = Open()->BackupPaths();  // this open backs the 5 coins up
  const auto first = GenerationFiles(backups);
  ASSERT_NE(first[0], "");
  ASSERT_EQ(first[1], "") << "one change, one generation";

  {
    auto again = Open();  // nothing changed since that backup
    EXPECT_TRUE(again->Checkpoint());
    // Setting a value equal to the stored one must not count as a change, or each such write would
    // use up a generation.
    again->Set("TotalCoin", PrefValue::Int(5));  // the same value again
    EXPECT_TRUE(again->Checkpoint());
  }
  { auto again = Open(); }
  EXPECT_EQ(GenerationFiles(backups), first) << "no copy and no rotation for unchanged rows";

  Open()->Set("TotalCoin", PrefValue::Int(6));
  { auto changed = Open(); }
  EXPECT_EQ(CoinsIn(backups[0]), 6);
  EXPECT_EQ(CoinsIn(backups[1]), 5) << "the earlier generation moved down";
  {
    auto prefs = Open();
    prefs->Set("TotalCoin", PrefValue::Int(7));
    EXPECT_TRUE(prefs->Checkpoint());
    EXPECT_TRUE(prefs->Checkpoint());  // the second one has nothing new
  }
  // The opens and checkpoints turn 5 into 6 5 and then 7 6 5. If the repeated checkpoint had
  // rotated as well, the list would be 7 7 6 and the 5 would be lost.
  EXPECT_EQ((std::vector<int>{CoinsIn(backups[0]), CoinsIn(backups[1]), CoinsIn(backups[2])}),
            (std::vector<int>{7, 6, 5}))
      << "the unchanged opens pushed no distinct generation out";
  EXPECT_TRUE(logs_.empty()) << AllLogs();
}

// One way to spoil the newest backup; change receives its path and runs while no store is open.
struct NewestBackupChange {
  const char* name;
  std::function<void(const std::string& bak)> change;
};

// The edit to 900 leaves the old checksum beside it, so the two disagree. The table without
// checksums holds the right 300 but cannot prove it, so it has to be replaced too.
const NewestBackupChange kNewestBackupChanges[] = {
    {"truncated", [](const std::string& bak) { fs::resize_file(bak, fs::file_size(bak) / 2); }},
    {"a value edited behind its checksum",
     [](const std::string& bak) { Sql(bak, "UPDATE prefs SET value = 900 WHERE key = 'TotalCoin'"); }},
    {"from before row checksums",
     [](const std::string& bak) {
       fs::remove(bak);
       Sql(bak,
           "CREATE TABLE prefs(key TEXT PRIMARY KEY, type INTEGER NOT NULL, value);"
           "INSERT INTO prefs VALUES('TotalCoin', 0, 300);");
     }},
    {"deleted", [](const std::string& bak) { fs::remove(bak); }},
};

void PrintTo(const NewestBackupChange& c, std::ostream* out) {
  *out << c.name;
}

class NewestBackupNoLongerGood : public PrefsDurabilityTest,
                                 public ::testing::WithParamInterface<NewestBackupChange> {};

// First shows that an open replaces a bad backup even when the store is unchanged, then destroys
// the store to show that the replacement can be restored from.
TEST_P(NewestBackupNoLongerGood, IsReplacedAtTheNextOpenAndADamagedStoreStillComesBack) {
  Open()->Set("TotalCoin", PrefValue::Int(300));
  { auto again = Open(); }  // the backup holds the 300 coins
  GetParam().change(db_ + ".bak");
  { auto unchanged = Open(); }  // the store did not change, but its backup is no good copy of it
  {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2((db_ + ".bak").c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    // The query fails if the table has no sum column, which tells a new copy from the table
    // without checksums.
    EXPECT_EQ(sqlite3_exec(db, "SELECT sum FROM prefs", nullptr, nullptr, nullptr), SQLITE_OK)
        << "the new copy has its checksums";
    sqlite3_close(db);
  }
  // Had the edited backup been kept, this would read 900.
  EXPECT_EQ(CoinsIn(db_ + ".bak"), 300);

  // With the store ruined, the 300 has to come from the backup that was just rewritten, and the
  // log must name that file.
  WriteAll(db_, std::string(8192, 'x'));
  logs_.clear();
  auto prefs = Open();
  EXPECT_EQ(Coins(*prefs), 300) << AllLogs();
  EXPECT_NE(AllLogs().find("restored 1 key from " + db_ + ".bak"), std::string::npos) << AllLogs();
}

INSTANTIATE_TEST_SUITE_P(Changes, NewestBackupNoLongerGood, ::testing::ValuesIn(kNewestBackupChanges),
                         CaseName());

}  // namespace
}  // namespace platform
