// diner check: builds every scene and prefab in a fresh runtime and reports every fault.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/boot.h"
#include "app/commands.h"
#include "app/driver/options.h"
#include "app/driver/scene_check.h"
#include "app/driver/word_buttons.h"
#include "app/sprite_table.h"
#include "cooking/scene_link.h"

namespace {

std::string ReadAll(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace

int RunCheck(int argc, char** argv) {
  std::map<std::string, std::string> opts;
  std::string error;
  if (!driver::ParseOptions(argc, argv, {"scenes", "assets"}, opts, error)) {
    std::cerr << "check: " << error << "; usage: diner check [--scenes DIR] [--assets DIR]\n";
    return 2;
  }
  namespace fs = std::filesystem;
  fs::path scenes = opts.count("scenes") ? fs::path(opts["scenes"]) : fs::path(app::DefaultScenesFolder());
  if (!fs::is_directory(scenes)) {
    std::cout << "check: no scenes folder at " << scenes.string() << "\n";
    return 1;
  }
  fs::path assets = opts.count("assets") ? fs::path(opts["assets"]) : scenes.parent_path() / "assets";

  // Scenes first, then prefabs, each in name order.
  std::vector<std::pair<std::string, fs::path>> files;
  auto collect = [&](const fs::path& dir, const std::string& prefix) {
    std::vector<fs::path> found;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(dir, ec))
      if (e.is_regular_file() && e.path().extension() == ".json") found.push_back(e.path());
    std::sort(found.begin(), found.end());
    for (const auto& p : found) files.emplace_back(prefix + p.filename().string(), p);
  };
  collect(scenes, "");
  size_t sceneCount = files.size();
  collect(scenes / "prefabs", "prefabs/");

  std::string data = driver::MakeTempFolder("diner-check");
  std::vector<std::string> errors;
  std::set<std::string> pictures;
  std::set<std::string> badFiles;
  for (const auto& [name, path] : files) {
    // A fresh runtime per file: one file's objects never satisfy another's references.
    app::Game game = app::Boot(platform::HeadlessServices::Create(data), scenes.string(), 1);
    size_t before = errors.size();
    driver::CheckFile(*game.runtime, name, ReadAll(path), errors, &pictures);
    if (errors.size() != before) badFiles.insert(name);
    game.runtime.reset();
    platform::Set(nullptr);
  }
  std::error_code ec;
  fs::remove_all(data, ec);

  // Every picture the game can show needs an entry: the scenes', those in controller fields and
  // those the code picks; entries nothing uses are noted.
  int notes = 0;
  fs::path table = assets / "sprites.json";
  if (fs::exists(table)) {
    engine::Value t = engine::Value::parse(ReadAll(table), nullptr, false);
    if (t.is_discarded() || !t.is_object()) {
      errors.push_back(table.string() + ": not a JSON object; pictures not checked");
    } else {
      for (const auto& p : app::ScenePictureNames(scenes.string(), app::ListedPictureFields(table.string())))
        pictures.insert(p);
      for (const auto& p : app::CodePictureNames()) pictures.insert(p);
      std::set<std::string> known = app::TableEntries(table.string());
      for (const auto& p : pictures)
        if (!known.count(p))
          errors.push_back(table.string() + ": picture \"" + p +
                           "\" has no entry (add it to assets/art/<line>.json and run "
                           "python3 assets/tools/build_sprites.py)");
      // Every button a child taps says what it does by a picture, not only by a word.
      for (const auto& [name, path] : files) {
        size_t before = errors.size();
        driver::CheckWordButtons(name, engine::Value::parse(ReadAll(path), nullptr, false), t, errors);
        if (errors.size() != before) badFiles.insert(name);
      }
      std::set<std::string> usedElsewhere = app::EntriesUsedBy(table.string());
      for (const auto& k : known)
        if (!pictures.count(k) && !usedElsewhere.count(k)) {
          std::cout << "note: picture \"" << k << "\" in " << table.string() << ": nothing uses it\n";
          ++notes;
        }
    }
  }
  // Every by-name link in the code names a class that is registered.
  for (const auto& e : cooking::SceneLink::Unresolved()) errors.push_back(e);
  for (const auto& e : errors) std::cout << e << "\n";
  size_t prefabCount = files.size() - sceneCount;
  if (!errors.empty()) {
    std::cout << "check: " << errors.size() << " error(s) in " << badFiles.size() << " of " << files.size()
              << " files\n";
    return 1;
  }
  std::cout << "check: " << sceneCount << " scenes and " << prefabCount << " prefabs are sound";
  if (notes) std::cout << " (" << notes << " unused pictures)";
  std::cout << "\n";
  return 0;
}
