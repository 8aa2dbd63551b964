// The web page's prefs store over an in-memory browser storage: typed values survive a reopen, and
// a damaged, out-of-range or missing entry comes back from the backup with one line, never reset.
#include "platform/web/web_prefs.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace {

using platform::KeyValueArea;
using platform::PrefValue;
using platform::WebPrefs;
using ::testing::HasSubstr;

/// localStorage in a map, shared between the stores a test opens; it can refuse writes.
struct Storage {
  std::map<std::string, std::string> items;
  // Only Set looks at this; reading, listing and removing go on working.
  bool refuse = false;
};

// Holds a reference and no data, so every area made over the same Storage sees the same entries.
// That is what makes a second Open act as a page reload; the Storage must outlive the area.
class MemoryArea final : public KeyValueArea {
 public:
  explicit MemoryArea(Storage& s) : s_(s) {}
  std::optional<std::string> Get(const std::string& key) const override {
    auto it = s_.items.find(key);
    if (it == s_.items.end()) return std::nullopt;
    return it->second;
  }
  bool Set(const std::string& key, const std::string& value) override {
    // A refused write leaves the previous value under the key untouched.
    if (s_.refuse) return false;
    s_.items[key] = value;
    return true;
  }
  void Remove(const std::string& key) override { s_.items.erase(key); }
  std::vector<std::string> Keys(const std::string& prefix) const override {
    std::vector<std::string> keys;
    // Searching back from position 0 can match only at the start, so this tests "begins with":
    // "diner.p:" finds "diner.p:TotalCoin" but not a key that has it further in.
    for (const auto& [k, v] : s_.items)
      if (k.rfind(prefix, 0) == 0) keys.push_back(k);
    return keys;
  }

 private:
  Storage& s_;
};

class WebPrefsTest : public ::testing::Test {
 protected:
  std::unique_ptr<WebPrefs> Open() {
    // Emptied before the store is built, so the log holds what this opening reports and whatever
    // follows it.
    log.clear();
    return std::make_unique<WebPrefs>(std::make_unique<MemoryArea>(storage),
                                      platform::PrefsRules{{"TotalCoin", 0, 1000000}},
                                      [this](const std::string& l) { log.push_back(l); });
  }
  std::string Log() const {
    std::string all;
    for (const auto& l : log) all += l + "\n";
    return all;
  }
  Storage storage;
  std::vector<std::string> log;
};

TEST_F(WebPrefsTest, EveryTypeReadsBackTheSameAfterAReopen) {
  // Edge values for each type: the lowest int, a float below the smallest normal one, text with a
  // line break and multi-byte characters, an empty text that must still count as present, and a
  // key containing colons.
  const std::vector<std::pair<std::string, PrefValue>> cases = {
      {"TotalCoin", PrefValue::Int(2500)},
      {"Negative", PrefValue::Int(-2147483647 - 1)},
      {"Volume", PrefValue::Float(0.1f)},
      {"Tiny", PrefValue::Float(1e-38f)},
      {"Name", PrefValue::Text("Zoë: 🍕\nline two")},
      {"Empty", PrefValue::Text("")},
      {"key with spaces:and:colons", PrefValue::Int(7)}};
  {
    auto prefs = Open();
    EXPECT_THAT(Log(), HasSubstr("a new store"));
    for (const auto& [k, v] : cases) EXPECT_TRUE(prefs->Set(k, v)) << k;
  }
  auto prefs = Open();
  EXPECT_TRUE(log.empty()) << Log();
  for (const auto& [k, v] : cases) {
    auto got = prefs->Get(k);
    ASSERT_TRUE(got) << k;
    EXPECT_EQ(got->type, v.type) << k;
    EXPECT_EQ(got->i, v.i) << k;
    // Exact equality is meant: 0.1f has to come back as the very same float, not a near one.
    EXPECT_EQ(got->f, v.f) << k;
    EXPECT_EQ(got->s, v.s) << k;
  }
  // The backup shares the same storage, and it must not be listed as a pref.
  EXPECT_EQ(prefs->Keys().size(), cases.size());
}

TEST_F(WebPrefsTest, DamagedOutOfRangeOrLostEntriesComeBackFromTheBackup) {
  struct Case {
    const char* what;
    // A plain function pointer, so the lambdas capture nothing and reach the storage only through
    // the parameter.
    void (*harm)(Storage&);
  };
  // The flipped digit would turn 640 into 649, which is still within 0 to 1000000, so the range
  // rule alone could not notice it.
  const Case cases[] = {
      {"a flipped digit", [](Storage& s) { s.items["diner.p:TotalCoin"].back() = '9'; }},
      {"a wrong type letter", [](Storage& s) { s.items["diner.p:TotalCoin"][0] = 's'; }},
      {"a cut-off entry", [](Storage& s) { s.items["diner.p:TotalCoin"] = "i12"; }},
      {"a negative wallet",
       [](Storage& s) {
         // EncodeRow yields a well-formed row, so only the range rule can turn -5 down.
         s.items["diner.p:TotalCoin"] = WebPrefs::EncodeRow("TotalCoin", PrefValue::Int(-5));
       }},
      {"a lost entry", [](Storage& s) { s.items.erase("diner.p:TotalCoin"); }},
      {"every entry lost",
       [](Storage& s) {
         std::erase_if(s.items, [](const auto& kv) { return kv.first.rfind("diner.p:", 0) == 0; });
       }},
  };
  for (const Case& c : cases) {
    // Each case starts from an empty storage, so neither damage nor a backup carries over from the
    // one before.
    storage = {};
    {
      auto prefs = Open();
      prefs->Set("TotalCoin", PrefValue::Int(640));
      prefs->Set("PizzaBakery", PrefValue::Int(1));
      prefs->Checkpoint();  // after a purchase
    }
    c.harm(storage);
    auto prefs = Open();
    ASSERT_TRUE(prefs->Get("TotalCoin")) << c.what;
    EXPECT_EQ(prefs->Get("TotalCoin")->i, 640) << c.what;
    EXPECT_EQ(prefs->Get("PizzaBakery")->i, 1) << c.what;
    // One line per opening, not per entry: losing both prefs at once still gives a single report.
    ASSERT_EQ(log.size(), 1u) << c.what << "\n" << Log();
    EXPECT_THAT(log[0], HasSubstr("backup")) << c.what;
    // The repair is written back: the next open finds a sound store and says nothing.
    auto again = Open();
    EXPECT_TRUE(log.empty()) << c.what << "\n" << Log();
    EXPECT_EQ(again->Get("TotalCoin")->i, 640) << c.what;
  }
}

TEST_F(WebPrefsTest, ADamagedEntryIsKeptAsideAndOneWithoutBackupStaysAtItsDefault) {
  {
    auto prefs = Open();
    prefs->Set("TotalCoin", PrefValue::Int(90));
  }
  // With the backup gone there is nothing to restore from, which forces the default.
  storage.items.erase(WebPrefs::kBackupKey);
  // The same text goes into the storage and into `broken`, to be compared with the copy set aside.
  std::string broken = storage.items["diner.p:TotalCoin"] = "i0000000000000000:90";
  auto prefs = Open();
  EXPECT_FALSE(prefs->Has("TotalCoin"));
  EXPECT_EQ(storage.items[std::string(WebPrefs::kCorruptPrefix) + "TotalCoin"], broken);
  EXPECT_THAT(Log(), HasSubstr("no backup left"));
}

TEST_F(WebPrefsTest, ADamagedBackupIsTakenAfreshFromTheSoundStore) {
  {
    auto prefs = Open();
    prefs->Set("TotalCoin", PrefValue::Int(30));
  }
  storage.items[WebPrefs::kBackupKey] = "not a backup";
  auto prefs = Open();
  EXPECT_EQ(prefs->Get("TotalCoin")->i, 30);
  EXPECT_THAT(Log(), HasSubstr("backup in the browser's storage was damaged"));
  // Removing the entry forces the next opening to use the backup. Nothing was set since the
  // damage, so getting 30 back shows that the opening itself rebuilt it.
  storage.items.erase("diner.p:TotalCoin");
  auto again = Open();
  EXPECT_EQ(again->Get("TotalCoin")->i, 30);  // the new backup is good
}

TEST_F(WebPrefsTest, RefusedWritesAreKeptForTheVisitAndRetried) {
  auto prefs = Open();
  storage.refuse = true;
  // False means not stored, not rejected: the value is still held in memory and Get returns it.
  EXPECT_FALSE(prefs->Set("TotalCoin", PrefValue::Int(75)));
  EXPECT_FALSE(prefs->Saving());
  EXPECT_EQ(prefs->Get("TotalCoin")->i, 75);  // the game plays on with it
  EXPECT_THAT(Log(), HasSubstr("refused"));
  storage.refuse = false;
  // Setting a different key is enough to retry the refused one as well.
  EXPECT_TRUE(prefs->Set("Other", PrefValue::Int(1)));
  EXPECT_TRUE(prefs->Saving());
  // `prefs` is still open here, so the 75 must already have been written by the Set above and not
  // on closing.
  auto reopened = Open();
  EXPECT_EQ(reopened->Get("TotalCoin")->i, 75);
}

}  // namespace
