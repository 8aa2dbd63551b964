// The SQLite prefs store: values survive reopening and a kill -9 right after Set returned.
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <set>

#include <gtest/gtest.h>

#include "platform/sqlite_prefs.h"
#include "temp_dir.h"

namespace platform {
namespace {

class SqlitePrefsTest : public ::testing::Test {
 protected:
  std::unique_ptr<SqlitePrefs> Open() {
    return SqlitePrefs::Open(dir_ / "prefs.db", [this](const std::string& line) { logs_.push_back(line); });
  }
  TempDir dir_;
  std::vector<std::string> logs_;
};

TEST_F(SqlitePrefsTest, ValuesOfEveryTypeSurviveReopening) {
  const std::vector<std::pair<std::string, PrefValue>> cases = {
      {"TotalCoin", PrefValue::Int(1200)},
      {"min", PrefValue::Int(std::numeric_limits<int32_t>::min())},
      {"max", PrefValue::Int(std::numeric_limits<int32_t>::max())},
      {"SpriteFillAmount", PrefValue::Float(0.35f)},
      {"tiny", PrefValue::Float(1e-30f)},
      {"String1", PrefValue::Text("638712345678901234")},
      {"empty", PrefValue::Text("")},
      {"nul inside", PrefValue::Text(std::string("a\0b", 3))},
      {"utf8 \xc3\xa9", PrefValue::Text("caf\xc3\xa9")},
      // Keys are outside text: they go through bound parameters.
      {"'); DROP TABLE prefs; --", PrefValue::Int(7)},
      {"", PrefValue::Int(3)},
  };
  {
    auto prefs = Open();
    ASSERT_TRUE(prefs->Durable());
    for (const auto& [key, value] : cases) EXPECT_TRUE(prefs->Set(key, value)) << key;
  }
  auto prefs = Open();
  EXPECT_EQ(prefs->Keys().size(), cases.size());
  for (const auto& [key, value] : cases) {
    const auto got = prefs->Get(key);
    ASSERT_TRUE(got) << key;
    EXPECT_EQ(got->type, value.type) << key;
    EXPECT_EQ(got->i, value.i) << key;
    EXPECT_EQ(got->f, value.f) << key;
    EXPECT_EQ(got->s, value.s) << key;
  }
  EXPECT_TRUE(logs_.empty()) << logs_.front();
}

TEST_F(SqlitePrefsTest, KeysAreCaseSensitiveAndAWriteReplacesTypeAndValue) {
  {
    auto prefs = Open();
    prefs->Set("Sound", PrefValue::Int(1));
    prefs->Set("sound", PrefValue::Text("on"));
    prefs->Set("Sound", PrefValue::Float(2.5f));
  }
  auto prefs = Open();
  EXPECT_EQ(prefs->Get("Sound")->type, PrefValue::Type::Float);
  EXPECT_EQ(prefs->Get("Sound")->f, 2.5f);
  EXPECT_EQ(prefs->Get("sound")->s, "on");
  EXPECT_FALSE(prefs->Has("SOUND"));
  EXPECT_FALSE(prefs->Get("SOUND"));
}

TEST_F(SqlitePrefsTest, NanAndInfinityComeBackAndDoNotLookLikeDamage) {
  {
    auto prefs = Open();
    prefs->Set("nan", PrefValue::Float(std::numeric_limits<float>::quiet_NaN()));
    prefs->Set("inf", PrefValue::Float(std::numeric_limits<float>::infinity()));
  }
  auto prefs = Open();
  EXPECT_TRUE(std::isnan(prefs->Get("nan")->f));
  EXPECT_TRUE(std::isinf(prefs->Get("inf")->f));
  EXPECT_TRUE(logs_.empty()) << logs_.front();
}

TEST_F(SqlitePrefsTest, TheFileHasOneTableInWalModeAndAGoodStoreIsBackedUp) {
  { Open()->Set("TotalCoin", PrefValue::Int(5)); }
  { auto reopened = Open(); }  // the second open checks the store and copies it
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open_v2((dir_ / "prefs.db.bak").c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  sqlite3_stmt* st = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = 'TotalCoin'", -1, &st, nullptr),
            SQLITE_OK);
  ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
  EXPECT_EQ(sqlite3_column_int(st, 0), 5);
  sqlite3_finalize(st);
  sqlite3_close(db);

  {
    // While the game has the store open, nobody else can read it (one game per data folder).
    auto prefs = Open();
    ASSERT_EQ(sqlite3_open((dir_ / "prefs.db").c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, "SELECT count(*) FROM prefs", nullptr, nullptr, nullptr), SQLITE_BUSY);
    sqlite3_close(db);
  }
  ASSERT_EQ(sqlite3_open((dir_ / "prefs.db").c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &st, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
  EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), "wal");
  sqlite3_finalize(st);
  sqlite3_close(db);
}

// A child process writes keys and reports each one through a pipe after Set returned; the
// parent kills it with SIGKILL mid-stream. Every reported key must be in the reopened store.
TEST_F(SqlitePrefsTest, EverySetThatReturnedSurvivesKill9) {
  constexpr int kKeys = 100000;  // far more than get written before the kill
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(fds[0]);
    auto prefs = SqlitePrefs::Open(dir_ / "prefs.db", nullptr);
    for (int i = 0; i < kKeys; ++i) {
      if (!prefs->Set("key" + std::to_string(i), PrefValue::Int(i * 7))) _exit(2);
      if (write(fds[1], &i, sizeof i) != sizeof i) _exit(3);
    }
    _exit(0);
  }
  close(fds[1]);
  std::set<int> reported;
  int i = 0;
  while (reported.size() < 300 && read(fds[0], &i, sizeof i) == sizeof i) reported.insert(i);
  kill(child, SIGKILL);
  // The last few reports may still sit in the pipe: they were sent after Set returned too.
  while (read(fds[0], &i, sizeof i) == sizeof i) reported.insert(i);
  close(fds[0]);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status)) << "the child finished before the kill; status " << status;
  ASSERT_GE(reported.size(), 300u);

  auto prefs = Open();
  for (int key : reported) {
    const auto got = prefs->Get("key" + std::to_string(key));
    ASSERT_TRUE(got) << "key" << key << " was reported written but is lost";
    EXPECT_EQ(got->i, key * 7);
  }
  EXPECT_TRUE(logs_.empty()) << logs_.front();
}

TEST_F(SqlitePrefsTest, AFolderThatCannotHoldAStoreGivesAMemoryStoreAndALogLine) {
  auto prefs = SqlitePrefs::Open(dir_ / "no/such/folder/prefs.db",
                                 [this](const std::string& line) { logs_.push_back(line); });
  EXPECT_FALSE(prefs->Durable());
  EXPECT_FALSE(prefs->Set("TotalCoin", PrefValue::Int(10)));  // not saved: reported as such
  EXPECT_EQ(prefs->Get("TotalCoin")->i, 10);                  // but the run stays consistent
  ASSERT_EQ(logs_.size(), 1u);
  EXPECT_NE(logs_[0].find("cannot save"), std::string::npos) << logs_[0];
}

}  // namespace
}  // namespace platform
