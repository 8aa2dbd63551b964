// Scene files: JSON trees of objects, components and controllers with their field values.
// A broken file is reported line by line (FILE: OBJECT-PATH: what is wrong) and loads nothing.
#include <algorithm>
#include <functional>
#include <set>

#include "engine/reflect.h"
#include "engine/runtime.h"

namespace engine {

namespace {

struct PendingRef {
  GameObject* object;
  std::string path;  ///< object path for messages
  std::function<void(ObjectId)> assign;
  Value ref;
  std::string what;
};

struct PendingFields {
  GameObject* object;
  std::string path;
  Controller* controller;
  Value fields;
};

/// The object's "name" when it is a text, else `fallback` (a wrong name is reported on its own).
std::string NameOf(const Value& spec, const std::string& fallback) {
  auto it = spec.find("name");
  return it != spec.end() && it->is_string() ? it->get<std::string>() : fallback;
}

struct PendingCheck {
  GameObject* object;
  std::string path;
  std::function<std::string()> check;  ///< returns an error or ""
};

}  // namespace

class SceneBuilder {
 public:
  SceneBuilder(Runtime& rt, std::string file, std::vector<std::string>& errors)
      : rt_(rt), file_(std::move(file)), errors_(errors) {}

  void Fail(const std::string& path, const std::string& what) {
    errors_.push_back(file_ + ": " + path + ": " + what);
  }

  GameObject* Build(Value spec, GameObject* parent, const std::string& parentPath, int depth) {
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
        Component(o, path, k, v);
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

  void Controller(GameObject* o, const std::string& path, const Value& spec) {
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

  template <class T>
  bool Unknown(const std::string& path, const std::string& comp, const Value& v,
               std::initializer_list<const char*> keys) {
    if (!v.is_object()) {
      Fail(path, comp + " must be an object");
      return true;
    }
    bool bad = false;
    for (auto it = v.begin(); it != v.end(); ++it) {
      if (std::none_of(keys.begin(), keys.end(), [&](const char* k) { return it.key() == k; })) {
        Fail(path, comp + ": unknown key \"" + it.key() + "\"");
        bad = true;
      }
    }
    return bad;
  }

  template <class T>
  void Read(const std::string& path, const std::string& comp, const Value& v, const char* key, T& out) {
    if (!v.contains(key)) return;
    std::string err;
    DecodeContext ctx;
    ctx.sceneExists = [this](const std::string& n) { return rt_.SceneExists(n); };
    if (!Codec<T>::Decode(v[key], out, ctx, err)) Fail(path, comp + "." + key + ": " + err);
  }

  void Ref(GameObject* o, const std::string& path, const std::string& what, const Value& v,
           std::function<void(ObjectId)> assign) {
    refs_.push_back({o, path, std::move(assign), v, what});
  }

  void Component(GameObject* o, const std::string& path, const std::string& k, const Value& v) {
    if (k == "sprite") {
      if (Unknown<Sprite>(
              path, k, v,
              {"picture", "color", "flipX", "flipY", "order", "size", "mask", "enabled", "wobble"}))
        return;
      o->sprite = std::make_unique<Sprite>();
      Sprite& s = *o->sprite;
      Read(path, k, v, "picture", s.picture);
      Read(path, k, v, "color", s.color);
      Read(path, k, v, "flipX", s.flipX);
      Read(path, k, v, "flipY", s.flipY);
      Read(path, k, v, "order", s.order);
      Read(path, k, v, "size", s.size);
      Read(path, k, v, "enabled", s.enabled);
      Read(path, k, v, "wobble", s.wobble);
      if (v.contains("mask")) {
        std::string m = v["mask"].is_string() ? v["mask"].get<std::string>() : "";
        if (m == "none")
          s.mask = MaskInteraction::None;
        else if (m == "inside")
          s.mask = MaskInteraction::VisibleInsideMask;
        else if (m == "outside")
          s.mask = MaskInteraction::VisibleOutsideMask;
        else
          Fail(path, "sprite.mask: expected \"none\", \"inside\" or \"outside\"");
      }
    } else if (k == "spriteMask") {
      if (Unknown<SpriteMask>(path, k, v, {"picture", "size", "enabled"})) return;
      o->spriteMask = std::make_unique<SpriteMask>();
      Read(path, k, v, "picture", o->spriteMask->picture);
      Read(path, k, v, "size", o->spriteMask->size);
      Read(path, k, v, "enabled", o->spriteMask->enabled);
    } else if (k == "collider" || k == "collider3d") {
      if (Unknown<Collider>(path, k, v, {"size", "center", "enabled"})) return;
      o->collider = std::make_unique<Collider>();
      o->collider->is3D = k == "collider3d";
      if (!o->collider->is3D) o->collider->size = {1, 1, 0};
      Read(path, k, v, "size", o->collider->size);
      Read(path, k, v, "center", o->collider->center);
      Read(path, k, v, "enabled", o->collider->enabled);
    } else if (k == "body") {
      if (Unknown<Body>(path, k, v, {"gravityScale", "mass", "simulated", "kinematic", "velocity"})) return;
      o->body = std::make_unique<Body>();
      Read(path, k, v, "gravityScale", o->body->gravityScale);
      Read(path, k, v, "mass", o->body->mass);
      Read(path, k, v, "simulated", o->body->simulated);
      Read(path, k, v, "kinematic", o->body->kinematic);
      Read(path, k, v, "velocity", o->body->velocity);
    } else if (k == "camera") {
      if (Unknown<Camera>(path, k, v, {"orthographicSize"})) return;
      o->camera = std::make_unique<Camera>();
      Read(path, k, v, "orthographicSize", o->camera->orthographicSize);
    } else if (k == "canvas") {
      if (Unknown<Canvas>(path, k, v, {"sortOrder"})) return;
      o->canvas = std::make_unique<Canvas>();
      Read(path, k, v, "sortOrder", o->canvas->sortOrder);
    } else if (k == "rect") {
      if (Unknown<UIRect>(path, k, v, {"pos", "size", "anchorMin", "anchorMax", "anchor", "pivot"})) return;
      o->rect = std::make_unique<UIRect>();
      UIRect& r = *o->rect;
      Read(path, k, v, "pos", r.anchoredPosition);
      Read(path, k, v, "size", r.size);
      Read(path, k, v, "pivot", r.pivot);
      if (v.contains("anchor")) {
        Read(path, k, v, "anchor", r.anchorMin);
        r.anchorMax = r.anchorMin;
      }
      Read(path, k, v, "anchorMin", r.anchorMin);
      Read(path, k, v, "anchorMax", r.anchorMax);
    } else if (k == "image") {
      if (Unknown<Image>(path, k, v, {"picture", "color", "fill", "enabled", "raycastTarget"})) return;
      o->image = std::make_unique<Image>();
      Read(path, k, v, "picture", o->image->picture);
      Read(path, k, v, "color", o->image->color);
      Read(path, k, v, "fill", o->image->fillAmount);
      Read(path, k, v, "enabled", o->image->enabled);
      Read(path, k, v, "raycastTarget", o->image->raycastTarget);
    } else if (k == "label") {
      if (Unknown<Label>(path, k, v, {"text", "fontSize", "color", "enabled"})) return;
      o->label = std::make_unique<Label>();
      Read(path, k, v, "text", o->label->text);
      Read(path, k, v, "fontSize", o->label->fontSize);
      Read(path, k, v, "color", o->label->color);
      Read(path, k, v, "enabled", o->label->enabled);
    } else if (k == "button") {
      if (Unknown<Button>(path, k, v, {"interactable", "onClick", "pressedPicture", "disabledPicture"}))
        return;
      o->button = std::make_unique<Button>();
      Read(path, k, v, "interactable", o->button->interactable);
      Read(path, k, v, "pressedPicture", o->button->pressedPicture);
      Read(path, k, v, "disabledPicture", o->button->disabledPicture);
      if (v.contains("onClick")) {
        if (!v["onClick"].is_array()) {
          Fail(path, "button.onClick must be a list");
          return;
        }
        for (const auto& b : v["onClick"]) Binding(o, path, b);
      }
    } else if (k == "scroll") {
      if (Unknown<ScrollView>(path, k, v, {"content", "horizontal", "vertical"})) return;
      o->scroll = std::make_unique<ScrollView>();
      Read(path, k, v, "horizontal", o->scroll->horizontal);
      Read(path, k, v, "vertical", o->scroll->vertical);
      if (v.contains("content"))
        Ref(o, path, "scroll.content", v["content"], [o](ObjectId id) { o->scroll->content = id; });
    } else if (k == "touchButton") {
      if (Unknown<TouchButton>(path, k, v, {"normal", "pressed", "target", "message"})) return;
      o->touchButton = std::make_unique<TouchButton>();
      Read(path, k, v, "normal", o->touchButton->normalPicture);
      Read(path, k, v, "pressed", o->touchButton->pressedPicture);
      Read(path, k, v, "message", o->touchButton->message);
      if (v.contains("target"))
        Ref(o, path, "touchButton.target", v["target"], [o](ObjectId id) { o->touchButton->target = id; });
      std::string msg = o->touchButton->message;
      checks_.push_back({o, path, [this, o, msg]() -> std::string {
                           GameObject* t = rt_.Get(o->touchButton->target);
                           return MethodOnObject(t ? t : o, msg)
                                      ? ""
                                      : "touchButton: no controller has method \"" + msg + "\"";
                         }});
    } else if (k == "audio") {
      if (Unknown<AudioSource>(path, k, v, {"clip", "volume", "loop", "playOnAwake", "mute"})) return;
      o->audio = std::make_unique<AudioSource>();
      Read(path, k, v, "clip", o->audio->clip);
      Read(path, k, v, "volume", o->audio->volume);
      Read(path, k, v, "loop", o->audio->loop);
      Read(path, k, v, "playOnAwake", o->audio->playOnAwake);
      Read(path, k, v, "mute", o->audio->mute);
    } else if (k == "animation") {
      if (Unknown<Animation>(path, k, v, {"clips", "triggers", "default", "speed", "enabled"})) return;
      o->animation = std::make_unique<Animation>();
      Animation& a = *o->animation;
      Read(path, k, v, "default", a.defaultClip);
      Read(path, k, v, "speed", a.speed);
      // An animation that starts switched off waits at its first frame until code enables it.
      Read(path, k, v, "enabled", a.enabled);
      if (v.contains("clips")) {
        if (!v["clips"].is_array()) return Fail(path, "animation.clips must be a list");
        for (const auto& c : v["clips"]) {
          if (Unknown<AnimClip>(path, "animation clip", c, {"name", "length", "loop", "events", "frames"}))
            continue;
          AnimClip clip;
          Read(path, "animation clip", c, "name", clip.name);
          Read(path, "animation clip", c, "length", clip.length);
          Read(path, "animation clip", c, "loop", clip.loop);
          Read(path, "animation clip", c, "frames", clip.frames);
          if (c.contains("events")) {
            if (!c["events"].is_array()) {
              Fail(path, "animation clip events must be a list");
              continue;
            }
            for (const auto& e : c["events"]) {
              if (Unknown<AnimEvent>(path, "animation event", e, {"time", "method", "arg"})) continue;
              AnimEvent ev;
              Read(path, "animation event", e, "time", ev.time);
              Read(path, "animation event", e, "method", ev.method);
              if (e.contains("arg")) ev.arg = e["arg"];
              std::string m = ev.method;
              checks_.push_back({o, path, [o, m]() -> std::string {
                                   return MethodOnObject(o, m)
                                              ? ""
                                              : "animation event: no controller has method \"" + m + "\"";
                                 }});
              clip.events.push_back(ev);
            }
          }
          a.clips.push_back(clip);
        }
      }
      if (v.contains("triggers")) {
        if (!v["triggers"].is_object())
          Fail(path, "animation.triggers must map trigger names to clips");
        else
          for (auto t = v["triggers"].begin(); t != v["triggers"].end(); ++t) {
            if (t.value().is_string())
              a.triggers[t.key()] = t.value().get<std::string>();
            else
              Fail(path, "animation.triggers." + t.key() + ": expected a clip name");
          }
      }
      std::vector<std::string> names;
      for (auto& c : a.clips) names.push_back(c.name);
      auto has = [&](const std::string& n) {
        return std::find(names.begin(), names.end(), n) != names.end();
      };
      if (!a.defaultClip.empty() && !has(a.defaultClip))
        Fail(path, "animation.default: no clip \"" + a.defaultClip + "\"");
      for (auto& [t, c] : a.triggers)
        if (!has(c)) Fail(path, "animation.triggers." + t + ": no clip \"" + c + "\"");
    } else if (k == "particles") {
      if (Unknown<Particles>(path, k, v, {"playOnAwake", "loop", "duration", "color"})) return;
      o->particles = std::make_unique<Particles>();
      Read(path, k, v, "playOnAwake", o->particles->playOnAwake);
      Read(path, k, v, "loop", o->particles->loop);
      Read(path, k, v, "duration", o->particles->duration);
      Read(path, k, v, "color", o->particles->color);
    } else {
      Fail(path, "unknown component \"" + k + "\"");
    }
  }

  static bool MethodOnObject(GameObject* o, const std::string& method) {
    for (const auto& c : o->controllers())
      if (c->classInfo() && c->classInfo()->FindMethod(method)) return true;
    return false;
  }

  void Binding(GameObject* o, const std::string& path, const Value& b) {
    if (Unknown<ClickBinding>(path, "button binding", b, {"target", "class", "method", "arg"})) return;
    if (!b.contains("method") || !b["method"].is_string())
      return Fail(path, "button binding needs \"method\"");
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

  /// "@A/B" from the scene's roots, "@./X" below the object, "@../X" from its parent.
  ObjectId Resolve(GameObject* self, const Value& v, std::string& err) {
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

  void Finish() {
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

  Runtime& rt_;
  std::string file_;
  std::vector<std::string>& errors_;
  std::vector<GameObject*> created_;
  std::vector<GameObject*> roots_;
  std::vector<std::pair<GameObject*, bool>> activeFlags_;
  std::vector<PendingRef> refs_;
  std::vector<PendingFields> fields_;
  std::vector<PendingCheck> checks_;
};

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
