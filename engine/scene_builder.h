// Scene builder: turns a scene file's object tree into objects, then resolves references and
// controller fields once every object exists. Internal to the loader and the component readers.
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/codec.h"
#include "engine/json_text.h"
#include "engine/runtime.h"

namespace engine {

class SceneBuilder {
 public:
  SceneBuilder(Runtime& rt, std::string file, std::vector<std::string>& errors)
      : rt_(rt), file_(std::move(file)), errors_(errors) {}

  /// Builds one object (and its subtree) from its entry; null when the entry is unusable.
  /// `depth` counts the prefabs opened on the way down, `level` the objects (a root is 1).
  GameObject* Build(const Value& spec, GameObject* parent, const std::string& parentPath, int depth,
                    int level);
  /// Resolves references, sets controller fields and runs the deferred checks.
  void Finish();

  // --- used by the component readers ---
  void Fail(const std::string& path, const std::string& what) {
    errors_.push_back(file_ + ": " + path + ": " + what);
  }
  /// Reports every key of `v` that is not in `keys`; true when `v` is unusable or has one.
  bool Unknown(const std::string& path, const std::string& comp, const Value& v, const char* const* keys,
               size_t count);
  bool Unknown(const std::string& path, const std::string& comp, const Value& v,
               std::initializer_list<const char*> keys) {
    return Unknown(path, comp, v, keys.begin(), keys.size());
  }
  /// Reads `v[key]` into `out` when present; a bad value is one error line.
  template <class T>
  void Read(const std::string& path, const std::string& comp, const Value& v, const char* key, T& out) {
    if (!v.contains(key)) return;
    std::string err;
    DecodeContext ctx;
    ctx.sceneExists = [this](const std::string& n) { return rt_.SceneExists(n); };
    if (!Codec<T>::Decode(v[key], out, ctx, err)) Fail(path, comp + "." + key + ": " + err);
  }
  /// A reference resolved once the whole scene is built.
  void Ref(GameObject* o, const std::string& path, const std::string& what, const Value& v,
           std::function<void(ObjectId)> assign);
  /// A check run after references resolve; it returns an error or "".
  void Check(GameObject* o, const std::string& path, std::function<std::string()> check);
  /// A button's bound call.
  void Binding(GameObject* o, const std::string& path, const Value& b);
  static bool MethodOnObject(GameObject* o, const std::string& method);
  Runtime& runtime() { return rt_; }

  std::vector<GameObject*> created_;
  std::vector<GameObject*> roots_;
  std::vector<std::pair<GameObject*, bool>> activeFlags_;

 private:
  struct PendingRef {
    GameObject* object;
    std::string path;  ///< object path for messages
    std::function<void(ObjectId)> assign;
    const Value* ref;  ///< in the scene or prefab document, alive while building
    std::string what;
  };
  struct PendingFields {
    GameObject* object;
    std::string path;
    engine::Controller* controller;
    const Value* fields;
  };
  struct PendingCheck {
    GameObject* object;
    std::string path;
    std::function<std::string()> check;
  };

  void Controller(GameObject* o, const std::string& path, const Value& spec);
  /// "@A/B" from the scene's roots, "@./X" below the object, "@../X" from its parent.
  ObjectId Resolve(GameObject* self, const Value& v, std::string& err);

  Runtime& rt_;
  std::string file_;
  std::vector<std::string>& errors_;
  std::vector<PendingRef> refs_;
  std::vector<PendingFields> fields_;
  std::vector<PendingCheck> checks_;
  /// Prefab files read while building (the layers point into them).
  std::vector<std::shared_ptr<const ParsedFile>> prefabDocs_;
};

/// Reads the component that `key` names into `o`; false when no component has that key.
bool ReadComponent(SceneBuilder& b, GameObject* o, const std::string& path, const std::string& key,
                   const Value& v);

}  // namespace engine
