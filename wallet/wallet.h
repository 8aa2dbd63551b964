// The wallet: the coins the player has ("TotalCoin"), the scene's coin label that shows them,
// and its watch-a-video-for-coins panel. The counter, the unlocks and the achievements all pay
// in and out through here.
#pragma once

#include "engine/engine.h"

/// The coin label of a scene and its watch-a-video-for-coins panel.
class Coin_Update : public engine::Controller {
 public:
  static engine::CRef<Coin_Update> instance;
  engine::ObjRef CointText;   ///< label showing "TotalCoin"
  engine::ObjRef watchVideo;  ///< the watch-a-video-for-coins panel
  engine::ObjRef coinSound;   ///< sound source played on each refresh

  void Start() override;
  /// Shows the wallet in `CointText` and plays the coin sound.
  void OnCheckUpdateCoin();
  void OnCheckWatchVideoAddCoinsOpen();
  void OnCheckWatchVideoAddCoinsClose();
};

namespace coins {
/// Adds `delta` to "TotalCoin" (read, add, write back) and refreshes the scene's coin label.
void AddToWallet(int delta);
/// Refreshes the scene's coin label if there is one.
void RefreshLabel();
}  // namespace coins
