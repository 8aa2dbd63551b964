// What the calendar's days pay.
#include "progression/daily_rewards.h"

#include "cooking/steps.h"
#include "core/prefs_store.h"
#include "progression/unlocks.h"
#include "wallet/wallet.h"

// Turns a claimed calendar day into its prize. The day number arrives in OnDayClaimed, which fills
// the prize panel and then either adds coins to the wallet or saves a van flag. A coin day also
// leaves its amount under kDoublePrizeKey, which PayDoublePrize later adds to the wallet a second
// time. That amount lives in PrefsStore, so it can be paid with no controller present; `instance`
// serves only the panel and the effects.
engine::CRef<DailyReward_Controller> DailyReward_Controller::instance;

namespace {
// Days 4 and 7 open vans instead; a number outside 1..7 falls in neither group and pays nothing.
bool IsCoinDay(int d) {
  return d == 1 || d == 2 || d == 3 || d == 5 || d == 6;
}
}  // namespace

// 50 and "Coins" give "You Have Received 50 Coins ", trailing space included; amount 0 leaves the
// number out.
std::string DailyReward_Controller::ReceivedText(int amount, const std::string& unit) {
  if (amount < 1) return "You Have Received " + unit;
  return "You Have Received " + std::to_string(amount) + " " + unit + " ";
}

void DailyReward_Controller::Start() {
  instance = this;
  rewardCount = PrefsStore::GetInt(kDoublePrizeKey);
  cooking::Hide(Doublereward);
}

void DailyReward_Controller::OnDayClaimed(int d) {
  cooking::Show(panelReward);
  const DailyRewardCalendar* cal = calendar.get();
  const int i = d - 1;
  // Day 3 reads index 2. With no calendar or too short a list the amount is 0, so a coin day adds
  // nothing and its double offer stays hidden.
  const int amount = cal && i >= 0 && i < static_cast<int>(cal->reward.size()) ? cal->reward[i] : 0;
  const std::string unit = cal && i >= 0 && i < static_cast<int>(cal->unit.size()) ? cal->unit[i] : "";
  if (cal && i >= 0 && i < static_cast<int>(cal->sprite.size()))
    cooking::SetPicture(imageReward, cal->sprite[i]);
  cooking::SetText(textReward, ReceivedText(amount, unit));

  // The double-prize offer belongs to a coin day just claimed, and only to it.
  PrefsStore::SetInt(kDoublePrizeKey, 0);
  cooking::Hide(Doublereward);
  if (IsCoinDay(d)) {
    coins::AddToWallet(amount);
    dayount = d;
    rewardCount = amount;
    PrefsStore::SetInt(kDoublePrizeKey, amount);
    cooking::SetShown(Doublereward, amount > 0);
  } else if (d == 4 || d == 7) {
    PrefsStore::SetInt(d == 4 ? kVanFourKey : kVanSevenKey, 1);
    // The van opens in this scene at once, not only at the next scene start.
    for (Unlock_Vehicle* v : engine::RT().FindObjectsOfType<Unlock_Vehicle>()) v->CheckLockStatus();
    for (Unlock_Vehicle1* v : engine::RT().FindObjectsOfType<Unlock_Vehicle1>()) v->CheckLockStatus();
  }
  cooking::PlayParticles(coinsEffect);
  cooking::PlaySound(soundeffect);
}

void DailyReward_Controller::OnClickClosePanel() {
  cooking::Hide(panelReward);
}

void daily_rewards::PayDoublePrize() {
  // Pays once: the prize is cleared before the wallet changes, so a second video (or a video
  // after a van day) pays nothing.
  const int prize = PrefsStore::GetInt(DailyReward_Controller::kDoublePrizeKey);
  PrefsStore::SetInt(DailyReward_Controller::kDoublePrizeKey, 0);
  DailyReward_Controller* self = DailyReward_Controller::instance.get();
  // If day 2 paid 100 at the claim, this adds another 100, 200 in all; a stored 0 leaves the
  // wallet alone but still closes the windows below.
  if (prize > 0) coins::AddToWallet(prize);
  if (!self) return;
  self->rewardCount = 0;
  if (prize > 0) cooking::PlayParticles(self->coinsEffect);
  cooking::Hide(self->Doublereward);
  cooking::Hide(self->panelReward);
  if (self->calendar) self->calendar->OnClickClose();
}

DINER_REGISTER(DailyReward_Controller, "DailyReward_Controller") {
  using C = DailyReward_Controller;
  r.Field("calendar", &C::calendar)
      .Field("panelReward", &C::panelReward)
      .Field("imageReward", &C::imageReward)
      .Field("textReward", &C::textReward)
      .Field("Doublereward", &C::Doublereward)
      .Field("coinsEffect", &C::coinsEffect)
      .Field("soundeffect", &C::soundeffect)
      .Field("dayount", &C::dayount)
      .Field("rewardCount", &C::rewardCount)
      .Method("OnDayClaimed", &C::OnDayClaimed)
      .Method("OnClickClosePanel", &C::OnClickClosePanel)
      .Static("instance", &C::instance);
}
