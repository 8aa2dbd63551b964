// The state fingerprint: FNV-1a over each object's own state, and over the prefs.
#include "app/driver/state_digest.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace driver {

namespace {

// Hashes the running game into a StateDigest and checks it against one written earlier as text.
// DigestState goes through the object tree with Walk and ObjectHash, then hashes the prefs with an
// Fnv of their own; ChecksumLine prints the result, and CompareChecksum parses the arguments of
// such a line and compares them. The hash h carries over from call to call, so the order of the
// calls is part of the result: adding, dropping or moving one changes the hashes, and earlier
// recordings no longer agree.
struct Fnv {
  uint32_t h = 2166136261u;
  void Bytes(const void* p, size_t n) {
    const auto* b = static_cast<const unsigned char*>(p);
    for (size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 16777619u;
  }
  // The length goes in first, so that "ab" then "c" and "a" then "bc" give different hashes.
  void Text(const std::string& s) {
    Int(static_cast<int64_t>(s.size()));
    Bytes(s.data(), s.size());
  }
  void Int(int64_t v) { Bytes(&v, sizeof v); }
  // Hashes the bit pattern, so the match is exact: 0.0 and -0.0 compare equal as floats but hash
  // differently.
  void Float(float f) {
    uint32_t bits = 0;
    std::memcpy(&bits, &f, sizeof bits);
    Bytes(&bits, sizeof bits);
  }
  void V3(engine::Vec3 v) {
    Float(v.x);
    Float(v.y);
    Float(v.z);
  }
  void V2(engine::Vec2 v) {
    Float(v.x);
    Float(v.y);
  }
};

uint32_t ObjectHash(const engine::GameObject* o) {
  Fnv f;
  f.Text(o->name);
  f.Text(o->tag);
  f.Int(o->activeSelf());
  // Only the number of children counts here. A change inside a child alters the child's own hash
  // and not its parent's, so the first hash that differs points at the object that changed.
  f.Int(o->childCount());
  f.V3(o->localPosition);
  f.V3(o->localRotation);
  f.V3(o->localScale);
  if (const auto* s = o->sprite.get()) {
    f.Text(s->picture);
    f.Int(s->enabled);
    f.Int(s->order);
    f.Float(s->color.a);
  }
  if (const auto* c = o->collider.get()) {
    f.Int(c->enabled);
    f.V3(c->size);
  }
  if (const auto* r = o->rect.get()) {
    f.V2(r->anchoredPosition);
    f.V2(r->size);
  }
  if (const auto* i = o->image.get()) {
    f.Text(i->picture);
    f.Int(i->enabled);
    f.Float(i->fillAmount);
  }
  if (const auto* l = o->label.get()) f.Text(l->text);
  if (const auto* b = o->button.get()) f.Int(b->interactable);
  return f.h;
}

// Pushes to both lists in step, parent before children, so that objects[i] and paths[i] are the
// same object; CompareChecksum relies on this to name the one that differs.
void Walk(const engine::GameObject* o, StateDigest& d) {
  d.objects.push_back(ObjectHash(o));
  d.paths.push_back(o->Path());
  for (int i = 0; i < o->childCount(); ++i) Walk(o->GetChild(i), d);
}

std::string Hex(uint32_t v) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%08x", v);
  return buf;
}

bool ParseHex(const std::string& s, uint32_t& out) {
  // An empty text needs its own test, since strtoul would read it as 0 with nothing left over;
  // more than 8 digits would not fit 32 bits.
  if (s.empty() || s.size() > 8) return false;
  char* end = nullptr;
  unsigned long v = std::strtoul(s.c_str(), &end, 16);
  if (*end) return false;
  out = static_cast<uint32_t>(v);
  return true;
}

}  // namespace

uint32_t StateDigest::Total() const {
  Fnv f;
  f.Int(frame);
  f.Int(prefs);
  for (uint32_t o : objects) f.Int(o);
  return f.h;
}

StateDigest DigestState(const engine::Runtime& rt, const platform::PrefsBackend& prefs) {
  StateDigest d;
  d.frame = rt.frameCount();
  for (const engine::GameObject* root : rt.Roots()) Walk(root, d);
  Fnv p;
  std::vector<std::string> keys = prefs.Keys();
  // Sorted so that the hash does not depend on the order in which the backend lists its keys.
  std::sort(keys.begin(), keys.end());
  for (const std::string& key : keys) {
    auto v = prefs.Get(key);
    if (!v) continue;
    p.Text(key);
    // The type goes in before the value, so a key that changes type changes the hash even if the
    // value's bytes stay the same.
    p.Int(static_cast<int>(v->type));
    if (v->type == platform::PrefValue::Type::Int) p.Int(v->i);
    if (v->type == platform::PrefValue::Type::Float) p.Float(v->f);
    if (v->type == platform::PrefValue::Type::Text) p.Text(v->s);
  }
  d.prefs = p.h;
  return d;
}

std::string ChecksumLine(const StateDigest& d) {
  std::string line = "checksum " + std::to_string(d.frame) + " " + Hex(d.Total()) + " " + Hex(d.prefs) + " ";
  for (size_t i = 0; i < d.objects.size(); ++i) line += (i ? "," : "") + Hex(d.objects[i]);
  // The dash keeps a fourth argument on the line when there are no objects; CompareChecksum reads
  // it back as an empty list.
  if (d.objects.empty()) line += "-";
  return line;
}

std::string CompareChecksum(const std::vector<std::string>& args, const StateDigest& now) {
  const std::string usage = "checksum: usage: checksum FRAME TOTAL PREFS OBJECTS (as a recording writes it)";
  if (args.size() != 4) return usage;
  char* end = nullptr;
  long long frame = std::strtoll(args[0].c_str(), &end, 10);
  uint32_t total = 0, prefs = 0;
  if (args[0].empty() || *end || !ParseHex(args[1], total) || !ParseHex(args[2], prefs)) return usage;
  std::vector<uint32_t> objects;
  if (args[3] != "-") {
    size_t at = 0;
    // With <=, a trailing comma still yields one last, empty piece, which ParseHex refuses: in
    // "a1,b2," the third round starts at 6, the text's size. Without that comma, at becomes 6 for
    // a size of 5 and the loop ends.
    while (at <= args[3].size()) {
      size_t comma = args[3].find(',', at);
      if (comma == std::string::npos) comma = args[3].size();
      uint32_t h = 0;
      if (!ParseHex(args[3].substr(at, comma - at), h)) return usage;
      objects.push_back(h);
      at = comma + 1;
    }
  }
  std::string where = "at frame " + std::to_string(frame);
  // Tested before the hashes because Total covers the frame: at another frame it would differ even
  // for the same state.
  if (frame != now.frame)
    return "checksum: the replay is at frame " + std::to_string(now.frame) + ", the recording " + where;
  if (total == now.Total() && prefs == now.prefs && objects == now.objects) return "";
  for (size_t i = 0; i < objects.size() && i < now.objects.size(); ++i)
    if (objects[i] != now.objects[i])
      return "checksum: the game diverges from the recording " + where + ": first at object \"" +
             now.paths[i] + "\"";
  // The shared part agrees by now. With 3 objects recorded and 5 present, paths[3] is the first
  // extra one; with 5 recorded and 3 present, the message says 2 more follow the last path.
  if (objects.size() != now.objects.size()) {
    std::string what =
        now.objects.size() > objects.size()
            ? "first at object \"" + now.paths[objects.size()] + "\", which the recording lacks"
            : "the recording has " + std::to_string(objects.size() - now.objects.size()) +
                  " more objects after \"" + (now.paths.empty() ? "" : now.paths.back()) + "\"";
    return "checksum: the game diverges from the recording " + where + ": " + what;
  }
  if (prefs != now.prefs)
    return "checksum: the game diverges from the recording " + where + ": in the saved prefs";
  // Reached when frame, objects and prefs all agree, so the TOTAL given does not fit the other
  // three arguments.
  return "checksum: the game diverges from the recording " + where + ": the totals differ";
}

}  // namespace driver
