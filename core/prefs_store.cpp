// PrefsStore: typed reads with defaults over platform::Get().Prefs().
#include "core/prefs_store.h"

#include <cstdint>
#include <limits>

#include "platform/services.h"

namespace {

platform::PrefsBackend& Backend() {
  return platform::Get().Prefs();
}

void Write(const std::string& key, platform::PrefValue value) {
  // A failed write is logged by the backend; the game carries on with what it has.
  Backend().Set(key, value);
}

}  // namespace

int PrefsStore::GetInt(const std::string& key) {
  return GetInt(key, 0);
}

int PrefsStore::GetInt(const std::string& key, int fallback) {
  const auto v = Backend().Get(key);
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
  int64_t total = int64_t{GetInt("TotalCoin")} + delta;
  if (total > kMax) total = kMax;
  if (total < kMin) total = kMin;
  SetInt("TotalCoin", static_cast<int>(total));
  return static_cast<int>(total);
}
