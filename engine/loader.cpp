// Scene files: JSON trees of objects, components and controllers with their field values.
// A file is read once into a template; every load copies its objects from there. A broken file
// is reported line by line (FILE: OBJECT-PATH: what is wrong) and loads nothing.
#include <algorithm>
#include <functional>
#include <mutex>

#include "engine/json_text.h"
#include "engine/reflect.h"
#include "engine/scene_builder.h"

namespace engine {

namespace {
/// The entry's value for `key` from the most specific layer that has it.
const Value* Lookup(const std::vector<const Value*>& layers, const char* key) {
  // Layers run from nearest to farthest, so the first hit wins. A key that is present but null
  // still counts as a hit and hides the layers behind it.
  for (const Value* l : layers)
    if (auto it = l->find(key); it != l->end()) return &*it;
  return nullptr;
}
/// A long object path cut to its first and last names.
std::string Shortened(const std::string& path) {
  // Paths with up to three slashes stay whole: "a/b/c/d" is kept, while "a/b/c/d/e" becomes
  // "a/.../e".
  size_t first = path.find('/'), last = path.rfind('/');
  if (first == std::string::npos || std::count(path.begin(), path.end(), '/') < 4) return path;
  return path.substr(0, first) + "/.../" + path.substr(last + 1);
}
// Only the nearest "name" is looked at: when that one is not a string the fallback is used, even
// if a prefab further back has a proper name.
std::string NameOf(const std::vector<const Value*>& layers, const std::string& fallback) {
  const Value* n = Lookup(layers, "name");
  return n && n->is_string() ? n->get<std::string>() : fallback;
}
}  // namespace

// ---------------------------------------------------------------- reading a file into a template

void TemplateCompiler::Compile(const Value& spec, TemplateNode& node, const std::string& parentPath,
                               int depth, int level, bool openPrefabs) {
  // Controller() adds to whatever node_ points at, so it has to be set before anything is read for
  // this node.
  node_ = &node;
  // Build reports a node's errors before it looks at makesObject, then returns without visiting
  // the children, so the whole subtree is left out but still explained.
  auto unusable = [&](const std::string& path, const std::string& what) {
    Fail(path, what);
    node.makesObject = false;
  };
  if (!spec.is_object())
    return unusable(parentPath.empty() ? "(root)" : parentPath, "an object must be a JSON object");
  // Checked before the children recurse, which bounds the call depth. Roots start at level 1, so
  // level 256 is accepted and level 257 refused.
  if (level > kMaxNesting)
    return unusable(Shortened(parentPath),
                    "objects nest deeper than " + std::to_string(kMaxNesting) + " levels");
  // The prefab is not opened here. The site keeps a pointer to this spec, which lies in the parsed
  // document, so the document must outlive the template. SiteNode later compiles the same spec
  // with openPrefabs set.
  if (!openPrefabs && spec.contains("prefab")) {
    node.prefab = std::make_shared<PrefabSite>(PrefabSite{&spec, parentPath, depth, level, nullptr});
    return;
  }
  // A prefab instance reads as layers: its own keys over the prefab's, over the prefab that
  // one names, and so on. Children add up, every other key is taken from the nearest layer.
  std::vector<const Value*> layers{&spec};
  // Each round looks for "prefab" only in the layer added last. An object naming A, whose root
  // names B, ends up with the layers object, A, B.
  for (auto it = spec.find("prefab"); it != layers.back()->end(); it = layers.back()->find("prefab")) {
    if (!it->is_string()) return unusable(parentPath, "\"prefab\" must be a prefab name");
    // Also what ends a prefab that contains itself: depth passes down to the children and into
    // their sites, so it grows with each opening along a branch. Siblings do not add to each
    // other's count.
    if (depth > 16) return unusable(parentPath, "prefabs nest too deep");
    std::string name = it->get<std::string>();
    std::shared_ptr<const ParsedFile> parsed = prefabs_ ? prefabs_(name) : nullptr;
    // Recorded even when the lookup gave null, so SiteNode notices when a prefab that was absent
    // becomes available.
    opened.push_back({name, parsed});
    if (!parsed)
      return unusable(parentPath.empty() ? NameOf(layers, "(root)") : parentPath + "/" + NameOf(layers, "?"),
                      "unknown prefab \"" + name + "\"");
    const Value& doc = parsed->doc;
    // Must come before the discarded test: a document refused for its depth is discarded too, and
    // would otherwise be reported as invalid JSON.
    if (!parsed->tooDeep.empty()) return unusable(name, "prefab \"" + name + "\": " + parsed->tooDeep);
    if (doc.is_discarded() || !doc.is_object())
      return unusable(name, "prefab \"" + name + "\" is not valid JSON");
    // A prefab may be written as a bare object or in scene form; of a scene form only the first
    // entry of "objects" is used.
    const Value* root = &doc;
    if (auto objects = doc.find("objects"); objects != doc.end() && objects->is_array() && !objects->empty())
      root = &(*objects)[0];
    if (!root->is_object()) return unusable(name, "prefab \"" + name + "\": an object must be a JSON object");
    // A raw pointer into the parsed document. It stays valid after `parsed` goes out of scope
    // because `opened` shares ownership of the file.
    layers.push_back(root);
    ++depth;
  }
  // A usable name is chosen before a bad one is reported, since node.path and the messages that
  // use it are built from it.
  node.name = NameOf(layers, "GameObject");
  if (const Value* n = Lookup(layers, "name"); n && !n->is_string())
    Fail(parentPath.empty() ? "(root)" : parentPath, "\"name\" must be a text");
  node.path = parentPath.empty() ? node.name : parentPath + "/" + node.name;
  const std::string& path = node.path;
  // Keys in name order (as one merged JSON object reads), each from its nearest layer.
  std::vector<std::pair<const std::string*, const Value*>> keys;
  for (const Value* l : layers)
    for (auto it = l->begin(); it != l->end(); ++it) {
      // These four have merge rules of their own and are handled outside this list.
      const std::string& k = it.key();
      if (k == "prefab" || k == "name" || k == "children" || k == "controllers") continue;
      // With several layers a key already taken from a nearer one is skipped. A single layer needs
      // no scan, as a JSON object holds each key once.
      if (layers.size() == 1 ||
          std::none_of(keys.begin(), keys.end(), [&](const auto& e) { return *e.first == k; }))
        keys.push_back({&k, &it.value()});
    }
  // One layer's keys come sorted already (a JSON object keeps its keys in name order).
  if (layers.size() > 1)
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
        node.tag = v.get<std::string>();
    } else if (k == "active") {
      if (!v.is_boolean())
        Fail(path, "\"active\" must be true or false");
      else
        node.active = v.get<bool>();
    } else if (k == "position") {
      if (!Codec<Vec3>::Decode(v, node.position, none, err)) Fail(path, "position: " + err);
    } else if (k == "rotation") {
      // A plain number is a turn about z: 90 reads as {0, 0, 90}.
      if (v.is_number())
        node.rotation = {0, 0, v.get<float>()};
      else if (!Codec<Vec3>::Decode(v, node.rotation, none, err))
        Fail(path, "rotation: " + err);
    } else if (k == "scale") {
      // A plain number scales evenly: 2 reads as {2, 2, 2}.
      if (v.is_number())
        node.scale = {v.get<float>(), v.get<float>(), v.get<float>()};
      else if (!Codec<Vec3>::Decode(v, node.scale, none, err))
        Fail(path, "scale: " + err);
    } else {
      // Any key not handled above must be a component; false from ReadComponent means it knows no
      // component by that name.
      if (!ReadComponent(*this, path, k, v)) Fail(path, "unknown component \"" + k + "\"");
    }
  }
  // Unlike children, controllers do not add up: an instance that has its own "controllers"
  // replaces the prefab's whole list.
  if (const Value* list = Lookup(layers, "controllers")) {
    if (!list->is_array())
      Fail(path, "\"controllers\" must be a list");
    else
      for (const auto& c : *list) Controller(path, c);
  }
  // Children: the prefab's first, then the instance's own (a layer's non-list replaces them).
  std::vector<const Value*> lists;
  for (auto l = layers.rbegin(); l != layers.rend(); ++l)
    if (auto it = (*l)->find("children"); it != (*l)->end()) {
      // A non-list always stands alone in `lists`: it drops the lists behind it, and a nearer list
      // drops it in turn. So a bad "children" in a prefab is reported only when no nearer layer
      // supplies a list.
      if (!it->is_array() || lists.empty() || !lists.back()->is_array()) lists.clear();
      lists.push_back(&*it);
    }
  // Counting first lets the vector be sized once, so child subtrees already compiled are not moved
  // as it grows.
  size_t count = 0;
  for (const Value* list : lists)
    if (list->is_array()) count += list->size();
  node.children.reserve(count);
  for (const Value* list : lists) {
    if (!list->is_array()) {
      Fail(path, "\"children\" must be a list");
      continue;
    }
    for (const auto& c : *list) {
      // The children's own prefabs are read at each load, as sites of their own.
      Compile(c, node.children.emplace_back(), path, depth, level + 1, false);
      // The recursive call left node_ on the child or one of its descendants; what is recorded
      // next belongs to this node again.
      node_ = &node;
    }
  }
}

void TemplateCompiler::Controller(const std::string& path, const Value& spec) {
  auto cls_it = spec.is_object() ? spec.find("class") : spec.end();
  if (!spec.is_object() || cls_it == spec.end() || !cls_it->is_string()) {
    Fail(path, "a controller needs \"class\": the class name");
    return;
  }
  const std::string& cls = cls_it->get_ref<const std::string&>();
  const ClassInfo* info = Registry::Get().Find(cls);
  if (!info) {
    Fail(path, "unknown controller \"" + cls + "\"");
    return;
  }
  // An abstract class is registered without a create function, and Build calls create without
  // testing it, so it must be stopped here.
  if (!info->create) {
    Fail(path, "controller \"" + cls + "\" is abstract and cannot be placed");
    return;
  }
  for (auto it = spec.begin(); it != spec.end(); ++it)
    if (it.key() != "class" && it.key() != "fields" && it.key() != "enabled")
      Fail(path, cls + ": unknown key \"" + it.key() + "\"");
  // Unknown keys are reported but the controller is still added, so one pass can also find
  // mistakes in "enabled" and "fields".
  TemplateController& c = node_->controllers.emplace_back();
  c.info = info;
  if (auto e = spec.find("enabled"); e != spec.end()) {
    if (!e->is_boolean())
      Fail(path, cls + ": \"enabled\" must be true or false");
    else
      c.enabled = e->get<bool>();
  }
  if (auto f = spec.find("fields"); f != spec.end()) {
    if (!f->is_object()) {
      Fail(path, cls + ": \"fields\" must be an object");
    } else {
      // Each field's setter is looked up once; an unknown one is reported where the values are set.
      c.hasFields = true;
      // Values are kept as pointers into the document and decoded in Finish, because a field may
      // refer to an object that is not built yet.
      for (auto it = f->begin(); it != f->end(); ++it)
        c.fields.push_back({info->FindField(it.key()), it.key(), &it.value()});
    }
  }
}

// True means the caller should give up on `v`: it is not an object or has a key outside `keys`.
// The loop does not stop at the first bad key, so each gets its own line.
bool TemplateCompiler::Unknown(const std::string& path, const std::string& comp, const Value& v,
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

// Any controller on the object will do; those without class information are skipped.
bool TemplateCompiler::MethodOnObject(GameObject* o, const std::string& method) {
  for (const auto& c : o->controllers())
    if (c->classInfo() && c->classInfo()->FindMethod(method)) return true;
  return false;
}

// Reads one click binding in two stages: what the text alone can show is checked now, while the
// target is left to Ref and Check, which run once objects exist. A binding that fails here is not
// added to the button.
void TemplateCompiler::Binding(const std::string& path, Button& button, const Value& b) {
  if (Unknown(path, "button binding", b, {"target", "class", "method", "arg"})) return;
  auto method = b.find("method");
  if (method == b.end() || !method->is_string()) return Fail(path, "button binding needs \"method\"");
  ClickBinding cb;
  cb.method = method->get<std::string>();
  if (auto cls = b.find("class"); cls != b.end()) {
    if (!cls->is_string()) return Fail(path, "button binding \"class\" must be a text");
    cb.className = cls->get<std::string>();
    // With a class named, the method can be checked without an object. Without one, only the
    // target's controllers can tell, so that test waits for the check below.
    const ClassInfo* info = Registry::Get().Find(cb.className);
    if (!info) return Fail(path, "button binding: unknown controller \"" + cb.className + "\"");
    if (!info->FindMethod(cb.method))
      return Fail(path, "button binding: " + cb.className + " has no method \"" + cb.method + "\"");
  }
  if (auto arg = b.find("arg"); arg != b.end()) cb.arg = *arg;
  // No target means the button's own object, written "@.". A target that is not a string is kept
  // as its JSON text here, while Resolve judges the original value.
  auto target = b.find("target");
  if (target == b.end())
    cb.targetPath = "@.";
  else
    cb.targetPath = target->is_string() ? target->get<std::string>() : target->dump();
  button.onClick.push_back(cb);
  // An index rather than a pointer, since onClick may grow and Build gives each object its own
  // copy of the button; the callbacks find the binding through the object they are handed.
  size_t index = button.onClick.size() - 1;
  // Static because the reference entry points at this value and is read at each load, long after
  // this call has returned.
  static const Value self("@.");
  Ref(
      "button binding target", target != b.end() ? *target : self,
      [](GameObject* o, size_t i, ObjectId id) { o->button->onClick[i].target = id; }, index);
  std::string cls = cb.className, name = cb.method;
  Check([index, cls, name](Runtime& rt, GameObject* o) -> std::string {
    // A null target is allowed and leaves nothing to check.
    GameObject* t = rt.Get(o->button->onClick[index].target);
    if (!t) return "";
    if (cls.empty())
      return MethodOnObject(t, name)
                 ? ""
                 : "button binding: no controller on " + t->Path() + " has method \"" + name + "\"";
    return t->GetByClass(cls) ? "" : "button binding: " + t->Path() + " has no " + cls + " controller";
  });
}

std::shared_ptr<const SceneTemplate> CompileScene(const Value& doc) {
  auto t = std::make_shared<SceneTemplate>();
  if (doc.is_discarded()) {
    t->fileErrors.push_back("(file): not valid JSON");
    t->usable = false;
    return t;
  }
  // No prefab lookup is needed, because both calls below leave openPrefabs false and prefabs
  // become sites instead.
  TemplateCompiler c(nullptr);
  if (doc.is_object() && doc.contains("objects")) {
    // On a const document operator[] needs the key to exist, which the contains() test above
    // ensures.
    const Value& list = doc["objects"];
    for (auto it = doc.begin(); it != doc.end(); ++it)
      if (it.key() != "objects" && it.key() != "scene")
        t->fileErrors.push_back("(file): unknown key \"" + it.key() + "\"");
    // Unknown keys alone leave the template usable, so their messages appear together with those
    // of the objects. Without a list there is nothing to build, and loading stops at the file
    // errors.
    if (!list.is_array()) {
      t->fileErrors.push_back("(file): \"objects\" must be a list of objects");
      t->usable = false;
      return t;
    }
    t->roots.reserve(list.size());
    for (const auto& spec : list) c.Compile(spec, t->roots.emplace_back(), "", 0, 1, false);
  } else if (doc.is_object()) {
    // A prefab file: one root object.
    c.Compile(doc, t->roots.emplace_back(), "", 0, 1, false);
  } else {
    t->fileErrors.push_back("(file): \"objects\" must be a list of objects");
    t->usable = false;
  }
  return t;
}

// call_once makes threads that ask together share one compilation. The template points into
// file.doc, so the file must be kept alive for as long as the template is used.
const SceneTemplate& TemplateOf(const ParsedFile& file) {
  std::call_once(file.compileOnce, [&] { file.compiled = CompileScene(file.doc); });
  return *file.compiled;
}

// ---------------------------------------------------------------- making objects from a template

const TemplateNode& SceneBuilder::SiteNode(PrefabSite& site) {
  // The prefab files are read as at every load; only a change in one of them reads the site again.
  auto current = [&](const std::string& name) -> std::shared_ptr<const ParsedFile> {
    // Unchanged text normally gives back the same shared ParsedFile, so comparing pointers is
    // enough to spot a change. A file that ParseSceneFile does not keep gets a new pointer each
    // time, which only costs another compile.
    auto text = rt_.library().readPrefab ? rt_.library().readPrefab(name) : std::nullopt;
    return text ? ParseSceneFile(*text) : nullptr;
  };
  bool same = site.last != nullptr;
  if (same)
    for (const auto& [name, file] : site.last->files)
      if (current(name) != file) {
        same = false;
        break;
      }
  if (!same) {
    // A fresh Read instead of overwriting the old one: a builder may still hold pointers into the
    // previous node.
    auto read = std::make_shared<PrefabSite::Read>();
    TemplateCompiler c(current);
    c.Compile(*site.spec, read->node, site.parentPath, site.depth, site.level, true);
    // The node points into the JSON of these files, so they are stored beside it and live as long
    // as it does.
    read->files = std::move(c.opened);
    site.last = std::move(read);
  }
  // Refs, checks and fields taken from this node are raw pointers used in Finish; the shared
  // pointer keeps them valid even if the site is read again meanwhile.
  sitesUsed_.push_back(site.last);
  return site.last->node;
}

// Makes the object, then its children depth first. References, checks and field values are only
// queued, since their targets may come later in the file.
GameObject* SceneBuilder::Build(const TemplateNode& entry, GameObject* parent) {
  const TemplateNode& node = entry.prefab ? SiteNode(*entry.prefab) : entry;
  for (const std::string& e : node.errors) errors_.push_back(file_ + ": " + e);
  if (!node.makesObject) return nullptr;
  GameObject* o = rt_.Create(node.name, parent);
  // Objects stay inactive until the whole file has loaded without error; the wanted state waits in
  // activeFlags_.
  o->activeSelf_ = false;
  created_.push_back(o);
  if (node.tag) o->tag = *node.tag;
  o->position_ = node.position;
  o->rotation_ = node.rotation;
  o->scale_ = node.scale;
// Expands to one line per component type, each making a deep copy, so objects built from one
// template never share component state.
#define DINER_COPY_COMPONENT(Type, member, key) \
  if (node.member) o->member = std::make_unique<Type>(*node.member);
  DINER_COMPONENTS(DINER_COPY_COMPONENT)
#undef DINER_COPY_COMPONENT
  if (parent && (parent->rect || parent->canvas) && !o->rect) o->rect = std::make_unique<UIRect>();
  // These queues hold addresses inside the template, not copies, so it must not change before
  // Finish is done.
  for (const TemplateRef& r : node.refs) refs_.push_back({o, &node.path, &r});
  for (const TemplateCheck& c : node.checks) checks_.push_back({o, &node.path, &c});
  o->controllers_.reserve(node.controllers.size());
  for (const TemplateController& tc : node.controllers) {
    auto c = tc.info->create();
    c->class_ = tc.info;
    // An absent "enabled" leaves whatever the class sets itself.
    if (tc.enabled) c->enabled_ = *tc.enabled;
    // Class and object are filled in before Register sees the controller.
    c->object_ = o;
    engine::Controller* raw = c.get();
    o->controllers_.push_back(std::move(c));
    rt_.Register(raw);
    if (tc.hasFields) fields_.push_back({o, &node.path, raw, &tc.fields});
  }
  o->children_.reserve(node.children.size());
  for (const TemplateNode& c : node.children) Build(c, o);
  activeFlags_.push_back({o, node.active});
  return o;
}

// An empty id alone does not mean failure: null is a valid reference to nothing. Callers must look
// at `err`.
ObjectId SceneBuilder::Resolve(GameObject* self, const Value& v, std::string& err) {
  if (v.is_null()) return {};
  if (!v.is_string()) {
    err = "expected a reference (\"@path\" or null), got " + v.dump();
    return {};
  }
  const std::string& s = v.get_ref<const std::string&>();
  if (s.empty() || s[0] != '@') {
    err = "a reference must start with '@', got \"" + s + "\"";
    return {};
  }
  return ResolvePath(self, s, err);
}

// Seen from a lamp, "@./Bulb" is its child, "@../Door" its sibling, and "@Hall/Door" the child of
// a root named Hall. Only roots of the file being built are searched, and the first of equal names
// wins.
ObjectId SceneBuilder::ResolvePath(GameObject* self, const std::string& s, std::string& err) {
  // `s` is '@' and the path. Leading "." and ".." parts walk from the object itself, otherwise
  // the first part names a root; the parts after that name children (empty ones are skipped).
  const std::string_view path = std::string_view(s).substr(1);
  GameObject* at = nullptr;
  bool leading = true;
  for (size_t start = 0;;) {
    size_t slash = path.find('/', start);
    // For the last part there is no slash, and npos as the length takes the rest of the text.
    std::string_view part = path.substr(start, slash == std::string_view::npos ? slash : slash - start);
    if (leading && (part == "." || part == "..")) {
      if (start == 0) at = self;
      // Going above a root gives null, which ends as a dangling reference.
      if (part == "..") at = at ? at->parent() : nullptr;
    } else if (start == 0) {
      // After the first name, "." and ".." are no longer special and are looked up as child names.
      leading = false;
      for (GameObject* r : roots_)
        if (r->name == part) {
          at = r;
          break;
        }
      if (!at) break;
    } else {
      if (leading && !at) break;
      leading = false;
      // "@Hall//Door" equals "@Hall/Door". A missing child sets `at` to null, which the test after
      // the loop reports.
      if (!part.empty() && !(at = at->FindChild(std::string(part)))) break;
    }
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  if (!at) {
    err = "dangling reference \"" + s + "\"";
    return {};
  }
  return at->id();
}

// Must run after all roots are built, so that references can point forward in the file. The order
// matters too: references, then field values, then the checks that follow those references.
void SceneBuilder::Finish() {
  for (auto& r : refs_) {
    std::string err;
    ObjectId id = Resolve(r.object, *r.ref->ref, err);
    if (!err.empty())
      Fail(*r.path, r.ref->what + ": " + err);
    else
      r.ref->assign(r.object, r.ref->index, id);
  }
  for (auto& pf : fields_) {
    const ClassInfo* info = pf.controller->classInfo();
    GameObject* self = pf.object;
    DecodeContext ctx;
    ctx.owner = self->id();
    ctx.resolve = [this, self](const Value& v, std::string& err) -> ObjectId {
      // The object form {"object": "Hall/Door"} carries its path without the '@', so it is added
      // here. An object without that key goes on to Resolve, which refuses it.
      if (v.is_object()) {
        auto obj = v.find("object");
        if (obj != v.end()) {
          if (!obj->is_string()) {
            err = "expected a reference (\"@path\" or null), got " + v.dump();
            return {};
          }
          return ResolvePath(self, "@" + obj->get<std::string>(), err);
        }
      }
      return Resolve(self, v, err);
    };
    ctx.sceneExists = [this](const std::string& n) { return rt_.SceneExists(n); };
    for (const TemplateField& tf : *pf.fields) {
      const FieldInfo* f = tf.field;
      if (!f) {
        Fail(*pf.path, info->name + ": unknown field \"" + tf.key + "\"");
        continue;
      }
      ctx.field = f->name.c_str();
      std::string err;
      if (!f->set(*pf.controller, *tf.value, ctx, err))
        Fail(*pf.path, info->name + "." + f->name + ": " + err);
    }
  }
  // Checks follow the references set above, so they run only while no error is listed.
  if (errors_.empty())
    for (auto& c : checks_) {
      std::string e = (*c.check)(rt_, c.object);
      if (!e.empty()) Fail(*c.path, e);
    }
}

bool Runtime::BuildFromTemplate(const std::string& file, const SceneTemplate& t,
                                std::vector<GameObject*>& roots, std::vector<std::string>& errors) {
  // The caller's list may already hold messages, so failure is judged by whether it grew.
  size_t before = errors.size();
  for (const std::string& e : t.fileErrors) errors.push_back(file + ": " + e);
  if (!t.usable) return false;
  SceneBuilder b(*this, file, errors);
  b.roots_.reserve(t.roots.size());
  for (const TemplateNode& n : t.roots)
    if (GameObject* o = b.Build(n, nullptr)) b.roots_.push_back(o);
  b.Finish();
  if (errors.size() != before) {
    // Nothing of a broken scene stays.
    std::vector<ObjectId> ids;
    // Ids are collected first, as DestroyRoots takes ids and not pointers.
    for (GameObject* o : b.roots_) ids.push_back(o->id());
    DestroyRoots(ids);
    for (GameObject* o : b.created_)
      if (o->alive()) MarkDestroyed(o);
    return false;
  }
  // Reached only on success, so no object of a failed load is ever switched on.
  for (auto& [o, active] : b.activeFlags_) o->activeSelf_ = active;
  roots = b.roots_;
  return true;
}

bool Runtime::BuildFromJson(const std::string& file, const Value& doc, std::vector<GameObject*>& roots,
                            std::vector<std::string>& errors) {
  // The temporary template lives until this call returns, which covers all of its raw pointers;
  // `doc` must outlive the call too.
  return BuildFromTemplate(file, *CompileScene(doc), roots, errors);
}

}  // namespace engine
