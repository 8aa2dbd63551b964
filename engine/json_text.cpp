// JSON text with nesting bounds.
#include "engine/json_text.h"

namespace engine {

Value ParseJson(const std::string& text, std::string* tooDeep, int maxDepth) {
  int depth = 0;
  bool inString = false, escaped = false;
  for (char ch : text) {
    if (inString) {
      if (escaped)
        escaped = false;
      else if (ch == '\\')
        escaped = true;
      else if (ch == '"')
        inString = false;
      continue;
    }
    if (ch == '"') {
      inString = true;
    } else if (ch == '[' || ch == '{') {
      if (++depth > maxDepth) {
        if (tooDeep) *tooDeep = "JSON nests deeper than " + std::to_string(maxDepth) + " levels";
        return Value(Value::value_t::discarded);
      }
    } else if (ch == ']' || ch == '}') {
      --depth;
    }
  }
  return Value::parse(text, nullptr, false);
}

}  // namespace engine
