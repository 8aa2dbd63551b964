// Start-up screens: the splash, the simple and the background-loading loading screens, the
// third loader and the pizza intro.
#pragma once

#include <memory>
#include <string>

#include "engine/engine.h"

/// The first screen: waits 3.1 s, then the main menu.
class Splash_SceneFriedTamsor : public engine::Controller {
 public:
  void Start() override;
  engine::Sequence SplashWait();
};

/// A loading bar that fills in 5 s, then "Main_Page".
class Loading : public engine::Controller {
 public:
  engine::ObjRef FillImage;   ///< object with the filling animation
  engine::ObjRef LoadingBar;  ///< the bar image
  engine::ObjRef Shine, Voice, Particle;
  void Start() override;
  void Update() override;
  engine::Sequence ShowEffects();

 private:
  bool loaded_ = false;
};

enum class SceneUnlocking { FromSceneString = 0, FromSceneIndex = 1 };
DINER_ENUM(SceneUnlocking, "FromSceneString", "FromSceneIndex");

/// A loading screen that loads its target in the background and goes on by a tap or by itself.
class LoadingHandeler_VK : public engine::Controller {
 public:
  bool IsForCrossPromotion = false;
  SceneUnlocking sceneUnloking = SceneUnlocking::FromSceneIndex;
  int sceneIndex = 0;
  std::string sceneName;
  engine::ObjRef slider;      ///< bar image
  engine::ObjRef sliderText;  ///< label
  engine::ObjRef loadingObject, TapToContinueObject;
  engine::ObjRef loadingButton;  ///< run state: the button on its own object
  float progress = 0;
  std::shared_ptr<engine::AsyncLoad> sceneToLoad;

  void Start() override;
  void Update() override;
  engine::Sequence Preload();
  void LoadNextScene();
  void CallToNextScene();

 private:
  bool goneOn_ = false;
};

/// The third start-up loader: fills at 0.45 per second, then "MainScene".
class LoadingSceneFriedTamsor : public engine::Controller {
 public:
  static int SceneNumber, loadNumber;
  engine::ObjRef LoadingBar, percentageText;
  float LoadingTime = 0.45f;
  bool barFilled = false;
  void Start() override;
  void Update() override;
};

/// The pizza intro: waits 3 s, then "MainMene".
class animationScriptRovanpizza : public engine::Controller {
 public:
  void Start() override;
  engine::Sequence IntroWait();
};

/// Bar label text: the whole percent of `fill`, never above 100.
std::string PercentText(float fill);
