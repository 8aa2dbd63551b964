// Shared pieces of the field codecs.
#include "engine/codec.h"

#include <cmath>
#include <limits>

#include "engine/runtime.h"

namespace engine {

// Does the list and object-reference work that the codec templates share. A reference travels as
// null, as an "$id" pair of index and generation, or as a name. DecodeRef gives the non-null forms
// to ctx.resolve when one is set; otherwise it takes the pair as it stands or finds the name
// through the current Runtime. With a resolver, success means that err is still empty, so callers
// must pass err in empty.
bool DecodeFloats(const Value& j, float* out, int n, int minN, std::string& err) {
  if (!j.is_array() || static_cast<int>(j.size()) < minN || static_cast<int>(j.size()) > n) {
    err = "expected a list of " + std::to_string(n) + " numbers, got " + j.dump();
    return false;
  }
  for (size_t i = 0; i < j.size(); ++i) {
    if (!j[i].is_number() || std::abs(j[i].get<double>()) > std::numeric_limits<float>::max())
      return err = "expected numbers, got " + j.dump(), false;
    // Slots past the end of a short list are not written, so a caller with minN below n sets its
    // defaults first.
    out[i] = static_cast<float>(j[i].get<double>());
  }
  return true;
}

Value EncodeRef(ObjectId id, EncodeMode mode) {
  Runtime* rt = Runtime::CurrentOrNull();
  GameObject* o = rt && id ? rt->Get(id) : nullptr;
  // No runtime, an empty id and an id that Get finds nothing for are all written as null.
  if (!o) return nullptr;
  if (mode == EncodeMode::Clone) return Value{{"$id", {id.index, id.generation}}};
  return Value{{"object", o->name}, {"active", o->activeSelf()}, {"visible", o->activeInHierarchy()}};
}

bool DecodeRef(const Value& j, ObjectId& out, DecodeContext& ctx, std::string& err) {
  if (j.is_null()) return out = {}, true;
  if (j.is_object() && j.contains("$id")) {
    if (ctx.resolve) {
      out = ctx.resolve(j, err);
      return err.empty();
    }
    const Value& id = j["$id"];
    if (!id.is_array() || id.size() != 2 || !id[0].is_number_unsigned() || !id[1].is_number_unsigned())
      return err = "expected a reference (\"@path\" or null), got " + j.dump(), false;
    out = ObjectId{id[0].get<uint32_t>(), id[1].get<uint32_t>()};
    return true;
  }
  if (j.is_string() || (j.is_object() && j.contains("object") && j["object"].is_string())) {
    if (!ctx.resolve) {
      // Outside the loader (the driver's set): look the object up by name or path.
      std::string n = j.is_string() ? j.get<std::string>() : j["object"].get<std::string>();
      if (!n.empty() && n[0] == '@') n = n.substr(1);
      Runtime* rt = Runtime::CurrentOrNull();
      GameObject* o = rt ? rt->Find(n) : nullptr;
      if (!o) return err = "no object named \"" + n + "\"", false;
      out = o->id();
      return true;
    }
    out = ctx.resolve(j, err);
    return err.empty();
  }
  err = "expected a reference (\"@path\" or null), got " + j.dump();
  return false;
}

bool ObjectHasClass(ObjectId id, const ClassInfo* cls) {
  Runtime* rt = Runtime::CurrentOrNull();
  GameObject* o = rt ? rt->Get(id) : nullptr;
  // With a null cls the answer is just whether the object exists.
  if (!o || !cls) return o != nullptr;
  return o->GetByClass(cls->name) != nullptr;
}

}  // namespace engine
