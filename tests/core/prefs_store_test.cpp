// PrefsStore: typed reads with defaults, bools as 1/0, the saturating wallet.
#include "core/prefs_store.h"

#include <climits>
#include <fstream>

#include <gtest/gtest.h>

#include "../platform/temp_dir.h"
#include "platform/services.h"

namespace {

// Runs PrefsStore's static calls against a store in a temporary folder, new for each test. The
// constructor installs the fixture's headless services as the platform's current ones, which is
// how calls that take no handle reach this store, and the destructor clears that pointer before
// the members go. Reopen stands for a restart of the game, so what is read after it comes from
// what was kept on disk.
class PrefsStoreTest : public ::testing::Test {
 protected:
  PrefsStoreTest() { platform::Set(services_.get()); }
  ~PrefsStoreTest() override { platform::Set(nullptr); }
  // Passes PrefsStore::Rules(), which the first Create does not, so stored values are checked only
  // from the first Reopen on. No PrefsStore call may come between the reset and the Set.
  void Reopen() {
    services_.reset();  // one game at a time holds the store
    services_ = platform::HeadlessServices::Create(dir_.path(), PrefsStore::Rules());
    platform::Set(services_.get());
  }
  // Declared before services_ because that initialiser needs the path; destruction runs backwards,
  // so the store closes before its folder goes.
  TempDir dir_;
  std::unique_ptr<platform::HeadlessServices> services_ = platform::HeadlessServices::Create(dir_.path());
};

TEST_F(PrefsStoreTest, MissingKeysReadAsZeroEmptyOrTheDefault) {
  EXPECT_EQ(PrefsStore::GetInt("TotalCoin"), 0);
  EXPECT_EQ(PrefsStore::GetInt("TimeStart", 5), 5);
  EXPECT_EQ(PrefsStore::GetFloat("SpriteFillAmount"), 0.0f);
  EXPECT_EQ(PrefsStore::GetFloat("SpriteFillAmount", 0.5f), 0.5f);
  EXPECT_EQ(PrefsStore::GetString("String1"), "");
  EXPECT_EQ(PrefsStore::GetString("String1", "x"), "x");
  EXPECT_FALSE(PrefsStore::HasKey("TotalCoin"));
  EXPECT_FALSE(PrefsStore::GetBool("PrivacyPolicy"));
}

TEST_F(PrefsStoreTest, ValuesPersistAcrossRunsAndKeysAreCaseSensitive) {
  PrefsStore::SetInt("TotalCoin", 1200);
  PrefsStore::SetFloat("SpriteFillAmount", 0.15f);
  PrefsStore::SetString("String1", "638712345678901234");
  PrefsStore::SetInt("buy5", 9);
  Reopen();
  EXPECT_EQ(PrefsStore::GetInt("TotalCoin"), 1200);
  // Compared without a tolerance: the float must come back exactly as it was stored.
  EXPECT_EQ(PrefsStore::GetFloat("SpriteFillAmount"), 0.15f);
  EXPECT_EQ(PrefsStore::GetString("String1"), "638712345678901234");
  EXPECT_TRUE(PrefsStore::HasKey("buy5"));
  EXPECT_FALSE(PrefsStore::HasKey("Buy5"));
  EXPECT_EQ(PrefsStore::GetInt("Buy5"), 0);
}

TEST_F(PrefsStoreTest, AKeyOfAnotherTypeReadsAsTheDefault) {
  PrefsStore::SetFloat("progress", 3.0f);
  PrefsStore::SetInt("count", 3);
  PrefsStore::SetString("text", "3");
  // Nothing is converted: 3.0f does not read as the int 3, though HasKey still finds the key.
  EXPECT_EQ(PrefsStore::GetInt("progress"), 0);
  EXPECT_EQ(PrefsStore::GetInt("progress", -1), -1);
  EXPECT_EQ(PrefsStore::GetInt("text", -1), -1);
  EXPECT_EQ(PrefsStore::GetFloat("count", -1.0f), -1.0f);
  EXPECT_EQ(PrefsStore::GetString("count", "d"), "d");
  EXPECT_TRUE(PrefsStore::HasKey("progress"));
}

TEST_F(PrefsStoreTest, BoolsAreOneAndZeroAndOnlyOneReadsTrue) {
  PrefsStore::SetBool("PrivacyPolicy", true);
  EXPECT_EQ(PrefsStore::GetInt("PrivacyPolicy"), 1);
  EXPECT_TRUE(PrefsStore::GetBool("PrivacyPolicy"));
  PrefsStore::SetBool("PrivacyPolicy", false);
  EXPECT_EQ(PrefsStore::GetInt("PrivacyPolicy"), 0);
  EXPECT_FALSE(PrefsStore::GetBool("PrivacyPolicy"));
  PrefsStore::SetInt("Start2", 2);
  EXPECT_FALSE(PrefsStore::GetBool("Start2"));
  PrefsStore::SetFloat("f", 1.0f);
  EXPECT_FALSE(PrefsStore::GetBool("f"));
}

TEST_F(PrefsStoreTest, AddCoinsIsReadModifyWriteThatStopsAtTheIntRange) {
  EXPECT_EQ(PrefsStore::AddCoins(50), 50);
  EXPECT_EQ(PrefsStore::AddCoins(-20), 30);
  EXPECT_EQ(PrefsStore::GetInt("TotalCoin"), 30);
  PrefsStore::SetInt("TotalCoin", INT_MAX - 5);
  // INT_MAX - 5 plus 100 would pass the limit by 95, so the sum stops at INT_MAX.
  EXPECT_EQ(PrefsStore::AddCoins(100), INT_MAX);
  EXPECT_EQ(PrefsStore::AddCoins(INT_MAX), INT_MAX);
  PrefsStore::SetInt("TotalCoin", INT_MIN + 5);
  EXPECT_EQ(PrefsStore::AddCoins(-100), INT_MIN);
  EXPECT_EQ(PrefsStore::AddCoins(INT_MIN), INT_MIN);
  // A negative wallet is never progress: the next start takes the newest sound one from the backups.
  Reopen();
  EXPECT_EQ(PrefsStore::GetInt("TotalCoin"), INT_MAX);
}

}  // namespace

namespace {

// An order's pay-out or a purchase is in the backup at once: a store that breaks later gives it back.
TEST_F(PrefsStoreTest, EveryWalletChangeIsInTheBackupAtOnce) {
  PrefsStore::AddCoins(50);   // an order paid out
  PrefsStore::SetInt("Buy5", 1);
  PrefsStore::AddCoins(-40);  // ... and a restaurant bought
  PrefsStore::SetInt("Unsaved", 1);
  // The store is closed before its file is overwritten; Reopen's own reset then finds an empty
  // pointer and does nothing.
  services_.reset();
  std::ofstream(dir_ / "prefs.db", std::ios::binary | std::ios::trunc) << std::string(8192, 'x');
  Reopen();
  // 50 - 40 = 10. Buy5 was set before the second AddCoins, so that backup holds it too.
  EXPECT_EQ(PrefsStore::GetInt("TotalCoin"), 10);
  EXPECT_EQ(PrefsStore::GetInt("Buy5"), 1);
  EXPECT_FALSE(PrefsStore::HasKey("Unsaved"));  // written after the last wallet change
}

TEST_F(PrefsStoreTest, AStoredNegativeWalletIsNotTaken) {
  PrefsStore::SetInt("TotalCoin", -31268);  // as a damaged row would read
  PrefsStore::SetInt("Lock1", 1);
  Reopen();
  // No AddCoins ran here to leave an earlier sound amount, so the wallet reads 0, while Lock1
  // beside it is kept.
  EXPECT_EQ(PrefsStore::GetInt("TotalCoin"), 0);
  EXPECT_EQ(PrefsStore::GetInt("Lock1"), 1);
}

}  // namespace
