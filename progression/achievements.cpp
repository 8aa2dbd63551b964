// Achievements: the panel fill, progress and notices, badge and claims.
#include "progression/achievements.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "cooking/steps.h"
#include "core/achievement_storage.h"
#include "core/prefs_store.h"
#include "wallet/wallet.h"

using engine::Sequence;
using engine::Wait;

// Stores achievement progress, shows it as panel rows, announces it with timed notices and pays
// coins on a claim. Progress enters through achievements::Add, which passes it to the live
// AchievementUpdater or, without one, does the bookkeeping itself. Both compare it with static key
// and target lists that FillStaticLists copies from a manager's definitions. Below the target the
// updater queues a notice, and the end of one notice starts the next; at the target it sets the
// unlocked flag and raises the shared badge count, which a claim lowers again. The codec and
// registrations at the end connect these types to scene data.
engine::CRef<AchievementManager> AchievementManager::instance;
std::vector<float> AchievementManager::achivementTargetPrograss;
std::vector<std::string> AchievementManager::achivementName;
std::vector<std::string> AchievementManager::achivementKeys;
bool AchievementManager::getAllTargetProcess = false;
std::vector<Achievement> AchievementManager::definitions_;
engine::CRef<AchievementUpdater> AchievementUpdater::Instance;

namespace achievements {
namespace {
/// The persistent storage object; before one exists (a scene loaded on its own) a detached
/// copy does the same mapping onto the saved keys.
TOV_GameData& Store() {
  // Looked up on every call, so a storage object that appears later takes over from the detached
  // copy.
  if (TOV_GameData* s = TOV_GameData::Instance.get()) return *s;
  static TOV_GameData detached;
  return detached;
}
}  // namespace
float Progress(const std::string& key) {
  return Store().GetAchievementProgressData(key);
}
void SetProgress(const std::string& key, float progress) {
  Store().SetAchievementProgressData(key, progress);
}
bool Unlocked(const std::string& key) {
  return Store().GetAchievemenIsUnlock(key);
}
void SetUnlocked(const std::string& key, bool on) {
  Store().SetAchievemenIsUnlock(key, on);
}
// The callers below pass "is" plus the achievement's Name, whereas progress and unlocking go by
// its Key. Changing a Name in the definitions therefore makes them look up a different claim.
bool Claimed(const std::string& name) {
  return Store().GetAchievemenClaim(name);
}
void SetClaimed(const std::string& name, bool on) {
  Store().SetAchievemenClaim(name, on);
}
// Returned by reference, so the increments and decrements below act on the one shared counter that
// the panel and the button both display.
int& NotificationCount() {
  return TOV_GlobalConstant::notificationCount;
}

// `progress` is an amount to add, not a new total: with 4 saved and 7 passed, 11 is stored and
// compared with the target.
void Add(const std::string& key, float progress) {
  if (AchievementUpdater* u = AchievementUpdater::Instance.get()) {
    u->Add(key, progress);
    return;
  }
  // The same bookkeeping as the updater's, without notices to show.
  const float now = Progress(key) + progress;
  // Saved before the definitions are looked for, so progress is kept even when no manager can be
  // found.
  SetProgress(key, now);
  if (!AchievementManager::EnsureDefinitions()) return;
  const auto& keys = AchievementManager::achivementKeys;
  auto it = std::find(keys.begin(), keys.end(), key);
  if (it == keys.end() || now < AchievementManager::achivementTargetPrograss[size_t(it - keys.begin())])
    return;
  // Progress keeps growing past the target; this flag stops every later Add from raising the badge
  // again.
  if (Unlocked(key)) return;
  SetUnlocked(key, true);
  NotificationCount() += 1;
}

// Whole numbers below a billion print without a fraction or exponent: 12 gives "12", 2.5 gives
// "2.5". The finite and size tests come before the cast, which is undefined for values a long long
// cannot hold.
std::string ShortNumber(float v) {
  if (std::isfinite(v) && v == std::floor(v) && std::fabs(v) < 1e9f)
    return std::to_string(static_cast<long long>(v));
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", double(v));
  return buf;
}
}  // namespace achievements

using achievements::NotificationCount;

// ---------------------------------------------------------------- the panel

const std::vector<Achievement>& AchievementManager::Definitions() {
  return definitions_;
}

// Appends without clearing, so it may run only once; callers test getAllTargetProcess first. The
// three lists are parallel: an index found in achivementKeys also selects the target and the name.
void AchievementManager::FillStaticLists() {
  // The first filling of the run: the lists, and the badge count rebuilt from what is saved.
  for (const Achievement& a : Achievements) {
    achivementTargetPrograss.push_back(a.TargetProgress);
    achivementName.push_back(a.Name);
    achivementKeys.push_back(a.Key);
    // Reached but not yet claimed is what the badge counts here: progress 10 of 10 with no claim
    // adds one, and a claimed achievement adds nothing.
    if (achievements::Progress(a.Key) >= a.TargetProgress && !achievements::Claimed("is" + a.Name))
      NotificationCount() += 1;
  }
  // A static copy, so the updater can still look up names and icons once the manager that supplied
  // them is gone.
  definitions_ = Achievements;
  getAllTargetProcess = true;
}

// False means no manager was found and the lists are still empty. Nothing is remembered about the
// failure, so the next call searches again.
bool AchievementManager::EnsureDefinitions() {
  if (getAllTargetProcess) return true;
  AchievementManager* m = engine::RT().FindObjectOfType<AchievementManager>(true);
  if (!m) return false;
  m->FillStaticLists();
  return true;
}

// Refills the rows whenever the panel is enabled, which brings in progress made while it was
// closed.
void AchievementManager::OnEnable() {
  InitaiteAchivement();
}

void AchievementManager::InitaiteAchivement() {
  if (!instance) instance = this;
  // Hides the rows of the previous fill and empties the list, which would otherwise gain the same
  // rows again at each opening.
  DestroyAll();
  const bool first = !getAllTargetProcess;
  if (first) FillStaticLists();
  // Definition i goes to row i of the scene, and no rows are created. The shorter list sets the
  // limit, so definitions beyond the last row are not shown.
  for (size_t i = 0; i < Achievements.size() && i < achievementsRows.size(); ++i) {
    const Achievement& a = Achievements[i];
    engine::ObjRef row = achievementsRows[i];
    cooking::Show(row);
    AchivementObjGenrated.push_back(row);
    AchievementItem* item = row ? row->Get<AchievementItem>() : nullptr;
    // Also catches a null row, which keeps the SetParent call at the end of the loop from
    // dereferencing it.
    if (!item) continue;
    itemInfo = item;
    cooking::SetText(item->name, a.Name);
    item->key = a.Key;
    cooking::SetText(item->Description, a.Description);
    const float x = achievements::Progress(a.Key);
    // The fill is the reached share: 3 of 12 gives 0.25, and anything past the target is clamped
    // to 1. A target of zero or less counts as full and avoids the division.
    if (item->progressSlider && item->progressSlider->image)
      item->progressSlider->image->fillAmount =
          a.TargetProgress > 0 ? engine::Clamp01(x / a.TargetProgress) : 1;
    if (x >= a.TargetProgress) {
      cooking::SetPicture(item->image, a.IconComplete);
      const bool claimed = achievements::Claimed("is" + a.Name);
      // The claimed mark and the claim button are opposites, so a completed row shows one or the
      // other.
      cooking::SetShown(item->claimedImage, claimed);
      cooking::SetShown(item->claimBtn, !claimed);
      cooking::Hide(item->rewardImage);
      // Shows the target instead of the real progress, so 14 of 10 reads as 10.
      cooking::SetText(item->curentProgress, achievements::ShortNumber(a.TargetProgress));
    } else {
      cooking::Show(item->rewardImage);
      cooking::SetPicture(item->image, a.IconIncomplete);
      cooking::SetText(item->curentProgress, achievements::ShortNumber(x));
    }
    cooking::SetText(item->target, achievements::ShortNumber(a.TargetProgress));
    cooking::SetText(item->rewardText, std::to_string(a.RewardPoints));
    // Kept on the row so that SetProgressBar can work out the fill again without reading the
    // store.
    item->currentp = x;
    item->targetP = a.TargetProgress;
    if (achivementContainer) row->SetParent(achivementContainer.get(), false);
  }
  // Comes after the fill because FillStaticLists may just have changed the count.
  AchievementNotification();
}

// Despite its name it only hides the rows. They belong to the scene, and InitaiteAchivement uses
// them again.
void AchievementManager::DestroyAll() {
  for (auto& row : AchivementObjGenrated) cooking::Hide(row);
  AchivementObjGenrated.clear();
}
void AchievementManager::Close() {
  gameObject()->SetActive(false);
}
void AchievementManager::AchievementNotification() {
  cooking::SetShown(notificationCircle, NotificationCount() != 0);
}

// ---------------------------------------------------------------- a row

void AchievementItem::SetProgressBar() {
  // Same formula as in InitaiteAchivement, but on the numbers copied at the last fill, so progress
  // added since then does not show.
  if (progressSlider && progressSlider->image)
    progressSlider->image->fillAmount = targetP > 0 ? engine::Clamp01(currentp / targetP) : 1;
}

// Works from the row's own labels: the name text gives the claim key and the reward text the
// coins. Both must stay as InitaiteAchivement wrote them; decorating the name, for example, would
// change the key.
void AchievementItem::ClaimBtn() {
  const std::string claimKey = "is" + cooking::TextOf(name);
  // A reward is paid once; a second press (or a stale row) pays nothing.
  if (achievements::Claimed(claimKey)) return;
  // atoi gives 0 for text that does not start with a number, so such a label pays nothing.
  const int reward = std::atoi(cooking::TextOf(rewardText).c_str());
  PrefsStore::AddCoins(reward);
  coins::RefreshLabel();
  cooking::Hide(claimBtn);
  cooking::Show(claimedImage);
  // The test keeps the count from going below zero, which the badge would show as a notice since
  // it tests for non-zero.
  if (NotificationCount() > 0) NotificationCount() -= 1;
  achievements::SetClaimed(claimKey, true);
  if (AchievementManager::instance) AchievementManager::instance->AchievementNotification();
}

// ---------------------------------------------------------------- notices

void AchivementUnlockNotification::OnEnable() {
  // Activating the object is all a caller does to show a notice; the timing and hiding start from
  // here.
  StartSequence(ShowFor2s());
}
Sequence AchivementUnlockNotification::ShowFor2s() {
  co_await Wait(2);
  if (AchievementUpdater::Instance) {
    // Must be cleared before ShowNextNotice, which returns at once while it is set and would leave
    // the queue standing.
    AchievementUpdater::Instance->playing = false;
    AchievementUpdater::Instance->ShowNextNotice();
  }
  // The next notice waits 0.1 seconds before it activates its object, so this hides the current
  // one first and the new activation runs OnEnable again.
  gameObject()->SetActive(false);
}

void AchievementUpdater::Awake() {
  if (Instance && Instance.get() != this) {
    // A later scene's copy: the first updater stays the only one.
    engine::Destroy(gameObject());
    return;
  }
  Instance = this;
  // Only an object without a parent is kept across scene loads; a nested one shares the lifetime
  // of its parent.
  if (!gameObject()->parent()) engine::RT().DontDestroyOnLoad(gameObject());
}
void AchievementUpdater::OnDestroy() {
  // The duplicate that Awake destroys also ends here, and it must not clear the pointer to the
  // surviving updater.
  if (Instance.get() == this) Instance = nullptr;
}

void AchievementUpdater::Add(const std::string& key, float progress) {
  // The progress before this addition, which the notice shows as the points already held.
  data = achievements::Progress(key);
  const float now = data + progress;
  // Stored before the lookup below, so a key without a definition still keeps its progress.
  achievements::SetProgress(key, now);
  AchievementManager::EnsureDefinitions();
  const auto& keys = AchievementManager::achivementKeys;
  auto it = std::find(keys.begin(), keys.end(), key);
  if (it == keys.end()) {
    engine::Log("achievement \"" + key + "\": no definition loaded; progress stored only");
    return;
  }
  const float target = AchievementManager::achivementTargetPrograss[size_t(it - keys.begin())];
  if (now < target) {
    // The rising number gives each waiting notice its own key in the queue; reusing one would
    // overwrite a notice not yet shown.
    count += 1;
    // With 3 saved, 7 added and a target of 20, this queues {key, 7, 3}, shown later as "3" and
    // "+7". ShowNotice unpacks the fields in this order.
    dictionaryToQue[count] = {key, progress, data};
    ShowNextNotice();
    return;
  }
  // Past the target, further progress is saved silently: no notice and no change to the badge.
  if (achievements::Unlocked(key)) return;
  achievements::SetUnlocked(key, true);
  NotificationCount() += 1;
  // The flag and the count are already set, so a scene without this object loses only the display.
  // The unlock notice does not go through the queue.
  if (!achivementUnlockNotification) return;
  AchivementUnlockNotification* n = achivementUnlockNotification.get();
  for (const Achievement& a : AchievementManager::Definitions())
    if (a.Key == key) {
      cooking::SetPicture(n->iconImage, a.IconComplete);
      cooking::SetText(n->descriptionText, a.Name + "is Unlocked");
      break;
    }
  n->gameObject()->SetActive(true);
}

// Called both after queuing and at the end of a notice. It does nothing while one is playing,
// since the end of that notice calls it again.
void AchievementUpdater::ShowNextNotice() {
  if (dictionaryToQue.empty() || playing) return;
  // Set before the sequence starts, so an Add during its short wait only queues and does not start
  // a second one.
  playing = true;
  StartSequence(ShowNotice());
}

Sequence AchievementUpdater::ShowNotice() {
  co_await Wait(0.1);
  if (dictionaryToQue.empty()) {
    playing = false;
    co_return;
  }
  // Copies the fields out of the entry, because the erase on the next line destroys it.
  auto [key, added, before] = dictionaryToQue.begin()->second;
  dictionaryToQue.erase(dictionaryToQue.begin());
  // With no object to show it on, the notice is dropped. Clearing `playing` is needed, as no
  // ShowFor2s will run to do it.
  if (!achivementUpdateNotification) {
    playing = false;
    co_return;
  }
  AchivementUnlockNotification* n = achivementUpdateNotification.get();
  for (const Achievement& a : AchievementManager::Definitions())
    if (a.Key == key) {
      cooking::SetPicture(n->iconImage, a.IconComplete);
      cooking::SetText(n->descriptionText, a.Name);
      break;
    }
  cooking::SetText(n->alreadyPoints, achievements::ShortNumber(before));
  cooking::SetText(n->addingPoints, "+" + achievements::ShortNumber(added));
  // Activated last, once the texts are in place. `playing` stays set here; ShowFor2s clears it
  // when the notice ends.
  n->gameObject()->SetActive(true);
}

// ---------------------------------------------------------------- the button and badge

void AchivementButton::Start() {
  Refresh();
}
void AchivementButton::Update() {
  // Polls the shared counter, so code that changes it need not know about this button.
  Refresh();
}
void AchivementButton::Refresh() {
  cooking::SetShown(notificationCircle, NotificationCount() != 0);
  cooking::SetText(notificationCircleText, std::to_string(NotificationCount()));
}
void AchivementButton::LevelUp() {
  achievements::Add("BronzeFree", 7);
}

// ---------------------------------------------------------------- scene data

engine::Value engine::Codec<Achievement>::Encode(const Achievement& a, EncodeMode) {
  return Value{{"Key", a.Key},
               {"Name", a.Name},
               {"Description", a.Description},
               {"IconIncomplete", a.IconIncomplete},
               {"IconComplete", a.IconComplete},
               {"RewardPoints", a.RewardPoints},
               {"TargetProgress", a.TargetProgress}};
}
// Fills a local object and moves it to `out` only at the end, so a failed decode leaves `out` as
// it was and explains itself in `err`.
bool engine::Codec<Achievement>::Decode(const Value& j, Achievement& out, DecodeContext&, std::string& err) {
  if (!j.is_object()) return err = "expected an achievement object, got " + j.dump(), false;
  Achievement a;
  for (auto it = j.begin(); it != j.end(); ++it) {
    const std::string& k = it.key();
    const Value& v = it.value();
    auto text = [&](std::string& dst) {
      if (!v.is_string()) return err = k + ": expected a text", false;
      dst = v.get<std::string>();
      return true;
    };
    bool ok = true;
    if (k == "Key")
      ok = text(a.Key);
    else if (k == "Name")
      ok = text(a.Name);
    else if (k == "Description")
      ok = text(a.Description);
    else if (k == "IconIncomplete")
      ok = text(a.IconIncomplete);
    else if (k == "IconComplete")
      ok = text(a.IconComplete);
    else if (k == "RewardPoints") {
      // A number written with a fraction, such as 5.0, is refused here, while TargetProgress
      // accepts both 5 and 5.5.
      ok = v.is_number_integer();
      if (ok)
        a.RewardPoints = v.get<int>();
      else
        err = "RewardPoints: expected an int";
    } else if (k == "TargetProgress") {
      ok = v.is_number();
      if (ok)
        a.TargetProgress = v.get<float>();
      else
        err = "TargetProgress: expected a number";
    } else {
      // An unknown name fails the whole achievement, so a misspelt field is reported instead of
      // silently keeping its default.
      err = "unknown achievement field \"" + k + "\"";
      ok = false;
    }
    if (!ok) return false;
  }
  // Key is the only required field, since progress is saved under it; others left out keep the
  // defaults of Achievement.
  if (a.Key.empty()) return err = "an achievement needs a Key", false;
  out = std::move(a);
  return true;
}

// Members are bound by these strings, odd spellings included, so a string must stay as it is even
// if the C++ member is renamed.
DINER_REGISTER(AchievementManager, "AchievementManager") {
  r.Field("Achievements", &AchievementManager::Achievements)
      .Field("achievementsRows", &AchievementManager::achievementsRows)
      .Field("achivementContainer", &AchievementManager::achivementContainer)
      .Field("AchivementObjGenrated", &AchievementManager::AchivementObjGenrated)
      .Field("itemInfo", &AchievementManager::itemInfo)
      .Field("notificationCircle", &AchievementManager::notificationCircle)
      .Method("InitaiteAchivement", &AchievementManager::InitaiteAchivement)
      .Method("DestroyAll", &AchievementManager::DestroyAll)
      .Method("Close", &AchievementManager::Close)
      .Method("AchievementNotification", &AchievementManager::AchievementNotification)
      .Static("instance", &AchievementManager::instance)
      .Static("achivementTargetPrograss", &AchievementManager::achivementTargetPrograss)
      .Static("achivementName", &AchievementManager::achivementName)
      .Static("achivementKeys", &AchievementManager::achivementKeys)
      .Static("getAllTargetProcess", &AchievementManager::getAllTargetProcess);
}
DINER_REGISTER(AchievementItem, "AchievementItem") {
  r.Field("image", &AchievementItem::image)
      .Field("name", &AchievementItem::name)
      .Field("Description", &AchievementItem::Description)
      .Field("rewardText", &AchievementItem::rewardText)
      .Field("target", &AchievementItem::target)
      .Field("curentProgress", &AchievementItem::curentProgress)
      .Field("key", &AchievementItem::key)
      .Field("claimedImage", &AchievementItem::claimedImage)
      .Field("rewardImage", &AchievementItem::rewardImage)
      .Field("claimBtn", &AchievementItem::claimBtn)
      .Field("progressSlider", &AchievementItem::progressSlider)
      .Field("currentp", &AchievementItem::currentp)
      .Field("targetP", &AchievementItem::targetP)
      .Method("ClaimBtn", &AchievementItem::ClaimBtn)
      .Method("SetProgressBar", &AchievementItem::SetProgressBar);
}
DINER_REGISTER(AchivementUnlockNotification, "AchivementUnlockNotification") {
  r.Field("descriptionText", &AchivementUnlockNotification::descriptionText)
      .Field("alreadyPoints", &AchivementUnlockNotification::alreadyPoints)
      .Field("addingPoints", &AchivementUnlockNotification::addingPoints)
      .Field("iconImage", &AchivementUnlockNotification::iconImage);
}
DINER_REGISTER(AchievementUpdater, "AchievementUpdater") {
  r.Field("achivementUnlockNotification", &AchievementUpdater::achivementUnlockNotification)
      .Field("achivementUpdateNotification", &AchievementUpdater::achivementUpdateNotification)
      .Field("playing", &AchievementUpdater::playing)
      .Field("count", &AchievementUpdater::count)
      .Field("data", &AchievementUpdater::data)
      .Method("ShowNextNotice", &AchievementUpdater::ShowNextNotice)
      .Static("Instance", &AchievementUpdater::Instance);
}
DINER_REGISTER(AchivementButton, "AchivementButton") {
  r.Field("notificationCircle", &AchivementButton::notificationCircle)
      .Field("notificationCircleText", &AchivementButton::notificationCircleText)
      .Method("LevelUp", &AchivementButton::LevelUp);
}
