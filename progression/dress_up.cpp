// The chef's dress-up screen.
#include "progression/dress_up.h"

#include <algorithm>

#include "ads/offline/screenshot_share.h"
#include "cooking/hint_hand.h"
#include "cooking/steps.h"
#include "core/prefs_store.h"
#include "core/scene_names.h"
#include "wallet/wallet.h"

// Dresses the chef from saved picks and stores each new pick at once. At scene start the four
// saved numbers are raised to at least 1 and turned into pictures. Later the grid buttons go
// through Pick, which checks the number, changes the pieces, runs the effects and writes the key.
// Dresses need one more step, because their sleeves are separate objects. The saved DressForce
// flag links the guided tie hints to the tie button, and gridPicked_ ends the hint of the open
// grid.
engine::CRef<Dress_Controller> Dress_Controller::instance;
engine::CRef<Dress_Force> Dress_Force::instance;

// A missing key or a saved 0 gives 1, and a saved 7 stays 7. There is no upper limit here; Wear
// checks the number against the picture list.
int outfit::Picked(Kind kind) {
  return std::max(1, PrefsStore::GetInt(kKeys[kind]));
}

namespace {
constexpr outfit::Kind kKinds[] = {outfit::kDress, outfit::kTights, outfit::kTie, outfit::kCap};

/// Entry `index` of a list, or null when the scene has fewer.
engine::GameObject* At(const std::vector<engine::ObjRef>& list, int index) {
  // Callers pass a number counted from 1 minus one, so a 0 arrives as -1 and yields null instead
  // of reading before the list.
  if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
  return list[index].get();
}
}  // namespace

// Each list holds the same kind of piece for both figures, so a loop over the result dresses both.
// The default branch serves the cap.
std::vector<engine::ObjRef>& Dress_Controller::Pieces(outfit::Kind kind) {
  switch (kind) {
    case outfit::kDress:
      return Dress;
    case outfit::kTights:
      return tights;
    case outfit::kTie:
      return Tie;
    default:
      return Cap;
  }
}
const std::vector<std::string>& Dress_Controller::Pictures(outfit::Kind kind) const {
  switch (kind) {
    case outfit::kDress:
      return Dress_Sprite;
    case outfit::kTights:
      return tights_Sprite;
    case outfit::kTie:
      return Tie_Sprite;
    default:
      return Cap_Sprite;
  }
}
// Returns a reference so that Pick can write the field of any kind through one assignment.
int& Dress_Controller::VisitCount(outfit::Kind kind) {
  switch (kind) {
    case outfit::kDress:
      return DressCount;
    case outfit::kTights:
      return TightCount;
    case outfit::kTie:
      return TieCount;
    default:
      return CapCount;
  }
}

void Dress_Controller::Start() {
  instance = this;
  PrefsStore::SetInt("SelectDress", 1);
  for (outfit::Kind kind : kKinds) {
    // Writes the repaired value back, so code that reads the key directly also finds at least 1.
    if (PrefsStore::GetInt(outfit::kKeys[kind]) < 1) PrefsStore::SetInt(outfit::kKeys[kind], 1);
    Wear(kind, outfit::Picked(kind));
  }
  // Wear changes only the pieces' pictures, so the sleeves have to be matched to the saved dress
  // separately.
  Sleeves(outfit::Picked(outfit::kDress));
  // The save button waits for the visit's first pick.
  cooking::Hide(Nexbtn);
  // hint, shown when a tab opens its grid: the grid's first piece, until one is picked
  for (const auto& grid : Further)
    cooking::Hint(hand).Tap(cooking::FirstButtonIn(grid)).Until([this] { return gridPicked_; });
}

// Pictures are stored from 0 and picks count from 1, so pick 3 uses pictures[2]. A saved pick
// beyond the list leaves the pieces with the picture they already have.
void Dress_Controller::Wear(outfit::Kind kind, int picked) {
  const auto& pictures = Pictures(kind);
  if (picked < 1 || picked > static_cast<int>(pictures.size())) return;
  for (auto& piece : Pieces(kind)) cooking::SetPicture(piece, pictures[picked - 1]);
}

// Hides every sleeve first, so the previous dress's pair cannot stay visible. Dress 5 then shows
// entry 4 of both arm lists, while dress 6 shows none.
void Dress_Controller::Sleeves(int dress) {
  for (auto& a : arm1) cooking::Hide(a);
  for (auto& a : arm2) cooking::Hide(a);
  if (dress <= outfit::kDressesWithSleeves) {
    cooking::Show(At(arm1, dress - 1));
    cooking::Show(At(arm2, dress - 1));
  }
}

// Grids are numbered from 1 in the order of Further, so 3 opens Further[2], the tie grid. The
// others are hidden first, which leaves one grid open at a time.
void Dress_Controller::OnclickFurtherGridFunction(int a) {
  for (auto& g : Further) cooking::Hide(g);
  cooking::Show(At(Further, a - 1));
  // The hints from Start run until this flag is true. Without the reset, a pick made in an earlier
  // grid would end the hint for the newly opened one.
  gridPicked_ = false;
  cooking::Show(hand);
}

// The shared path of the four grid buttons. The range check comes before any change, so a rejected
// number leaves the picture, the visit field and the saved key as they were.
void Dress_Controller::Pick(outfit::Kind kind, int a) {
  // A button numbered past its grid's pictures is a scene fault; it changes nothing.
  if (a < 1 || a > static_cast<int>(Pictures(kind).size())) return;
  cooking::PlayerSound(&Sound_Effect::effect_SoundPlay);
  // Holds the number last picked, not a tally: choosing tie 4 and then tie 2 leaves 2.
  VisitCount(kind) = a;
  gridPicked_ = true;
  Wear(kind, a);
  // An empty trigger list is skipped because there would be no entry to draw.
  if (!ChefAnimated.empty() && Chef_Char)
    engine::RT().SetTrigger(Chef_Char.get(),
                            ChefAnimated[engine::RandomRange(0, static_cast<int>(ChefAnimated.size()))]);
  cooking::Show(Panel);
  // The visit field was set above to at least 1, so the first accepted pick already brings out the
  // save button.
  if (DressCount > 0 || TightCount > 0 || TieCount > 0 || CapCount > 0) cooking::Show(Nexbtn);
  PrefsStore::SetInt(outfit::kKeys[kind], a);
  // The sparkle goes to the first piece in the list, moved there before the particles play. A kind
  // without pieces gets no sparkle.
  if (engine::GameObject* changed = At(Pieces(kind), 0); changed && star) {
    star->SetPosition(engine::RT().WorldPointOf(changed));
    cooking::PlayParticles(star);
  }
  // The method is named by a string, so renaming PanerDisable means changing this text and its
  // registration below as well.
  Invoke("PanerDisable", 1.5);
}
void Dress_Controller::PanerDisable() {
  cooking::Hide(Panel);
}

void Dress_Controller::OnClickDressFunction(int a) {
  Pick(outfit::kDress, a);
  // Reads the saved pick instead of using the argument. If Pick rejected the number, the sleeves
  // still match the dress being worn.
  Sleeves(outfit::Picked(outfit::kDress));
}
void Dress_Controller::OnClickTightsFunction(int a) {
  Pick(outfit::kTights, a);
}
void Dress_Controller::OnClickTieFunction(int a) {
  // Once the flag is 1 the guided tie is over and this step is skipped. Scenes without a
  // Dress_Force skip it too.
  if (Dress_Force::instance && PrefsStore::GetInt("DressForce") != 1)
    Dress_Force::instance->CheckTempGridTie();
  Pick(outfit::kTie, a);
}
void Dress_Controller::OnClickCapFunction(int a) {
  Pick(outfit::kCap, a);
}

void Dress_Controller::OnClickSave() {
  // The first save stays on this screen and opens the suggestion box; later saves go straight to
  // the selection scene. The outfit itself is not written here, since Pick has already stored it.
  if (PrefsStore::GetInt("DressChar") == 1) {
    engine::LoadScene(scenes::kSelection);
  } else {
    cooking::Show(DressUpCharSugesstBox);
    PrefsStore::SetInt("DressChar", 1);
  }
  cooking::RequestGameEndAd();
}

void Dress_Controller::OnClickCoin() {
  cooking::Hide(DressUpCharSugesstBox);
  cooking::Show(CoinPoUp);
  cooking::Show(clapping);
}

void Dress_Controller::OnClickCoinsGive() {
  // The gift pays once per install: a second tap while its pop-up is still open, or a pop-up
  // brought back some other way, pays nothing more.
  if (PrefsStore::GetInt(outfit::kGiftPaidKey) == 1) return;
  // The flag is set before the coins are added, so any later call stops at the check above.
  PrefsStore::SetInt(outfit::kGiftPaidKey, 1);
  coins::AddToWallet(outfit::kGiftCoins);
  cooking::Show(coincollect);
  if (Dress_Force::instance) cooking::PlayParticles(Dress_Force::instance->Coins);
}

void Dress_Controller::SceneLoad() {
  engine::LoadScene(scenes::kSelection);
}

// Unlike the gift, this keeps no saved flag: each call adds kShareCoins.
void Dress_Controller::TakeScreenShare() {
  coins::AddToWallet(outfit::kShareCoins);
  GeneralScript::Get().ShareScreenShot();
}

void Dress_Force::Start() {
  instance = this;
  cooking::SetShown(hand, PrefsStore::GetInt("DressForce") != 1);
  // the guided first tie: the tie tab, then the first tie in its grid, until a tie is picked
  auto done = [] { return PrefsStore::GetInt("DressForce") == 1; };
  cooking::Hint(hand).Tap(cooking::ButtonCalling("OnClickTieFunction", 1)).Until(done);
  // Grid numbers count from 1, so the tie tab's argument is 3 although kTie is 2.
  cooking::Hint(hand).Tap(cooking::ButtonCalling("OnclickFurtherGridFunction", 3)).Until(done);
}
// This saved flag is what both hints test, and on later visits it keeps Start from showing the
// hand.
void Dress_Force::CheckTempGridTie() {
  PrefsStore::SetInt("DressForce", 1);
}

DINER_REGISTER(Dress_Controller, "Dress_Controller") {
  using C = Dress_Controller;
  // The strings are the names by which fields and methods are looked up, so they keep the exact
  // spelling of the members, odd ones included.
  r.Field("Dress", &C::Dress)
      .Field("tights", &C::tights)
      .Field("Tie", &C::Tie)
      .Field("Cap", &C::Cap)
      .Field("arm1", &C::arm1)
      .Field("arm2", &C::arm2)
      .Field("Dress_Sprite", &C::Dress_Sprite)
      .Field("tights_Sprite", &C::tights_Sprite)
      .Field("Tie_Sprite", &C::Tie_Sprite)
      .Field("Cap_Sprite", &C::Cap_Sprite)
      .Field("Further", &C::Further)
      .Field("Panel", &C::Panel)
      .Field("ChefAnimated", &C::ChefAnimated)
      .Field("Chef_Char", &C::Chef_Char)
      .Field("Nexbtn", &C::Nexbtn)
      .Field("DressCount", &C::DressCount)
      .Field("TightCount", &C::TightCount)
      .Field("TieCount", &C::TieCount)
      .Field("CapCount", &C::CapCount)
      .Field("hand", &C::hand)
      .Field("DressUpCharSugesstBox", &C::DressUpCharSugesstBox)
      .Field("CoinPoUp", &C::CoinPoUp)
      .Field("clapping", &C::clapping)
      .Field("coincollect", &C::coincollect)
      .Field("star", &C::star)
      .Method("OnclickFurtherGridFunction", &C::OnclickFurtherGridFunction)
      .Method("OnClickDressFunction", &C::OnClickDressFunction)
      .Method("OnClickTightsFunction", &C::OnClickTightsFunction)
      .Method("OnClickTieFunction", &C::OnClickTieFunction)
      .Method("OnClickCapFunction", &C::OnClickCapFunction)
      .Method("OnClickSave", &C::OnClickSave)
      .Method("OnClickCoin", &C::OnClickCoin)
      .Method("OnClickCoinsGive", &C::OnClickCoinsGive)
      .Method("SceneLoad", &C::SceneLoad)
      .Method("TakeScreenShare", &C::TakeScreenShare)
      .Method("PanerDisable", &C::PanerDisable)
      .Static("instance", &C::instance);
}
DINER_REGISTER(Dress_Force, "Dress_Force") {
  r.Field("hand", &Dress_Force::hand)
      .Field("Coins", &Dress_Force::Coins)
      .Method("CheckTempGridTie", &Dress_Force::CheckTempGridTie)
      .Static("instance", &Dress_Force::instance);
}
