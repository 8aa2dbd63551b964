// Scene templates and the scene builder. A scene or prefab file is read once into a template:
// its objects with their components already decoded, their controllers' classes and fields
// looked up and every error line found. Each load copies objects from the template, then resolves
// references and sets controller fields once every object exists. Internal to the loader and
// the component readers.
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/codec.h"
#include "engine/json_text.h"
#include "engine/runtime.h"

namespace engine {

/// A reference written in a file, set on each copy once the whole scene exists.
struct TemplateRef {
  std::string what;  ///< for messages ("scroll.content")
  const Value* ref;  ///< in the file's document
  void (*assign)(GameObject* o, size_t index, ObjectId id);
  size_t index = 0;  ///< which binding, for the ones that have several
};

/// A check run on each copy after references resolve; it returns an error or "".
using TemplateCheck = std::function<std::string(Runtime& rt, GameObject* o)>;

/// A controller field as written: the field it sets (null: the class has no such field).
struct TemplateField {
  const FieldInfo* field;
  std::string key;
  const Value* value;  ///< in the file's document
};

struct TemplateController {
  const ClassInfo* info;
  std::optional<bool> enabled;
  bool hasFields = false;
  std::vector<TemplateField> fields;
};

struct PrefabSite;

/// One object entry of a file, read: what every copy of it gets.
struct TemplateNode {
  std::string name = "GameObject";
  std::string path;                 ///< object path for messages
  std::vector<std::string> errors;  ///< "PATH: what is wrong", found reading this entry (not its children)
  bool makesObject = true;          ///< false: the entry is unusable and makes no object
  std::optional<std::string> tag;
  bool active = true;
  Vec3 position, rotation, scale = Vec3::One();
#define DINER_TEMPLATE_COMPONENT(Type, member, key) std::unique_ptr<Type> member;
  DINER_COMPONENTS(DINER_TEMPLATE_COMPONENT)
#undef DINER_TEMPLATE_COMPONENT
  std::vector<TemplateController> controllers;
  std::vector<TemplateRef> refs;
  std::vector<TemplateCheck> checks;
  std::vector<TemplateNode> children;
  /// An entry that names a prefab is read against the prefab files as they are at each load
  /// (they may change apart from the file that uses them); the rest of this node is then unused.
  std::shared_ptr<PrefabSite> prefab;
};

/// A whole scene or prefab file, read.
struct SceneTemplate {
  std::vector<std::string> fileErrors;  ///< "(file): what is wrong"
  bool usable = true;                   ///< false: nothing can be built at all
  std::vector<TemplateNode> roots;
};

/// Reads a file's document into a template. The template points into `doc`, which must outlive it.
std::shared_ptr<const SceneTemplate> CompileScene(const Value& doc);
/// The template of a shared parsed file, compiled on first use and kept with it.
const SceneTemplate& TemplateOf(const ParsedFile& file);

/// Reads entries into template nodes; the component readers report through it.
class TemplateCompiler {
 public:
  /// `prefabs` gives a prefab's parsed file by name (null when there is none) and keeps it.
  explicit TemplateCompiler(std::function<std::shared_ptr<const ParsedFile>(const std::string&)> prefabs)
      : prefabs_(std::move(prefabs)) {}

  /// Reads one entry (and its subtree). `depth` counts the prefabs opened on the way down,
  /// `level` the objects (a root is 1). An entry naming a prefab becomes a site read at load.
  void Compile(const Value& spec, TemplateNode& node, const std::string& parentPath, int depth, int level,
               bool openPrefabs);

  // --- used by the component readers ---
  void Fail(const std::string& path, const std::string& what) { node_->errors.push_back(path + ": " + what); }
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
    auto it = v.find(key);
    if (it == v.end()) return;
    std::string err;
    DecodeContext ctx;  // component values name no scenes and no objects
    if (!Codec<T>::Decode(*it, out, ctx, err)) Fail(path, comp + "." + key + ": " + err);
  }
  /// A reference resolved on each copy once the whole scene is built.
  void Ref(std::string what, const Value& v, void (*assign)(GameObject*, size_t, ObjectId),
           size_t index = 0) {
    node_->refs.push_back({std::move(what), &v, assign, index});
  }
  /// A check run on each copy after references resolve.
  void Check(TemplateCheck check) { node_->checks.push_back(std::move(check)); }
  /// A button's bound call.
  void Binding(const std::string& path, Button& button, const Value& b);
  static bool MethodOnObject(GameObject* o, const std::string& method);
  TemplateNode& node() { return *node_; }

  /// The prefab files a site was read against, in the order they were opened.
  std::vector<std::pair<std::string, std::shared_ptr<const ParsedFile>>> opened;

 private:
  void Controller(const std::string& path, const Value& spec);
  std::function<std::shared_ptr<const ParsedFile>(const std::string&)> prefabs_;
  TemplateNode* node_ = nullptr;
};

/// An entry naming a prefab, with what it read as against the prefab files of the last load.
struct PrefabSite {
  const Value* spec;
  std::string parentPath;
  int depth, level;
  struct Read {
    std::vector<std::pair<std::string, std::shared_ptr<const ParsedFile>>> files;
    TemplateNode node;
  };
  std::shared_ptr<const Read> last;
};

/// Makes objects from templates, then resolves references and sets controller fields.
class SceneBuilder {
 public:
  SceneBuilder(Runtime& rt, std::string file, std::vector<std::string>& errors)
      : rt_(rt), file_(std::move(file)), errors_(errors) {}

  /// Makes the node's object (and its subtree); null when the entry makes none.
  GameObject* Build(const TemplateNode& node, GameObject* parent);
  /// Resolves references, sets controller fields and runs the deferred checks.
  void Finish();
  void Fail(const std::string& path, const std::string& what) {
    errors_.push_back(file_ + ": " + path + ": " + what);
  }

  std::vector<GameObject*> created_;
  std::vector<GameObject*> roots_;
  std::vector<std::pair<GameObject*, bool>> activeFlags_;

 private:
  struct PendingRef {
    GameObject* object;
    const std::string* path;
    const TemplateRef* ref;
  };
  struct PendingFields {
    GameObject* object;
    const std::string* path;
    engine::Controller* controller;
    const std::vector<TemplateField>* fields;
  };
  struct PendingCheck {
    GameObject* object;
    const std::string* path;
    const TemplateCheck* check;
  };

  /// The node a prefab site reads as now (read again when one of its files changed).
  const TemplateNode& SiteNode(PrefabSite& site);
  /// "@A/B" from the scene's roots, "@./X" below the object, "@../X" from its parent.
  ObjectId Resolve(GameObject* self, const Value& v, std::string& err);
  ObjectId ResolvePath(GameObject* self, const std::string& s, std::string& err);

  Runtime& rt_;
  std::string file_;
  std::vector<std::string>& errors_;
  std::vector<PendingRef> refs_;
  std::vector<PendingFields> fields_;
  std::vector<PendingCheck> checks_;
  /// Prefab readings used while building (the pending lists point into them).
  std::vector<std::shared_ptr<const PrefabSite::Read>> sitesUsed_;
};

/// Reads the component that `key` names into the compiler's node; false when no component has
/// that key.
bool ReadComponent(TemplateCompiler& c, const std::string& path, const std::string& key, const Value& v);

}  // namespace engine
