// A scene library over a folder of JSON files.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/runtime.h"

namespace engine {

namespace {
std::optional<std::string> ReadFile(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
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
  lib.read = [dir, names](const std::string& n) -> std::optional<std::string> {
    if (!SafeName(n) || std::find(names->begin(), names->end(), n) == names->end()) return std::nullopt;
    return ReadFile(std::filesystem::path(dir) / (n + ".json"));
  };
  lib.readPrefab = [dir](const std::string& n) -> std::optional<std::string> {
    if (!SafeName(n)) return std::nullopt;
    return ReadFile(std::filesystem::path(dir) / "prefabs" / (n + ".json"));
  };
  return lib;
}

}  // namespace engine
