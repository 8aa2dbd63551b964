// PrefsStore: typed reads with defaults over platform::Get().Prefs().
#include "core/prefs_store.h"

#include <cstdint>
#include <limits>

#include "platform/services.h"

namespace {

// Typed reads and writes over the platform's store. A read fetches the key's value and gives the
// fallback when the key is absent or holds another type. A write tags the value with its type and
// goes through one helper, which also controls the notice shown when progress cannot be saved.
// Booleans and the coin wallet are built on the int calls, so they follow the same rules.
platform::PrefsBackend& Backend() {
  return platform::Get().Prefs();
}

// Set once the player has been told; a write that succeeds clears it, so a later outage is
// announced again.
bool told_not_saving = false;

void Write(const std::string& key, platform::PrefValue value) {
  // A failed write is logged by the backend, which keeps it and retries; the game carries on.
  if (Backend().Set(key, value)) {
    told_not_saving = false;
  } else {
    PrefsStore::NoticeIfNotSaving();
  }
}

}  // namespace

int PrefsStore::GetInt(const std::string& key) {
  return GetInt(key, 0);
}

int PrefsStore::GetInt(const std::string& key, int fallback) {
  const auto v = Backend().Get(key);
  // The type is checked before the value is read: a float stored under the key gives the fallback,
  // not a converted number.
  return v && v->type == platform::PrefValue::Type::Int ? v->i : fallback;
}

void PrefsStore::SetInt(const std::string& key, int value) {
  platform::PrefValue v;
  v.type = platform::PrefValue::Type::Int;
  v.i = value;
  Write(key, std::move(v));
}

float PrefsStore::GetFloat(const std::string& key) {
  return GetFloat(key, 0.0f);
}

float PrefsStore::GetFloat(const std::string& key, float fallback) {
  const auto v = Backend().Get(key);
  return v && v->type == platform::PrefValue::Type::Float ? v->f : fallback;
}

void PrefsStore::SetFloat(const std::string& key, float value) {
  platform::PrefValue v;
  v.type = platform::PrefValue::Type::Float;
  v.f = value;
  Write(key, std::move(v));
}

std::string PrefsStore::GetString(const std::string& key) {
  return GetString(key, "");
}

std::string PrefsStore::GetString(const std::string& key, const std::string& fallback) {
  const auto v = Backend().Get(key);
  return v && v->type == platform::PrefValue::Type::Text ? v->s : fallback;
}

void PrefsStore::SetString(const std::string& key, const std::string& value) {
  platform::PrefValue v;
  v.type = platform::PrefValue::Type::Text;
  v.s = value;
  Write(key, std::move(v));
}

bool PrefsStore::HasKey(const std::string& key) {
  return Backend().Has(key);
}

void PrefsStore::SetBool(const std::string& key, bool value) {
  SetInt(key, value ? 1 : 0);
}

bool PrefsStore::GetBool(const std::string& key) {
  return GetInt(key) == 1;
}

int PrefsStore::AddCoins(int delta) {
  constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
  constexpr int64_t kMin = std::numeric_limits<int32_t>::min();
  // Summed in 64 bits so the limits below see the true total: 2147483647 + 1 becomes 2147483648
  // and is held at 2147483647.
  int64_t total = int64_t{GetInt("TotalCoin")} + delta;
  if (total > kMax) total = kMax;
  if (total < kMin) total = kMin;
  SetInt("TotalCoin", static_cast<int>(total));
  // Comes after the write, so the backup holds the new total.
  Backend().Checkpoint();
  return static_cast<int>(total);
}

const platform::PrefsRules& PrefsStore::Rules() {
  constexpr int32_t kAny = std::numeric_limits<int32_t>::max();
  static const platform::PrefsRules rules = {
      {"TotalCoin", 0, kAny}, {"DressCount", 0, kAny}, {"TightCount", 0, kAny},
      {"TieCount", 0, kAny},  {"CapCount", 0, kAny},
  };
  return rules;
}

void PrefsStore::NoticeIfNotSaving() {
  if (Backend().Saving() || Backend().InUseElsewhere() || told_not_saving) return;
  told_not_saving = true;
  platform::Get().Sys().Toast(kCannotSaveNotice);
}
