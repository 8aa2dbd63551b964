// Broken scene files: each must be refused with the line that says what is wrong, and leave
// nothing behind.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/boot.h"
#include "app/driver/options.h"
#include "app/driver/scene_check.h"
#include "tests/driver/probe.h"

namespace {

// One row ties a file in the broken folder to its expected error. The file name is also handed to
// the checker as the scene's name, which is why each message starts with it.
struct BrokenCase {
  const char* file;
  const char* message;  ///< a substring of one error line
};

// Every file in tests/data/broken and the line it must produce.
const BrokenCase kCases[] = {
    {"truncated.json",
     "truncated.json: (file): not valid JSON (line 3, column 26: syntax error while parsing object key - "
     "invalid string: missing closing quote"},
    {"unknown_controller.json", "unknown_controller.json: Box: unknown controller \"NoSuchController\""},
    {"wrong_type_component.json",
     "wrong_type_component.json: Box: sprite.order: expected an int, got \"high\""},
    {"wrong_type_field.json",
     "wrong_type_field.json: Probe: DriverProbe.count: expected an int, got \"ten\""},
    {"dangling_reference.json",
     "dangling_reference.json: Probe: DriverProbe.buddy: dangling reference \"@Shelf/Lid\""},
    {"unknown_scene.json", "unknown_scene.json: Probe: DriverProbe.next: unknown scene \"No Such Scene\""},
    {"unknown_field.json", "unknown_field.json: Probe: DriverProbe: unknown field \"speeed\""},
    {"unknown_component.json", "unknown_component.json: Canvas/Panel: unknown component \"rigidbody\""},
    {"unknown_button_method.json",
     "unknown_button_method.json: Canvas/Go: button binding: DriverProbe has no method \"Launch\""},
    {"unbound_button_method.json",
     "unbound_button_method.json: Canvas/Go: button binding: no controller on Probe has method \"Launch\""},
    {"button_target_without_class.json",
     "button_target_without_class.json: Canvas/Go: button binding: Lamp has no DriverProbe controller"},
    {"wrong_controller_reference.json",
     "wrong_controller_reference.json: Probe: DriverProbe.partner: the referenced object has no DriverProbe "
     "controller"},
    {"reference_without_at.json",
     "reference_without_at.json: Probe: DriverProbe.buddy: a reference must start with '@'"},
    {"unknown_prefab.json", "unknown_prefab.json: Ghost 1: unknown prefab \"Ghost\""},
    {"objects_not_a_list.json", "objects_not_a_list.json: (file): \"objects\" must be a list of objects"},
    {"unknown_animation_event.json",
     "unknown_animation_event.json: Probe: animation event: no controller has method \"Wave\""},
    {"wrong_list_item.json",
     "wrong_list_item.json: Probe: DriverProbe.marks: [1]: expected an int, got \"two\""},
    {"wrong_position.json", "wrong_position.json: Box: position: expected a list of 3 numbers, got [1]"},
    {"name_not_text.json", "name_not_text.json: (root): \"name\" must be a text"},
};

// Binary mode hands the parser the bytes as stored, so line and column numbers do not depend on
// the platform's line endings. A file that cannot be opened gives an empty string and no failure
// here.
std::string ReadAll(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Each test boots its own game, but all files checked within one test share that game's runtime.
class BrokenScenes : public ::testing::Test {
 protected:
  std::string data = driver::MakeTempFolder("diner-broken-test");
  app::Game game;
  void SetUp() override {
    // Scene names resolve against the probe scenes ("Probe Other" exists, "No Such Scene" does not).
    game = app::Boot(platform::HeadlessServices::Create(data), std::string(DINER_TEST_DATA) + "/probe", 1);
  }
  void TearDown() override {
    // The runtime goes first, while the platform services are still set, and the data folder goes
    // last.
    game.runtime.reset();
    platform::Set(nullptr);
    std::filesystem::remove_all(data);
  }
};

// Every case runs against the same runtime, so objects left by one file could disturb the next.
// That is why the roots are checked after each file and not once at the end.
TEST_F(BrokenScenes, EachFileGivesItsMessageAndLeavesNothing) {
  const std::filesystem::path dir = std::filesystem::path(DINER_TEST_DATA) / "broken";
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.file);
    std::vector<std::string> errors;
    driver::CheckFile(*game.runtime, c.file, ReadAll(dir / c.file), errors);
    // This stops the whole test at the first file that is wrongly accepted, while the expectations
    // below let the loop go on to the other files.
    ASSERT_FALSE(errors.empty());
    bool found = false;
    std::string all;
    for (const auto& e : errors) {
      // One matching line is enough: a broken file may give further errors, and they are collected
      // only to be shown on failure.
      found = found || e.find(c.message) != std::string::npos;
      all += e + "\n";
    }
    EXPECT_TRUE(found) << "wanted: " << c.message << "\ngot:\n" << all;
    EXPECT_TRUE(game.runtime->Roots().empty()) << "a broken file left objects behind";
  }
}

// Guards the direction the table cannot: a file added to the folder without a row in kCases would
// otherwise never be checked. A row without a file shows up in the test above, because its text
// reads as empty.
TEST_F(BrokenScenes, EveryFileInTheFolderHasACase) {
  for (const auto& e :
       std::filesystem::directory_iterator(std::filesystem::path(DINER_TEST_DATA) / "broken")) {
    std::string name = e.path().filename().string();
    bool listed = false;
    for (const auto& c : kCases) listed = listed || name == c.file;
    EXPECT_TRUE(listed) << name << " has no expected message in kCases";
  }
}

// The counterpart to the broken files: a checker that refused everything would pass the test above
// but fail here.
TEST_F(BrokenScenes, SoundFixtureScenesPass) {
  for (const char* name : {"Probe Lab.json", "Probe Other.json"}) {
    std::vector<std::string> errors;
    driver::CheckFile(*game.runtime, name, ReadAll(std::filesystem::path(DINER_TEST_DATA) / "probe" / name),
                      errors);
    EXPECT_TRUE(errors.empty()) << name << ": " << (errors.empty() ? "" : errors[0]);
  }
}

TEST(JsonProblem, SaysWhereParsingStopped) {
  // An empty result means the text parsed, so callers can test for a problem by its emptiness.
  EXPECT_EQ(driver::JsonProblem("{\"a\": 1}"), "");
  EXPECT_EQ(
      driver::JsonProblem("{\"a\": 1,\n \"b\" 2}"),
      "not valid JSON (line 2, column 6: syntax error while parsing object separator - unexpected number "
      "literal; expected ':')");
  EXPECT_NE(driver::JsonProblem("").find("line 1"), std::string::npos);
}

}  // namespace
