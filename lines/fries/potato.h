// Potato preparation "1_Fries_Making": seven pieces dragged off the potato, then three cuts.
#pragma once

#include "engine/engine.h"
#include "lines/fries/fries_drag.h"

/// The potato scene's main controller: what the pieces and cuts bring up.
class Fries_Making_MainFriesMakeTamsor : public engine::Controller {
 public:
  engine::ObjRef Line;               ///< first cut guide line
  engine::ObjRef Full_Shape_Potato;  ///< the whole potato, first piece of the cutting chain
  engine::ObjRef Next_Btn;
  engine::ObjRef Simple_Fry;          ///< raw fries shown jumping
  engine::ObjRef Simple_Fry_Trey;     ///< raw fries lying on the tray
  engine::ObjRef Fries_Hand;          ///< the hint hand
  engine::ObjRef Cut_Out_The_Potato;  ///< voice line asking to cut the potato
  static engine::CRef<Fries_Making_MainFriesMakeTamsor> inst;
  void Start() override;
};

/// Drag state that remembers where the object was in the previous drag frame.
class PotatoDragBase : public FriesDragRule {
 public:
  bool moving = false;
  bool count_bool = true;  ///< true until this piece has been counted
  float Cpos_x = 0, Cpos_y = 0, Cpos_z = 0;
  engine::ObjRef Cut_S;  ///< cut sound
  void OnTouchDown() override { PickUp(); }
  void OnTouchUp() override { Return(); }

 protected:
  void Remember();
  /// Follows the touch; false (after the move notification) when it did not move since last frame.
  bool FollowAndMoved();
};

/// One of the seven pieces on the potato.
class Fries_Making_DragFriesMakeTamsor : public PotatoDragBase {
 public:
  static int Active_Line;  ///< pieces counted so far
  static int count;        ///< drawing-order counter, starts at 4
  void Start() override;
  void OnTouchDrag() override { StartSequence(DragStep()); }
  engine::Sequence DragStep();
};

/// The whole potato and each cut shape.
class Fries_Making_Drag_Potato_PieceFriesMakeTamsor : public PotatoDragBase {
 public:
  engine::ObjRef Current_Active;     ///< carried, never used
  engine::ObjRef Next_Shape_Potato;  ///< the potato shape after this cut
  engine::ObjRef Next_Line;          ///< guide line for the next cut
  static int Active_Next_Btn_Count;  ///< cuts made on the current potato
  void Start() override;
  void OnTouchDrag() override { StartSequence(CutStep()); }
  engine::Sequence CutStep();
};
