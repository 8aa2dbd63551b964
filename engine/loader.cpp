// Scene files: JSON trees of objects, components and controllers with their field values.
// A broken file is reported line by line (FILE: OBJECT-PATH: what is wrong) and loads nothing.
#include <algorithm>
#include <functional>

#include "engine/json_text.h"
#include "engine/reflect.h"
#include "engine/scene_builder.h"

namespace engine {

namespace {
/// The entry's value for `key` from the most specific layer that has it.
const Value* Lookup(const std::vector<const Value*>& layers, const char* key) {
  for (const Value* l : layers)
    if (auto it = l->find(key); it != l->end()) return &*it;
  return nullptr;
}
/// A long object path cut to its first and last names.
std::string Shortened(const std::string& path) {
  size_t first = path.find('/'), last = path.rfind('/');
  if (first == std::string::npos || std::count(path.begin(), path.end(), '/') < 4) return path;
  return path.substr(0, first) + "/.../" + path.substr(last + 1);
}
std::string NameOf(const std::vector<const Value*>& layers, const std::string& fallback) {
  const Value* n = Lookup(layers, "name");
  return n && n->is_string() ? n->get<std::string>() : fallback;
}
}  // namespace

GameObject* SceneBuilder::Build(const Value& spec, GameObject* parent, const std::string& parentPath,
                                int depth, int level) {
  if (!spec.is_object()) {
    Fail(parentPath.empty() ? "(root)" : parentPath, "an object must be a JSON object");
    return nullptr;
  }
  if (level > kMaxNesting) {
    Fail(Shortened(parentPath), "objects nest deeper than " + std::to_string(kMaxNesting) + " levels");
    return nullptr;
  }
  // A prefab instance reads as layers: its own keys over the prefab's, over the prefab that
  // one names, and so on. Children add up, every other key is taken from the nearest layer.
  std::vector<const Value*> layers{&spec};
  for (auto it = spec.find("prefab"); it != layers.back()->end(); it = layers.back()->find("prefab")) {
    if (!it->is_string()) {
      Fail(parentPath, "\"prefab\" must be a prefab name");
      return nullptr;
    }
    if (depth > 16) {
      Fail(parentPath, "prefabs nest too deep");
      return nullptr;
    }
    std::string name = it->get<std::string>();
    auto text = rt_.library().readPrefab ? rt_.library().readPrefab(name) : std::nullopt;
    if (!text) {
      Fail(parentPath.empty() ? NameOf(layers, "(root)") : parentPath + "/" + NameOf(layers, "?"),
           "unknown prefab \"" + name + "\"");
      return nullptr;
    }
    const ParsedFile& file = *prefabDocs_.emplace_back(ParseSceneFile(*text));
    const Value& doc = file.doc;
    const std::string& tooDeep = file.tooDeep;
    if (!tooDeep.empty()) {
      Fail(name, "prefab \"" + name + "\": " + tooDeep);
      return nullptr;
    }
    if (doc.is_discarded() || !doc.is_object()) {
      Fail(name, "prefab \"" + name + "\" is not valid JSON");
      return nullptr;
    }
    const Value* root = &doc;
    if (auto objects = doc.find("objects"); objects != doc.end() && objects->is_array() && !objects->empty())
      root = &(*objects)[0];
    if (!root->is_object()) {
      Fail(name, "prefab \"" + name + "\": an object must be a JSON object");
      return nullptr;
    }
    layers.push_back(root);
    ++depth;
  }
  std::string name = NameOf(layers, "GameObject");
  if (const Value* n = Lookup(layers, "name"); n && !n->is_string())
    Fail(parentPath.empty() ? "(root)" : parentPath, "\"name\" must be a text");
  std::string path = parentPath.empty() ? name : parentPath + "/" + name;
  GameObject* o = rt_.Create(name, parent);
  o->activeSelf_ = false;
  created_.push_back(o);
  bool active = true;
  // Keys in name order (as one merged JSON object reads), each from its nearest layer.
  std::vector<std::pair<const std::string*, const Value*>> keys;
  for (const Value* l : layers)
    for (auto it = l->begin(); it != l->end(); ++it) {
      const std::string& k = it.key();
      if (k == "prefab" || k == "name" || k == "children" || k == "controllers") continue;
      if (std::none_of(keys.begin(), keys.end(), [&](const auto& e) { return *e.first == k; }))
        keys.push_back({&k, &it.value()});
    }
  std::sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return *a.first < *b.first; });
  for (const auto& [key, value] : keys) {
    const std::string& k = *key;
    const Value& v = *value;
    std::string err;
    DecodeContext none;
    if (k == "tag") {
      if (!v.is_string())
        Fail(path, "\"tag\" must be a text");
      else
        o->tag = v.get<std::string>();
    } else if (k == "active") {
      if (!v.is_boolean())
        Fail(path, "\"active\" must be true or false");
      else
        active = v.get<bool>();
    } else if (k == "position") {
      if (!Codec<Vec3>::Decode(v, o->position_, none, err)) Fail(path, "position: " + err);
    } else if (k == "rotation") {
      if (v.is_number())
        o->rotation_ = {0, 0, v.get<float>()};
      else if (!Codec<Vec3>::Decode(v, o->rotation_, none, err))
        Fail(path, "rotation: " + err);
    } else if (k == "scale") {
      if (v.is_number())
        o->scale_ = {v.get<float>(), v.get<float>(), v.get<float>()};
      else if (!Codec<Vec3>::Decode(v, o->scale_, none, err))
        Fail(path, "scale: " + err);
    } else {
      if (!ReadComponent(*this, o, path, k, v)) Fail(path, "unknown component \"" + k + "\"");
    }
  }
  if (parent && (parent->rect || parent->canvas) && !o->rect) o->rect = std::make_unique<UIRect>();
  if (const Value* list = Lookup(layers, "controllers")) {
    if (!list->is_array())
      Fail(path, "\"controllers\" must be a list");
    else
      for (const auto& c : *list) Controller(o, path, c);
  }
  // Children: the prefab's first, then the instance's own (a layer's non-list replaces them).
  std::vector<const Value*> lists;
  for (auto l = layers.rbegin(); l != layers.rend(); ++l)
    if (auto it = (*l)->find("children"); it != (*l)->end()) {
      if (!it->is_array() || lists.empty() || !lists.back()->is_array()) lists.clear();
      lists.push_back(&*it);
    }
  for (const Value* list : lists) {
    if (!list->is_array()) {
      Fail(path, "\"children\" must be a list");
      continue;
    }
    for (const auto& c : *list) Build(c, o, path, depth, level + 1);
  }
  activeFlags_.push_back({o, active});
  return o;
}

void SceneBuilder::Controller(GameObject* o, const std::string& path, const Value& spec) {
  if (!spec.is_object() || !spec.contains("class") || !spec["class"].is_string()) {
    Fail(path, "a controller needs \"class\": the class name");
    return;
  }
  std::string cls = spec["class"].get<std::string>();
  const ClassInfo* info = Registry::Get().Find(cls);
  if (!info) {
    Fail(path, "unknown controller \"" + cls + "\"");
    return;
  }
  if (!info->create) {
    Fail(path, "controller \"" + cls + "\" is abstract and cannot be placed");
    return;
  }
  for (auto it = spec.begin(); it != spec.end(); ++it)
    if (it.key() != "class" && it.key() != "fields" && it.key() != "enabled")
      Fail(path, cls + ": unknown key \"" + it.key() + "\"");
  auto c = info->create();
  c->class_ = info;
  if (spec.contains("enabled")) {
    if (!spec["enabled"].is_boolean())
      Fail(path, cls + ": \"enabled\" must be true or false");
    else
      c->enabled_ = spec["enabled"].get<bool>();
  }
  c->object_ = o;
  engine::Controller* raw = c.get();
  o->controllers_.push_back(std::move(c));
  rt_.Register(raw);
  if (spec.contains("fields")) {
    if (!spec["fields"].is_object())
      Fail(path, cls + ": \"fields\" must be an object");
    else
      fields_.push_back({o, path, raw, &spec["fields"]});
  }
}

bool SceneBuilder::Unknown(const std::string& path, const std::string& comp, const Value& v,
                           const char* const* keys, size_t count) {
  if (!v.is_object()) {
    Fail(path, comp + " must be an object");
    return true;
  }
  bool bad = false;
  for (auto it = v.begin(); it != v.end(); ++it) {
    if (std::none_of(keys, keys + count, [&](const char* k) { return it.key() == k; })) {
      Fail(path, comp + ": unknown key \"" + it.key() + "\"");
      bad = true;
    }
  }
  return bad;
}

void SceneBuilder::Ref(GameObject* o, const std::string& path, const std::string& what, const Value& v,
                       std::function<void(ObjectId)> assign) {
  refs_.push_back({o, path, std::move(assign), &v, what});
}

void SceneBuilder::Check(GameObject* o, const std::string& path, std::function<std::string()> check) {
  checks_.push_back({o, path, std::move(check)});
}

bool SceneBuilder::MethodOnObject(GameObject* o, const std::string& method) {
  for (const auto& c : o->controllers())
    if (c->classInfo() && c->classInfo()->FindMethod(method)) return true;
  return false;
}

void SceneBuilder::Binding(GameObject* o, const std::string& path, const Value& b) {
  if (Unknown(path, "button binding", b, {"target", "class", "method", "arg"})) return;
  if (!b.contains("method") || !b["method"].is_string()) return Fail(path, "button binding needs \"method\"");
  ClickBinding cb;
  cb.method = b["method"].get<std::string>();
  if (b.contains("class")) {
    if (!b["class"].is_string()) return Fail(path, "button binding \"class\" must be a text");
    cb.className = b["class"].get<std::string>();
    const ClassInfo* info = Registry::Get().Find(cb.className);
    if (!info) return Fail(path, "button binding: unknown controller \"" + cb.className + "\"");
    if (!info->FindMethod(cb.method))
      return Fail(path, "button binding: " + cb.className + " has no method \"" + cb.method + "\"");
  }
  if (b.contains("arg")) cb.arg = b["arg"];
  if (!b.contains("target"))
    cb.targetPath = "@.";
  else
    cb.targetPath = b["target"].is_string() ? b["target"].get<std::string>() : b["target"].dump();
  o->button->onClick.push_back(cb);
  size_t index = o->button->onClick.size() - 1;
  static const Value self("@.");
  const Value& target = b.contains("target") ? b["target"] : self;
  Ref(o, path, "button binding target", target,
      [o, index](ObjectId id) { o->button->onClick[index].target = id; });
  std::string cls = cb.className, method = cb.method;
  checks_.push_back(
      {o, path, [this, o, index, cls, method]() -> std::string {
         GameObject* t = rt_.Get(o->button->onClick[index].target);
         if (!t) return "";
         if (cls.empty())
           return MethodOnObject(t, method)
                      ? ""
                      : "button binding: no controller on " + t->Path() + " has method \"" + method + "\"";
         return t->GetByClass(cls) ? "" : "button binding: " + t->Path() + " has no " + cls + " controller";
       }});
}

ObjectId SceneBuilder::Resolve(GameObject* self, const Value& v, std::string& err) {
  if (v.is_null()) return {};
  if (!v.is_string()) {
    err = "expected a reference (\"@path\" or null), got " + v.dump();
    return {};
  }
  std::string s = v.get<std::string>();
  if (s.empty() || s[0] != '@') {
    err = "a reference must start with '@', got \"" + s + "\"";
    return {};
  }
  s = s.substr(1);
  GameObject* at = nullptr;
  std::vector<std::string> parts;
  size_t start = 0;
  while (start <= s.size()) {
    size_t slash = s.find('/', start);
    if (slash == std::string::npos) slash = s.size();
    parts.push_back(s.substr(start, slash - start));
    start = slash + 1;
  }
  size_t i = 0;
  if (parts[0] == "." || parts[0] == "..") {
    at = self;
    for (; i < parts.size() && (parts[i] == "." || parts[i] == ".."); ++i)
      if (parts[i] == "..") at = at ? at->parent() : nullptr;
    if (!at) {
      err = "dangling reference \"@" + s + "\"";
      return {};
    }
  } else {
    for (GameObject* r : roots_)
      if (r->name == parts[0]) {
        at = r;
        break;
      }
    i = 1;
    if (!at) {
      err = "dangling reference \"@" + s + "\"";
      return {};
    }
  }
  for (; i < parts.size(); ++i) {
    if (parts[i].empty()) continue;
    GameObject* next = at->FindChild(parts[i]);
    if (!next) {
      err = "dangling reference \"@" + s + "\"";
      return {};
    }
    at = next;
  }
  return at->id();
}

void SceneBuilder::Finish() {
  for (auto& r : refs_) {
    std::string err;
    ObjectId id = Resolve(r.object, *r.ref, err);
    if (!err.empty())
      Fail(r.path, r.what + ": " + err);
    else
      r.assign(id);
  }
  for (auto& pf : fields_) {
    const ClassInfo* info = pf.controller->classInfo();
    for (auto it = pf.fields->begin(); it != pf.fields->end(); ++it) {
      const FieldInfo* f = info->FindField(it.key());
      if (!f) {
        Fail(pf.path, info->name + ": unknown field \"" + it.key() + "\"");
        continue;
      }
      DecodeContext ctx;
      ctx.owner = pf.object->id();
      ctx.field = f->name.c_str();
      GameObject* self = pf.object;
      ctx.resolve = [this, self](const Value& v, std::string& err) -> ObjectId {
        if (v.is_object() && v.contains("object")) {
          if (!v["object"].is_string()) {
            err = "expected a reference (\"@path\" or null), got " + v.dump();
            return {};
          }
          std::string path = "@";
          path.append(v["object"].get<std::string>());
          return Resolve(self, Value(path), err);
        }
        return Resolve(self, v, err);
      };
      ctx.sceneExists = [this](const std::string& n) { return rt_.SceneExists(n); };
      std::string err;
      if (!f->set(*pf.controller, it.value(), ctx, err))
        Fail(pf.path, info->name + "." + f->name + ": " + err);
    }
  }
  if (errors_.empty())
    for (auto& c : checks_) {
      std::string e = c.check();
      if (!e.empty()) Fail(c.path, e);
    }
}

bool Runtime::BuildFromJson(const std::string& file, const Value& doc, std::vector<GameObject*>& roots,
                            std::vector<std::string>& errors) {
  size_t before = errors.size();
  if (doc.is_discarded()) {
    errors.push_back(file + ": (file): not valid JSON");
    return false;
  }
  SceneBuilder b(*this, file, errors);
  if (doc.is_object() && doc.contains("objects")) {
    const Value& list = doc["objects"];
    for (auto it = doc.begin(); it != doc.end(); ++it)
      if (it.key() != "objects" && it.key() != "scene")
        errors.push_back(file + ": (file): unknown key \"" + it.key() + "\"");
    if (!list.is_array()) {
      errors.push_back(file + ": (file): \"objects\" must be a list of objects");
      return false;
    }
    for (const auto& spec : list)
      if (GameObject* o = b.Build(spec, nullptr, "", 0, 1)) b.roots_.push_back(o);
  } else if (doc.is_object()) {
    // A prefab file: one root object.
    if (GameObject* o = b.Build(doc, nullptr, "", 0, 1)) b.roots_.push_back(o);
  } else {
    errors.push_back(file + ": (file): \"objects\" must be a list of objects");
    return false;
  }
  b.Finish();
  if (errors.size() != before) {
    // Nothing of a broken scene stays.
    std::vector<ObjectId> ids;
    for (GameObject* o : b.roots_) ids.push_back(o->id());
    DestroyRoots(ids);
    for (GameObject* o : b.created_)
      if (o->alive()) MarkDestroyed(o);
    return false;
  }
  for (auto& [o, active] : b.activeFlags_) o->activeSelf_ = active;
  roots = b.roots_;
  return true;
}

}  // namespace engine
