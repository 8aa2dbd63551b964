// What the fuzz targets exercise: the scene loader and the driver's line parser.
#include "app/driver/fuzz_entries.h"

#include <string>
#include <string_view>

#include "app/driver/scene_check.h"
#include "app/driver/script_line.h"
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

}  // namespace driver
