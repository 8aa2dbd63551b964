// Coins at the counter: the finish scene's coin piles and flying coins, the coin shower, and
// the rewards a watched rewarded video pays (the wallet itself is wallet/wallet.h).
#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"
#include "wallet/wallet.h"

/// The finish scene's coin payout: two coin piles, each counting `generateCoin` coins up on its
/// label one every 0.1 s, then paying them into the wallet at once.
class Generate_Coin : public engine::Controller {
 public:
  static engine::CRef<Generate_Coin> instance;
  std::vector<engine::ObjRef> OffObject, OffObject2;  ///< hidden when pile 1 / pile 2 is done
  engine::ObjRef GenerateCoin;                        ///< the flying coin template
  engine::ObjRef DropCoin1, DropCoin2;                ///< the two coin-pile buttons
  engine::ObjRef CoinPos;                             ///< where the flying coins go
  engine::ObjRef CoinText;                            ///< label counting up
  int CoinCount = 0;                                  ///< the count shown while a pile pays
  engine::ObjRef Nextbtn;
  engine::ObjRef Hand;      ///< hint on pile 1 while it can be tapped
  engine::ObjRef Hand2;     ///< hint on pile 2 while it can be tapped
  engine::ObjRef NextHand;  ///< hint on the next button once the piles are paid
  bool CoinAdd = false;     ///< the piles pay into the wallet

  void Start() override;
  engine::Sequence OnClickCheckBtn1();
  engine::Sequence OnClickCheckBtn2();
  /// Scheduled after pile 2: shows the next button.
  void WaitNextbtn();

 private:
  engine::Sequence Pay(engine::ObjRef pile);
};

/// One flying coin: flies to `Generate_Coin.instance.CoinPos` and is gone after `DestroyeTime`.
class Destroye_Coin : public engine::Controller {
 public:
  float DestroyeTime = 1;  ///< seconds
  void Awake() override;
};

/// A coin shower: the coin objects appear one by one, the sparkles stop one by one.
class Drop_Coins : public engine::Controller {
 public:
  std::vector<engine::ObjRef> DropCoin;
  std::vector<engine::ObjRef> Star;  ///< particle effects
  float time = 0.2f;                 ///< seconds between coins
  void Start() override;
  engine::Sequence Shower();
};

namespace coins {
/// Reward kinds of a watched rewarded video.
enum RewardKind { kDoubleFinishCoins = 0, kFiftyCoins = 1, kNextCustomer = 2, kDailyAgain = 3 };
/// Coins a "watch a video for coins" pays.
inline constexpr int kVideoCoins = 50;
/// Pays the reward of `kind` after a video watched to the end (unknown kinds pay nothing).
void GiveVideoReward(int kind);
}  // namespace coins
