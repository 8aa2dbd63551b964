// Links to another line's controllers by their registered names, and the list `diner check` reads.
#include "cooking/scene_link.h"

#include <algorithm>

#include "cooking/steps.h"

namespace cooking {

namespace {
// Objects that are inactive in the hierarchy and controllers that are disabled are passed over.
// ForEach runs to the end regardless, so the check on found is what keeps the first match.
engine::Controller* FirstOfClass(const std::string& className) {
  engine::Controller* found = nullptr;
  engine::RT().ForEach([&](engine::GameObject* o) {
    if (found || !o->activeInHierarchy()) return;
    if (engine::Controller* c = o->GetByClass(className); c && c->enabled()) found = c;
  });
  return found;
}
}  // namespace

namespace {
// A function-local static is built on first use, so links declared at namespace scope in other
// source files can be added whatever order those files are initialised in.
std::vector<SceneLink::Made>& Links() {
  static std::vector<SceneLink::Made> links;
  return links;
}
}  // namespace

SceneLink::SceneLink(std::string className, std::source_location where) : class_(std::move(className)) {
  std::string file = where.file_name();
  // Paths below the source root read as in the tree ("lines/hotdog/drags.cpp").
  size_t from = std::string::npos;
  for (const char* top :
       {"/app/", "/cooking/", "/lines/", "/progression/", "/restaurant/", "/shell/", "/tests/", "/wallet/"})
    from = std::min(from, file.find(top));
  if (from != std::string::npos) file = file.substr(from + 1);
  std::string at = file + ":" + std::to_string(where.line());
  for (const Made& m : Links())
    if (m.where == at && m.className == class_) return;  // a link made again at run time
  Links().push_back({class_, std::move(at)});
}

// Returns the live list, not a copy; making a new link while looping over it can move its storage.
const std::vector<SceneLink::Made>& SceneLink::All() {
  return Links();
}

// Needs no scene, only finished class registration. It checks class names alone; a wrong field
// name shows up only when it is used.
std::vector<std::string> SceneLink::Unresolved() {
  std::vector<std::string> out;
  for (const Made& m : Links())
    if (!engine::Registry::Get().Find(m.className))
      out.push_back(m.where + ": by-name link to \"" + m.className + "\", which no class registers");
  return out;
}

// Unlike get(), this does not ask whether the object is active or the controller enabled.
engine::Controller* SceneLink::On(const engine::GameObject* o) const {
  return o ? o->GetByClass(class_) : nullptr;
}

engine::Controller* SceneLink::get() const {
  return FirstOfClass(class_);
}

engine::Value SceneLink::Read(const std::string& field) const {
  // Looked up afresh on every read, so a link held as a constant keeps no pointer to a controller
  // from an earlier scene.
  engine::Controller* c = get();
  if (!c) {
    engine::Log("cooking: no " + class_ + " in the scene (wanted its " + field + ")");
    return nullptr;
  }
  const engine::FieldInfo* f = c->classInfo() ? c->classInfo()->FindField(field) : nullptr;
  if (!f) {
    engine::Log("cooking: " + class_ + " has no field " + field);
    return nullptr;
  }
  return f->get(*c, engine::EncodeMode::Clone);
}

namespace {
// An encoded reference is an object whose "$id" holds two numbers; a value of another shape gives
// null.
engine::GameObject* RefOf(const engine::Value& v) {
  if (!v.is_object() || !v.contains("$id")) return nullptr;
  const auto& id = v["$id"];
  return engine::RT().Get(engine::ObjectId{id[0].get<uint32_t>(), id[1].get<uint32_t>()});
}
}  // namespace

engine::GameObject* SceneLink::Obj(const std::string& field) const {
  return RefOf(Read(field));
}

// Entries that resolve to no object are left out, so the result can be shorter than the field and
// its indexes need not match.
std::vector<engine::GameObject*> SceneLink::Objs(const std::string& field) const {
  std::vector<engine::GameObject*> out;
  engine::Value v = Read(field);
  if (v.is_array())
    for (const auto& e : v)
      if (engine::GameObject* o = RefOf(e)) out.push_back(o);
  return out;
}

// A missing controller, a missing field and a value that is not a number all give 0, the same as a
// stored 0.
int SceneLink::Int(const std::string& field) const {
  engine::Value v = Read(field);
  return v.is_number() ? v.get<int>() : 0;
}

float SceneLink::Float(const std::string& field) const {
  engine::Value v = Read(field);
  return v.is_number() ? v.get<float>() : 0.0f;
}

void SceneLink::SetInt(const std::string& field, int value) const {
  engine::Controller* c = get();
  const engine::FieldInfo* f = c && c->classInfo() ? c->classInfo()->FindField(field) : nullptr;
  if (!f) {
    engine::Log("cooking: cannot set " + class_ + "." + field);
    return;
  }
  engine::DecodeContext ctx;
  std::string err;
  f->set(*c, value, ctx, err);
}

void SceneLink::Call(const std::string& method) const {
  // An absent controller is passed over without a log line here, unlike in Read and SetInt.
  if (engine::Controller* c = get()) engine::CallMethod(*c, method);
}

void SceneLink::Show(const std::string& field) const {
  cooking::Show(Obj(field));
}
void SceneLink::Hide(const std::string& field) const {
  cooking::Hide(Obj(field));
}
void SceneLink::Play(const std::string& field) const {
  cooking::Play(Obj(field));
}

}  // namespace cooking
