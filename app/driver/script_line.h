// One line of a driver script split into its command and arguments.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace driver {

/// A parsed script line. Arguments are split at spaces; a double-quoted part ("Weapons 2D",
/// with \" and \\ escapes) belongs to one argument, also in the middle of one
/// (`Cls@"My Object".field`).
struct ScriptLine {
  bool expectFailure = false;  ///< the line started with '!': the command must fail
  std::string command;
  std::vector<std::string> args;
  /// The raw text after each argument's start, trimmed (rest[i] starts at args[i]); used where
  /// a value runs to the end of the line (scene names, JSON values, texts).
  std::vector<std::string> rest;
  std::string error;  ///< set when the line cannot be split (an unclosed quote)

  /// Text from argument `i` to the end of the line ("" when there are fewer arguments).
  std::string RestFrom(size_t i) const { return i < rest.size() ? rest[i] : std::string(); }
};

/// Splits one line. Empty and comment-only lines give nullopt. `#` outside quotes starts a
/// comment.
std::optional<ScriptLine> ParseScriptLine(std::string_view text);

/// A CLASS[@OBJECT].MEMBER target of call, get and set.
struct MemberTarget {
  std::string className;
  std::string object;  ///< "" when no @OBJECT was given
  bool hasObject = false;
  std::string member;
};

/// Splits CLASS[@OBJECT].MEMBER; the member is after the last '.', the object between the first
/// '@' and that dot (class names may hold dots: Sandwich.Home_BtnTamsorSandwich). False when
/// there is no '.' or a part is empty.
bool ParseMemberTarget(const std::string& text, MemberTarget& out);

}  // namespace driver
