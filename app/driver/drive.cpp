// diner drive: reads driver commands from a script or standard input and answers each with
// one JSON line.
#include <filesystem>
#include <fstream>
#include <iostream>

#include "app/commands.h"
#include "app/driver/options.h"
#include "app/driver/session.h"

namespace {

/// --scene, --seed and --scenes from the script's "# drive:" lines, where the command line gave
/// none; --scenes is taken relative to the script's folder.
void ScriptStartOptions(const std::string& script, const std::string& baseDir,
                        std::map<std::string, std::string>& opts) {
  std::ifstream in(script);
  std::string text;
  std::map<std::string, std::string> found;
  while (std::getline(in, text)) {
    if (text.rfind("# drive:", 0) != 0) continue;
    // The options are split like a command line: quoted values may hold spaces.
    auto line = driver::ParseScriptLine("drive " + text.substr(8));
    if (!line || !line->error.empty()) continue;
    for (size_t i = 0; i + 1 < line->args.size(); i += 2)
      if (line->args[i].rfind("--", 0) == 0) found[line->args[i].substr(2)] = line->args[i + 1];
  }
  for (const char* key : {"scene", "seed", "scenes"}) {
    auto it = found.find(key);
    if (it == found.end() || opts.count(key)) continue;
    std::string value = it->second;
    if (std::string(key) == "scenes" && std::filesystem::path(value).is_relative() && !baseDir.empty())
      value = (std::filesystem::path(baseDir) / value).string();
    opts[key] = value;
  }
}

}  // namespace

int RunDrive(int argc, char** argv) {
  std::map<std::string, std::string> opts;
  std::string error;
  uint64_t seed = 1;
  if (!driver::ParseOptions(argc, argv, {"data", "scenes", "seed", "scene", "script"}, opts, error) ||
      !driver::NumberOption(opts, "seed", seed)) {
    if (error.empty()) error = "--seed needs a whole number";
    std::cout << driver::ReplyLine(driver::Fail("drive: " + error +
                                                "; usage: diner drive [--data DIR] [--scenes DIR] [--seed N] "
                                                "[--scene NAME] [--script FILE]"))
              << std::endl;
    return 1;
  }
  std::ifstream file;
  std::istream* in = &std::cin;
  std::string baseDir;
  if (opts.count("script")) {
    file.open(opts["script"]);
    if (!file) {
      std::cout << driver::ReplyLine(driver::Fail("drive: cannot read the script \"" + opts["script"] + "\""))
                << std::endl;
      return 1;
    }
    in = &file;
    baseDir = std::filesystem::path(opts["script"]).parent_path().string();
    // A recorded or shrunk run says how it starts on "# drive:" lines; the command line wins.
    ScriptStartOptions(opts["script"], baseDir, opts);
    if (!driver::NumberOption(opts, "seed", seed)) {
      std::cout << driver::ReplyLine(driver::Fail("drive: the script's --seed needs a whole number"))
                << std::endl;
      return 1;
    }
  }
  std::string data = opts.count("data") ? opts["data"] : platform::DefaultDataFolder();
  std::error_code ec;
  std::filesystem::create_directories(data, ec);
  std::string scenes = opts.count("scenes") ? opts["scenes"] : app::DefaultScenesFolder();
  std::string start = opts.count("scene") ? opts["scene"] : app::kFirstScene;

  driver::Session session(data, scenes, seed);
  if (session.DataInUse()) {
    std::cout << driver::ReplyLine(driver::Fail("drive: another Diner is already using the data folder \"" +
                                                data + "\"; close it first"))
              << std::endl;
    return 1;
  }
  session.baseDir = baseDir;
  if (!session.Start(start, error)) {
    std::cout << driver::ReplyLine(driver::Fail("drive: cannot start in \"" + start + "\": " + error))
              << std::endl;
    return 1;
  }
  bool failed = false;
  std::string text;
  while (std::getline(*in, text)) {
    auto reply = session.RunText(text);
    if (!reply) continue;
    if (!reply->value("ok", false)) failed = true;
    // Flushed per line: a tool on the other end of a pipe reads each reply as it comes.
    std::cout << driver::ReplyLine(*reply) << std::endl;
  }
  return failed ? 1 : 0;
}
