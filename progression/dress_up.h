// The chef's dress-up screen: four grids (dress, tights, tie, cap), every pick worn by both chef
// figures and saved at once, the first save's coin gift and the share button's coins.
#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"

/// The saved outfit: one picked number (from 1) per kind of piece.
namespace outfit {
/// The kinds of piece, in grid order, with the key each pick is saved under.
enum Kind { kDress = 0, kTights = 1, kTie = 2, kCap = 3 };
inline constexpr const char* kKeys[4] = {"DressCount", "TightCount", "TieCount", "CapCount"};
/// The saved pick of `kind`; a pick never made (or damaged to below 1) reads as 1.
int Picked(Kind kind);
/// Dresses 1 to 5 have sleeves of their own; from 6 on the dress has them drawn in.
inline constexpr int kDressesWithSleeves = 5;
/// Coins of the first save's gift and of each share.
inline constexpr int kGiftCoins = 100;
inline constexpr int kShareCoins = 20;
/// Set once the first save's gift has been paid (the gift pays once per install).
inline constexpr const char* kGiftPaidKey = "DressGiftPaid";
}  // namespace outfit

class Dress_Controller : public engine::Controller {
 public:
  static engine::CRef<Dress_Controller> instance;

  std::vector<engine::ObjRef> Dress, tights, Tie, Cap;  ///< the pieces of the two chef figures
  std::vector<engine::ObjRef> arm1, arm2;               ///< sleeves of figure 1 and 2, one per dress 1..5
  std::vector<std::string> Dress_Sprite, tights_Sprite, Tie_Sprite, Cap_Sprite;  ///< grid order
  std::vector<engine::ObjRef> Further;                                           ///< the four choice grids
  engine::ObjRef Panel;                                            ///< short overlay after each pick
  std::vector<std::string> ChefAnimated;                           ///< the chef's reaction triggers
  engine::ObjRef Chef_Char;                                        ///< the chef figure's animation
  engine::ObjRef Nexbtn;                                           ///< the save button
  int DressCount = 0, TightCount = 0, TieCount = 0, CapCount = 0;  ///< picks in this visit
  engine::ObjRef hand;                                             ///< hint hand on the open grid
  engine::ObjRef DressUpCharSugesstBox, CoinPoUp, clapping, coincollect;
  engine::ObjRef star;  ///< sparkle at the changed piece

  void Start() override;

  void OnclickFurtherGridFunction(int a);
  void OnClickDressFunction(int a);
  void OnClickTightsFunction(int a);
  void OnClickTieFunction(int a);
  void OnClickCapFunction(int a);
  void OnClickSave();
  void OnClickCoin();
  void OnClickCoinsGive();
  void SceneLoad();
  void TakeScreenShare();
  void PanerDisable();

 private:
  void Pick(outfit::Kind kind, int a);
  void Wear(outfit::Kind kind, int picked);
  void Sleeves(int dress);
  std::vector<engine::ObjRef>& Pieces(outfit::Kind kind);
  const std::vector<std::string>& Pictures(outfit::Kind kind) const;
  int& VisitCount(outfit::Kind kind);
  bool gridPicked_ = false;  ///< a piece was picked since the open grid was opened
};

/// The guided first tie pick: its hint hand and the gift's coin burst.
class Dress_Force : public engine::Controller {
 public:
  static engine::CRef<Dress_Force> instance;
  engine::ObjRef hand;   ///< hint hand on the tie tab, then the first tie
  engine::ObjRef Coins;  ///< particle effect of the gift
  void Start() override;
  /// The first tie is picked: the guided dress-up is done for good.
  void CheckTempGridTie();
};
