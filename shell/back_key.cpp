// The back key: the top pop-up's close button first, then the scene's home or back button.
#include "shell/back_key.h"

#include <array>
#include <string_view>

#include "engine/engine.h"
#include "shell/main_menu.h"

namespace back_key {
namespace {

/// The visible, pressable buttons of the scene in drawing order (a later one draws over an earlier).
template <typename Match>
engine::GameObject* LastButton(Match match) {
  engine::GameObject* found = nullptr;
  auto visit = [&](auto& self, engine::GameObject* o) -> void {
    if (!o || !o->activeSelf()) return;
    if (o->button && o->button->interactable && match(*o)) found = o;
    for (int i = 0; i < o->childCount(); ++i) self(self, o->GetChild(i));
  };
  for (engine::GameObject* root : engine::RT().Roots()) visit(visit, root);
  return found;
}

bool NameIn(const engine::GameObject& o, std::initializer_list<std::string_view> names) {
  for (std::string_view n : names)
    if (o.name == n) return true;
  return false;
}

}  // namespace

bool IsCloseButton(const engine::GameObject& o) {
  return NameIn(o, {"Close", "Close_Btn", "Cross", "Cross_Btn", "Later", "Rate_Later", "Dress_Later", "No"});
}

bool IsHomeButton(const engine::GameObject& o) {
  return NameIn(o, {"Home", "Home_Btn", "Back", "Back_Btn"});
}

engine::GameObject* Answer() {
  engine::Runtime& rt = engine::RT();
  if (!rt.backPressed()) return nullptr;
  // The main menu asks whether to quit; its own pop-ups close with their buttons.
  if (Main_Menu::instance && Main_Menu::instance->gameObject()->activeInHierarchy()) return nullptr;
  engine::GameObject* button = LastButton(IsCloseButton);
  if (!button) button = LastButton(IsHomeButton);
  if (button) rt.Click(button);
  return button;
}

}  // namespace back_key
