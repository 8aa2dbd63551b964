// What the fuzz targets exercise: the scene loader and the driver's line parser.
#include "app/driver/fuzz_entries.h"

#include <filesystem>
#include <set>
#include <string>
#include <string_view>

#include "app/driver/options.h"
#include "app/driver/scene_check.h"
#include "app/driver/script_line.h"
#include "app/driver/session.h"
#include "app/driver/values.h"

namespace driver {

int FuzzSceneFile(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  // Two scenes exist, so scene-name fields can resolve or not; prefabs come from the same bytes
  // (a file that names itself as a prefab nests until the loader's depth limit).
  engine::SceneLibrary lib;
  lib.names = [] { return std::vector<std::string>{"Fuzz", "Other"}; };
  lib.read = [text](const std::string&) { return std::optional<std::string>(text); };
  lib.readPrefab = [text](const std::string& n) {
    return n == "Self" ? std::optional<std::string>(text) : std::optional<std::string>();
  };
  engine::Runtime rt(lib, 1);
  rt.logSink = [](const std::string&) {};
  std::vector<std::string> errors;
  std::set<std::string> pictures;
  CheckFile(rt, "Fuzz.json", text, errors, &pictures);
  return 0;
}

int FuzzDriverLines(const uint8_t* data, size_t size) {
  std::string_view all(reinterpret_cast<const char*>(data), size);
  size_t start = 0;
  while (start <= all.size()) {
    size_t nl = all.find('\n', start);
    if (nl == std::string_view::npos) nl = all.size();
    auto line = ParseScriptLine(all.substr(start, nl - start));
    if (line) {
      for (size_t i = 0; i < line->args.size(); ++i) {
        MemberTarget t;
        ParseMemberTarget(line->args[i], t);
        Value v = ArgumentValue(line->RestFrom(i));
        Tidy(v);
        AtPath(v, line->args[i]);
        SameValue(v, ArgumentValue(line->args[i]));
        ReplyLine(Value{{"ok", true}, {"value", v}});
      }
    }
    start = nl + 1;
  }
  return 0;
}

int FuzzDriverSession(const uint8_t* data, size_t size) {
  const std::string folder = MakeTempFolder("diner-fuzz-session", true);
  std::string_view all(reinterpret_cast<const char*>(data), size);
  {
    Session session(folder, std::string(DINER_SOURCE_DIR) + "/tests/data/scenes", 1);
    session.baseDir = folder;  // `serve` reads only inside the throwaway folder
    std::string error;
    if (!session.Start("Driver Lab", error)) return 0;
    size_t start = 0;
    while (start <= all.size()) {
      size_t nl = all.find('\n', start);
      if (nl == std::string_view::npos) nl = all.size();
      auto line = ParseScriptLine(all.substr(start, nl - start));
      start = nl + 1;
      if (!line) continue;
      // Long waits only cost time: skip commands that would run more than 2 s of frames.
      static const std::set<std::string> timed{"wait", "frames", "waitfor", "drag", "serve"};
      bool slow = false;
      for (const auto& a : line->args) {
        double n = 0;
        if (timed.count(line->command) && ParseNumber(a, n) && n > (line->command == "frames" ? 120 : 2))
          slow = true;
      }
      if (line->command == "serve") slow = true;  // reads files; nothing to find there
      if (!slow) session.Run(*line);
    }
  }
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
  return 0;
}

}  // namespace driver
