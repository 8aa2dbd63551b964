// "1_Egg_Mixing": three eggs cracked on the bowl's rim and poured with the egg button, then
// stirred with the spoon while the bar fills.
#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"
#include "lines/chicken/chicken_common.h"
#include "lines/chicken/spoon.h"

/// The scene's controller: what the spoon, the stirring and the bar's end reach.
class Egg_Mixing_Main_FCTamsorBurger : public engine::Controller {
 public:
  engine::ObjRef spoon_s, VO_Mix_egg;  ///< stirring sound; the voice asking to mix
  engine::ObjRef Spoon_coll, Egg_Anim, Next_Btn, Loading_Panel, Front_Bar_Loading;
  static engine::CRef<Egg_Mixing_Main_FCTamsorBurger> inst;
  void Start() override;
};

/// Eggs and the spoon: carried and put back; an egg is drawn on top while carried.
class Drag_Item_Egg_Mixing_FCTamsorBurger : public LiftingDrag {
 protected:
  std::vector<TagOrder> Orders() const override { return {{"drag_item", 50, 12}, {"egg", 29, 24}}; }
};

/// An egg on the bowl's rim: it cracks there and waits for the egg button.
class Collider_Script_Egg_Donut_Making_2_LPTamsorBurger : public engine::Controller {
 public:
  std::string Game_Object, Col_Game_Object;  ///< the egg's name; the rim's name
  engine::ObjRef Hand, Anim_item, Hand_Egg_Btn, egg_break_s;
  float x_pos = 0;  ///< local x where the cracking egg is shown
  /// hint: the egg onto the rim
  void Awake() override { cooking::Hint(Hand).Drag(gameObject(), engine::RT().Find(Col_Game_Object)); }
  void OnContactBegin(engine::GameObject* other) override;

 private:
  engine::Sequence Crack(engine::ObjRef other);
  bool cracked_ = false;
};

/// The egg button: pours the egg on the rim into the bowl; after the third the egg plate
/// leaves and the spoon comes in.
class Egg_Btn_ScriptTamsorBurger : public engine::Controller {
 public:
  engine::ObjRef egg_break_s, Egg_Anim_1, Egg_Anim_2, Hand_Egg_Btn, Hand_Main, Egg_Main_Plate;
  std::vector<engine::ObjRef> Egg_in_bowl, Egg_in_plate;  ///< three each
  int count = 0;                                          ///< eggs poured
  /// Eggs cracked on the rim and not yet poured; the button pours only such an egg.
  static int on_rim;
  /// hint: the button pours the egg on the rim
  void Awake() override { cooking::Hint(Hand_Egg_Btn).Tap(gameObject()); }
  void Start() override;
  /// The egg button was tapped.
  void Egg_Btn();
  engine::Sequence Pour();
  engine::Sequence SpoonIn();
};

/// The egg spoon in the bowl: the bowl starts mixing, the bar shows, the stirring sound plays
/// while the spoon touches the bowl.
class Spoon_ColliderTamsorBurger : public SpoonInBowl {
 protected:
  void Arrived() override;
  void Touching(bool on) override;
  bool IsStirring(const engine::Controller& c) const override;
};

/// Stirring the eggs: the bowl and the bar run while the spoon is held, inside the bowl.
class Drag_GenericTamsorBurger : public HeldStirDrag {
 protected:
  std::pair<engine::GameObject*, engine::GameObject*> Stirred() const override;
};

/// The egg bar's end.
class Anim_Egg_Mixing_CmpTamsorBurger : public engine::Controller {
 public:
  void On_Cmp_Mixing();
};
