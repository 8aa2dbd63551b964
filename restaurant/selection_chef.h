// The chef of the order and finish scenes: wears the saved outfit and sends the player to the
// first making scene of the ordered item.
#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"

class Chef_Dress : public engine::Controller {
 public:
  static engine::CRef<Chef_Dress> instance;

  engine::ObjRef Dress;  ///< the chef's dress
  engine::ObjRef Tight, Tie, Cap;
  std::vector<std::string> Dress_Sprite, Tight_Sprite, Tie_Sprite, Cap_Sprite;  ///< dress-up order
  std::vector<std::string> SceneString;   ///< first making scene of menu item n at n - 1
  int generateCoin = 0;                   ///< coins per pile at the finish: 50, 40 or 20
  std::vector<engine::ObjRef> Dropcoin1;  ///< the finish scene's two coin-pile buttons
  engine::ObjRef Next_Hand;               ///< hint on the next button once the order is shown

  void Start() override;
  void OnClickNextToMaking();

  /// The scene the next button leads to for `item` and hot-dog kind `kind`, with the hot-dog
  /// line value it sets (0: none); "" when nothing happens.
  struct Route {
    std::string scene;
    int sceneValue = 0;
  };
  Route RouteFor(int item, int kind) const;
};
