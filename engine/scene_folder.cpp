// A scene library over a folder of JSON files.
#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/runtime.h"

namespace engine {

namespace {
std::optional<std::string> ReadFile(const std::filesystem::path& p) {
  // Read at every load (an edited file loads as it now is), so in one piece of the file's size.
  std::ifstream in(p, std::ios::binary | std::ios::ate);
  if (!in) return std::nullopt;
  std::streamoff size = in.tellg();
  if (size < 0) return std::nullopt;
  std::string text(static_cast<size_t>(size), '\0');
  in.seekg(0);
  in.read(text.data(), size);
  text.resize(static_cast<size_t>(in.gcount()));  // a file cut short meanwhile reads as it now is
  return text;
}
bool SafeName(const std::string& n) {
  return !n.empty() && n.find('/') == std::string::npos && n.find('\\') == std::string::npos && n != "." &&
         n != ".." && n.find('\0') == std::string::npos;
}
}  // namespace

SceneLibrary SceneLibrary::Folder(const std::string& dir) {
  SceneLibrary lib;
  auto names = std::make_shared<std::vector<std::string>>();
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(dir, ec))
    if (e.is_regular_file() && e.path().extension() == ".json") names->push_back(e.path().stem().string());
  std::sort(names->begin(), names->end());
  lib.names = [names] { return *names; };
  lib.exists = [names](const std::string& n) { return std::binary_search(names->begin(), names->end(), n); };
  lib.read = [dir, names](const std::string& n) -> std::optional<std::string> {
    if (!SafeName(n) || !std::binary_search(names->begin(), names->end(), n)) return std::nullopt;
    return ReadFile(std::filesystem::path(dir) / (n + ".json"));
  };
  lib.readPrefab = [dir](const std::string& n) -> std::optional<std::string> {
    if (!SafeName(n)) return std::nullopt;
    return ReadFile(std::filesystem::path(dir) / "prefabs" / (n + ".json"));
  };
  return lib;
}

}  // namespace engine
