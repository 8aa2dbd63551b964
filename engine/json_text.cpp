// JSON text with nesting bounds.
#include "engine/json_text.h"

#include <list>
#include <mutex>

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

std::shared_ptr<const ParsedFile> ParseSceneFile(const std::string& text) {
  // The game's scene and prefab files are 1.4 MB of text together, the largest 100 KB; the monkey
  // and a player move among a handful of scenes and the prefabs they share. A file of up to 2 MB
  // (some 20,000 objects) is kept too, within the same 4 MB of kept text; larger generated
  // scenes are parsed every time rather than held on to.
  constexpr size_t kKeptFiles = 32, kKeptBytes = 4 << 20, kLargestKept = 2 << 20;
  struct Kept {
    std::string text;
    std::shared_ptr<const ParsedFile> parsed;
  };
  static std::mutex mutex;
  static std::list<Kept> kept;  // most recently used first
  static size_t keptBytes = 0;
  {
    std::lock_guard<std::mutex> lock(mutex);
    for (auto it = kept.begin(); it != kept.end(); ++it) {
      if (it->text.size() != text.size() || it->text != text) continue;
      kept.splice(kept.begin(), kept, it);
      return kept.front().parsed;
    }
  }
  auto parsed = std::make_shared<ParsedFile>();
  parsed->doc = ParseJson(text, &parsed->tooDeep);
  if (text.size() > kLargestKept) return parsed;
  std::lock_guard<std::mutex> lock(mutex);
  kept.push_front({text, parsed});
  keptBytes += text.size();
  while (kept.size() > kKeptFiles || keptBytes > kKeptBytes) {
    keptBytes -= kept.back().text.size();
    kept.pop_back();
  }
  return parsed;
}

}  // namespace engine
