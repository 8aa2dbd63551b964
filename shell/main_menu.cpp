// The main menu.
#include "shell/main_menu.h"

#include "ads/ad_facade.h"
#include "audio/sound_effect.h"
#include "core/prefs_store.h"
#include "platform/services.h"

// Runs the main menu: Start settles which pop-ups are up, and the button handlers then open links,
// close pop-ups, load the play scene or quit. Accepting the privacy notice is kept in PrefsStore
// and lasts between runs, while the opening count is a static and starts again with the program.
// The handlers are bound by name in the registration at the end.
engine::CRef<Main_Menu> Main_Menu::instance;
int Main_Menu::popup_value = 0;

void Main_Menu::Start() {
  AssignAdIds_VK::ShowBanner();
  instance = this;
  ++popup_value;
  // Start only hides the notice, so the scene must have it visible; it stays up until
  // "PrivacyPolicy" is stored as 1.
  if (PrefsStore::GetInt("PrivacyPolicy") == 1) privacy_policy->SetActive(false);
  // Openings 1 to 3 just count; the fourth shows the prompt and resets the count, so the next
  // prompt comes at the eighth.
  if (popup_value == 4) {
    Rate_us->SetActive(true);
    popup_value = 0;
  }
}

void Main_Menu::Update() {
  // back_key::Answer returns null while this menu is active, so one press does not also click a
  // button.
  if (engine::RT().backPressed()) Exit->SetActive(true);
}

void Main_Menu::OnClickPlayBtn() {
  engine::LoadScene(SceneString);
  AdCaller->SetActive(true);
  ClickSound();
}

void Main_Menu::OnClickMore_Game() {
  platform::Get().Sys().OpenUrl(AssignAdIds_VK::MoreGamesLink());
  ClickSound();
}

void Main_Menu::OnClickRate_Us() {
  platform::Get().Sys().OpenUrl(AssignAdIds_VK::RateLink());
  ClickSound();
}

void Main_Menu::Vist_Web() {
  platform::Get().Sys().OpenUrl(AssignAdIds_VK::PrivacyLink());
  // Opening the policy from the notice counts as accepting it, exactly as OnclickAccept does;
  // privacy_policyFunction opens the same link without storing anything.
  PrefsStore::SetInt("PrivacyPolicy", 1);
  privacy_policy->SetActive(false);
  ClickSound();
}

void Main_Menu::privacy_policyFunction() {
  platform::Get().Sys().OpenUrl(AssignAdIds_VK::PrivacyLink());
  ClickSound();
}

void Main_Menu::OnclickAccept() {
  privacy_policy->SetActive(false);
  PrefsStore::SetInt("PrivacyPolicy", 1);
  ClickSound();
}

void Main_Menu::OnclickLater() {
  Rate_us->SetActive(false);
  ClickSound();
}

void Main_Menu::OnClickNo() {
  Exit->SetActive(false);
  ClickSound();
}

void Main_Menu::OnClickyes() {
  platform::Get().Sys().Quit();
}

void Main_Menu::ClickSound() {
  Sound_Effect::Click();
}

DINER_REGISTER(Main_Menu, "Main_Menu") {
  using M = Main_Menu;
  r.Field("SceneString", &M::SceneString)
      .Field("privacy_policy", &M::privacy_policy)
      .Field("Rate_us", &M::Rate_us)
      .Field("Exit", &M::Exit)
      .Field("AdCaller", &M::AdCaller)
      .Method("OnClickPlayBtn", &M::OnClickPlayBtn)
      .Method("OnClickMore_Game", &M::OnClickMore_Game)
      .Method("OnClickRate_Us", &M::OnClickRate_Us)
      .Method("Vist_Web", &M::Vist_Web)
      .Method("privacy_policyFunction", &M::privacy_policyFunction)
      .Method("OnclickAccept", &M::OnclickAccept)
      .Method("OnclickLater", &M::OnclickLater)
      .Method("OnClickNo", &M::OnClickNo)
      .Method("OnClickyes", &M::OnClickyes)
      .Method("ClickSound", &M::ClickSound)
      .Static("instance", &M::instance)
      .Static("popup_value", &M::popup_value);
}
