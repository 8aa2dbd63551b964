// Coins: the label, the finish scene's piles, flying coins, the shower and video rewards.
#include "restaurant/coins.h"

#include "ads/rewarded_video.h"
#include "cooking/hint_hand.h"
#include "cooking/steps.h"
#include "core/prefs_store.h"
#include "core/scene_names.h"
#include "progression/daily_rewards.h"
#include "restaurant/serving.h"
#include "restaurant/serving_order.h"

using engine::Sequence;
using engine::Wait;

// Pays out the finish scene's coins and the rewards of watched videos. A tap on a pile runs one of
// the OnClickCheckBtn sequences, which waits for Pay to count the label up and then hides that
// pile's objects; the second one also schedules the next button. A flying coin finds its target
// through the static instance, so Generate_Coin::Start has to run before coins are created. Video
// rewards take a separate path: GiveVideoReward is handed to rewards::SetPayer during static
// initialisation and is called with a reward kind.
engine::CRef<Generate_Coin> Generate_Coin::instance;

namespace coins {
// Doubling needs the finish scene's object and is skipped without it. The fifty coins reach the
// wallet before Coin_Update is looked up, so a missing Coin_Update only skips its closing call.
void GiveVideoReward(int kind) {
  switch (kind) {
    case kDoubleFinishCoins:
      if (Customer_MovementFinish::instance) Customer_MovementFinish::instance->DoubleCoinReward();
      break;
    case kFiftyCoins:
      AddToWallet(kVideoCoins);
      if (Coin_Update::instance) Coin_Update::instance->OnCheckWatchVideoAddCoinsClose();
      break;
    case kNextCustomer:
      engine::LoadScene(scenes::kOrderTaking);
      break;
    case kDailyAgain:
      daily_rewards::PayDoublePrize();
      break;
    default:
      break;
  }
}

// The ad layer pays a watched video through the coins feature.
const bool kPayerInstalled = (rewards::SetPayer(&GiveVideoReward), true);
}  // namespace coins

// ---------------------------------------------------------------- coin piles

void Generate_Coin::Start() {
  // Set even when CoinAdd is off, because Destroye_Coin::Awake reads CoinPos through it.
  instance = this;
  if (CoinAdd) cooking::SetText(CoinText, std::to_string(PrefsStore::GetInt("TotalCoin")));
  // hints: each pile, once it can be tapped (after the hand-over, the second after the video)
  // until it is tapped; then the next button, once no pile is left to pay
  if (!CoinAdd) return;
  cooking::Hint(Hand).Tap(DropCoin1);
  cooking::Show(Hand);
  cooking::Hint(Hand2).Tap(DropCoin2);
  cooking::Show(Hand2);
  cooking::Hint(NextHand).Tap(Nextbtn).When([this] {
    // The test is whether a pile is still active, not whether it was paid, so a paid pile must be
    // hidden before this hint can show. An unset pile reference does not hold it back.
    for (const engine::ObjRef* pile : {&DropCoin1, &DropCoin2})
      if (*pile && (*pile)->activeInHierarchy()) return false;
    return true;
  });
  cooking::Show(NextHand);
}

// Counts from the stored total, not from the last CoinCount. With 200 stored and 20 coins to pay,
// the label runs from 201 to 220 over 2 s, then 20 is added to the wallet.
Sequence Generate_Coin::Pay(engine::ObjRef pile) {
  CoinCount = PrefsStore::GetInt("TotalCoin");
  // Disabled before the first wait, so a second tap cannot start another payout of the same pile.
  cooking::EnableButton(pile, false);
  const int coins = counter::PileCoins();
  for (int i = 0; i < coins; ++i) {
    CoinCount += 1;
    cooking::SetText(CoinText, std::to_string(CoinCount));
    if (GenerateCoin && pile) {
      engine::GameObject* coin = engine::Instantiate(GenerateCoin.get());
      if (coin) {
        // Placed before it is activated, so a coin made from an inactive template first appears at
        // the pile.
        coin->SetPosition(engine::RT().WorldPointOf(pile.get()));
        coin->SetActive(true);
      }
    }
    co_await Wait(0.1);
  }
  // The wallet is written once, at the end of the pile.
  if (CoinAdd) PrefsStore::AddCoins(coins);
}

Sequence Generate_Coin::OnClickCheckBtn1() {
  co_await Pay(DropCoin1);
  co_await engine::NextFrame();
  for (auto& o : OffObject) cooking::Hide(o);
  coins::RefreshLabel();
}
Sequence Generate_Coin::OnClickCheckBtn2() {
  co_await Pay(DropCoin2);
  co_await engine::NextFrame();
  for (auto& o : OffObject2) cooking::Hide(o);
  coins::RefreshLabel();
  // Only pile 2 leads to the next button. The string matches the Method entry registered below, so
  // rename both together.
  Invoke("WaitNextbtn", 0.5);
}
void Generate_Coin::WaitNextbtn() {
  cooking::Show(Nextbtn);
  coins::RefreshLabel();
}

// ---------------------------------------------------------------- flying coin, shower

void Destroye_Coin::Awake() {
  if (Generate_Coin::instance && Generate_Coin::instance->CoinPos) {
    engine::Vec3 to = engine::RT().WorldPointOf(Generate_Coin::instance->CoinPos.get());
    engine::tween::Move(gameObject(), to, DestroyeTime);
  }
  // Uses the same duration as the move, so the coin goes as it arrives. It runs without a target
  // too, so no coin is left behind.
  engine::Destroy(gameObject(), DestroyeTime);
}

void Drop_Coins::Start() {
  for (auto& s : Star) cooking::PlayParticles(s);
  StartSequence(Shower());
}
// The wait also follows the last coin: ten coins at 0.2 s take 2 s, and with the extra second the
// first sparkle stops at 3 s.
Sequence Drop_Coins::Shower() {
  for (auto& c : DropCoin) {
    cooking::Show(c);
    co_await Wait(time);
  }
  co_await Wait(1);
  for (auto& s : Star) {
    cooking::StopParticles(s);
    co_await Wait(0.5);
  }
}

DINER_REGISTER(Generate_Coin, "Generate_Coin") {
  r.Field("OffObject", &Generate_Coin::OffObject)
      .Field("OffObject2", &Generate_Coin::OffObject2)
      .Field("GenerateCoin", &Generate_Coin::GenerateCoin)
      .Field("DropCoin1", &Generate_Coin::DropCoin1)
      .Field("DropCoin2", &Generate_Coin::DropCoin2)
      .Field("CoinPos", &Generate_Coin::CoinPos)
      .Field("CoinText", &Generate_Coin::CoinText)
      .Field("CoinCount", &Generate_Coin::CoinCount)
      .Field("Nextbtn", &Generate_Coin::Nextbtn)
      .Field("Hand", &Generate_Coin::Hand)
      .Field("Hand2", &Generate_Coin::Hand2)
      .Field("NextHand", &Generate_Coin::NextHand)
      .Field("CoinAdd", &Generate_Coin::CoinAdd)
      .Method("OnClickCheckBtn1", &Generate_Coin::OnClickCheckBtn1)
      .Method("OnClickCheckBtn2", &Generate_Coin::OnClickCheckBtn2)
      .Method("WaitNextbtn", &Generate_Coin::WaitNextbtn)
      .Static("instance", &Generate_Coin::instance);
}
DINER_REGISTER(Destroye_Coin, "Destroye_Coin") {
  r.Field("DestroyeTime", &Destroye_Coin::DestroyeTime);
}
DINER_REGISTER(Drop_Coins, "Drop_Coins") {
  r.Field("DropCoin", &Drop_Coins::DropCoin)
      .Field("Star", &Drop_Coins::Star)
      .Field("time", &Drop_Coins::time);
}
