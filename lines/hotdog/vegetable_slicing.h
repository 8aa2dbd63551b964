// The slicing station: pick a vegetable, then each cut of the knife uncovers one more slice;
// the cut that uncovers the last slice finishes the station.
#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"

/// On the vegetable's cutting area ("ItemTrigger"); the knife's blade is "KnifeTrigger".
class VagitableCollider : public engine::Controller {
 public:
  engine::ObjRef CuttingHandler;            ///< the vegetable on its board
  engine::ObjRef hand;                      ///< cutting hint (an interface image)
  engine::ObjRef hit;                       ///< sparkle played on the chosen item button
  std::vector<engine::ObjRef> Grid_btn;     ///< the item buttons, in item order
  std::vector<engine::ObjRef> ItemPiece;    ///< the slices, in cutting order
  std::vector<std::string> ItemScliceSprt;  ///< slice picture of each item
  engine::ObjRef CutingItem;                ///< the whole vegetable
  std::vector<std::string> ItemSprt;        ///< whole picture of each item
  engine::ObjRef Knife;
  std::vector<engine::ObjRef> P_Pos;         ///< where each slice waits (hidden)
  std::vector<engine::ObjRef> Mask;          ///< what each cut takes off the whole vegetable
  std::vector<engine::ObjRef> ItemPiecePos;  ///< where each cut slice lands
  engine::ObjRef particle;                   ///< played when the last slice is cut
  std::vector<std::string> audio;            ///< cutting sounds, one is picked per cut
  engine::ObjRef btn1, btn2;                 ///< buttons held off while cutting
  engine::ObjRef NextBtn;
  std::string PlayerPrefName;  ///< key written 1 when the vegetable is cut
  bool SetPlayerPref = false;  ///< whether to write it
  int CountMask = 3;           ///< slices cut of the current vegetable

  void Start() override;
  /// An item button (index from 1).
  void OnClickItem(int index);
  void ResetItem();
  void OnContactBegin(engine::GameObject* other) override;
  engine::Sequence Finish();
  void Reactive();
};

/// The station's hints, set up as the scene starts (the cutting area waits hidden until a pick):
/// a tap on the first vegetable until one is picked, then the knife over the vegetable until
/// its last slice is cut.
class SlicingHints : public engine::Controller {
 public:
  engine::ObjRef station;    ///< the cutting area with its `VagitableCollider`
  engine::ObjRef pick_hand;  ///< hint: pick a vegetable

  void Start() override;
};
