// Back and home buttons, persistent objects and the build-index loader.
#include "shell/navigation.h"

#include "ads/ad_facade.h"
#include "core/game_manager.h"
#include "core/prefs_store.h"
#include "core/scene_names.h"

// Moves the player between screens and decides which objects live through the move. Back buttons
// go to a scene named in their own data, home buttons first clear the meal fields kept in
// GameManager, and loads of scenes that may not exist go through LoadSceneIfBuilt. The two kinds
// of persistent object differ in how they treat a second copy of themselves.
engine::CRef<Dont_destroyRovanPizza> Dont_destroyRovanPizza::ins;

void Back_ToMainPage::OnClickBackToHome() {
  // Invoke finds load_wait by its registered name, so renaming the method means changing this
  // string and the registration too.
  Invoke("load_wait", 0.8);
}

void Back_ToMainPage::load_wait() {
  LoadSceneIfBuilt(SceneString);
  // The result of the load is not looked at, so the interstitial is asked for even when the scene
  // does not exist and the player stays here.
  AssignAdIds_VK::CallInterstitialAd(Adspref::GameEnd);
}

void Back_ToMainPageRovanPizza::OnClickBackToHome() {
  LoadSceneIfBuilt(SceneString);
  AssignAdIds_VK::CallInterstitialAd(Adspref::GameEnd);
}

// GameManager outlives the scene, so values left here would carry over into the next meal.
void ResetMealState() {
  GameManager* g = GameManager::Instance();
  g->_G_Machine = 0;
  g->_G_Eat = 0;
  g->_Generate = 0;
  g->_G_Burger_Scene = 0;
  g->_G_Fries_Scene = 0;
  g->_G_Juice_Scene = 0;
}

void HomeButtons::_Home_Btn_Selection() {
  ResetMealState();
  engine::LoadScene(scenes::kMainMenu);
}

void HomeButtons::_Home_Main() {
  // These objects would otherwise follow the player to the menu. One that was never created is not
  // found and is skipped.
  for (const char* name : {"All_Burger", "Boxes_Active", "Glass_Active"})
    if (engine::GameObject* o = engine::RT().Find(name)) engine::Destroy(o);
  _Home_Btn_Selection();
}

void HomeButtons::Retry() {
  ResetMealState();
  LoadSceneIfBuilt(scenes::kRetry);
}

void HomeButtons::Test() {
  PrefsStore::SetFloat("SpriteFillAmount", PrefsStore::GetFloat("SpriteFillAmount") + 0.05f);
  LoadSceneIfBuilt(scenes::kMealSelection);
}

void Dont_destroyFriedTamsor::Start() {
  engine::RT().DontDestroyOnLoad(gameObject());
}

void Dont_destroyRovanPizza::Start() {
  // The first copy to start becomes `ins`. A later one must return right after DestroyImmediate,
  // since its own object is gone and must be neither recorded nor marked as persistent.
  if (ins && ins.get() != this) {
    engine::DestroyImmediate(gameObject());
    return;
  }
  ins = this;
  engine::RT().DontDestroyOnLoad(gameObject());
}

std::string SceneAtBuildIndex(int index) {
  switch (index) {
    case 0:
      return scenes::kSplash;
    case 1:
      return scenes::kMainMenu;
    default:
      // An unknown index gives an empty name, so a caller has to be ready for a target that is no
      // scene.
      return "";
  }
}

bool LoadSceneIfBuilt(const std::string& scene) {
  // Checking first turns a missing scene into a log line and false, with the current scene still
  // running.
  if (!engine::RT().SceneExists(scene)) {
    engine::Log("no scene \"" + scene + "\" in this build yet");
    return false;
  }
  engine::LoadScene(scene);
  return true;
}

void LoadScene::LoadMe() {
  engine::LoadScene(SceneAtBuildIndex(1));
}

DINER_REGISTER(Back_ToMainPage, "Back_ToMainPage") {
  r.Field("SceneString", &Back_ToMainPage::SceneString)
      .Method("OnClickBackToHome", &Back_ToMainPage::OnClickBackToHome)
      .Method("load_wait", &Back_ToMainPage::load_wait);
}
DINER_REGISTER(Back_ToMainPageRovanPizza, "Back_ToMainPageRovanPizza") {
  r.Field("SceneString", &Back_ToMainPageRovanPizza::SceneString)
      .Method("OnClickBackToHome", &Back_ToMainPageRovanPizza::OnClickBackToHome);
}
DINER_REGISTER(HomeButtons, "HomeButtons") {
  r.Method("_Home_Btn_Selection", &HomeButtons::_Home_Btn_Selection)
      .Method("_Home_Main", &HomeButtons::_Home_Main)
      .Method("Retry", &HomeButtons::Retry)
      .Method("Test", &HomeButtons::Test);
}
// The class adds nothing of its own; Base makes the HomeButtons methods available under this name,
// so a new handler needs registering only once, there.
DINER_REGISTER(Home_Btn_BurgerFriedTamsor11, "Home_Btn_BurgerFriedTamsor11") {
  r.Base<HomeButtons>();
}
DINER_REGISTER(Home_Btn_BurgerFriedTamsor14, "Home_Btn_BurgerFriedTamsor14") {
  r.Base<HomeButtons>();
}
DINER_REGISTER(Sandwich::Home_BtnTamsorSandwich, "Sandwich.Home_BtnTamsorSandwich") {
  r.Base<HomeButtons>();
}
// There is nothing to bind, but the name must be registered for scene data to attach the
// controller.
DINER_REGISTER(Dont_destroyFriedTamsor, "Dont_destroyFriedTamsor") {}
DINER_REGISTER(Sandwich::Dont_destroyTamsorSandwich, "Sandwich.Dont_destroyTamsorSandwich") {
  r.Base<Dont_destroyFriedTamsor>();
}
DINER_REGISTER(Dont_destroyRovanPizza, "Dont_destroyRovanPizza") {
  r.Static("ins", &Dont_destroyRovanPizza::ins);
}
DINER_REGISTER(LoadScene, "LoadScene") {
  r.Method("LoadMe", &LoadScene::LoadMe);
}
