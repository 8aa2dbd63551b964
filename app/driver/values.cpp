// Value encoding of the driver's replies.
#include "app/driver/values.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/json_text.h"
#include "engine/reflect.h"

namespace driver {

// Turns engine objects into JSON for replies and reads values back. ObjectRef gives a short form,
// DescribeObject a flat record of one object, and DumpTree extends that record with controllers
// and, by recursion, children. None of these calls Tidy, nor does ReplyLine, so a caller that
// wants rounded numbers must run it on the value before making text. ArgumentValue, AtPath and
// SameValue serve the other direction: parse a text, pick out a part, compare.
Value ObjectRef(const engine::GameObject* o) {
  if (!o) return nullptr;
  return Value{{"object", o->name}, {"active", o->activeSelf()}, {"visible", o->activeInHierarchy()}};
}

namespace {
Value Vec(engine::Vec3 v) {
  return Value::array({v.x, v.y, v.z});
}
Value Vec(engine::Vec2 v) {
  return Value::array({v.x, v.y});
}
}  // namespace

// The set of keys is the same for every object: a part it lacks reads null instead of being left
// out. Unlike ObjectRef, this needs a non-null object.
Value DescribeObject(const engine::Runtime& rt, const engine::GameObject* o) {
  Value r;
  r["name"] = o->name;
  r["tag"] = o->tag;
  r["active"] = o->activeSelf();
  r["visible"] = o->activeInHierarchy();
  r["position"] = Vec(rt.WorldPointOf(o));
  r["localPosition"] = o->rect ? Vec(o->rect->anchoredPosition) : Vec(o->localPosition);
  r["localScale"] = Vec(o->localScale);
  r["rotation"] = Vec(o->rotation());
  // With both a sprite and an image, the sprite supplies these four keys, while "fill" below still
  // comes from the image.
  if (o->sprite) {
    r["sprite"] = o->sprite->picture;
    r["spriteEnabled"] = o->sprite->enabled;
    r["alpha"] = o->sprite->color.a;
    r["order"] = o->sprite->order;
  } else if (o->image) {
    // An interface image shows its picture the way a sprite does.
    r["sprite"] = o->image->picture;
    r["spriteEnabled"] = o->image->enabled;
    r["alpha"] = o->image->color.a;
    r["order"] = nullptr;
  } else {
    r["sprite"] = nullptr;
    r["spriteEnabled"] = nullptr;
    r["alpha"] = nullptr;
    r["order"] = nullptr;
  }
  r["collider"] =
      o->collider ? Value{{"enabled", o->collider->enabled}, {"size", Vec(o->collider->size)}} : Value();
  r["button"] = o->button ? Value{{"interactable", o->button->interactable}} : Value();
  r["text"] = o->label ? Value(o->label->text) : Value();
  r["fill"] = o->image ? Value(o->image->fillAmount) : Value();
  return r;
}

Value DumpTree(const engine::Runtime& rt, const engine::GameObject* o) {
  Value node = DescribeObject(rt, o);
  Value controllers = Value::array();
  for (const auto& c : o->controllers()) {
    Value entry{{"class", c->className()}, {"enabled", c->enabled()}};
    // A controller whose class is not in the registry is still listed, but without "fields".
    if (const engine::ClassInfo* info = engine::Registry::Get().Find(c->className())) {
      Value fields = Value::object();
      for (const auto& f : info->fields) fields[f.name] = f.get(*c, engine::EncodeMode::Driver);
      entry["fields"] = fields;
    }
    controllers.push_back(entry);
  }
  node["controllers"] = controllers;
  Value children = Value::array();
  for (int i = 0; i < o->childCount(); ++i)
    if (const engine::GameObject* ch = o->GetChild(i)) children.push_back(DumpTree(rt, ch));
  node["children"] = children;
  return node;
}

void Tidy(Value& v) {
  if (v.is_number_float()) {
    double d = v.get<double>();
    if (!std::isfinite(d)) {
      v = nullptr;  // JSON has no infinities
      return;
    }
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.6g", d);
    // Reading the short text back gives the double nearest to it: 0.10000000149011612 prints as
    // "0.1" and is stored as 0.1. Integers never come here and keep all their digits.
    v = std::strtod(buf, nullptr);
  } else if (v.is_array() || v.is_object()) {
    for (auto& e : v) Tidy(e);
  }
}

std::string JsonText(const Value& v) {
  return v.dump(-1, ' ', false, Value::error_handler_t::replace);
}

// Put together by hand so that "ok" leads whatever order the object iterates in: {"n":1,"ok":true}
// becomes {"ok":true,"n":1}. A reply without "ok" counts as failed.
std::string ReplyLine(const Value& reply) {
  std::string out = "{\"ok\":";
  out += reply.value("ok", false) ? "true" : "false";
  for (auto it = reply.begin(); it != reply.end(); ++it) {
    if (it.key() == "ok") continue;
    // The key is wrapped in a Value so that JsonText quotes and escapes it too.
    out += "," + JsonText(Value(it.key())) + ":" + JsonText(it.value());
  }
  return out + "}";
}

// The result points into v, so it is good only while v lives and is not changed.
const Value* AtPath(const Value& v, const std::string& path) {
  const Value* at = &v;
  size_t start = 0;
  while (start <= path.size()) {
    size_t dot = path.find('.', start);
    if (dot == std::string::npos) dot = path.size();
    std::string key = path.substr(start, dot - start);
    if (at->is_object()) {
      auto it = at->find(key);
      if (it == at->end()) return nullptr;
      at = &*it;
    } else if (at->is_array()) {
      char* endp = nullptr;
      unsigned long i = std::strtoul(key.c_str(), &endp, 10);
      // strtoul gives 0 for an empty text, so without the first test "objects." would mean element
      // 0; the second refuses "1x".
      if (key.empty() || *endp || i >= at->size()) return nullptr;
      at = &(*at)[i];
    } else {
      return nullptr;
    }
    start = dot + 1;
  }
  return at;
}

bool SameValue(const Value& a, const Value& b) {
  if (a.is_number() && b.is_number()) {
    double x = a.get<double>(), y = b.get<double>();
    // The factor never drops below 1, so the tolerance is 0.0001 for small numbers and grows with
    // large ones: around 1000 it is about 0.1.
    return std::abs(x - y) <= 1e-4 * std::max(1.0, std::max(std::abs(x), std::abs(y)));
  }
  if (a.is_array() && b.is_array()) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
      if (!SameValue(a[i], b[i])) return false;
    return true;
  }
  if (a.is_object() && b.is_object()) {
    // With equal sizes, finding each key of a in b also proves that b has no extra ones.
    if (a.size() != b.size()) return false;
    for (auto it = a.begin(); it != a.end(); ++it) {
      auto other = b.find(it.key());
      if (other == b.end() || !SameValue(it.value(), *other)) return false;
    }
    return true;
  }
  return a == b;
}

Value ArgumentValue(const std::string& text, std::string* tooDeep) {
  std::string deep;
  Value v = engine::ParseJson(text, &deep, engine::kMaxNesting);
  // Written only when the parser reports something, so the caller's string otherwise keeps what it
  // held.
  if (!deep.empty() && tooDeep) *tooDeep = deep;
  // A bare word such as Player is not JSON and stays text, while 12 becomes a number; to pass the
  // text 12, the argument must carry its own quotes.
  if (v.is_discarded()) return text;
  return v;
}

}  // namespace driver
