// Reflection registry and by-name calls.
#include "engine/reflect.h"

#include <algorithm>

#include "engine/runtime.h"

namespace engine {

// Looks up classes and their members by name and calls controller methods through them.
// Registration only notes the bases; the first lookup by Find or All after an Add copies inherited
// fields and methods into each class, so later searches need just one flat list. CallMethod and
// SendMessage build on those merged lists.
const FieldInfo* ClassInfo::FindField(const std::string& n) const {
  for (const auto& f : fields)
    if (f.name == n) return &f;
  return nullptr;
}
const MethodInfo* ClassInfo::FindMethod(const std::string& n) const {
  for (const auto& m : methods)
    if (m.name == n) return &m;
  return nullptr;
}
const StaticInfo* ClassInfo::FindStatic(const std::string& n) const {
  for (const auto& s : statics)
    if (s.name == n) return &s;
  return nullptr;
}
// Merge flattens all ancestors into `bases`, so one pass is enough; before merging only the own
// name matches.
bool ClassInfo::IsA(const std::string& n) const {
  if (name == n) return true;
  return std::any_of(bases.begin(), bases.end(), [&](const ClassInfo* b) { return b->name == n; });
}

Registry& Registry::Get() {
  static Registry r;
  return r;
}

ClassInfo& Registry::Add(const std::string& name) {
  auto& slot = classes_[name];
  if (!slot) slot = std::make_unique<ClassInfo>();
  slot->name = name;
  // Makes the next Find or All merge again, so classes added later get their bases too.
  merged_ = false;
  return *slot;
}

void Registry::Merge(ClassInfo& c) const {
  if (c.merged) return;
  // Set before the recursion so that no class is merged twice.
  c.merged = true;
  for (auto& getBase : c.pendingBases) {
    ClassInfo* b = const_cast<ClassInfo*>(getBase());
    if (!b) continue;
    // The base is merged first, so its lists already hold what it inherits. Statics are not
    // copied.
    Merge(*b);
    c.bases.push_back(b);
    for (const ClassInfo* bb : b->bases) c.bases.push_back(bb);
    // Base entries come first; the class's own entries of the same name win.
    auto mergeList = [](auto& mine, const auto& theirs) {
      for (const auto& e : theirs) {
        bool own = std::any_of(mine.begin(), mine.end(), [&](const auto& m) { return m.name == e.name; });
        // Inserting at the front reverses the base's order: base x, y and own z give y, x, z.
        if (!own) mine.insert(mine.begin(), e);
      }
    };
    mergeList(c.fields, b->fields);
    mergeList(c.methods, b->methods);
  }
}

void Registry::MergeAll() const {
  if (merged_) return;
  for (auto& [n, c] : classes_) Merge(*c);
  merged_ = true;
}

const ClassInfo* Registry::Find(const std::string& name) const {
  MergeAll();
  auto it = classes_.find(name);
  return it == classes_.end() ? nullptr : it->second.get();
}

std::vector<const ClassInfo*> Registry::All() const {
  MergeAll();
  std::vector<const ClassInfo*> out;
  for (const auto& [n, c] : classes_) out.push_back(c.get());
  return out;
}

void Registry::ResetStatics() {
  for (auto& [n, c] : classes_)
    for (auto& s : c->statics) s.reset();
}

bool CallMethod(Controller& c, const std::string& method, const Value& arg) {
  const ClassInfo* info = c.classInfo();
  if (!info) return false;
  // Called for its side effect; without it inherited methods would not be found.
  if (!info->merged) Registry::Get().Find(info->name);  // make sure bases are merged
  const MethodInfo* m = info->FindMethod(method);
  if (!m) return false;
  if (Runtime* rt = Runtime::CurrentOrNull()) {
    Runtime::RunningScope scope(*rt, &c);
    m->call(c, arg);
  } else {
    m->call(c, arg);
  }
  return true;
}

int SendMessage(GameObject* obj, const std::string& method, const Value& arg) {
  if (!obj) return 0;
  int n = 0;
  // Copy: a handler may add or remove controllers.
  std::vector<Controller*> list;
  for (const auto& c : obj->controllers()) list.push_back(c.get());
  // Enabled is tested at each one's turn, so a controller disabled by an earlier handler is passed
  // over. Controllers added meanwhile do not get this message.
  for (Controller* c : list)
    if (c->enabled() && CallMethod(*c, method, arg)) ++n;
  return n;
}

}  // namespace engine
