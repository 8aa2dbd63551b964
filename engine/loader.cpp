// Scene files: JSON trees of objects, components and controllers with their field values.
// A broken file is reported line by line (FILE: OBJECT-PATH: what is wrong) and loads nothing.
#include <algorithm>
#include <functional>

#include "engine/reflect.h"
#include "engine/scene_builder.h"

namespace engine {

namespace {

/// The object's "name" when it is a text, else `fallback` (a wrong name is reported on its own).
std::string NameOf(const Value& spec, const std::string& fallback) {
  auto it = spec.find("name");
  return it != spec.end() && it->is_string() ? it->get<std::string>() : fallback;
}

}  // namespace

GameObject* SceneBuilder::Build(Value spec, GameObject* parent, const std::string& parentPath, int depth) {
  if (!spec.is_object()) {
    Fail(parentPath.empty() ? "(root)" : parentPath, "an object must be a JSON object");
    return nullptr;
  }
  if (spec.contains("prefab")) {
    if (!spec["prefab"].is_string()) {
      Fail(parentPath, "\"prefab\" must be a prefab name");
      return nullptr;
    }
    if (depth > 16) {
      Fail(parentPath, "prefabs nest too deep");
      return nullptr;
    }
    std::string name = spec["prefab"].get<std::string>();
    auto text = rt_.library().readPrefab ? rt_.library().readPrefab(name) : std::nullopt;
    if (!text) {
      Fail(parentPath.empty() ? NameOf(spec, "(root)") : parentPath + "/" + NameOf(spec, "?"),
           "unknown prefab \"" + name + "\"");
      return nullptr;
    }
    Value base = Value::parse(*text, nullptr, false);
    if (base.is_discarded() || !base.is_object()) {
      Fail(name, "prefab \"" + name + "\" is not valid JSON");
      return nullptr;
    }
    if (base.contains("objects") && base["objects"].is_array() && !base["objects"].empty())
      base = base["objects"][0];
    for (auto it = spec.begin(); it != spec.end(); ++it) {
      if (it.key() == "prefab") continue;
      if (it.key() == "children" && base.contains("children") && it.value().is_array()) {
        for (const auto& c : it.value()) base["children"].push_back(c);
      } else {
        base[it.key()] = it.value();
      }
    }
    return Build(base, parent, parentPath, depth + 1);
  }
  std::string name = NameOf(spec, "GameObject");
  if (spec.contains("name") && !spec["name"].is_string())
    Fail(parentPath.empty() ? "(root)" : parentPath, "\"name\" must be a text");
  std::string path = parentPath.empty() ? name : parentPath + "/" + name;
  GameObject* o = rt_.Create(name, parent);
  o->activeSelf_ = false;
  created_.push_back(o);
  bool active = true;
  for (auto it = spec.begin(); it != spec.end(); ++it) {
    const std::string& k = it.key();
    const Value& v = it.value();
    std::string err;
    DecodeContext none;
    if (k == "name" || k == "children" || k == "controllers") continue;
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
      if (!Codec<Vec3>::Decode(v, o->localPosition, none, err)) Fail(path, "position: " + err);
    } else if (k == "rotation") {
      if (v.is_number())
        o->localRotation = {0, 0, v.get<float>()};
      else if (!Codec<Vec3>::Decode(v, o->localRotation, none, err))
        Fail(path, "rotation: " + err);
    } else if (k == "scale") {
      if (v.is_number())
        o->localScale = {v.get<float>(), v.get<float>(), v.get<float>()};
      else if (!Codec<Vec3>::Decode(v, o->localScale, none, err))
        Fail(path, "scale: " + err);
    } else {
      if (!ReadComponent(*this, o, path, k, v)) Fail(path, "unknown component \"" + k + "\"");
    }
  }
  if (parent && (parent->rect || parent->canvas) && !o->rect) o->rect = std::make_unique<UIRect>();
  if (spec.contains("controllers")) {
    const Value& list = spec["controllers"];
    if (!list.is_array())
      Fail(path, "\"controllers\" must be a list");
    else
      for (const auto& c : list) Controller(o, path, c);
  }
  if (spec.contains("children")) {
    const Value& list = spec["children"];
    if (!list.is_array())
      Fail(path, "\"children\" must be a list");
    else
      for (const auto& c : list) Build(c, o, path, depth);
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
      fields_.push_back({o, path, raw, spec["fields"]});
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
  refs_.push_back({o, path, std::move(assign), v, what});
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
  Value target = b.contains("target") ? b["target"] : Value("@.");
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
    ObjectId id = Resolve(r.object, r.ref, err);
    if (!err.empty())
      Fail(r.path, r.what + ": " + err);
    else
      r.assign(id);
  }
  for (auto& pf : fields_) {
    const ClassInfo* info = pf.controller->classInfo();
    for (auto it = pf.fields.begin(); it != pf.fields.end(); ++it) {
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
  Value list;
  if (doc.is_object() && doc.contains("objects")) {
    list = doc["objects"];
    for (auto it = doc.begin(); it != doc.end(); ++it)
      if (it.key() != "objects" && it.key() != "scene")
        errors.push_back(file + ": (file): unknown key \"" + it.key() + "\"");
  } else if (doc.is_object()) {
    list = Value::array({doc});  // a prefab file: one root object
  }
  if (!list.is_array()) {
    errors.push_back(file + ": (file): \"objects\" must be a list of objects");
    return false;
  }
  SceneBuilder b(*this, file, errors);
  for (const auto& spec : list) {
    if (GameObject* o = b.Build(spec, nullptr, "", 0)) b.roots_.push_back(o);
  }
  b.Finish();
  if (errors.size() != before) {
    // Nothing of a broken scene stays.
    for (GameObject* o : b.roots_)
      if (o->alive()) MarkDestroyed(o);
    for (GameObject* o : b.created_)
      if (o->alive()) MarkDestroyed(o);
    return false;
  }
  for (auto& [o, active] : b.activeFlags_) o->activeSelf_ = active;
  roots = b.roots_;
  return true;
}

}  // namespace engine
