// The sauce scene.
#include "lines/chicken/sauce.h"

#include "cooking/hint_hand.h"
#include "cooking/steps.h"
#include "core/game_manager.h"
#include "lines/chicken/chicken_common.h"

namespace {
// A missing object, or one with no sprite, is left as it is, so callers need not check first.
void ShowPictureOf(engine::GameObject* o, const std::string& picture) {
  if (o && o->sprite) o->sprite->picture = picture;
}
}  // namespace

void CheseAdd_Controller::Start() {
  // A null result means there is no picture for the piece, and it then keeps the one it already
  // has.
  if (const std::string* piece = chicken::PerShape(ChickenPiecesprite))
    ShowPictureOf(ChickenPiece.get(), *piece);
  // hint: the sauce the order asks for (the first when it names none), until one is chosen
  engine::GameObject* ordered = cooking::ButtonCalling(
      "OncheckLoadKechupAdd", GameManager::Instance()->DecoItemCount + 1, gameObject());
  if (!ordered) ordered = cooking::ButtonCalling("OncheckLoadKechupAdd", 1, gameObject());
  cooking::Hint(Choice_Hand).Tap(ordered).Until([this] { return chosen_; });
}

void CheseAdd_Controller::OncheckLoadKechupAdd(int a) {
  chosen_ = true;
  cooking::Hide(grid);
  // A number outside the scene's sauces changes no picture, but is still checked (and wrong).
  if (a >= 1 && size_t(a) <= bottleSprite.size()) ShowPictureOf(bottle.get(), bottleSprite[a - 1]);
  if (a >= 1 && size_t(a) <= kechupColor.size()) ShowPictureOf(kechup.get(), kechupColor[a - 1]);
  cooking::RestartAnimation(ChickenPiece);
  // The Next button and the winning effects come two seconds after the choice, once the restarted
  // animation has had time to play.
  Invoke("wait", 2);
  GameManager* gm = GameManager::Instance();
  // The order counts sauces from 0 and the buttons count from 1: with DecoItemCount 2, only button
  // 3 is right.
  gm->IsDecoItemCheck = a == gm->DecoItemCount + 1;
}

void CheseAdd_Controller::wait() {
  cooking::Show(nextbtn);
  cooking::WinningSound();
  cooking::PraiseParticles();
}

// The plate is put under the canvas before this object is hidden, so that hiding this object
// cannot take the plate with it.
void CheseAdd_Controller::OnCheckLoadNext() {
  cooking::EnableAnimation(ChickenPiece, false);
  cooking::Show(packing);
  if (engine::GameObject* p = plate.get()) {
    p->SetLocalPosition({0, 700, 0});
    p->SetParent(canvas.get(), false);
  }
  cooking::Hide(gameObject());
}

// Invoke finds "wait" by its registered name, and the hints look up "OncheckLoadKechupAdd" as
// text, so a rename must change those strings too.
DINER_REGISTER(CheseAdd_Controller, "CheseAdd_Controller") {
  using C = CheseAdd_Controller;
  r.Field("bottle", &C::bottle)
      .Field("ChickenPiece", &C::ChickenPiece)
      .Field("kechup", &C::kechup)
      .Field("ChickenPiecesprite", &C::ChickenPiecesprite)
      .Field("bottleSprite", &C::bottleSprite)
      .Field("kechupColor", &C::kechupColor)
      .Field("grid", &C::grid)
      .Field("nextbtn", &C::nextbtn)
      .Field("packing", &C::packing)
      .Field("plate", &C::plate)
      .Field("Choice_Hand", &C::Choice_Hand)
      .Field("canvas", &C::canvas)
      .Method("OncheckLoadKechupAdd", &C::OncheckLoadKechupAdd)
      .Method("wait", &C::wait)
      .Method("OnCheckLoadNext", &C::OnCheckLoadNext);
}
