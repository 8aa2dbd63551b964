// The restaurant selection: the scrolling list of restaurant buttons, the first-visit flow and
// its suggestions, the ordered item, the hot-dog mode chooser and the recipe hint.
#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"
#include "restaurant/order_rules.h"

class Selection_Ulo : public OrderRulesHost {
 public:
  /// The controller of the current or most recent selection scene (empty once that scene is
  /// gone; `Ordered()` keeps the ordered item readable).
  static engine::CRef<Selection_Ulo> Instance;

  std::vector<std::string> SceneString;      ///< entry 0: the first restaurant's own scene
  std::vector<engine::ObjRef> SelectionBtn;  ///< the restaurant buttons
  engine::ObjRef Main_Content;               ///< the list's scrolling animation
  float ContentDisableAnimationTime = 1.5f;  ///< seconds before the one-time suggestions
  int SelectedItem = 0;                      ///< the menu item the customer orders, 1..8
  engine::ObjRef SuggestForDressUpBg, SuggestForUnlockBakery, EnoughCoins, dresshand, Cakehand;
  std::vector<float> ContentArray;  ///< per list index: seconds the list runs before it stops there
  engine::ObjRef adcaller;
  int Selectedtemp = 0;
  int indexToStop = 0;

  void Start() override;
  void OnDestroy() override;

  void OnClickSceneLoaded(int a);
  void DisableContent();
  void SuggestforDressUp();
  void SuggestforUnlockBakery();
  void MoreEnoughCoin();
  void Dress_Cross();
  void CakeCross();
  engine::Sequence ListPositioning();
  void GeneratedProbabilityOrder() override;

  /// The ordered menu item of this run (kept when the selection scene is gone; before any
  /// selection in this run, the stored "SelectedOrder").
  static int Ordered();
  /// Sets the ordered item on the live controller and the run's copy.
  static void SetOrderedItem(int item);

 protected:
  int RuleBase() const override { return Selectedtemp; }
  void SetOrdered(int item) override { SetOrderedItem(item); }

 public:
  /// The run's copy of the ordered item (0 before any selection in this run).
  static int lastSelectedItem;

 private:
  void PlayList();
  void StopList();
};

/// The hot-dog mode chooser: simple hot dog, Japanese hot dog, subway sandwich.
class selection_modeRovan : public engine::Controller {
 public:
  engine::ObjRef Choice_Hand;  ///< hint on a kind (any will do: the first) until one is chosen
  void Start() override;
  void SimpleHot_Dog();
  void japanies_Hot_Dog();
  void Subway_sandwich();
  void Invoke_func_simple();
  void Invoke_func_japanies();
  void subway_func_Invoke();

 private:
  bool chosen_ = false;
};

/// The recipe hint of the making scenes.
class Hint_Controller : public engine::Controller {
 public:
  engine::ObjRef HintPopup;
  std::vector<engine::ObjRef> Hint_Recipe;  ///< one card per menu item
  void Start() override;
  void OnClickHintPopUp();
  void OnClickCross();
  void wait();
};

/// A recipe card: shows the ordered main item, decoration and side item.
class HintrecipeEnable_Controller : public engine::Controller {
 public:
  engine::ObjRef MainItem, DecoItem, FruiteItem;
  std::vector<std::string> MainItemSprite, DecoItemSprite, FruitetemSprite;
  /// When set (1..8) and the lists are empty, the lists come from the menu's order table
  /// (for the hot dog: the kind the customer ordered).
  int menuItem = 0;
  void Awake() override;

 private:
  std::vector<std::vector<std::string>> dressedMains_;  ///< the menu's, when the lists came from it
};

/// Scene glue: opens and closes a panel (the hot-dog chooser).
class PanelSwitch : public engine::Controller {
 public:
  engine::ObjRef Panel;
  void OnClickOpen();
  void OnClickClose();
};

/// Scene glue: a button that goes on to a configured scene.
class Scene_Loader : public engine::Controller {
 public:
  engine::SceneName Scene;
  void OnClickLoad();
};
