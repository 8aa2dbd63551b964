// Picture and clip names collected from scene files, and which the tables lack.
#include <algorithm>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "app/sprite_table.h"

namespace {

namespace fs = std::filesystem;

// Builds a throwaway scene folder for each test and checks which picture and clip names are
// collected from it, and which of those a table lacks. The fixture mixes real names with decoys:
// object references, labels, an animation's own name and a file that is not JSON. Expected lists
// are sorted and free of duplicates, and the counts in the last test depend on the exact fixture
// contents, so a name added to a scene changes several expectations.
class SceneNames : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("diner-names-" + std::to_string(::getpid()));
    // Creates the parent folder too; the file streams below cannot create folders themselves.
    fs::create_directories(dir_ / "prefabs");
    Write("A Scene.json", R"({"objects":[
      {"name":"Bun","sprite":{"picture":"bun_top"},"audio":{"clip":"pop"},
       "animation":{"clips":[{"name":"cook","frames":["patty_raw","patty_cooked"]}]},
       "children":[{"name":"Mask","spriteMask":{"picture":"mask_round"}}]},
      {"name":"Canvas","canvas":{},"children":[
        {"name":"Next","rect":{},"image":{"picture":"btn_next"},"button":{"pressedPicture":"btn_next_down"}}]},
      {"name":"Tap","sprite":{"picture":"lid"},"touchButton":{"normal":"lid","pressed":"lid_open"}},
      {"name":"Picker","controllers":[{"class":"Picker","fields":{
        "Sprites":["sauce_red","sauce_green"],"IconPicture":"icon_star","Target":"@Bun","speed":2,
        "clickSound":"tap","Clips":["yay","@Bun"],"label":"not a picture",
        "Achievements":[{"IconComplete":"medal_a","Title":"not a picture either"}],
        "final_look":"sauce_done","Baked":["baked_round"]}}]}]})");
    Write("prefabs/Coin.json", R"({"name":"Coin","sprite":{"picture":"coin"}})");
    Write("Broken.json", "{ not json");
    Write("table.json", R"({"_about":"comment","_pictureFields":["Baked"],"bun_top":{},"coin":{},"pop":{}})");
  }
  void TearDown() override { fs::remove_all(dir_); }
  // The temporary stream closes at the end of the statement, so the text is on disk before a test
  // reads it.
  void Write(const std::string& name, const std::string& text) { std::ofstream(dir_ / name) << text; }
  fs::path dir_;
};

TEST_F(SceneNames, PicturesComeFromEveryPlaceAScenePutsThem) {
  std::vector<std::string> expected = {
      "btn_next",   "btn_next_down", "bun_top",      "coin",      "icon_star",  "lid",         "lid_open",
      "mask_round", "medal_a",       "patty_cooked", "patty_raw", "sauce_done", "sauce_green", "sauce_red"};
  EXPECT_EQ(app::ScenePictureNames(dir_.string()), expected);
  // A field whose name does not say picture counts when the table lists it.
  expected.insert(expected.begin(), "baked_round");
  EXPECT_EQ(app::ScenePictureNames(dir_.string(), {"Baked"}), expected);
}

TEST_F(SceneNames, ClipsComeFromSourcesAndClipFields) {
  std::vector<std::string> expected = {"pop", "tap", "yay"};
  // "@Bun" sits in a clip field but is an object reference, and "cook" names an animation, so
  // neither counts as a sound.
  EXPECT_EQ(app::SceneClipNames(dir_.string()), expected);
}

TEST_F(SceneNames, MissingNamesAreThoseWithoutAnEntry) {
  std::string table = (dir_ / "table.json").string();
  EXPECT_EQ(app::TableEntries(table), (std::set<std::string>{"bun_top", "coin", "pop"}));
  EXPECT_EQ(app::ListedPictureFields(table), (std::set<std::string>{"Baked"}));
  auto missing = app::MissingPictures(dir_.string(), table);
  // The pictures the code picks (order bubbles) are wanted whatever the scenes hold.
  std::vector<std::string> code = app::CodePictureNames();
  ASSERT_FALSE(code.empty());
  EXPECT_NE(std::find(code.begin(), code.end(), "pizza_round"), code.end());
  // Exactly one of each also shows that no code-picked name is repeated by the scenes, which the
  // sums below rely on.
  for (const auto& c : code) EXPECT_EQ(std::count(missing.begin(), missing.end(), c), 1) << c;
  std::erase_if(missing,
                [&](const std::string& m) { return std::find(code.begin(), code.end(), m) != code.end(); });
  // The scenes give 14 names; "bun_top" and "coin" have entries, leaving 12, and the table's own
  // field list adds "baked_round" to make 13.
  EXPECT_EQ(missing.size(), 13u);
  EXPECT_EQ(std::count(missing.begin(), missing.end(), "coin"), 0);
  EXPECT_EQ(std::count(missing.begin(), missing.end(), "baked_round"), 1);
  EXPECT_EQ(app::MissingClips(dir_.string(), table), (std::vector<std::string>{"tap", "yay"}));
  // No table at all: every picture is missing, nothing crashes.
  EXPECT_EQ(app::MissingPictures(dir_.string(), (dir_ / "none.json").string()).size(), 14u + code.size());
  // A folder that does not exist gives an empty list instead of an exception.
  EXPECT_TRUE(app::ScenePictureNames((dir_ / "no such folder").string()).empty());
}

}  // namespace
