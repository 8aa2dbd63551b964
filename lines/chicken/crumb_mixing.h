// The crumb bowl: flour, red chilli and crumbs poured from their boxes by tilting the device (or
// tapping the box), salt shaken in, then stirred with the spoon while the bar fills.
#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"
#include "lines/chicken/chicken_common.h"
#include "lines/chicken/spoon.h"

/// The scene's controller. `till_check` is true while the box on the bowl may be tilted.
class Crums_Mixing_Main_FCTamsorBurger : public engine::Controller {
 public:
  bool till_check = false;
  engine::ObjRef Loading_Bar_All_Item, Front_Loading_Bar, All_Box_Item, Crums_Anim, Spoon_Coll, Next_Btn;
  static engine::CRef<Crums_Mixing_Main_FCTamsorBurger> inst;
  void Start() override;
};

/// Boxes and the spoon: carried and put back; the spoon (" Spoon_Coll") is held upright.
class Drag_Crums_Mixing_FCTamsorBurger : public LiftingDrag {
 protected:
  std::vector<TagOrder> Orders() const override { return {{"drag_item", 50, 12}}; }
  const char* UprightName() const override { return " Spoon_Coll"; }
};

/// A box dropped on the bowl: it is set above the bowl and waits to be tilted or tapped.
class Collider_Script_Crums_Mixing_FCTamsorBurger : public engine::Controller {
 public:
  std::string Game_Object, Col_Game_Object;
  engine::ObjRef Hand, till_indication;
  float x_pos = 0, y_pos = 0;  ///< local spot above the bowl
  /// hint: the box onto the bowl
  void Awake() override { cooking::Hint(Hand).Drag(gameObject(), engine::RT().Find(Col_Game_Object)); }
  void OnContactBegin(engine::GameObject* other) override;

 private:
  engine::Sequence Place(engine::ObjRef other);
};

/// Tilting the box set above the bowl (scene-configured off until then): a sideways tilt of
/// the device of at least 0.2 g to the pouring side turns it; far enough, it pours.
class Till_Script_Crums_Mixing_FCTamsorBurger : public engine::Controller {
 public:
  float ROTATE_AMOUNT = 2;  ///< degrees per frame per unit of tilt
  void Update() override;
  /// The tilt value of a sideways acceleration `a` (g): 0 for a gentle tilt or one to the
  /// other side, else (|a| - 0.05) / 0.15, which is at least 1.
  static float TiltOf(float a);
  /// Degrees a box of this name must be turned before it pours.
  static float PourAngle(const std::string& boxName);
};

/// One box's pour: the stream, the ingredient growing in the bowl, the box emptying and going
/// back, then the next ingredient's turn.
class Items_ScriptsTamsorBurger : public engine::Controller {
 public:
  engine::ObjRef Collide_Item, till_indication, Particle, Item_In_Bowl, Material_In_Collide_Item,
      Next_Item_Indication, Next_Item, Collide_Item_s, Next_Vo;
  float Collide_Item_Pos_x = 0, Collide_Item_Pos_y = 0, Collide_Item_Pos_z = 0;  ///< resting spot, local
  static engine::CRef<Items_ScriptsTamsorBurger> inst;                           ///< the box whose turn it is
  static bool down_btn;  ///< a box is on the bowl, ready to pour
  void Start() override;
  void OnTouchDown() override;
  /// Starts the pour of this box.
  void Current_Item_Perform();

 private:
  engine::Sequence Pour();
};

/// The salt shaker dropped on the bowl: it shakes salt in and brings the spoon.
class Salt_Bottle_Coll_Crums_Making_FCTamsorBurger : public engine::Controller {
 public:
  std::string Game_Object, Col_Game_Object;
  engine::ObjRef Active_Anim, Active_Item, Current_Indication, Sound_S, Next_item, Next_Indication;
  /// hint: the shaker onto the bowl
  void Awake() override {
    cooking::Hint(Current_Indication).Drag(gameObject(), engine::RT().Find(Col_Game_Object));
  }
  void OnContactBegin(engine::GameObject* other) override;

 private:
  engine::Sequence Shake();
  bool shaken_ = false;
};

/// The crumb spoon in the bowl: the crumbs start mixing and the bar shows.
class Spoon_Collider_Crums_MixingTamsorBurger : public SpoonInBowl {
 protected:
  void Arrived() override;
  bool IsStirring(const engine::Controller& c) const override;
};

/// Stirring the crumbs: the bowl and the bar run while the spoon is held, inside the bowl.
class Drag_Generic_Crums_Mixing_FCTamsorBurger : public HeldStirDrag {
 protected:
  std::pair<engine::GameObject*, engine::GameObject*> Stirred() const override;
};

/// The crumb bar's end events.
class On_Cmp_Crums_Anim_FCTamsorBurger : public engine::Controller {
 public:
  void Deactive_Bowl_items();
  void On_Complete_Anim();
};
