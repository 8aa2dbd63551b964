// Scene names the shell loads by code.
#pragma once

namespace scenes {
// Scene names as shared constants, so callers need not repeat the literals. Similar constants are
// not interchangeable: kMainMenu, kMainMene and kMainScene hold three different names, as do
// kSelection and kMealSelection.
inline constexpr const char* kSplash = "Splash_SceneFriedTamsor";
inline constexpr const char* kMainMenu = "0_0_Main_Scene";
inline constexpr const char* kSelection = "Selection";
inline constexpr const char* kOrderTaking = "Order_Taking";
inline constexpr const char* kOrderFinish = "Order_Finish";
inline constexpr const char* kMealSelection = "Main_Selection";
inline constexpr const char* kRetry = "Weapons 2D";
inline constexpr const char* kMainPage = "Main_Page";
inline constexpr const char* kMainMene = "MainMene";
inline constexpr const char* kMainScene = "MainScene";
}  // namespace scenes
