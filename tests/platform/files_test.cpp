// Files stay inside the data folder; outside text becomes a safe file name.
#include <filesystem>
#include <optional>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/data_files.h"
#include "temp_dir.h"

namespace platform {
namespace {

TEST(SanitiseName, KeepsSafeCharactersAndMapsTheRest) {
  const std::pair<std::string, std::string> cases[] = {
      {"Burger_Chef-2.png", "Burger_Chef-2.png"},
      {"my app: the game!", "my_app__the_game_"},
      {"../../etc/passwd", "_.._etc_passwd"},
      {"...hidden", "hidden"},
      {"..", "_"},
      {"", "_"},
      {"/abs", "_abs"},
      {std::string("nul\0byte", 8), "nul_byte"},
      {"caf\xc3\xa9", "caf__"},
      {std::string(150, 'a'), std::string(100, 'a')},
  };
  for (const auto& [input, expected] : cases) EXPECT_EQ(Files::SanitiseName(input), expected) << input;
}

class DataFilesTest : public ::testing::Test {
 protected:
  TempDir root_;
  std::string folder_ = root_ / "data";
  std::vector<std::string> logs_;
  DataFiles files_{folder_, [this](const std::string& line) { logs_.push_back(line); }};
};

TEST_F(DataFilesTest, WritesReadsAndDeletesInsideTheFolderAndItsSubfolders) {
  EXPECT_TRUE(files_.Write("images/shot.png", std::string("\x89PNG\0data", 9)));
  EXPECT_TRUE(std::filesystem::exists(folder_ + "/images/shot.png"));
  EXPECT_TRUE(files_.Exists("images/shot.png"));
  EXPECT_EQ(files_.Read("images/shot.png"), std::string("\x89PNG\0data", 9));
  EXPECT_TRUE(files_.Write("images/shot.png", "new"));  // replaces atomically
  EXPECT_EQ(files_.Read("images/shot.png"), "new");
  EXPECT_TRUE(files_.Delete("images/shot.png"));
  EXPECT_FALSE(files_.Exists("images/shot.png"));
  EXPECT_FALSE(files_.Read("images/shot.png"));
  EXPECT_FALSE(files_.Delete("images/shot.png"));
  EXPECT_TRUE(std::filesystem::is_directory(files_.CacheFolder()));
  // No temporary files are left behind.
  EXPECT_TRUE(std::filesystem::is_empty(folder_ + "/images"));
  EXPECT_TRUE(logs_.empty());
}

TEST_F(DataFilesTest, RefusesEveryNameThatWouldLeaveTheFolder) {
  std::filesystem::create_directories(root_ / "outside");
  const std::string escapes[] = {
      "../outside/x",
      "..",
      "a/../../outside/x",
      root_ / "outside/x",
      "/etc/passwd",
      "",
      "images//x",
      "./x",
      "images/.",
      "images/..",
      std::string("x\0/../y", 7),
      "a/b/../../../outside/x",
  };
  for (const auto& name : escapes) {
    logs_.clear();
    EXPECT_FALSE(files_.Write(name, "bytes")) << name;
    EXPECT_FALSE(files_.Read(name)) << name;
    EXPECT_FALSE(files_.Exists(name)) << name;
    EXPECT_FALSE(files_.Delete(name)) << name;
    EXPECT_EQ(logs_.size(), 4u) << name;
  }
  EXPECT_TRUE(std::filesystem::is_empty(root_ / "outside"));
}

TEST_F(DataFilesTest, AFailedWriteReportsFalseAndKeepsTheOldFile) {
  ASSERT_TRUE(files_.Write("AppsList.json", "old"));
  std::filesystem::create_directories(folder_ + "/AppsList.json.d");
  // A folder where the file should go cannot be replaced by rename.
  EXPECT_FALSE(files_.Write("AppsList.json.d", "new"));
  EXPECT_EQ(logs_.size(), 1u);
  EXPECT_EQ(files_.Read("AppsList.json"), "old");
}

// The web page keeps its data folder in the browser through this: it must hear each change made, once,
// and never one that did not happen (a refused name, a failed write, a delete of nothing).
TEST_F(DataFilesTest, TellsEachChangeMadeAndNoneThatFailed) {
  std::vector<std::pair<std::string, std::optional<std::string>>> heard;
  files_.SetChanged([&](const std::string& name, const std::string* bytes) {
    heard.emplace_back(name, bytes ? std::optional<std::string>(*bytes) : std::nullopt);
  });
  std::filesystem::create_directories(folder_ + "/taken");
  EXPECT_TRUE(files_.Write("images/shot.png", "png"));
  EXPECT_FALSE(files_.Write("../outside", "x"));
  EXPECT_FALSE(files_.Write("taken", "x"));  // a folder stands where the file would go
  EXPECT_FALSE(files_.Delete("missing.png"));
  EXPECT_TRUE(files_.Delete("images/shot.png"));
  const decltype(heard) expected = {{"images/shot.png", "png"}, {"images/shot.png", std::nullopt}};
  EXPECT_EQ(heard, expected);
}

}  // namespace
}  // namespace platform
