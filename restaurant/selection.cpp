// The restaurant selection.
#include "restaurant/selection.h"

#include "ads/ad_facade.h"
#include "audio/sound_effect.h"
#include "cooking/hint_hand.h"
#include "core/game_manager.h"
#include "core/prefs_store.h"
#include "progression/unlocks.h"
#include "restaurant/order_menu.h"
#include "shell/navigation.h"

// Takes the player from the restaurant list to a making scene and keeps track of what was ordered.
// Selection_Ulo::Start chooses between a first-visit flow and normal positioning of the list; a
// click on a restaurant stores the choice, then loads a scene or hands over to the base class's
// rules. The hot-dog chooser draws an order into GameManager before it loads its scene, and the
// recipe cards later read the same indices. The ordered item sits in the live controller and in a
// static copy that outlasts it, so other scenes ask Ordered() rather than either field.
engine::CRef<Selection_Ulo> Selection_Ulo::Instance;
int Selection_Ulo::lastSelectedItem = 0;

namespace {
void SetInteractable(const engine::ObjRef& button, bool on) {
  if (engine::GameObject* b = button.get(); b && b->button) b->button->interactable = on;
}
}  // namespace

// A live controller answers first, even when its item is 0. Once it is gone the run's copy counts,
// and the stored "SelectedOrder" is read only while that copy is still 0.
int Selection_Ulo::Ordered() {
  if (Instance) return Instance->SelectedItem;
  return lastSelectedItem != 0 ? lastSelectedItem : PrefsStore::GetInt("SelectedOrder");
}

// Writes both places so that Ordered() gives the same answer before and after the selection scene
// goes. With no live controller only the run's copy changes.
void Selection_Ulo::SetOrderedItem(int item) {
  lastSelectedItem = item;
  if (Instance) Instance->SelectedItem = item;
}

void Selection_Ulo::PlayList() {
  engine::GameObject* list = Main_Content.get();
  if (!list || !list->animation) return;
  list->animation->enabled = true;
  const std::string& clip = list->animation->defaultClip;
  if (!clip.empty()) engine::RT().PlayAnimation(list, clip);
}

// Clears the playing flag but leaves the component enabled; PlayList starts the default clip
// again.
void Selection_Ulo::StopList() {
  if (engine::GameObject* list = Main_Content.get(); list && list->animation)
    list->animation->playing = false;
}

void Selection_Ulo::Start() {
  Instance = this;
  // Carries the item over from an earlier visit. 0 means nothing was ordered in this run, and then
  // the configured SelectedItem stays.
  if (lastSelectedItem != 0) SelectedItem = lastSelectedItem;
  // hints, each shown when its suggestion is closed: the first restaurant after the dress-up
  // suggestion, the pizza bakery after the bakery's; both leave once a restaurant is chosen
  auto chosen = [this] { return Selectedtemp != 0; };
  cooking::Hint(dresshand).Tap(cooking::ButtonCalling("OnClickSceneLoaded", 1, gameObject())).Until(chosen);
  cooking::Hint(Cakehand)
      .Tap(cooking::ButtonCalling("OnClickSceneLoaded", order_menu::kPizza, gameObject()))
      .Until(chosen);
  // This branch returns early, so the first visit runs neither the bakery suggestion nor
  // ListPositioning, and leaves the ad flag alone.
  if (PrefsStore::GetInt("SelectDress") != 1) {
    // First visit: only two restaurants open, then the dress-up suggestion.
    for (const auto& b : SelectionBtn) SetInteractable(b, false);
    if (SelectionBtn.size() > 0) SetInteractable(SelectionBtn[0], true);
    // The size checks let a shorter list pass: with five buttons only the first is opened.
    if (SelectionBtn.size() > 5) SetInteractable(SelectionBtn[5], true);
    // Both calls share one delay, 1.5 s by default, so the list scrolls until the suggestion
    // appears and then stops.
    Invoke("SuggestforDressUp", ContentDisableAnimationTime);
    Invoke("DisableContent", ContentDisableAnimationTime);
    PlayList();
    // Written as soon as the flow is scheduled: leaving before the suggestion shows still counts
    // as the first visit.
    PrefsStore::SetInt("SelectDress", 1);
    return;
  }
  // Comes up once, on the first entry after the dress-up visit. No DisableContent is scheduled
  // here because ListPositioning, started below, stops the list.
  if (PrefsStore::GetInt("PizzaBakery") != 1) {
    Invoke("SuggestforUnlockBakery", ContentDisableAnimationTime);
    PrefsStore::SetInt("PizzaBakery", 1);
    PlayList();
  }
  // Runs alongside: Start carries on at once while the sequence waits for its flag.
  StartSequence(ListPositioning());
  dresshand->SetActive(false);
  // The finish scene stores 1 here, which keeps adcaller from being switched on for one entry. The
  // reset to 0 below means the entry after that switches it on again, unless another order was
  // finished in between.
  if (PrefsStore::GetInt("adcallcomplete") == 0) adcaller->SetActive(true);
  PrefsStore::SetInt("adcallcomplete", 0);
}

// Saves the item only while Instance still points here. If another controller has already taken
// over Instance, this one must not overwrite the run's copy with its older item.
void Selection_Ulo::OnDestroy() {
  if (Instance.get() == this) lastSelectedItem = SelectedItem;
}

engine::Sequence Selection_Ulo::ListPositioning() {
  // Checked every 0.01 s, the first time after the scene's other controllers started (the hint
  // check clears the flag left over from the last visit).
  do {
    co_await engine::Wait(0.01);
  } while (!Unlock_Coins::canStart);
  PlayList();
  // An unlock dialogue takes precedence, so the list stops at the item being unlocked; otherwise
  // it goes to the restaurant chosen last.
  const int index =
      Unlock_Coins::isShowingDialogue ? Unlock_Coins::itemUnlcking : PrefsStore::GetInt("SelectedContent");
  indexToStop = index;
  // An index outside ContentArray gives 0 seconds, so the list stops almost where it started
  // instead of reading past the end.
  const float seconds =
      index >= 0 && index < static_cast<int>(ContentArray.size()) ? ContentArray[index] : 0.0f;
  // Where the list stops depends on time alone, counted from PlayList above. Changing the clip or
  // its speed means ContentArray has to be measured again.
  co_await engine::Wait(seconds);
  StopList();
}

// Selectedtemp and "SelectedOrder" must be set before GeneratedProbabilityOrder, which reads both.
// A non-zero Selectedtemp also ends the two hints set up in Start.
void Selection_Ulo::OnClickSceneLoaded(int a) {
  Selectedtemp = a;
  Sound_Effect::Click();
  PrefsStore::SetInt("SelectedOrder", a);
  GeneratedProbabilityOrder();
  // Stored as a list index counting from 0: restaurant 4 stores 3, and the next visit runs the
  // list for ContentArray[3] seconds.
  PrefsStore::SetInt("SelectedContent", a - 1);
}

// Order 1 goes straight to its own scene. For other orders the base class's rules run, with
// RuleBase giving them Selectedtemp and SetOrdered leading to SetOrderedItem.
void Selection_Ulo::GeneratedProbabilityOrder() {
  const int order = PrefsStore::GetInt("SelectedOrder");
  if (order == 1) {
    // After a click on restaurant 1 this is 0. Without a click in this scene Selectedtemp may
    // still be 0, which gives -1, and nothing is loaded.
    const int i = Selectedtemp - 1;
    if (i >= 0 && i < static_cast<int>(SceneString.size())) LoadSceneIfBuilt(SceneString[i]);
    return;
  }
  OrderRulesHost::GeneratedProbabilityOrder();
}

void Selection_Ulo::DisableContent() {
  StopList();
}
void Selection_Ulo::SuggestforDressUp() {
  SuggestForDressUpBg->SetActive(true);
}
void Selection_Ulo::SuggestforUnlockBakery() {
  SuggestForUnlockBakery->SetActive(true);
  // The two hint hands should not compete: this one goes away here, and CakeCross brings in the
  // other.
  dresshand->SetActive(false);
}
void Selection_Ulo::MoreEnoughCoin() {
  EnoughCoins->SetActive(true);
}
void Selection_Ulo::Dress_Cross() {
  dresshand->SetActive(true);
  SuggestForDressUpBg->SetActive(false);
}
void Selection_Ulo::CakeCross() {
  Cakehand->SetActive(true);
  SuggestForUnlockBakery->SetActive(false);
}

namespace {
// The chooser starts a line without the order scene, so the customer's order is drawn here:
// the finish then judges what was made against this order, never against an earlier one.
void DrawChooserOrder(int item, int kind) {
  GameManager* g = GameManager::Instance();
  // The kind matters for the hot dog alone; the subway sandwich passes -1, which is not looked at.
  const order_menu::Bubble& b =
      item == order_menu::kHotDog ? order_menu::HotDogBubble(kind) : order_menu::BubbleOf(item);
  // Kept for later scenes: the recipe card picks its bubble by this kind, and Chef_Dress picks its
  // route by it.
  if (item == order_menu::kHotDog) g->sandWichRandomId = kind;
  const int mains = static_cast<int>(b.mainItems.size());
  const int decos = static_cast<int>(b.decoItems.size());
  // Despite their names these two hold positions, not counts: with three decorations the valid
  // values are 0, 1 and 2. An empty list gets 0 without a draw.
  g->MainItemCount = mains > 0 ? engine::RandomRange(0, mains) : 0;
  g->DecoItemCount = decos > 0 ? engine::RandomRange(0, decos) : 0;
  g->ChilItem = decos > 0 ? b.decoItems[g->DecoItemCount] : "";
  // Clears the verdict on an earlier order; the finish scene reads both flags when it decides
  // whether to offer the double coins.
  g->IsMainItemCheck = false;
  g->IsDecoItemCheck = false;
  Selection_Ulo::SetOrderedItem(item);
}
}  // namespace

void selection_modeRovan::Start() {
  // the order is drawn once a kind is chosen, so any will do: the first
  cooking::Hint(Choice_Hand).Tap(cooking::ButtonCalling("SimpleHot_Dog", {}, gameObject())).Until([this] {
    return chosen_;
  });
}
// Setting chosen_ ends the hint. The scene_value matches what Chef_Dress::RouteFor gives for the
// same dish: 2 here, 1 for the Japanese hot dog, 3 for the subway sandwich. This dish and the
// subway sandwich load the same bun-cutting scene, so the value has to tell them apart.
void selection_modeRovan::SimpleHot_Dog() {
  chosen_ = true;
  GameManager::Instance()->scene_value = 2;
  DrawChooserOrder(order_menu::kHotDog, order_menu::kSimpleHotDog);
  // The order is complete in GameManager before the delayed load, so the next scene can rely on
  // it.
  Invoke("Invoke_func_simple", 0.2);
}
void selection_modeRovan::japanies_Hot_Dog() {
  chosen_ = true;
  GameManager::Instance()->scene_value = 1;
  DrawChooserOrder(order_menu::kHotDog, order_menu::kJapaneseHotDog);
  Invoke("Invoke_func_japanies", 0.2);
}
void selection_modeRovan::Subway_sandwich() {
  chosen_ = true;
  GameManager::Instance()->scene_value = 3;
  DrawChooserOrder(order_menu::kSubwaySandwich, -1);
  Invoke("subway_func_Invoke", 0.2);
}
void selection_modeRovan::Invoke_func_simple() {
  LoadSceneIfBuilt(order_menu::kBunCuttingScene);
}
void selection_modeRovan::Invoke_func_japanies() {
  LoadSceneIfBuilt(order_menu::kJapaneseHotDogScene);
}
void selection_modeRovan::subway_func_Invoke() {
  LoadSceneIfBuilt(order_menu::kBunCuttingScene);
}

void Hint_Controller::Start() {
  AssignAdIds_VK::ShowBanner();
}

void Hint_Controller::OnClickHintPopUp() {
  engine::GameObject* popup = HintPopup.get();
  if (popup) {
    popup->SetActive(true);
    // Popup, parent and first child go back to full size, whatever scale they were left with.
    popup->SetLocalScale(engine::Vec3::One());
    if (engine::GameObject* p = popup->parent()) p->SetLocalScale(engine::Vec3::One());
    if (popup->childCount() > 0) popup->GetChild(0)->SetLocalScale(engine::Vec3::One());
  }
  AssignAdIds_VK::CallInterstitialAd(Adspref::JustStatic);
  // Hides the card of an earlier opening first. Item 3 shows card 2; an item without a card leaves
  // them all hidden.
  for (const auto& card : Hint_Recipe) card->SetActive(false);
  const int i = Selection_Ulo::Ordered() - 1;
  if (i >= 0 && i < static_cast<int>(Hint_Recipe.size())) Hint_Recipe[i]->SetActive(true);
}

void Hint_Controller::OnClickCross() {
  Invoke("wait", 1);
}
void Hint_Controller::wait() {
  HintPopup->SetActive(false);
}

namespace {
// An index outside the list leaves the target's picture as it was. The target may carry an image,
// a sprite or both.
void ShowPicture(const engine::ObjRef& target, const std::vector<std::string>& pictures, int index) {
  engine::GameObject* o = target.get();
  if (!o || index < 0 || index >= static_cast<int>(pictures.size())) return;
  if (o->image) o->image->picture = pictures[index];
  if (o->sprite) o->sprite->picture = pictures[index];
}
}  // namespace

void HintrecipeEnable_Controller::Awake() {
  const GameManager* g = GameManager::Instance();
  // Lists configured in the scene win. Only the main list is tested; when it is empty, all three
  // are taken from the bubble.
  if (menuItem >= 1 && MainItemSprite.empty()) {
    const order_menu::Bubble& b = menuItem == order_menu::kHotDog
                                      ? order_menu::HotDogBubble(g->sandWichRandomId)
                                      : order_menu::BubbleOf(menuItem);
    MainItemSprite = b.mainItems;
    DecoItemSprite = b.decoItems;
    FruitetemSprite = b.sideItems;
    dressedMains_ = b.dressedMains;
  }
  // The card shows the main item as the bubble did (the fries with their sauce).
  const std::string& main =
      order_menu::MainPicture(MainItemSprite, dressedMains_, g->MainItemCount, g->DecoItemCount);
  // The main picture can depend on the decoration too, hence both indices above. Wrapping it in a
  // one-entry list lets ShowPicture serve here as well.
  if (!main.empty()) ShowPicture(MainItem, {main}, 0);
  ShowPicture(DecoItem, DecoItemSprite, g->DecoItemCount);
  // The side item has no index of its own: it follows the main item, so main 2 goes with side
  // picture 2.
  if (FruiteItem) ShowPicture(FruiteItem, FruitetemSprite, g->MainItemCount);
}

void PanelSwitch::OnClickOpen() {
  Sound_Effect::Click();
  Panel->SetActive(true);
}
void PanelSwitch::OnClickClose() {
  Sound_Effect::Click();
  Panel->SetActive(false);
}

void Scene_Loader::OnClickLoad() {
  LoadSceneIfBuilt(Scene);
}

// The strings are the names used by Invoke and ButtonCalling, so renaming a C++ member must not
// change them. "SelectedItem" appears twice on purpose: as a field it is the controller's own
// item, as a static it is the run's copy.
DINER_REGISTER(Selection_Ulo, "Selection_Ulo") {
  using S = Selection_Ulo;
  r.Base<OrderRulesHost>()
      .Field("SceneString", &S::SceneString)
      .Field("SelectionBtn", &S::SelectionBtn)
      .Field("Main_Content", &S::Main_Content)
      .Field("ContentDisableAnimationTime", &S::ContentDisableAnimationTime)
      .Field("SelectedItem", &S::SelectedItem)
      .Field("SuggestForDressUpBg", &S::SuggestForDressUpBg)
      .Field("SuggestForUnlockBakery", &S::SuggestForUnlockBakery)
      .Field("EnoughCoins", &S::EnoughCoins)
      .Field("dresshand", &S::dresshand)
      .Field("Cakehand", &S::Cakehand)
      .Field("ContentArray", &S::ContentArray)
      .Field("adcaller", &S::adcaller)
      .Field("Selectedtemp", &S::Selectedtemp)
      .Field("indexToStop", &S::indexToStop)
      .Method("OnClickSceneLoaded", &S::OnClickSceneLoaded)
      .Method("DisableContent", &S::DisableContent)
      .Method("SuggestforDressUp", &S::SuggestforDressUp)
      .Method("SuggestforUnlockBakery", &S::SuggestforUnlockBakery)
      .Method("MoreEnoughCoin", &S::MoreEnoughCoin)
      .Method("Dress_Cross", &S::Dress_Cross)
      .Method("CakeCross", &S::CakeCross)
      .Method("ListPositioning", &S::ListPositioning)
      .Method("GeneratedProbabilityOrder", &S::GeneratedProbabilityOrder)
      .Static("Instance", &S::Instance)
      .Static("SelectedItem", &S::lastSelectedItem);
}

DINER_REGISTER(selection_modeRovan, "selection_modeRovan") {
  using S = selection_modeRovan;
  r.Field("Choice_Hand", &S::Choice_Hand)
      .Method("SimpleHot_Dog", &S::SimpleHot_Dog)
      .Method("japanies_Hot_Dog", &S::japanies_Hot_Dog)
      .Method("Subway_sandwich", &S::Subway_sandwich)
      .Method("Invoke_func_simple", &S::Invoke_func_simple)
      .Method("Invoke_func_japanies", &S::Invoke_func_japanies)
      .Method("subway_func_Invoke", &S::subway_func_Invoke);
}

DINER_REGISTER(Hint_Controller, "Hint_Controller") {
  r.Field("HintPopup", &Hint_Controller::HintPopup)
      .Field("Hint_Recipe", &Hint_Controller::Hint_Recipe)
      .Method("OnClickHintPopUp", &Hint_Controller::OnClickHintPopUp)
      .Method("OnClickCross", &Hint_Controller::OnClickCross)
      .Method("wait", &Hint_Controller::wait);
}

// dressedMains_ is not registered, as Awake fills it from the order table.
DINER_REGISTER(HintrecipeEnable_Controller, "HintrecipeEnable_Controller") {
  using H = HintrecipeEnable_Controller;
  r.Field("MainItem", &H::MainItem)
      .Field("DecoItem", &H::DecoItem)
      .Field("FruiteItem", &H::FruiteItem)
      .Field("MainItemSprite", &H::MainItemSprite)
      .Field("DecoItemSprite", &H::DecoItemSprite)
      .Field("FruitetemSprite", &H::FruitetemSprite)
      .Field("menuItem", &H::menuItem);
}

DINER_REGISTER(PanelSwitch, "PanelSwitch") {
  r.Field("Panel", &PanelSwitch::Panel)
      .Method("OnClickOpen", &PanelSwitch::OnClickOpen)
      .Method("OnClickClose", &PanelSwitch::OnClickClose);
}

DINER_REGISTER(Scene_Loader, "Scene_Loader") {
  r.Field("Scene", &Scene_Loader::Scene).Method("OnClickLoad", &Scene_Loader::OnClickLoad);
}
