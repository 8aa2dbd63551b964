// The main menu: play, the privacy notice, the rate prompt on every fourth opening, more
// games, and the exit confirmation on the back key.
#pragma once

#include <string>

#include "engine/engine.h"

class Main_Menu : public engine::Controller {
 public:
  static engine::CRef<Main_Menu> instance;
  static int popup_value;  ///< main-menu openings in this run, wraps to 0 at the rate prompt

  std::string SceneString;  ///< the scene the play button loads
  engine::ObjRef privacy_policy, Rate_us, Exit, AdCaller;

  void Start() override;
  void Update() override;

  void OnClickPlayBtn();
  void OnClickMore_Game();
  void OnClickRate_Us();
  void Vist_Web();
  void privacy_policyFunction();
  void OnclickAccept();
  void OnclickLater();
  void OnClickNo();
  void OnClickyes();
  void ClickSound();
};
