// A small game fixture for controller tests: a headless platform in a fresh data folder and
// a runtime over in-memory scenes (or the game's scenes folder), stepped frame by frame.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "app/boot.h"
#include "engine/engine.h"
#include "core/prefs_store.h"
#include "platform/services.h"

namespace testing_support {

class GameFixture : public ::testing::Test {
 protected:
  /// Scenes by name (JSON text) used instead of the scenes folder when not empty.
  std::map<std::string, std::string> scenes;
  std::map<std::string, std::string> prefabs;
  std::string dataDir;
  std::unique_ptr<platform::Services> services;
  platform::HeadlessServices* headless = nullptr;
  std::unique_ptr<engine::Runtime> rt;

  void SetUp() override {
    static int counter = 0;
    dataDir = (std::filesystem::temp_directory_path() /
               ("diner-test-" + std::to_string(::getpid()) + "-" + std::to_string(++counter)))
                  .string();
    std::filesystem::remove_all(dataDir);
    std::filesystem::create_directories(dataDir);
  }
  void TearDown() override {
    rt.reset();
    platform::Set(nullptr);
    services.reset();
    std::filesystem::remove_all(dataDir);
  }

  /// Starts the runtime; with no in-memory scenes it reads the game's scenes folder.
  void Boot(uint64_t seed = 1) {
    // A restart: the last run lets go of the data folder before the next one opens it.
    rt.reset();
    platform::Set(nullptr);
    services.reset();
    auto h = platform::HeadlessServices::Create(dataDir, PrefsStore::Rules());
    headless = h.get();
    services = std::move(h);
    platform::Set(services.get());
    engine::Registry::Get().ResetStatics();
    engine::SceneLibrary lib;
    if (scenes.empty()) {
      lib = engine::SceneLibrary::Folder(DINER_SCENES_DIR);
    } else {
      auto* s = &scenes;
      auto* p = &prefabs;
      lib.names = [s] {
        std::vector<std::string> n;
        for (auto& [k, v] : *s) n.push_back(k);
        return n;
      };
      lib.read = [s](const std::string& n) -> std::optional<std::string> {
        auto it = s->find(n);
        return it == s->end() ? std::nullopt : std::optional<std::string>(it->second);
      };
      lib.readPrefab = [p](const std::string& n) -> std::optional<std::string> {
        auto it = p->find(n);
        return it == p->end() ? std::nullopt : std::optional<std::string>(it->second);
      };
    }
    rt = std::make_unique<engine::Runtime>(lib, seed);
    platform::Services* sv = services.get();
    rt->logSink = [sv](const std::string& line) { sv->Log(line); };
    rt->onFrameStart = [sv](double real) { sv->Poll(real); };
  }

  /// Loads a scene now and runs its first frame.
  void Load(const std::string& name) {
    std::string err;
    ASSERT_TRUE(rt->LoadSceneNow(name, &err)) << err;
    Frames(1);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) rt->Step(app::kFrame, app::kFrame);
  }
  void Wait(double seconds) { Frames(static_cast<int>(std::ceil(seconds * 60 - 1e-9))); }
  engine::GameObject* Obj(const std::string& name) { return rt->Find(name); }
  /// Touch down on the object and up on the next frame.
  void Tap(const std::string& name) {
    engine::GameObject* o = Obj(name);
    ASSERT_NE(o, nullptr) << name;
    rt->PointerDown(rt->WorldPointOf(o));
    Frames(1);
    rt->PointerUp();
    Frames(1);
  }
  /// Presses on `from`, moves to `to` over `seconds`, releases.
  void Drag(const std::string& from, const std::string& to, double seconds = 0.5) {
    engine::GameObject* a = Obj(from);
    engine::GameObject* b = Obj(to);
    ASSERT_NE(a, nullptr) << from;
    ASSERT_NE(b, nullptr) << to;
    engine::Vec3 p = rt->WorldPointOf(a), q = rt->WorldPointOf(b);
    rt->PointerDown(p);
    Frames(1);
    int n = std::max(1, static_cast<int>(std::ceil(seconds * 60)));
    for (int i = 1; i <= n; ++i) {
      rt->PointerMove(engine::Vec3::Lerp(p, q, float(i) / n));
      Frames(1);
    }
    rt->PointerUp();
    Frames(1);
  }
};

}  // namespace testing_support
