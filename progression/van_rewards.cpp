// The two countdown vans.
#include "progression/van_rewards.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "cooking/steps.h"
#include "core/prefs_store.h"
#include "platform/services.h"
#include "wallet/wallet.h"

namespace {
constexpr int64_t kTicksPerSecond = 10'000'000;
constexpr uint64_t kKindShift = 62;
constexpr uint64_t kTicksMask = (uint64_t{1} << kKindShift) - 1;
constexpr uint64_t kLocalKind = 2;  // the clock kind "local"
}  // namespace

int64_t van_clock::Pack(int64_t ticks) {
  return static_cast<int64_t>((static_cast<uint64_t>(ticks) & kTicksMask) | (kLocalKind << kKindShift));
}

std::optional<int64_t> van_clock::Unpack(const std::string& text) {
  int64_t packed = 0;
  const char* end = text.data() + text.size();
  auto [p, ec] = std::from_chars(text.data(), end, packed);
  if (ec != std::errc() || p != end || text.empty()) return std::nullopt;
  if ((static_cast<uint64_t>(packed) >> kKindShift) != kLocalKind) return std::nullopt;
  return static_cast<int64_t>(static_cast<uint64_t>(packed) & kTicksMask);
}

int64_t van_clock::NowTicks() {
  return platform::Get().Time().Now().Ticks();
}

std::string van_clock::Format(int seconds) {
  seconds = std::max(0, seconds);
  char text[32];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", seconds / 3600, seconds % 3600 / 60,
                seconds % 3600 % 60);
  return text;
}

// ---------------------------------------------------------------- vans

const VanKeys& Claimed_Controller::Keys() const {
  static const VanKeys keys{"TimeStart", "AchievedCars", "TimePaid", 2000, 1};
  return keys;
}
const VanKeys& Claimed_Controller1::Keys() const {
  static const VanKeys keys{"TimeStart1", "AchievedCars1", "TimePaid1", 3000, 2};
  return keys;
}

void CountdownVan::Awake() {
  cooking::Hide(timerText);
  if (PrefsStore::GetInt(Keys().collected) == 1) {
    // Collected for good. The next van shows whenever this one is collected and that one is
    // not (it hides itself when it is), also on later runs.
    cooking::Show(nextReward);
    gameObject()->SetActive(false);
  }
}

void CountdownVan::Start() {
  if (PrefsStore::GetInt(Keys().started, 0) != 0 && van_clock::Unpack(PrefsStore::GetString(StartKey()))) {
    StartSequence(LoadTime());
  } else {
    // Never started, or its saved start is unreadable: the countdown starts now.
    StartAchievmentTime();
    PrefsStore::SetInt(Keys().started, 1);
  }
  Invoke("waitLoad", 0.5);
}

void CountdownVan::waitLoad() {
  cooking::Show(timerText);
}

void CountdownVan::StartAchievmentTime() {
  PrefsStore::SetString(StartKey(), std::to_string(van_clock::Pack(van_clock::NowTicks())));
  StartSequence(LoadTime());
}

int64_t CountdownVan::StartTicks() {
  const int64_t now = van_clock::NowTicks();
  std::optional<int64_t> start = van_clock::Unpack(PrefsStore::GetString(StartKey()));
  // A start after now means the clock was put back: the countdown starts again from now rather
  // than showing more than its whole length.
  if (!start || *start > now) {
    PrefsStore::SetString(StartKey(), std::to_string(van_clock::Pack(now)));
    return now;
  }
  return *start;
}

int CountdownVan::GetRemainingTimeInSeconds() {
  const int64_t elapsed = (van_clock::NowTicks() - StartTicks()) / kTicksPerSecond;
  const int64_t total = static_cast<int64_t>(std::floor(double{TotalTimeInHours} * 3600.0));
  RemaingTime = static_cast<int>(std::clamp<int64_t>(total - elapsed, 0, std::max<int64_t>(total, 0)));
  return std::max(0, RemaingTime - 1);
}

engine::Sequence CountdownVan::LoadTime() {
  for (;;) {
    co_await engine::Wait(1);
    const int temp = GetRemainingTimeInSeconds();
    tempRemain = temp;
    if (temp <= 0) {
      Finish();
      co_return;
    }
    cooking::SetText(timerText, TempMethod(temp));
  }
}

void CountdownVan::Finish() {
  cooking::SetText(timerText, TempMethod(0));
  cooking::Show(CelebrationPop);
  // The coins are paid once per van: a later visit that finds the countdown over (the pop-up
  // was never closed) shows the pop-up again but pays nothing.
  if (PrefsStore::GetInt(Keys().paid) == 1) return;
  PrefsStore::SetInt(Keys().paid, 1);
  coins::AddToWallet(Keys().payout);
}

void CountdownVan::OnChechCross() {
  PrefsStore::SetInt(Keys().collected, 1);
  cooking::Hide(CelebrationPop);
  cooking::Show(nextReward);
  cooking::PlayParticles(coinpart);
  PrefsStore::SetInt("Start2", Keys().start2);
  gameObject()->SetActive(false);
}

DINER_REGISTER(CountdownVan, "CountdownVan") {
  using C = CountdownVan;
  r.Field("RemaingTime", &C::RemaingTime)
      .Field("TotalTimeInHours", &C::TotalTimeInHours)
      .Field("ID", &C::ID)
      .Field("timerText", &C::timerText)
      .Field("CelebrationPop", &C::CelebrationPop)
      .Field("nextReward", &C::nextReward)
      .Field("coinpart", &C::coinpart)
      .Field("tempRemain", &C::tempRemain)
      .Method("OnChechCross", &C::OnChechCross)
      .Method("waitLoad", &C::waitLoad)
      .Method("StartAchievmentTime", &C::StartAchievmentTime)
      .Method("LoadTime", &C::LoadTime);
}
DINER_REGISTER(Claimed_Controller, "Claimed_Controller") {
  r.Base<CountdownVan>();
}
DINER_REGISTER(Claimed_Controller1, "Claimed_Controller1") {
  r.Base<CountdownVan>();
}
