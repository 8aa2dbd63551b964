// Achievement storage over the saved keys.
#include "core/achievement_storage.h"

#include "core/prefs_store.h"

// Keeps one storage object alive across scene loads and passes its reads and writes straight to
// PrefsStore, holding no copy of the values. Awake claims the instance and OnDestroy releases it.
engine::CRef<TOV_GameData> TOV_GameData::Instance;
int TOV_GlobalConstant::notificationCount = 0;

void TOV_GameData::Awake() {
  if (Instance && Instance.get() != this) {
    // Return at once after this call, since it destroys the object this controller belongs to.
    engine::DestroyImmediate(gameObject());
    return;
  }
  Instance = this;
  engine::RT().DontDestroyOnLoad(gameObject());
}

void TOV_GameData::OnDestroy() {
  // The check matters when a duplicate is destroyed: it must not clear the reference to the
  // survivor.
  if (Instance.get() == this) Instance = nullptr;
}

float TOV_GameData::GetAchievementProgressData(const std::string& name) {
  return PrefsStore::GetFloat(name);
}
void TOV_GameData::SetAchievementProgressData(const std::string& name, float prograss) {
  PrefsStore::SetFloat(name, prograss);
}
bool TOV_GameData::GetAchievemenClaim(const std::string& name) {
  return PrefsStore::GetInt(name) == 1;
}
void TOV_GameData::SetAchievemenClaim(const std::string& name, bool value) {
  PrefsStore::SetBool(name, value);
}
// For "x" the key is "xunlock"; the setter builds the same key.
bool TOV_GameData::GetAchievemenIsUnlock(const std::string& name) {
  return PrefsStore::GetInt(name + "unlock", 0) == 1;
}
void TOV_GameData::SetAchievemenIsUnlock(const std::string& name, bool value) {
  PrefsStore::SetBool(name + "unlock", value);
}

DINER_REGISTER(TOV_GameData, "TOV_GameData") {
  r.Static("Instance", &TOV_GameData::Instance);
}
DINER_REGISTER_STATICS("TOV_GlobalConstant") {
  r.Static("notificationCount", &TOV_GlobalConstant::notificationCount);
}
