// The driver's line splitting, member targets and value helpers.
#include <gtest/gtest.h>

#include "app/driver/script_line.h"
#include "app/driver/values.h"

namespace {

// Feeds literal strings and JSON values to the driver's parsing and formatting functions and
// compares the results, without starting a session or loading a scene. Line and target cases sit
// in tables: a loop parses each row, checks first whether parsing gave a result, and skips the
// field checks where none is expected. The value tests call the helpers directly and share no
// state with the tables.
struct LineCase {
  const char* text;
  bool blank;
  bool expectFailure;
  const char* command;
  std::vector<std::string> args;
  const char* error;
};

TEST(ScriptLine, SplitsCommandsArgumentsQuotesAndComments) {
  const LineCase cases[] = {
      {"", true, false, "", {}, ""},
      {"   \t ", true, false, "", {}, ""},
      {"# a comment", true, false, "", {}, ""},
      {"   # indented comment", true, false, "", {}, ""},
      {"scene", false, false, "scene", {}, ""},
      {"  wait 1.5  ", false, false, "wait", {"1.5"}, ""},
      {"wait 2 # two seconds", false, false, "wait", {"2"}, ""},
      {"tap \"Play Button\"", false, false, "tap", {"Play Button"}, ""},
      {"drag \"Item 1\" Bowl 0.25", false, false, "drag", {"Item 1", "Bowl", "0.25"}, ""},
      {"get Cls@\"My Object\".count", false, false, "get", {"Cls@My Object.count"}, ""},
      {"setprefs text Name \"a # b\"", false, false, "setprefs", {"text", "Name", "a # b"}, ""},
      {"tap \"say \\\"hi\\\"\"", false, false, "tap", {"say \"hi\""}, ""},
      {"!click Locked", false, true, "click", {"Locked"}, ""},
      {"! click Locked", false, true, "click", {"Locked"}, ""},
      {"!", false, true, "", {}, "'!' needs a command after it"},
      {"tap \"unclosed", false, false, "tap", {"unclosed"}, "unclosed quote"},
      {"load 0_0_Main_Scene", false, false, "load", {"0_0_Main_Scene"}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    auto line = driver::ParseScriptLine(c.text);
    // A blank or comment-only line gives an empty result, not an error. The check is fatal because
    // the lines below dereference the result.
    ASSERT_EQ(!line, c.blank);
    if (!line) continue;
    EXPECT_EQ(line->expectFailure, c.expectFailure);
    EXPECT_EQ(line->command, c.command);
    EXPECT_EQ(line->args, c.args);
    // A malformed line still comes back as a line: for the unclosed quote the command tap and the
    // argument read so far are kept, and the error is set beside them.
    EXPECT_EQ(line->error, c.error);
  }
}

TEST(ScriptLine, RestKeepsTheLineAsWritten) {
  auto line = driver::ParseScriptLine("load   Weapons 2D   # the armoury");
  ASSERT_TRUE(line);
  // Index 0 is the first argument, not the command. The spaces before it and the trailing comment
  // are dropped.
  EXPECT_EQ(line->RestFrom(0), "Weapons 2D");
  line = driver::ParseScriptLine("set Cls.list [1, 2,  3]");
  ASSERT_TRUE(line);
  // The two spaces before 3 survive, which joining the split arguments again would lose.
  EXPECT_EQ(line->RestFrom(1), "[1, 2,  3]");
  // An index past the last argument gives empty text instead of failing.
  EXPECT_EQ(line->RestFrom(5), "");
}

TEST(MemberTarget, SplitsClassObjectAndMember) {
  struct Case {
    const char* text;
    bool ok;
    const char* cls;
    const char* object;
    bool hasObject;
    const char* member;
  };
  const Case cases[] = {
      {"GameManager.TotalCoin", true, "GameManager", "", false, "TotalCoin"},
      {"Sandwich.Home_BtnTamsorSandwich.Clicked", true, "Sandwich.Home_BtnTamsorSandwich", "", false,
       "Clicked"},
      {"Cls@Box.count", true, "Cls", "Box", true, "count"},
      {"Cls@Canvas/Play Button.OnClick", true, "Cls", "Canvas/Play Button", true, "OnClick"},
      {"Sandwich.Twin@Bread.v1.size", true, "Sandwich.Twin", "Bread.v1", true, "size"},
      {"NoMember", false, "", "", false, ""},
      {"Cls.", false, "", "", false, ""},
      {".field", false, "", "", false, ""},
      {"Cls@.field", false, "", "", false, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // A new target for each row, so a value left by the row before cannot make a check pass.
    driver::MemberTarget t;
    ASSERT_EQ(driver::ParseMemberTarget(c.text, t), c.ok);
    if (!c.ok) continue;
    EXPECT_EQ(t.className, c.cls);
    EXPECT_EQ(t.object, c.object);
    EXPECT_EQ(t.hasObject, c.hasObject);
    EXPECT_EQ(t.member, c.member);
  }
}

TEST(Values, RepliesPutOkFirstAndTidyFloats) {
  engine::Value r{{"ok", true}, {"alpha", 0.1f}, {"list", {1.5f, 0.3f}}};
  // As a double, 0.1f is about 0.1000000015. Tidy changes the value in place, numbers inside the
  // list included, so it has to run before the reply is written.
  driver::Tidy(r);
  EXPECT_EQ(driver::ReplyLine(r), R"({"ok":true,"alpha":0.1,"list":[1.5,0.3]})");
  engine::Value bad{{"ok", false}, {"error", "x"}};
  EXPECT_EQ(driver::ReplyLine(bad), R"({"ok":false,"error":"x"})");
}

TEST(Values, PathsAndComparison) {
  engine::Value v =
      engine::Value::parse(R"({"collider":{"enabled":true,"size":[1,2,0]},"objects":["a","b"]})");
  ASSERT_NE(driver::AtPath(v, "collider.enabled"), nullptr);
  EXPECT_EQ(*driver::AtPath(v, "collider.enabled"), true);
  // A step into an array is an index from zero, so size.1 is the second of 1, 2, 0.
  EXPECT_EQ(*driver::AtPath(v, "collider.size.1"), 2);
  EXPECT_EQ(*driver::AtPath(v, "objects.1"), "b");
  // Two objects have the indices 0 and 1. An index past the end, a missing key and a step into an
  // array that is no number all give null.
  EXPECT_EQ(driver::AtPath(v, "objects.2"), nullptr);
  EXPECT_EQ(driver::AtPath(v, "collider.nope"), nullptr);
  EXPECT_EQ(driver::AtPath(v, "objects.x"), nullptr);
  // The first value is 0.3 stored as a float, about 0.000000012 too large, and still counts as
  // equal. The tolerance also holds inside arrays, where 2.00001 matches 2, but lengths and types
  // must agree.
  EXPECT_TRUE(driver::SameValue(engine::Value(0.30000001192092896), engine::Value(0.3)));
  EXPECT_FALSE(driver::SameValue(engine::Value(0.31), engine::Value(0.3)));
  EXPECT_TRUE(driver::SameValue(engine::Value::parse("[1, 2.00001]"), engine::Value::parse("[1.0, 2]")));
  EXPECT_FALSE(driver::SameValue(engine::Value::parse("[1]"), engine::Value::parse("[1, 2]")));
  EXPECT_FALSE(driver::SameValue(engine::Value("1"), engine::Value(1)));
  // Text that reads as JSON becomes that value; other text is kept as it stands, so plain words
  // need no quotes.
  EXPECT_EQ(driver::ArgumentValue("12"), 12);
  EXPECT_EQ(driver::ArgumentValue("\"quoted\""), "quoted");
  EXPECT_EQ(driver::ArgumentValue("plain words"), "plain words");
}

}  // namespace
