// Star rating of the level-complete panel and the rate prompt's stars.
#include "restaurant/stars.h"

#include "cooking/steps.h"
#include "core/game_manager.h"
#include "core/prefs_store.h"

using engine::Sequence;
using engine::Wait;

int Star_Controller::StarsFor(bool mainRight, bool decoRight) {
  return 1 + int(mainRight) + int(decoRight);
}

void Star_Controller::Awake() {
  StartSequence(ShowStars());
}
void Star_Controller::Start() {
  // The scene start runs the same rating once more; it shows the same stars at the same moments
  // (a frame later at most), so the panel looks the same.
  StartSequence(ShowStars());
}

Sequence Star_Controller::ShowStars() {
  cooking::SetText(CointText, std::to_string(PrefsStore::GetInt("TotalCoin")));
  co_await Wait(1.2);
  GameManager* gm = GameManager::Instance();
  const int stars = StarsFor(gm->IsMainItemCheck, gm->IsDecoItemCheck);
  static const char* const kSparkle[] = {"Star1", "Star2", "Star3"};
  for (int i = 0; i < stars && i < int(Star.size()); ++i) {
    if (i > 0) co_await Wait(0.5);
    cooking::Show(Star[i]);
    Invoke(kSparkle[i], 0.4);
  }
}
void Star_Controller::Star1() {
  if (StarParticle.size() > 0) cooking::Show(StarParticle[0]);
}
void Star_Controller::Star2() {
  if (StarParticle.size() > 1) cooking::Show(StarParticle[1]);
}
void Star_Controller::Star3() {
  if (StarParticle.size() > 2) cooking::Show(StarParticle[2]);
}

void Rate_Star::Start() {
  StartSequence(FillStars());
}
Sequence Rate_Star::FillStars() {
  for (auto& s : star) {
    cooking::Show(s);
    co_await Wait(0.4);
  }
}

DINER_REGISTER(Star_Controller, "Star_Controller") {
  r.Field("Star", &Star_Controller::Star)
      .Field("StarParticle", &Star_Controller::StarParticle)
      .Field("CointText", &Star_Controller::CointText)
      .Method("Star1", &Star_Controller::Star1)
      .Method("Star2", &Star_Controller::Star2)
      .Method("Star3", &Star_Controller::Star3);
}
DINER_REGISTER(Rate_Star, "Rate_Star") {
  r.Field("star", &Rate_Star::star);
}
