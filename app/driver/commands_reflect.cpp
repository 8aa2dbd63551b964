// Driver commands through the reflection registry: call, get, set, find.
#include "app/driver/session.h"

#include "engine/json_text.h"
#include "engine/reflect.h"

namespace driver {

namespace {

/// Objects in load order: those kept from earlier scenes first, then the scene's, each tree
/// depth-first in file order; active or not.
std::vector<engine::GameObject*> InLoadOrder(const engine::Runtime& rt) {
  // The persistent flag is read on the root, so a child goes with its whole tree whatever its own
  // flag says. Each list keeps the order ForEach gives. Resolve takes the first match from the
  // joined list, so a change of order changes which object a target without a name means.
  std::vector<engine::GameObject*> kept, scene;
  rt.ForEach([&](engine::GameObject* o) {
    const engine::GameObject* root = o;
    while (root->parent()) root = root->parent();
    (root->persistent ? kept : scene).push_back(o);
  });
  kept.insert(kept.end(), scene.begin(), scene.end());
  return kept;
}

// The outcome of a lookup. Callers test error first: only when it is empty is info sure to be set,
// and only then does a null controller mean the statics.
struct Resolved {
  const engine::ClassInfo* info = nullptr;
  engine::Controller* controller = nullptr;  ///< null: the class's statics
  std::string error;
};

/// Finds what CLASS[@OBJECT] names. `member` decides between a static and a controller when
/// no object is named: a static of that name wins.
Resolved Resolve(Session& s, const MemberTarget& t, bool wantsStatic) {
  Resolved r;
  r.info = engine::Registry::Get().Find(t.className);
  // The comma expression stores the error and then returns the whole of r.
  if (!r.info) return r.error = "unknown class \"" + t.className + "\"", r;
  // A named object settles the matter alone: wantsStatic isn't looked at, and there is no fallback
  // to another object with the same class.
  if (t.hasObject) {
    engine::GameObject* o = s.Find(t.object);
    if (!o) return r.error = "no object named \"" + t.object + "\"", r;
    r.controller = o->GetByClass(t.className);
    if (!r.controller) r.error = "object \"" + t.object + "\" has no " + t.className + " controller";
    return r;
  }
  if (wantsStatic) return r;
  // The assignment in the condition is meant: the first object with such a controller wins, and
  // after a fruitless loop the controller is null again.
  for (engine::GameObject* o : InLoadOrder(s.rt()))
    if ((r.controller = o->GetByClass(t.className))) return r;
  r.error = "no " + t.className + " controller in the loaded scenes";
  return r;
}

// Fills t from the first word, or error with a usage line fitted to the command: for set it ends
// in "FIELD JSON", for call in "METHOD [ARG]". minArgs counts the target itself, so set passes 2.
bool Target(const std::string& cmd, const ScriptLine& l, size_t minArgs, MemberTarget& t, Value& error) {
  if (l.args.size() < minArgs || !ParseMemberTarget(l.args[0], t)) {
    error = Fail(cmd + ": usage: " + cmd + " CLASS[@OBJECT]." + (cmd == "call" ? "METHOD [ARG]" : "FIELD") +
                 (cmd == "set" ? " JSON" : ""));
    return false;
  }
  return true;
}

/// The argument a method gets: a text method takes the rest of the line as it is written
/// (quotes removed when it is one quoted word), numbers and bools are read as JSON.
Value MethodArgument(const engine::MethodInfo& m, const ScriptLine& l) {
  // A null value stands for no argument; call lets it through only for methods that take none.
  if (l.args.size() < 2) return Value();
  if (m.arg == "text") return l.args.size() == 2 ? Value(l.args[1]) : Value(l.RestFrom(1));
  return ArgumentValue(l.RestFrom(1));
}

}  // namespace

// The handlers for call, get and set share an order: parse the target, check the member against
// the class, find the controller with Resolve, then act. Checking the member early means a
// misspelt one is reported as such even when no loaded object has the class.
void AddReflectionCommands(std::map<std::string, Command>& t) {
  t["call"] = [](Session& s, const ScriptLine& l) {
    MemberTarget mt;
    Value err;
    if (!Target("call", l, 1, mt, err)) return err;
    const engine::ClassInfo* info = engine::Registry::Get().Find(mt.className);
    // An unknown class is passed over here, because Resolve gives the fitting message for it.
    if (info && !info->FindMethod(mt.member))
      return Fail("call: " + mt.className + " has no method \"" + mt.member + "\"");
    Resolved r = Resolve(s, mt, false);
    if (!r.error.empty()) return Fail("call: " + r.error);
    // This can't be null: Resolve has found the class, and the check above has found the method in
    // it.
    const engine::MethodInfo* m = r.info->FindMethod(mt.member);
    if (m->arg.empty() && l.args.size() > 1) return Fail("call: " + mt.member + " takes no argument");
    if (!m->arg.empty() && l.args.size() < 2)
      return Fail("call: " + mt.member + " needs a " + m->arg + " argument");
    Value arg = MethodArgument(*m, l);
    // An int argument passes two tests, so 2.5 is a number but is then refused as not whole. A
    // bool argument may also be written as a number.
    if ((m->arg == "int" || m->arg == "float") && !arg.is_number())
      return Fail("call: " + mt.member + " needs a number, got " + l.RestFrom(1));
    if (m->arg == "int" && !arg.is_number_integer())
      return Fail("call: " + mt.member + " needs a whole number, got " + l.RestFrom(1));
    if (m->arg == "bool" && !arg.is_boolean() && !arg.is_number())
      return Fail("call: " + mt.member + " needs true or false, got " + l.RestFrom(1));
    engine::CallMethod(*r.controller, mt.member, arg);
    return Ok();
  };
  t["get"] = [](Session& s, const ScriptLine& l) {
    MemberTarget mt;
    Value err;
    if (!Target("get", l, 1, mt, err)) return err;
    if (l.args.size() != 1) return Fail("get: usage: get CLASS[@OBJECT].FIELD");
    const engine::ClassInfo* info = engine::Registry::Get().Find(mt.className);
    // A static is considered only when no object is named; with @OBJECT the member always means a
    // field of that object's controller.
    const engine::StaticInfo* st = info && !mt.hasObject ? info->FindStatic(mt.member) : nullptr;
    if (info && !mt.hasObject && !st && !info->FindField(mt.member))
      return Fail("get: " + mt.className + " has no field or static \"" + mt.member + "\"");
    Resolved r = Resolve(s, mt, st != nullptr);
    if (!r.error.empty()) return Fail("get: " + r.error);
    Value reply = Ok();
    if (st) {
      reply["value"] = st->get();
      return reply;
    }
    const engine::FieldInfo* f = r.info->FindField(mt.member);
    // With a named object the earlier member check was skipped, so the field may still be missing
    // here.
    if (!f) return Fail("get: " + mt.className + " has no field or static \"" + mt.member + "\"");
    reply["value"] = f->get(*r.controller, engine::EncodeMode::Driver);
    return reply;
  };
  t["set"] = [](Session& s, const ScriptLine& l) {
    MemberTarget mt;
    Value err;
    if (!Target("set", l, 2, mt, err)) return err;
    std::string tooDeep;
    // The whole rest of the line is read as JSON, so a text value needs its quotes, unlike the
    // argument of a text method in call.
    Value v = engine::ParseJson(l.RestFrom(1), &tooDeep, engine::kMaxNesting);
    // Nesting is tested first so that a value that is too deep gets its own reason and not the
    // general reply about bad JSON.
    if (!tooDeep.empty()) return Fail("set: the value: " + tooDeep);
    if (v.is_discarded()) return Fail("set: the value is not JSON: " + l.RestFrom(1));
    const engine::ClassInfo* info = engine::Registry::Get().Find(mt.className);
    const engine::StaticInfo* st = info && !mt.hasObject ? info->FindStatic(mt.member) : nullptr;
    if (info && !mt.hasObject && !st && !info->FindField(mt.member))
      return Fail("set: " + mt.className + " has no field or static \"" + mt.member + "\"");
    Resolved r = Resolve(s, mt, st != nullptr);
    if (!r.error.empty()) return Fail("set: " + r.error);
    std::string why;
    Value reply = Ok();
    if (st) {
      if (!st->set(v, why)) return Fail("set: " + mt.className + "." + mt.member + ": " + why);
      // The value is read back after the set, so the reply shows what is now held and not merely
      // what was written.
      reply["value"] = st->get();
      return reply;
    }
    const engine::FieldInfo* f = r.info->FindField(mt.member);
    if (!f) return Fail("set: " + mt.className + " has no field or static \"" + mt.member + "\"");
    // Tells the decoder whose field is being filled and lets it ask the runtime whether a scene
    // exists. The field pointer refers to the name inside f and is valid only as long as f is.
    engine::DecodeContext ctx;
    ctx.owner = r.controller->gameObject()->id();
    ctx.field = f->name.c_str();
    engine::Runtime* rt = &s.rt();
    ctx.sceneExists = [rt](const std::string& n) { return rt->SceneExists(n); };
    if (!f->set(*r.controller, v, ctx, why))
      return Fail("set: " + mt.className + "." + mt.member + ": " + why);
    reply["value"] = f->get(*r.controller, engine::EncodeMode::Driver);
    return reply;
  };
  t["find"] = [](Session& s, const ScriptLine& l) {
    if (l.args.size() != 1) return Fail("find: usage: find CLASS");
    // An unknown class is a failure, while a known class that no object has gives an empty list.
    if (!engine::Registry::Get().Find(l.args[0])) return Fail("find: unknown class \"" + l.args[0] + "\"");
    Value names = Value::array();
    // An object is listed once, by name, in load order; objects that share a name appear as
    // repeated entries.
    for (engine::GameObject* o : InLoadOrder(s.rt()))
      if (o->GetByClass(l.args[0])) names.push_back(o->name);
    Value r = Ok();
    r["objects"] = names;
    return r;
  };
}

}  // namespace driver
