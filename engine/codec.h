// Codecs: how each field type reads from and writes to scene JSON and the driver.
#pragma once

#include <cmath>
#include <limits>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/object.h"
#include "engine/reflect.h"

namespace engine {

// Turns field values into JSON and back, with the specialization picked at compile time from the
// field's type. Decode checks the JSON's type and range before it converts, and on failure returns
// false with the reason in err. Codecs build on each other: a list runs its element's codec and
// puts the position before the message, vectors and colors go through DecodeFloats, and both
// reference types go through EncodeRef and DecodeRef. Scene names and references also consult the
// hooks in DecodeContext. Callers pass err in empty, because a resolved reference counts as good
// only while err is empty.
template <>
struct Codec<bool> {
  static const char* Name() { return "bool"; }
  static Value Encode(bool v, EncodeMode) { return v; }
  static bool Decode(const Value& j, bool& out, DecodeContext&, std::string& err) {
    if (j.is_boolean()) return out = j.get<bool>(), true;
    // Whole numbers count as well: 0 is false and 2 is true, but 1.0 is stored as a float and is
    // refused.
    if (j.is_number_integer()) return out = j.get<int>() != 0, true;
    err = "expected a bool, got " + j.dump();
    return false;
  }
};

template <class I>
struct Codec<I, std::enable_if_t<std::is_integral_v<I> && !std::is_same_v<I, bool>>> {
  static const char* Name() { return "int"; }
  static Value Encode(I v, EncodeMode) { return v; }
  static bool Decode(const Value& j, I& out, DecodeContext&, std::string& err) {
    // Out-of-range values are refused rather than wrapped (or, for floats, undefined).
    if (j.is_number_unsigned() && std::in_range<I>(j.get<uint64_t>()))
      return out = static_cast<I>(j.get<uint64_t>()), true;
    // is_number_integer is also true for unsigned values, so those are excluded here; they had
    // their own range test above, and get<int64_t> could turn a huge one negative.
    if (j.is_number_integer() && !j.is_number_unsigned() && std::in_range<I>(j.get<int64_t>()))
      return out = static_cast<I>(j.get<int64_t>()), true;
    // A float is taken only when it is whole and fits: for a 32-bit int 3.0 gives 3 and
    // 2147483647.0 passes, while 3.5 and 2147483648.0 both end in the "out of range" message.
    if (j.is_number_float()) {
      double d = j.get<double>();
      // max() + 1.0 is exact (a power of two), so the range check is strict at the top.
      if (d >= static_cast<double>(std::numeric_limits<I>::min()) &&
          d < static_cast<double>(std::numeric_limits<I>::max()) + 1.0 && d == std::trunc(d))
        return out = static_cast<I>(d), true;
    }
    err = (j.is_number() ? "int out of range: " : "expected an int, got ") + j.dump();
    return false;
  }
};

template <class F>
struct Codec<F, std::enable_if_t<std::is_floating_point_v<F>>> {
  static const char* Name() { return "float"; }
  static Value Encode(F v, EncodeMode) { return v; }
  static bool Decode(const Value& j, F& out, DecodeContext&, std::string& err) {
    // The range is tested as a double before the cast, so for a 32-bit float 1e39 is refused
    // instead of becoming infinity.
    if (j.is_number() && std::abs(j.get<double>()) <= static_cast<double>(std::numeric_limits<F>::max()))
      return out = static_cast<F>(j.get<double>()), true;
    if (j.is_number()) return err = "number out of range: " + j.dump(), false;
    err = "expected a number, got " + j.dump();
    return false;
  }
};

template <>
struct Codec<std::string> {
  static const char* Name() { return "text"; }
  static Value Encode(const std::string& v, EncodeMode) { return v; }
  static bool Decode(const Value& j, std::string& out, DecodeContext&, std::string& err) {
    if (j.is_string()) return out = j.get<std::string>(), true;
    err = "expected a text, got " + j.dump();
    return false;
  }
};

template <>
struct Codec<SceneName> {
  static const char* Name() { return "scene"; }
  static Value Encode(const SceneName& v, EncodeMode) { return v.name; }
  static bool Decode(const Value& j, SceneName& out, DecodeContext& ctx, std::string& err) {
    if (!j.is_string()) return err = "expected a scene name, got " + j.dump(), false;
    std::string n = j.get<std::string>();
    // An empty name means no scene and passes unchecked. Without a sceneExists hook any name is
    // accepted.
    if (!n.empty() && ctx.sceneExists && !ctx.sceneExists(n))
      return err = "unknown scene \"" + n + "\"", false;
    out.name = n;
    return true;
  }
};

bool DecodeFloats(const Value& j, float* out, int n, int minN, std::string& err);

template <>
struct Codec<Vec2> {
  static const char* Name() { return "vec2"; }
  static Value Encode(Vec2 v, EncodeMode) { return Value::array({v.x, v.y}); }
  static bool Decode(const Value& j, Vec2& out, DecodeContext&, std::string& err) {
    return DecodeFloats(j, &out.x, 2, 2, err);
  }
};
template <>
struct Codec<Vec3> {
  static const char* Name() { return "vec3"; }
  static Value Encode(Vec3 v, EncodeMode) { return Value::array({v.x, v.y, v.z}); }
  static bool Decode(const Value& j, Vec3& out, DecodeContext&, std::string& err) {
    // Two numbers are enough, so z must be put back to its default first; otherwise [1, 2] would
    // keep the z that out held before.
    out = {};
    return DecodeFloats(j, &out.x, 3, 2, err);
  }
};
template <>
struct Codec<Color> {
  static const char* Name() { return "color"; }
  static Value Encode(Color v, EncodeMode) { return Value::array({v.r, v.g, v.b, v.a}); }
  static bool Decode(const Value& j, Color& out, DecodeContext&, std::string& err) {
    // The same reset as for Vec3: a list of three numbers leaves alpha at its default.
    out = {};
    return DecodeFloats(j, &out.r, 4, 3, err);
  }
};

Value EncodeRef(ObjectId id, EncodeMode mode);
bool DecodeRef(const Value& j, ObjectId& out, DecodeContext& ctx, std::string& err);

template <>
struct Codec<ObjRef> {
  static const char* Name() { return "object"; }
  // A reference whose get() yields nothing is passed on as an empty id, which EncodeRef writes as
  // null.
  static Value Encode(const ObjRef& v, EncodeMode m) { return EncodeRef(v.get() ? v.id() : ObjectId{}, m); }
  static bool Decode(const Value& j, ObjRef& out, DecodeContext& ctx, std::string& err) {
    ObjectId id;
    // Decoding goes into a local id, so out keeps its old reference when this fails.
    if (!DecodeRef(j, id, ctx, err)) return false;
    out = ObjRef(id);
    out.Label(ctx.owner, ctx.field);
    return true;
  }
};

/// Checks that the object carries a controller of the class (used by CRef decoding).
bool ObjectHasClass(ObjectId id, const ClassInfo* cls);

template <class T>
struct Codec<CRef<T>> {
  static const char* Name() { return "controller"; }
  // Only the object carrying the controller is written; the class is not in the JSON and comes
  // from T again on decoding.
  static Value Encode(const CRef<T>& v, EncodeMode m) {
    return EncodeRef(v.get() ? v.object().id() : ObjectId{}, m);
  }
  static bool Decode(const Value& j, CRef<T>& out, DecodeContext& ctx, std::string& err) {
    ObjectId id;
    if (!DecodeRef(j, id, ctx, err)) return false;
    // A null reference skips the class check and is stored as empty. When T has no class info the
    // check fails only if the object is not found, and the message then says "such".
    if (id && !ObjectHasClass(id, ClassOf<T>::info)) {
      err = "the referenced object has no " +
            (ClassOf<T>::info ? ClassOf<T>::info->name : std::string("such")) + " controller";
      return false;
    }
    out.object() = ObjRef(id);
    out.object().Label(ctx.owner, ctx.field);
    return true;
  }
};

template <class E>
struct Codec<E, std::enable_if_t<std::is_enum_v<E>>> {
  static const char* Name() { return "enum"; }
  // Names are looked up by numeric value, so the enum must count up from 0 in the order of its
  // names. A value beyond them is written as a plain number.
  static Value Encode(E v, EncodeMode) {
    const auto& n = EnumNames<E>::Get();
    size_t i = static_cast<size_t>(v);
    return i < n.size() ? Value(n[i]) : Value(static_cast<int>(v));
  }
  static bool Decode(const Value& j, E& out, DecodeContext&, std::string& err) {
    const auto& n = EnumNames<E>::Get();
    if (j.is_string()) {
      for (size_t i = 0; i < n.size(); ++i)
        if (n[i] == j.get<std::string>()) return out = static_cast<E>(i), true;
      err = "unknown value " + j.dump();
      return false;
    }
    // Numbers work only as indexes into the names: with three names 2 is accepted, while 3 and -1
    // are refused.
    if (j.is_number_integer() && j.get<int>() >= 0 && j.get<size_t>() < n.size())
      return out = static_cast<E>(j.get<int>()), true;
    err = "expected one of the enum's names, got " + j.dump();
    return false;
  }
};

template <class T>
struct Codec<std::vector<T>> {
  static std::string NameStr() { return std::string("list of ") + Codec<T>::Name(); }
  static const char* Name() {
    // Name hands out a raw pointer, so the text lives in a static, one for each T. Nested lists
    // read as "list of list of int".
    static const std::string n = NameStr();
    return n.c_str();
  }
  static Value Encode(const std::vector<T>& v, EncodeMode m) {
    Value a = Value::array();
    for (const auto& e : v) {
      if constexpr (std::is_same_v<T, bool>)
        a.push_back(static_cast<bool>(e));
      else
        a.push_back(Codec<T>::Encode(e, m));
    }
    return a;
  }
  static bool Decode(const Value& j, std::vector<T>& out, DecodeContext& ctx, std::string& err) {
    if (!j.is_array()) return err = std::string("expected a list, got ") + j.dump(), false;
    // Elements are decoded into a separate list that replaces out only once all have passed, so
    // one bad element leaves out unchanged.
    std::vector<T> tmp(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
      // vector<bool> packs its bits and has no bool& to give to Decode, so the value goes through
      // a local.
      if constexpr (std::is_same_v<T, bool>) {
        bool b = false;
        if (!Codec<bool>::Decode(j[i], b, ctx, err))
          return err = "[" + std::to_string(i) + "]: " + err, false;
        tmp[i] = b;
      } else {
        // Each level adds its own index in front, so a bad number in a nested list reads like
        // "[0]: [2]: expected an int, got ...".
        if (!Codec<T>::Decode(j[i], tmp[i], ctx, err))
          return err = "[" + std::to_string(i) + "]: " + err, false;
      }
    }
    out = std::move(tmp);
    return true;
  }
};

}  // namespace engine
