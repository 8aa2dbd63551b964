// Controllers and a tiny runtime harness for the engine tests.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/engine.h"

namespace enginetest {

/// Every lifecycle and contact call, in order, as "name:Call".
inline std::vector<std::string>& Journal() {
  // The function is inline, so the whole test program shares this one list.
  static std::vector<std::string> j;
  return j;
}

class Recorder : public engine::Controller {
 public:
  std::string label;
  engine::ObjRef other;
  int counter = 0;
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void OnDisable() override { Note("OnDisable"); }
  void Start() override { Note("Start"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void OnTouchDown() override { Note("TouchDown"); }
  void OnTouchUp() override { Note("TouchUp"); }
  // The partner's name is read during the call; "A:Begin:B" means that A was told about B.
  void OnContactBegin(engine::GameObject* o) override { Note("Begin:" + o->name); }
  void OnContactStay(engine::GameObject* o) override { Note("Stay:" + o->name); }
  void OnContactEnd(engine::GameObject* o) override { Note("End:" + o->name); }
  void Bump() { ++counter; }
  void Add(int n) { counter += n; }
  engine::Sequence Count() {
    for (;;) {
      // The wait comes first, so counter reaches 1 only after half a second. The loop has no end
      // of its own.
      co_await engine::Wait(0.5);
      ++counter;
    }
  }
  void Note(const std::string& what) {
    Journal().push_back((label.empty() ? gameObject()->name : label) + ":" + what);
  }
};

/// A runtime over in-memory scenes, stepped in 1/60 s frames.
struct Harness {
  std::map<std::string, std::string> scenes;
  std::map<std::string, std::string> prefabs;  ///< prefab texts by name (read at each use)
  // Declared after the two maps and so destroyed before them, as its loaders read them by pointer.
  std::unique_ptr<engine::Runtime> rt;
  std::vector<std::string> logs;
  using Scenes = std::map<std::string, std::string>;
  Harness() : Harness(Scenes{}) {}
  explicit Harness(Scenes s) : scenes(std::move(s)) {
    engine::SceneLibrary lib;
    // The loaders hold the member's address, not a copy: texts added later are seen, but a Harness
    // must not be moved once built.
    auto* sc = &scenes;
    lib.names = [sc] {
      std::vector<std::string> n;
      for (auto& [k, v] : *sc) n.push_back(k);
      return n;
    };
    lib.read = [sc](const std::string& n) -> std::optional<std::string> {
      auto it = sc->find(n);
      // An unknown name gives no value, which is different from a scene whose text is empty.
      return it == sc->end() ? std::nullopt : std::optional<std::string>(it->second);
    };
    auto* pf = &prefabs;
    lib.readPrefab = [pf](const std::string& n) -> std::optional<std::string> {
      auto it = pf->find(n);
      return it == pf->end() ? std::nullopt : std::optional<std::string>(it->second);
    };
    rt = std::make_unique<engine::Runtime>(lib, 7);
    rt->logSink = [this](const std::string& l) { logs.push_back(l); };
    // Drops what an earlier test left behind. A second Harness in the same test would wipe the
    // first one's entries too.
    Journal().clear();
  }
  void Frames(int n) {
    // 30 frames make half a second; a count of zero steps nothing.
    for (int i = 0; i < n; ++i) rt->Step(1.0f / 60, 1.0f / 60);
  }
  engine::GameObject* Make(const std::string& name, engine::GameObject* parent = nullptr) {
    return rt->Create(name, parent);
  }
};

}  // namespace enginetest
