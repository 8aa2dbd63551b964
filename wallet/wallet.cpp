// The wallet and its coin label.
#include "wallet/wallet.h"

#include "cooking/steps.h"
#include "core/prefs_store.h"

// Changes the stored "TotalCoin" and redraws the current coin label from it. The label keeps no
// amount of its own and reads the prefs on each refresh, so the store has to be updated before the
// refresh.
engine::CRef<Coin_Update> Coin_Update::instance;

void coins::RefreshLabel() {
  // With no label registered the coins are still stored; only the text and sound are skipped.
  if (Coin_Update::instance) Coin_Update::instance->OnCheckUpdateCoin();
}
void coins::AddToWallet(int delta) {
  PrefsStore::AddCoins(delta);
  RefreshLabel();
}

void Coin_Update::Start() {
  // The label started last receives the later refreshes.
  instance = this;
  OnCheckUpdateCoin();
}
void Coin_Update::OnCheckUpdateCoin() {
  cooking::SetText(CointText, std::to_string(PrefsStore::GetInt("TotalCoin")));
  cooking::PlaySound(coinSound);
}
void Coin_Update::OnCheckWatchVideoAddCoinsOpen() {
  cooking::Show(watchVideo);
}
void Coin_Update::OnCheckWatchVideoAddCoinsClose() {
  cooking::Hide(watchVideo);
}

DINER_REGISTER(Coin_Update, "Coin_Update") {
  r.Field("CointText", &Coin_Update::CointText)
      .Field("watchVideo", &Coin_Update::watchVideo)
      .Field("coinSound", &Coin_Update::coinSound)
      .Method("OnCheckUpdateCoin", &Coin_Update::OnCheckUpdateCoin)
      .Method("OnCheckWatchVideoAddCoinsOpen", &Coin_Update::OnCheckWatchVideoAddCoinsOpen)
      .Method("OnCheckWatchVideoAddCoinsClose", &Coin_Update::OnCheckWatchVideoAddCoinsClose)
      .Static("instance", &Coin_Update::instance);
}
