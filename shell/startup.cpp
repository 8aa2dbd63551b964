// Start-up screens.
#include "shell/startup.h"

#include <algorithm>
#include <cmath>

#include "ads/ad_facade.h"
#include "core/scene_names.h"
#include "shell/navigation.h"

// Drives the screens shown before play, each ending in a scene load. The splash and the pizza
// intro simply wait in a sequence, two loaders fill their bar from Update by frame time, and
// LoadingHandeler_VK fills its bar in a sequence while the target loads in the background. The
// bar's fillAmount is itself the progress state, read and written through Fill.
int LoadingSceneFriedTamsor::SceneNumber = 0;
int LoadingSceneFriedTamsor::loadNumber = 0;

namespace {
float& Fill(const engine::ObjRef& bar) {
  // Stands in for a bar that is missing or has no image, so callers can read and write the
  // reference without a null check. It is one variable shared by every such caller.
  static float none = 0;
  engine::GameObject* o = bar.get();
  return o && o->image ? o->image->fillAmount : none;
}
void SetText(const engine::ObjRef& label, const std::string& text) {
  if (engine::GameObject* o = label.get(); o && o->label) o->label->text = text;
}
}  // namespace

std::string PercentText(float fill) {
  // The small addition lifts a product that rounding left just short of a whole number: 28.99999
  // becomes 29.00009 and shows 29, while 45.6 still shows 45. The clamp turns a fill of 1.2 into
  // 100 and a negative one into 0.
  const int percent = std::clamp(static_cast<int>(std::floor(fill * 100.0f + 1e-4f)), 0, 100);
  return std::to_string(percent) + "%";
}

void Splash_SceneFriedTamsor::Start() {
  StartSequence(SplashWait());
}

engine::Sequence Splash_SceneFriedTamsor::SplashWait() {
  co_await engine::Wait(3.1);
  engine::LoadScene(scenes::kMainMenu);
}

void Loading::Start() {
  StartSequence(ShowEffects());
}

// Runs beside the bar in Update: particles at 2 s, then shine and voice at 4 s, about one second
// before a bar that started empty is full.
engine::Sequence Loading::ShowEffects() {
  co_await engine::Wait(2);
  Particle->SetActive(true);
  co_await engine::Wait(2);
  if (engine::GameObject* f = FillImage.get(); f && f->animation) f->animation->enabled = false;
  Shine->SetActive(true);
  Voice->SetActive(true);
}

void Loading::Update() {
  float& fill = Fill(LoadingBar);
  // The fill is capped at 1 and so never passes the second test by itself; `loaded_` is what keeps
  // the scene from being asked for again on later frames.
  if (loaded_ || fill > 1) return;
  fill = std::min(1.0f, fill + engine::DeltaTime() * 0.2f);
  if (fill >= 1) {
    loaded_ = true;
    engine::LoadScene(scenes::kMainPage);
  }
}

void LoadingHandeler_VK::Start() {
  AssignAdIds_VK::HideBanner();
  // Scaling to zero hides these objects but leaves them active, so their controllers keep running.
  for (const char* name : {"Home", "Coin_Bar", "Share"})
    if (engine::GameObject* o = engine::RT().Find(name)) o->SetLocalScale({0, 0, 0});
  loadingButton = gameObject();
  if (!IsForCrossPromotion) {
    Fill(slider) = 0;
    progress = 0;
    // Taps are shut out until Preload has finished its bar and turns the button on again.
    if (gameObject()->button) gameObject()->button->interactable = false;
  }
  StartSequence(Preload());
}

void LoadingHandeler_VK::Update() {
  // Repeated each frame so that a banner or button appearing after Start is hidden as well.
  AssignAdIds_VK::HideBanner();
  if (engine::GameObject* o = engine::Find("Achievements Button")) o->SetLocalScale({0, 0, 0});
}

engine::Sequence LoadingHandeler_VK::Preload() {
  // In this mode no load is started, `sceneToLoad` stays null and LoadNextScene therefore does
  // nothing.
  if (IsForCrossPromotion) co_return;
  const std::string target =
      sceneUnloking == SceneUnlocking::FromSceneIndex ? SceneAtBuildIndex(sceneIndex) : sceneName;
  sceneToLoad = engine::RT().LoadSceneAsync(target);
  // Holds the loaded scene back until LoadNextScene releases it; otherwise it could replace this
  // screen before the bar is full.
  sceneToLoad->allowSceneActivation = false;
  while (Fill(slider) < 1) {
    // The bar adds up the progress instead of mirroring it. At a progress of 0.9 each step adds
    // 0.01, so an empty bar takes about 100 steps of 0.022 s, or 2.2 s; at progress 0 it stands
    // still.
    progress = sceneToLoad->progress / 90.0f;
    Fill(slider) = std::min(1.0f, Fill(slider) + progress);
    SetText(sliderText, PercentText(Fill(slider)));
    co_await engine::WaitRealtime(0.022);
  }
  // The full bar stays for 3 s, then tapping is allowed. Without a tap the screen goes on by
  // itself 10 s later.
  co_await engine::WaitRealtime(3);
  if (gameObject()->button) gameObject()->button->interactable = true;
  loadingObject->SetActive(false);
  TapToContinueObject->SetActive(true);
  co_await engine::WaitRealtime(10);
  LoadNextScene();
}

void LoadingHandeler_VK::LoadNextScene() {
  // A tap and the timed call can both arrive; `goneOn_` lets just the first one through, and the
  // null test covers a call before Preload has started the load.
  if (goneOn_ || !sceneToLoad) return;
  goneOn_ = true;
  sceneToLoad->allowSceneActivation = true;
}

void LoadingHandeler_VK::CallToNextScene() {
  LoadNextScene();
}

void LoadingSceneFriedTamsor::Start() {
  // This screen asks for a 1.5 camera aspect; our camera always follows the screen's shape.
  Fill(LoadingBar) = 0;
  barFilled = false;
  // Overrides whatever value the scene data gave the field; an empty bar then fills in about 2.2
  // s.
  LoadingTime = 0.45f;
}

void LoadingSceneFriedTamsor::Update() {
  float& fill = Fill(LoadingBar);
  if (fill < 1) {
    fill = std::min(1.0f, fill + LoadingTime * engine::DeltaTime());
  } else if (!barFilled) {
    barFilled = true;
    ++loadNumber;
    engine::LoadScene(scenes::kMainScene);
  }
  // Rounds to the nearest whole number and adds no percent sign: a fill of 0.456 gives "46", where
  // PercentText gives "45%".
  SetText(percentageText, std::to_string(static_cast<int>(std::lround(std::fabs(fill * 100)))));
}

void animationScriptRovanpizza::Start() {
  StartSequence(IntroWait());
}

engine::Sequence animationScriptRovanpizza::IntroWait() {
  co_await engine::Wait(3);
  engine::LoadScene(scenes::kMainMene);
}

DINER_REGISTER(Splash_SceneFriedTamsor, "Splash_SceneFriedTamsor") {
  r.Method("SplashWait", &Splash_SceneFriedTamsor::SplashWait);
}
DINER_REGISTER(Loading, "Loading") {
  r.Field("FillImage", &Loading::FillImage)
      .Field("LoadingBar", &Loading::LoadingBar)
      .Field("Shine", &Loading::Shine)
      .Field("Voice", &Loading::Voice)
      .Field("Particle", &Loading::Particle)
      .Method("ShowEffects", &Loading::ShowEffects);
}
// Private run state such as `goneOn_` is left out, so scene data can set only the public fields
// listed here.
DINER_REGISTER(LoadingHandeler_VK, "LoadingHandeler_VK") {
  using L = LoadingHandeler_VK;
  r.Field("IsForCrossPromotion", &L::IsForCrossPromotion)
      .Field("sceneUnloking", &L::sceneUnloking)
      .Field("sceneIndex", &L::sceneIndex)
      .Field("sceneName", &L::sceneName)
      .Field("slider", &L::slider)
      .Field("sliderText", &L::sliderText)
      .Field("loadingObject", &L::loadingObject)
      .Field("TapToContinueObject", &L::TapToContinueObject)
      .Field("progress", &L::progress)
      .Method("Preload", &L::Preload)
      .Method("LoadNextScene", &L::LoadNextScene)
      .Method("CallToNextScene", &L::CallToNextScene);
}
DINER_REGISTER(LoadingSceneFriedTamsor, "LoadingSceneFriedTamsor") {
  using L = LoadingSceneFriedTamsor;
  r.Field("LoadingBar", &L::LoadingBar)
      .Field("percentageText", &L::percentageText)
      .Field("LoadingTime", &L::LoadingTime)
      .Field("barFilled", &L::barFilled)
      .Static("SceneNumber", &L::SceneNumber)
      .Static("loadNumber", &L::loadNumber);
}
DINER_REGISTER(animationScriptRovanpizza, "animationScriptRovanpizza") {
  r.Method("IntroWait", &animationScriptRovanpizza::IntroWait);
}
