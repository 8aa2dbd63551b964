// JSON text with nesting bounds: a document nested deeper than the bound is refused before it
// is parsed (with one line saying so), so no deep document reaches a recursive reader.
#pragma once

#include <memory>
#include <mutex>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

using Value = nlohmann::json;

/// How deep scene objects may nest (children of children ...).
inline constexpr int kMaxNesting = 256;
/// How deep arrays and objects may nest in any JSON text the game reads.
inline constexpr int kMaxJsonNesting = 4 * kMaxNesting;

/// Parses `text` without exceptions: a discarded value when it is not JSON. When arrays and
/// objects nest deeper than `maxDepth`, it is discarded too and `tooDeep` says so.
Value ParseJson(const std::string& text, std::string* tooDeep, int maxDepth = kMaxJsonNesting);

struct SceneTemplate;

/// A scene or prefab file parsed: what ParseJson gave for its text.
struct ParsedFile {
  Value doc;
  std::string tooDeep;
  /// The file read into objects (the loader's), made on first use and kept with the document.
  mutable std::once_flag compileOnce;
  mutable std::shared_ptr<const SceneTemplate> compiled;
};

/// ParseJson of a scene or prefab file's text, shared and kept for the run: a scene entered again
/// or a prefab that many scenes use is parsed once. Texts are compared whole, so a file that
/// changed is parsed again; the most recently used few are kept.
std::shared_ptr<const ParsedFile> ParseSceneFile(const std::string& text);

}  // namespace engine
