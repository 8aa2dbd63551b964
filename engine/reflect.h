// Reflection registry: every controller class registers its scene-configured fields, its
// statics and its callable methods by their exact names. The scene loader, Invoke, button
// bindings, animation events, messages and the driver all go through it.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/controller.h"
#include "engine/math.h"

namespace engine {

using Value = nlohmann::json;

/// How references are written when a value is read out.
enum class EncodeMode {
  Driver,  ///< {"object":NAME,"active":B,"visible":B} or null
  Clone,   ///< {"$id":[index,generation]}, for copying templates
};

/// Resolves references while values are written into fields.
struct DecodeContext {
  /// Turns "@path" (or a clone id) into an object; sets `error` when it cannot.
  std::function<ObjectId(const Value&, std::string& error)> resolve;
  /// True when a scene of this name exists.
  std::function<bool(const std::string&)> sceneExists;
  ObjectId owner;
  const char* field = nullptr;
};

/// Conversion between a field's C++ type and JSON. Specialise for new field types.
template <class T, class Enable = void>
struct Codec;

/// A scene name held in a field; the loader checks that the scene exists.
struct SceneName {
  std::string name;
  SceneName() = default;
  SceneName(std::string n) : name(std::move(n)) {}  // NOLINT
  operator const std::string&() const { return name; }
  bool empty() const { return name.empty(); }
  friend bool operator==(const SceneName&, const SceneName&) = default;
};

/// Names for an enum's values, in order from 0: DINER_ENUM(Adspref, "GameEnd", "JustStatic").
template <class E>
struct EnumNames;
#define DINER_ENUM(E, ...)                                  \
  template <>                                               \
  struct engine::EnumNames<E> {                             \
    static const std::vector<std::string>& Get() {          \
      static const std::vector<std::string> n{__VA_ARGS__}; \
      return n;                                             \
    }                                                       \
  }

struct FieldInfo {
  std::string name;
  std::string type;
  std::function<Value(const Controller&, EncodeMode)> get;
  /// False with `error` set when the value does not fit the field.
  std::function<bool(Controller&, const Value&, DecodeContext&, std::string& error)> set;
};

struct MethodInfo {
  std::string name;
  std::string arg;  ///< "" (none), "int", "float", "bool", "text"
  std::function<void(Controller&, const Value&)> call;
};

struct StaticInfo {
  std::string name;
  std::string type;
  std::function<Value()> get;
  std::function<bool(const Value&, std::string& error)> set;
  std::function<void()> reset;
};

struct ClassInfo {
  std::string name;
  std::function<std::unique_ptr<Controller>()> create;
  std::vector<FieldInfo> fields;
  std::vector<MethodInfo> methods;
  std::vector<StaticInfo> statics;
  std::vector<const ClassInfo*> bases;  ///< registered base classes, nearest first
  /// Base classes named at registration; merged in by the registry once all are known.
  std::vector<std::function<const ClassInfo*()>> pendingBases;
  bool merged = false;
  /// False when the class overrides none of the contact handlers (contacts skip it).
  bool handlesContacts = true;
  const FieldInfo* FindField(const std::string& n) const;
  const MethodInfo* FindMethod(const std::string& n) const;
  const StaticInfo* FindStatic(const std::string& n) const;
  /// True when this class is `n` or derives from a registered class named `n`.
  bool IsA(const std::string& n) const;
};

class Registry {
 public:
  static Registry& Get();
  ClassInfo& Add(const std::string& name);
  const ClassInfo* Find(const std::string& name) const;
  std::vector<const ClassInfo*> All() const;
  /// Puts every registered static back to the value it had at registration.
  void ResetStatics();

 private:
  void Merge(ClassInfo& c) const;
  void MergeAll() const;
  std::map<std::string, std::unique_ptr<ClassInfo>> classes_;
  mutable bool merged_ = false;
};

/// The ClassInfo of a registered C++ type (null before registration).
template <class T>
struct ClassOf {
  static inline const ClassInfo* info = nullptr;
};

/// Calls `method` with `arg` on the controller; false when the class has no such method.
bool CallMethod(Controller& c, const std::string& method, const Value& arg = Value());
/// Calls `method` on every enabled controller of `obj` that has it; returns how many.
int SendMessage(GameObject* obj, const std::string& method, const Value& arg = Value());

namespace detail {
template <class A>
A ArgAs(const Value& v) {
  if constexpr (std::is_same_v<A, int>) {
    return v.is_number() ? v.get<int>() : (v.is_boolean() ? int(v.get<bool>()) : 0);
  } else if constexpr (std::is_same_v<A, float>) {
    return v.is_number() ? v.get<float>() : 0.0f;
  } else if constexpr (std::is_same_v<A, bool>) {
    return v.is_boolean() ? v.get<bool>() : (v.is_number() ? v.get<double>() != 0 : false);
  } else {
    return v.is_string() ? v.get<std::string>() : (v.is_null() ? std::string() : v.dump());
  }
}
template <class A>
const char* ArgName() {
  if constexpr (std::is_same_v<A, int>) return "int";
  if constexpr (std::is_same_v<A, float>) return "float";
  if constexpr (std::is_same_v<A, bool>) return "bool";
  return "text";
}
}  // namespace detail

/// Builds the ClassInfo of T. Fields and methods may be members of T's bases.
template <class T>
class ClassBuilder {
 public:
  explicit ClassBuilder(ClassInfo& info) : info_(info) {}

  template <class C, class F>
  ClassBuilder& Field(const std::string& name, F C::*member) {
    FieldInfo f;
    f.name = name;
    f.type = Codec<F>::Name();
    f.get = [member](const Controller& c, EncodeMode m) {
      return Codec<F>::Encode(static_cast<const T&>(c).*member, m);
    };
    f.set = [member, n = info_.fields.size()](Controller& c, const Value& v, DecodeContext& ctx,
                                              std::string& err) {
      (void)n;
      return Codec<F>::Decode(v, static_cast<T&>(c).*member, ctx, err);
    };
    Replace(info_.fields, std::move(f));
    return *this;
  }

  template <class C>
  ClassBuilder& Method(const std::string& name, void (C::*fn)()) {
    Replace(info_.methods,
            MethodInfo{name, "", [fn](Controller& c, const Value&) { (static_cast<T&>(c).*fn)(); }});
    return *this;
  }
  template <class C, class A>
  ClassBuilder& Method(const std::string& name, void (C::*fn)(A)) {
    using Arg = std::remove_cvref_t<A>;
    Replace(info_.methods, MethodInfo{name, detail::ArgName<Arg>(), [fn](Controller& c, const Value& v) {
                                        (static_cast<T&>(c).*fn)(detail::ArgAs<Arg>(v));
                                      }});
    return *this;
  }
  /// A sequence-returning method invoked by name starts the sequence.
  template <class C>
  ClassBuilder& Method(const std::string& name, Sequence (C::*fn)()) {
    Replace(info_.methods, MethodInfo{name, "", [fn](Controller& c, const Value&) {
                                        c.StartSequence((static_cast<T&>(c).*fn)());
                                      }});
    return *this;
  }

  template <class S>
  ClassBuilder& Static(const std::string& name, S* variable) {
    S initial = *variable;
    StaticInfo s;
    s.name = name;
    s.type = Codec<S>::Name();
    s.get = [variable] { return Codec<S>::Encode(*variable, EncodeMode::Driver); };
    s.set = [variable](const Value& v, std::string& err) {
      DecodeContext ctx;
      return Codec<S>::Decode(v, *variable, ctx, err);
    };
    s.reset = [variable, initial] { *variable = initial; };
    Replace(info_.statics, std::move(s));
    return *this;
  }

  /// Takes over the fields and methods of a registered base class (its own entries of the
  /// same name win). Works whatever order the classes register in.
  template <class B>
  ClassBuilder& Base() {
    static_assert(std::is_base_of_v<B, T>);
    info_.pendingBases.push_back([] { return ClassOf<B>::info; });
    return *this;
  }

 private:
  template <class I>
  static void Replace(std::vector<I>& list, I item) {
    for (auto& e : list)
      if (e.name == item.name) {
        e = std::move(item);
        return;
      }
    list.push_back(std::move(item));
  }
  ClassInfo& info_;
};

/// Registers T under `name` at program start.
template <class T>
struct AutoRegister {
  /// A handler T does not override is still the base's: its member pointer is the base's type.
  static constexpr bool HandlesContacts() {
    using Base = void (Controller::*)(GameObject*);
    if constexpr (requires {
                    &T::OnContactBegin;
                    &T::OnContactStay;
                    &T::OnContactEnd;
                  })
      return !std::is_same_v<decltype(&T::OnContactBegin), Base> ||
             !std::is_same_v<decltype(&T::OnContactStay), Base> ||
             !std::is_same_v<decltype(&T::OnContactEnd), Base>;
    else
      return true;
  }
  AutoRegister(const char* name, void (*describe)(ClassBuilder<T>&)) {
    ClassInfo& info = Registry::Get().Add(name);
    // An abstract base registers its fields and methods for its subclasses but cannot be placed.
    if constexpr (!std::is_abstract_v<T>) info.create = [] { return std::unique_ptr<Controller>(new T()); };
    ClassOf<T>::info = &info;
    info.handlesContacts = HandlesContacts();
    ClassBuilder<T> b(info);
    describe(b);
  }
};

/// Registers a plain class's statics (no controller): DINER_REGISTER_STATICS("GameManager") { r.Static(...);
/// }
struct StaticsRegister {
  StaticsRegister(const char* name, void (*describe)(ClassBuilder<Controller>&)) {
    ClassInfo& info = Registry::Get().Add(name);
    ClassBuilder<Controller> b(info);
    describe(b);
  }
};

#define DINER_CAT2(a, b) a##b
#define DINER_CAT(a, b) DINER_CAT2(a, b)
/// Registers a controller class under its exact game name:
///   DINER_REGISTER(Selection_Ulo, "Selection_Ulo") { r.Field("SelectedItem", &Selection_Ulo::SelectedItem);
///   }
#define DINER_REGISTER(TYPE, NAME)                                                    \
  static void DINER_CAT(diner_describe_, __LINE__)(::engine::ClassBuilder<TYPE> & r); \
  static const ::engine::AutoRegister<TYPE> DINER_CAT(diner_register_, __LINE__){     \
      NAME, &DINER_CAT(diner_describe_, __LINE__)};                                   \
  static void DINER_CAT(diner_describe_, __LINE__)([[maybe_unused]] ::engine::ClassBuilder<TYPE> & r)

#define DINER_REGISTER_STATICS(NAME)                                                                  \
  static void DINER_CAT(diner_describe_, __LINE__)(::engine::ClassBuilder<::engine::Controller> & r); \
  static const ::engine::StaticsRegister DINER_CAT(diner_register_, __LINE__){                        \
      NAME, &DINER_CAT(diner_describe_, __LINE__)};                                                   \
  static void DINER_CAT(diner_describe_,                                                              \
                        __LINE__)([[maybe_unused]] ::engine::ClassBuilder<::engine::Controller> & r)

}  // namespace engine

#include "engine/codec.h"
