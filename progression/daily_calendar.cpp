// The daily-reward calendar.
#include "progression/daily_calendar.h"

#include <algorithm>
#include <optional>

#include "cooking/steps.h"
#include "core/prefs_store.h"
#include "platform/services.h"
#include "progression/van_rewards.h"

namespace {
constexpr int64_t kTicksPerSecond = 10'000'000;
constexpr int64_t kSecondsPerDay = 86'400;
constexpr int64_t kTicksPerDay = kTicksPerSecond * kSecondsPerDay;

/// The time of the last claim; none before the first. A claim "after now" means the clock was put
/// back: it counts as a claim now, so the day is not claimed twice and the countdown stays within a day.
std::optional<int64_t> LastClaim(int64_t now) {
  std::optional<int64_t> last = van_clock::Unpack(PrefsStore::GetString(DailyRewardCalendar::kClaimKey));
  if (!last) return std::nullopt;
  if (*last > now) {
    PrefsStore::SetString(DailyRewardCalendar::kClaimKey, std::to_string(van_clock::Pack(now)));
    return now;
  }
  return last;
}

int LastDay() {
  return std::clamp(PrefsStore::GetInt(DailyRewardCalendar::kDayKey), 0, DailyRewardCalendar::kDays);
}

engine::GameObject* Child(const engine::ObjRef& cell, const char* name) {
  return cell ? cell->FindChild(name) : nullptr;
}
}  // namespace

int DailyRewardCalendar::NextDay() {
  return LastDay() % kDays + 1;
}

bool DailyRewardCalendar::CanClaim() {
  const int64_t now = van_clock::NowTicks();
  const std::optional<int64_t> last = LastClaim(now);
  // A damaged claim time with a claimed day reads as "claimed now": it never pays a day twice.
  if (!last && LastDay() > 0 && PrefsStore::HasKey(kClaimKey)) {
    PrefsStore::SetString(kClaimKey, std::to_string(van_clock::Pack(now)));
    return false;
  }
  return !last || now / kTicksPerDay > *last / kTicksPerDay;
}

int DailyRewardCalendar::SecondsToNext() {
  if (CanClaim()) return 0;
  const int64_t now = van_clock::NowTicks();
  return static_cast<int>(kSecondsPerDay - (now % kTicksPerDay) / kTicksPerSecond);
}

void DailyRewardCalendar::RecordClaim(int day) {
  PrefsStore::SetInt(kDayKey, day);
  PrefsStore::SetString(kClaimKey, std::to_string(van_clock::Pack(van_clock::NowTicks())));
}

void DailyRewardCalendar::Start() {
  Refresh();
  StartSequence(Tick());
}

engine::Sequence DailyRewardCalendar::Tick() {
  for (;;) {
    co_await engine::WaitRealtime(1);
    Refresh();
  }
}

void DailyRewardCalendar::Refresh() {
  const bool waiting = CanClaim();
  const int last = LastDay();
  const int next = NextDay();
  for (int d = 1; d <= static_cast<int>(dayCells.size()); ++d) {
    const engine::ObjRef& cell = dayCells[d - 1];
    if (d <= static_cast<int>(sprite.size())) cooking::SetPicture(Child(cell, "Picture"), sprite[d - 1]);
    if (d <= static_cast<int>(reward.size()))
      cooking::SetText(Child(cell, "Amount"), reward[d - 1] >= 1 ? std::to_string(reward[d - 1]) : "");
    // A new week starts with day 1: the days after it are open again.
    const bool done = waiting && next == 1 ? false : d <= last;
    cooking::SetShown(Child(cell, "Done"), done);
    cooking::SetShown(Child(cell, "Today"), waiting && d == next);
  }
  cooking::SetShown(claimButton, waiting);
  cooking::SetText(countdownText, waiting ? "" : van_clock::Format(SecondsToNext()));
}

void DailyRewardCalendar::OnClickOpen() {
  cooking::Show(window);
  Refresh();
}
void DailyRewardCalendar::OnClickClose() {
  cooking::Hide(window);
}

void DailyRewardCalendar::OnClickClaim() {
  if (!CanClaim()) return;
  const int day = NextDay();
  RecordClaim(day);
  Refresh();
  if (onClaimTarget) engine::SendMessage(onClaimTarget.get(), onClaimMethod, engine::Value(day));
}

DINER_REGISTER(DailyRewardCalendar, "DailyRewardCalendar") {
  using C = DailyRewardCalendar;
  r.Field("unit", &C::unit)
      .Field("reward", &C::reward)
      .Field("sprite", &C::sprite)
      .Field("dayCells", &C::dayCells)
      .Field("window", &C::window)
      .Field("countdownText", &C::countdownText)
      .Field("claimButton", &C::claimButton)
      .Field("onClaimTarget", &C::onClaimTarget)
      .Field("onClaimMethod", &C::onClaimMethod)
      .Method("OnClickOpen", &C::OnClickOpen)
      .Method("OnClickClose", &C::OnClickClose)
      .Method("OnClickClaim", &C::OnClickClaim)
      .Method("Refresh", &C::Refresh);
}
