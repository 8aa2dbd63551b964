// Box packing: choosing the box, folding its two flaps, choosing and dragging on a decoration,
// and sizing the food carried into the box.
#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"

/// The packing controller. The food lines hand it the food they made (`MainObject`).
class Packing_Controller : public engine::Controller {
 public:
  /// The packing controller of the current or last packing scene.
  static engine::CRef<Packing_Controller> instance;
  std::vector<std::string> boxSprite, LeftSprite, RightSprite, TopSprite, BottomSprite, LeftSpriteFold,
      RightSpriteFold;                                                ///< pictures per box kind
  engine::ObjRef box, Left, right, top, Bottom, LeftFold, rightFold;  ///< where they show
  engine::ObjRef NextbtnBoxSelect, NextbtnBoxDecorate;
  engine::ObjRef boxbg, BoxAsset, Folding_Object, Flowebg, Flowerhand, GridHand;
  bool boxSideTrue = false, boxSideTrue1 = false;  ///< flap 0 / flap 1 folded
  int BoxCount = 0;                                ///< chosen box kind, from 0
  int Flowercount = 0;                             ///< chosen decoration, from 0
  engine::ObjRef Decorate, Flower1, Flower2;
  std::vector<std::string> Decorate_Sprite, Flower1_Sprite, Flower2_Sprite;
  engine::ObjRef MainObject;  ///< the food carried into packing (may be empty)
  engine::Vec3 ObjectPos, ObjectScale{1, 1, 1};
  engine::ObjRef Complete;  ///< particle effect played on each choice

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnClickBoxSelection(int a);
  void NextbtnBoxSelectFunction();
  void NextbtnBoxDecorateFunction();
  void OnClickFlowerFunction(int a);

  /// The choices of the last packing scene; they outlive it (the parcel scene reads them).
  static int ChosenBox();
  static int ChosenFlower();
  /// The choices kept when the packing scene is left.
  static int lastBoxCount, lastFlowercount;

 private:
  bool boxChosen_ = false, flowerChosen_ = false;  ///< in this scene (the picker hand leaves)
};

/// Sizes the food shown in a packed box when its scene starts.
class Packing_SizeController : public engine::Controller {
 public:
  engine::ObjRef MainPbject, SprinkleObject;
  std::vector<engine::ObjRef> AllItem;
  engine::Vec3 ItemScale{1, 1, 1}, Sprinklescale{1, 1, 1}, Main_ItemPos;
  void Start() override;
};

/// Shared by the flaps and the decoration: follows the finger until the first movement, then
/// stays and reacts once.
class FirstMoveDrag : public engine::Controller {
 public:
  engine::Vec3 screenPoint, offset;
  engine::Vec3 Cpos;  ///< local position when the scene started
  bool moving = false, count_bool = true, IsObjectMove = true;

  void Start() override;
  void OnTouchDown() override;
  void OnTouchDrag() override;
  void OnTouchUp() override;

 protected:
  /// Every drag event, before the follow.
  virtual void OnDragEvent() {}
  /// The first movement away from `Cpos`.
  virtual void OnFirstMove() = 0;
  /// Every drag event after the follow and the first-move check.
  virtual void AfterDragEvent() {}
};

/// One side flap of the box.
class Apple_Flower_SwipeUlo : public FirstMoveDrag {
 public:
  engine::ObjRef Parntobject;  ///< the flap's folding animation
  int BoxCount = 0;            ///< 0 first flap, 1 second
  engine::ObjRef top, hand;
  void Start() override;
  void ActiveTop();
  void ActiveTopmainitem();

 protected:
  void OnFirstMove() override;
  void AfterDragEvent() override;

 private:
  bool closing_ = false;
};

/// The decoration dragged onto the box.
class Flower_Controller : public FirstMoveDrag {
 public:
  engine::ObjRef ScaleOutObject, nextbtn;

 protected:
  void OnFirstMove() override;
};

namespace packing {
/// The food goes into packing: it becomes the packing controller's `MainObject`.
void HandToPacking(engine::GameObject* food);
}  // namespace packing
