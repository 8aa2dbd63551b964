// The parcel counter: ten items dropped into the parcel open its next button.
#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"

class Main_ControllerParacel : public engine::Controller {
 public:
  static engine::CRef<Main_ControllerParacel> instance;
  engine::ObjRef NextbtnCounter, AssetHAndler1;
  engine::ObjRef Hand;         ///< hint: the next item into the bag
  engine::ObjRef StickerHand;  ///< hint: a sticker onto the bag (its picture goes once one is on)
  engine::ObjRef Done;         ///< the sticker panel's button to the counter
  engine::ObjRef NextHand;     ///< hint: the next button once the bag is full, then `Done`
  std::vector<engine::ObjRef> Box, Flower, Shine;  ///< two displays each
  std::vector<std::string> Box_Sprite, Flower_Sprite, Shine_Sprite;
  int PackingCount = 0;

  /// Items that open the next button.
  static constexpr int kItemsToFill = 10;

  void Start() override;
  void OnClickNextCounterFunction();
};

/// One item dropped into the parcel.
class Item_Dragable : public engine::Controller {
 public:
  int SortingOrderCustom = 20;
  engine::ObjRef Nextobject;
  engine::ObjRef hit;  ///< particle effect

  void Start() override;
  void OnTouchDown() override;
  void OnTouchUp() override;
  void OnContactBegin(engine::GameObject* other) override;
  engine::Sequence DestroyNextFrame();

 private:
  bool counted_ = false;
};
