// The chef: outfit and the way to the kitchen.
#include "restaurant/selection_chef.h"

#include <algorithm>

#include "ads/ad_facade.h"
#include "cooking/hint_hand.h"
#include "core/game_manager.h"
#include "core/prefs_store.h"
#include "restaurant/order_menu.h"
#include "restaurant/selection.h"
#include "shell/navigation.h"

// Dresses the chef in the saved outfit and sends the player on to the ordered item's first making
// scene. Start applies the four stored choices; the next button asks RouteFor for a scene and a
// line value, using the item from Selection_Ulo and the hot-dog kind from GameManager.
engine::CRef<Chef_Dress> Chef_Dress::instance;

namespace {
void Wear(const engine::ObjRef& part, const std::vector<std::string>& pictures, const char* key) {
  // A count never chosen reads 0 and means the first of its kind.
  const int chosen = std::max(1, PrefsStore::GetInt(key));
  engine::GameObject* o = part.get();
  // Choices count from 1, so a stored 3 shows pictures[2]. A choice beyond the list leaves the
  // part as the scene has it.
  if (!o || chosen > static_cast<int>(pictures.size())) return;
  if (o->sprite) o->sprite->picture = pictures[chosen - 1];
  if (o->image) o->image->picture = pictures[chosen - 1];
}
}  // namespace

void Chef_Dress::Start() {
  instance = this;
  Wear(Dress, Dress_Sprite, "DressCount");
  Wear(Tight, Tight_Sprite, "TightCount");
  Wear(Tie, Tie_Sprite, "TieCount");
  Wear(Cap, Cap_Sprite, "CapCount");
  // hint: off to the kitchen, once the customer has told the order and the button shows
  cooking::Hint(Next_Hand).Tap(cooking::ButtonCalling("OnClickNextToMaking", {}, gameObject()));
}

// The subway sandwich and hot dog are handled before SceneString, so their entries there are not
// used. An unknown hot-dog kind or an item out of range gives an empty route, and the button then
// loads nothing.
Chef_Dress::Route Chef_Dress::RouteFor(int item, int kind) const {
  if (item == order_menu::kSubwaySandwich) return {order_menu::kBunCuttingScene, 3};
  if (item == order_menu::kHotDog) {
    if (kind == order_menu::kSimpleHotDog) return {order_menu::kBunCuttingScene, 2};
    if (kind == order_menu::kJapaneseHotDog) return {order_menu::kJapaneseHotDogScene, 1};
    return {};
  }
  if (item >= 1 && item <= static_cast<int>(SceneString.size())) return {SceneString[item - 1], 0};
  return {};
}

void Chef_Dress::OnClickNextToMaking() {
  AssignAdIds_VK::ShowBanner();
  const Route route = RouteFor(Selection_Ulo::Ordered(), GameManager::Instance()->sandWichRandomId);
  if (route.scene.empty()) return;
  // 0 means the dish has no line value, so whatever scene_value held before stays.
  if (route.sceneValue != 0) GameManager::Instance()->scene_value = route.sceneValue;
  LoadSceneIfBuilt(route.scene);
}

DINER_REGISTER(Chef_Dress, "Chef_Dress") {
  using C = Chef_Dress;
  r.Field("Dress", &C::Dress)
      .Field("Tight", &C::Tight)
      .Field("Tie", &C::Tie)
      .Field("Cap", &C::Cap)
      .Field("Dress_Sprite", &C::Dress_Sprite)
      .Field("Tight_Sprite", &C::Tight_Sprite)
      .Field("Tie_Sprite", &C::Tie_Sprite)
      .Field("Cap_Sprite", &C::Cap_Sprite)
      .Field("SceneString", &C::SceneString)
      .Field("generateCoin", &C::generateCoin)
      .Field("Dropcoin1", &C::Dropcoin1)
      .Field("Next_Hand", &C::Next_Hand)
      .Method("OnClickNextToMaking", &C::OnClickNextToMaking)
      .Static("instance", &C::instance);
}
