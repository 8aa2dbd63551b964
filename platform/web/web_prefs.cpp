// The web prefs store: checked entries, the backup, and the repairs made at open.
#include "platform/web/web_prefs.h"

#include <algorithm>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace platform {
namespace {

// Keeps typed prefs in a map in memory and writes changes through to a string store as checksummed
// text. The constructor decodes and range-checks the stored entries, fills gaps from the backup
// and ends with a Checkpoint. After that, reads touch only the map, while Set updates the map
// first and then calls Write. A key the browser refuses waits in unsaved_, and Set and Checkpoint
// both retry that queue before their own work.
uint64_t Checksum(const std::string& key, char type, const std::string& value) {
  uint64_t h = 14695981039346656037ull;
  auto mix = [&](const std::string& s) {
    for (unsigned char c : s) h = (h ^ c) * 1099511628211ull;
    h = (h ^ 0xFF) * 1099511628211ull;  // a separator no UTF-8 text contains
  };
  // Without the separators, key "a", type 's', value "s1" and key "as", type 's', value "1" would
  // feed the same bytes and share a checksum.
  mix(key);
  mix(std::string(1, type));
  mix(value);
  return h;
}

// The zero padding keeps the width at 16 digits, which DecodeRow and ReadBackup rely on to find
// the colon at a fixed place.
std::string Hex(uint64_t v) {
  char buf[17];
  std::snprintf(buf, sizeof buf, "%016" PRIx64, v);
  return buf;
}

char TypeLetter(PrefValue::Type t) {
  return t == PrefValue::Type::Int ? 'i' : t == PrefValue::Type::Float ? 'f' : 's';
}

std::string ValueText(const PrefValue& v) {
  if (v.type == PrefValue::Type::Int) return std::to_string(v.i);
  if (v.type == PrefValue::Type::Float) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(v.f));  // a float round-trips in 9 digits
    return buf;
  }
  return v.s;
}

// Reverses TypeLetter and ValueText. The whole text must be consumed, so "12x" gives nullopt, as
// does an empty number.
std::optional<PrefValue> ParseValue(char type, const std::string& text) {
  PrefValue v;
  char* end = nullptr;
  if (type == 'i') {
    v.type = PrefValue::Type::Int;
    if (text.empty()) return std::nullopt;
    long long n = std::strtoll(text.c_str(), &end, 10);
    // strtoll clamps on overflow, and the clamped value still lies outside the int32 range, so an
    // oversized number is refused rather than cut down.
    if (*end || n < INT32_MIN || n > INT32_MAX) return std::nullopt;
    v.i = static_cast<int32_t>(n);
  } else if (type == 'f') {
    v.type = PrefValue::Type::Float;
    if (text.empty()) return std::nullopt;
    v.f = std::strtof(text.c_str(), &end);
    if (*end) return std::nullopt;
  } else if (type == 's') {
    v.type = PrefValue::Type::Text;
    v.s = text;
  } else {
    return std::nullopt;
  }
  return v;
}

// An Int 5 under "k" becomes "k": ["i", "5"]. Values stay text so that the backup is read by the
// same ParseValue as the rows.
Json ToJson(const std::map<std::string, PrefValue>& rows) {
  Json j = Json::object();
  for (const auto& [k, v] : rows) j[k] = {std::string(1, TypeLetter(v.type)), ValueText(v)};
  return j;
}

std::string List(const std::vector<std::string>& keys) {
  std::string out;
  for (size_t i = 0; i < keys.size() && i < 8; ++i) out += (i ? ", " : "") + keys[i];
  if (keys.size() > 8) out += ", ...";
  return out;
}

}  // namespace

std::string WebPrefs::EncodeRow(const std::string& key, const PrefValue& value) {
  const char t = TypeLetter(value.type);
  const std::string text = ValueText(value);
  return std::string(1, t) + Hex(Checksum(key, t, text)) + ":" + text;
}

std::optional<PrefValue> WebPrefs::DecodeRow(const std::string& key, const std::string& text) {
  // Character 0 is the type, 1 to 16 the checksum, 17 the colon; the value starts at 18. Exactly
  // 18 characters is therefore valid and means an empty value.
  if (text.size() < 18 || text[17] != ':') return std::nullopt;
  const char t = text[0];
  const std::string value = text.substr(18);
  // The key is part of the checksum, so an intact entry copied under another key fails here.
  if (text.substr(1, 16) != Hex(Checksum(key, t, value))) return std::nullopt;
  return ParseValue(t, value);
}

// The first rule for the key decides, with both bounds inclusive, and a ruled key must hold an
// Int. Keys without a rule pass.
bool WebPrefs::Allowed(const std::string& key, const PrefValue& value) const {
  for (const PrefsRule& r : rules_)
    if (r.key == key) return value.type == PrefValue::Type::Int && value.i >= r.min && value.i <= r.max;
  return true;
}

// No backup leaves both flags false; a bad one sets both and returns no rows. Single bad items
// inside a sound backup are skipped without setting `damaged`.
std::map<std::string, PrefValue> WebPrefs::ReadBackup(bool& present, bool& damaged) const {
  std::map<std::string, PrefValue> rows;
  present = damaged = false;
  std::optional<std::string> text = area_->Get(kBackupKey);
  if (!text) return rows;
  present = true;
  const size_t colon = text->find(':');
  const std::string body = colon == std::string::npos ? "" : text->substr(colon + 1);
  // With exceptions off, unparsable text yields a discarded value, which the is_object test below
  // turns into `damaged`.
  const Json j = Json::parse(body, nullptr, /*allow_exceptions=*/false);
  if (colon != 16 || text->substr(0, 16) != Hex(Checksum(kBackupKey, 'b', body)) || !j.is_object()) {
    damaged = true;
    return rows;
  }
  for (const auto& [k, pair] : j.items()) {
    if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string() || !pair[1].is_string()) continue;
    const std::string t = pair[0];
    std::optional<PrefValue> v = t.size() == 1 ? ParseValue(t[0], pair[1]) : std::nullopt;
    if (v && Allowed(k, *v)) rows[k] = *v;
  }
  return rows;
}

WebPrefs::WebPrefs(std::unique_ptr<KeyValueArea> area, PrefsRules rules,
                   std::function<void(const std::string&)> log)
    : area_(std::move(area)), rules_(std::move(rules)), log_(std::move(log)) {
  const std::string prefix = kRowPrefix;
  std::vector<std::string> damaged;
  std::map<std::string, std::string> damagedText;
  for (const std::string& full : area_->Keys(prefix)) {
    const std::string key = full.substr(prefix.size());
    std::optional<std::string> text = area_->Get(full);
    // An entry that was listed but can no longer be read counts as damaged, with empty text.
    std::optional<PrefValue> v = text ? DecodeRow(key, *text) : std::nullopt;
    if (v && Allowed(key, *v)) {
      rows_[key] = *v;
    } else {
      damaged.push_back(key);
      damagedText[key] = text.value_or("");
    }
  }
  bool backupPresent = false, backupDamaged = false;
  std::map<std::string, PrefValue> backup = ReadBackup(backupPresent, backupDamaged);

  // Damaged entries: their text is kept aside, their value comes from the backup when it has one.
  std::vector<std::string> restored, lost;
  for (const std::string& key : damaged) {
    // The damaged text is copied first, because the steps below overwrite or remove the entry it
    // came from.
    area_->Set(kCorruptPrefix + key, damagedText[key]);
    if (auto b = backup.find(key); b != backup.end()) {
      rows_[key] = b->second;
      Write(key);
      restored.push_back(key);
    } else {
      area_->Remove(prefix + key);
      lost.push_back(key);
    }
  }
  // Entries the backup has and the store lost (keys are never deleted).
  std::vector<std::string> missing;
  for (const auto& [key, value] : backup) {
    if (rows_.count(key)) continue;
    if (std::find(damaged.begin(), damaged.end(), key) != damaged.end()) continue;
    rows_[key] = value;
    Write(key);
    missing.push_back(key);
  }
  if (!damaged.empty())
    log_("prefs: " + std::to_string(damaged.size()) + " damaged entries in the browser's storage (" +
         List(damaged) + ") kept aside as " + kCorruptPrefix + "*; " + std::to_string(restored.size()) +
         " restored from the backup" +
         (lost.empty() ? "" : ", " + std::to_string(lost.size()) + " with no backup left at their defaults"));
  if (!missing.empty())
    log_("prefs: " + std::to_string(missing.size()) +
         " saved entries were missing from the browser's storage (" + List(missing) +
         "); restored from the backup");
  if (backupDamaged)
    log_("prefs: the backup in the browser's storage was damaged; kept aside as " +
         std::string(kCorruptPrefix) + "backup and taken afresh");
  // This must come before Checkpoint, which overwrites the damaged backup.
  if (backupDamaged) area_->Set(std::string(kCorruptPrefix) + "backup", area_->Get(kBackupKey).value_or(""));
  if (rows_.empty() && !backupPresent) log_("prefs: a new store in the browser's storage");
  // Runs last so that the new backup contains the repaired rows.
  Checkpoint();
}

std::optional<PrefValue> WebPrefs::Get(const std::string& key) const {
  auto it = rows_.find(key);
  if (it == rows_.end()) return std::nullopt;
  return it->second;
}

std::vector<std::string> WebPrefs::Keys() const {
  std::vector<std::string> keys;
  for (const auto& [k, v] : rows_) keys.push_back(k);
  return keys;
}

// Stores the value rows_ holds for the key, so callers must put it there first; the lookup would
// otherwise insert a default value.
bool WebPrefs::Write(const std::string& key) {
  if (area_->Set(kRowPrefix + key, EncodeRow(key, rows_[key]))) {
    std::erase(unsaved_, key);
    return true;
  }
  if (std::find(unsaved_.begin(), unsaved_.end(), key) == unsaved_.end()) {
    // Logged only when the queue goes from empty to non-empty, so a full storage does not produce
    // a line per key.
    if (unsaved_.empty())
      log_("prefs: the browser refused to store \"" + key + "\"; kept for this visit and retried");
    unsaved_.push_back(key);
  }
  return false;
}

void WebPrefs::RetryUnsaved() {
  // Iterates over a copy, since Write erases from unsaved_ on success.
  std::vector<std::string> keys = unsaved_;
  for (const std::string& k : keys) Write(k);
}

// The result concerns this key alone. On false the new value is still what Get returns, and it
// stays queued for a retry.
bool WebPrefs::Set(const std::string& key, const PrefValue& value) {
  RetryUnsaved();
  rows_[key] = value;
  return Write(key);
}

// The result tells only whether the backup was stored. Entries still refused are in the backup
// too, since it is built from rows_.
bool WebPrefs::Checkpoint() {
  RetryUnsaved();
  const std::string body = ToJson(rows_).dump();
  return area_->Set(kBackupKey, Hex(Checksum(kBackupKey, 'b', body)) + ":" + body);
}

}  // namespace platform
