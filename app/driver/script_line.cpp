// Splitting driver script lines: comments, the expected-failure mark, quoted arguments.
#include "app/driver/script_line.h"

namespace driver {

namespace {
// A fixed list instead of std::isspace, which depends on the locale and is undefined for negative
// char values. '\r' is in it, so lines with Windows endings split the same way.
bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

std::string Trim(std::string_view s) {
  size_t a = 0, b = s.size();
  while (a < b && IsSpace(s[a])) ++a;
  while (b > a && IsSpace(s[b - 1])) --b;
  return std::string(s.substr(a, b - a));
}
}  // namespace

std::optional<ScriptLine> ParseScriptLine(std::string_view text) {
  // Cut the comment first: '#' outside double quotes.
  bool quoted = false;
  size_t end = text.size();
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    // Skips the escaped character, so `\"` does not end the quoted part and a '#' after it still
    // counts as text.
    if (quoted && c == '\\' && i + 1 < text.size()) {
      ++i;
      continue;
    }
    if (c == '"') quoted = !quoted;
    if (c == '#' && !quoted) {
      end = i;
      break;
    }
  }
  std::string_view body = text.substr(0, end);
  size_t pos = 0;
  while (pos < body.size() && IsSpace(body[pos])) ++pos;
  if (pos == body.size()) return std::nullopt;

  ScriptLine line;
  if (body[pos] == '!') {
    line.expectFailure = true;
    ++pos;
  }
  std::vector<std::string> words;
  std::vector<std::string> rests;
  while (true) {
    while (pos < body.size() && IsSpace(body[pos])) ++pos;
    if (pos >= body.size()) break;
    // Keeps quotes and escapes as typed: for `cmd "a b" c`, args[0] is `a b` while rest[0] is `"a
    // b" c`.
    rests.push_back(Trim(body.substr(pos)));
    std::string word;
    bool inQuote = false;
    while (pos < body.size() && (inQuote || !IsSpace(body[pos]))) {
      char c = body[pos];
      // Only `\"` and `\\` are unescaped; a backslash before another character stays in the word.
      if (inQuote && c == '\\' && pos + 1 < body.size() && (body[pos + 1] == '"' || body[pos + 1] == '\\')) {
        word += body[pos + 1];
        pos += 2;
        continue;
      }
      // Quotes switch the mode without ending the word, so `Cls@"My Object".field` becomes the one
      // word `Cls@My Object.field`, and `""` gives an empty argument.
      if (c == '"') {
        inQuote = !inQuote;
        ++pos;
        continue;
      }
      word += c;
      ++pos;
    }
    if (inQuote) line.error = "unclosed quote";
    words.push_back(std::move(word));
  }
  // Reached only after a '!', since any other text that is not blank gives at least one word.
  if (words.empty()) {
    if (line.expectFailure) line.error = "'!' needs a command after it";
    return line;
  }
  line.command = words[0];
  line.args.assign(words.begin() + 1, words.end());
  // The command's own entry is dropped from both lists, so rest[i] lines up with args[i].
  line.rest.assign(rests.begin() + 1, rests.end());
  return line;
}

bool ParseMemberTarget(const std::string& text, MemberTarget& out) {
  size_t dot = text.rfind('.');
  if (dot == std::string::npos || dot + 1 >= text.size()) return false;
  out.member = text.substr(dot + 1);
  std::string head = text.substr(0, dot);
  size_t at = head.find('@');
  out.hasObject = at != std::string::npos;
  out.className = out.hasObject ? head.substr(0, at) : head;
  out.object = out.hasObject ? head.substr(at + 1) : std::string();
  return !out.className.empty() && (!out.hasObject || !out.object.empty());
}

}  // namespace driver
