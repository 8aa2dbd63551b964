// Dipping the chosen chicken pieces: first in the egg mix, then in the crumbs. Both scenes are one
// mechanism (two pieces, one after the other, from the plate into the bowl, stirred there while
// their bar fills, then back on the plate), written once as templates with a named class for
// each scene's role. The rotate-to-mix step that opens the crumb scene is here too.
#pragma once

#include <string>
#include <vector>

#include "cooking/hint_hand.h"
#include "engine/engine.h"
#include "lines/chicken/chicken_common.h"

/// A dipping scene's controller: shows the chosen shape's pieces.
template <class Self>
class DipMain : public engine::Controller {
 public:
  std::vector<engine::ObjRef> Active_Meats;  ///< one set of pieces per chicken shape
  engine::ObjRef Egg_Anim;                   ///< the bowl's mixing animation
  engine::ObjRef Next_Btn, Loading_Bar_1, Front_Loading_Bar_1, Loading_Bar_2, Front_Loading_Bar_2;
  engine::ObjRef Main_Plate_Hand, Bowl_Hand;  ///< hints
  engine::ObjRef Mixing_s, Rotate_s, Splash_Particle;
  static inline engine::CRef<Self> inst;
  void Start() override {
    if (!inst) inst = static_cast<Self*>(this);
    cooking::Show(chicken::PerShapeObject(Active_Meats));
    cooking::EnableAnimation(Egg_Anim, false);  // the bowl mixes only while a piece is stirred
  }
};
class Meat_Merrinate_Main_FCTamsorBurger : public DipMain<Meat_Merrinate_Main_FCTamsorBurger> {};
class Crums_Merrinate_Main_FCTamsorBurger : public DipMain<Crums_Merrinate_Main_FCTamsorBurger> {};

/// A raw piece: carried from the plate and put back; drawn on top while carried.
class PieceDrag : public LiftingDrag {
 protected:
  std::vector<TagOrder> Orders() const override { return {{"drag_item", 50, 12}}; }
};
class Meat_Merrinate_Drag_FCTamsorBurger : public PieceDrag {};
class Meat_Crums_Merrinate_Drag_FCTamsorBurger : public PieceDrag {};

/// A raw piece dropped in the bowl: it slides in and the dipped piece (`Active_Item`) shows
/// there; the first drop of the scene starts bar 1, the second bar 2.
template <class Main>
class DipPieceDrop : public engine::Controller {
 public:
  std::string Game_Object, Col_Game_Object;  ///< the piece's name; the bowl's name
  engine::ObjRef Hand, Active_Item;
  static inline int count = 0;  ///< pieces dropped so far in this scene
  /// hints: the piece into the bowl, then stir it there (the scene's hands)
  void Awake() override {
    auto* main = engine::RT().FindObjectOfType<Main>(true);
    if (!main) return;
    cooking::Hint(Hand ? Hand : main->Main_Plate_Hand).Drag(gameObject(), engine::RT().Find(Col_Game_Object));
    cooking::Hint(main->Bowl_Hand).Swipe(Active_Item, {1.6f, 0, 0});
  }
  void Start() override { count = 0; }
  void OnContactBegin(engine::GameObject* other) override;

 private:
  engine::Sequence Drop();
  bool dropped_ = false;
};
class Meat_Coll_Merrinate_FCTamsorBurger : public DipPieceDrop<Meat_Merrinate_Main_FCTamsorBurger> {};
class Meat_Coll_Crums_Merrinate_FCTamsorBurger : public DipPieceDrop<Crums_Merrinate_Main_FCTamsorBurger> {};

/// Stirring a piece in the bowl, inside a local rectangle: the bowl, the piece and its bar run
/// only on frames in which the piece really moved; resting or letting go pauses them.
template <class Main>
class DipStir : public BoundedDragController {
 public:
  engine::ObjRef loading_bar_front;          ///< the bar this piece fills
  float Cpos_x = 0, Cpos_y = 0, Cpos_z = 0;  ///< local position seen at the previous frame
  bool moving = false;
  void Start() override;

 protected:
  DragSpace Space() const override { return DragSpace::Local; }
  void OnFollow() override;
  void OnReleased() override;

 private:
  /// The bowl's, the piece's and its bar's animations run or pause together.
  void Animate(bool on);
};
class Drag_Generic_Meat_MixingTamsorBurger : public DipStir<Meat_Merrinate_Main_FCTamsorBurger> {};
class Drag_Generic_Crum_MixingTamsorBurger : public DipStir<Crums_Merrinate_Main_FCTamsorBurger> {};

/// A bar's end: the dipped pieces go to their plate spot; after bar 1 the second raw piece
/// can be taken, after bar 2 the Next button comes.
template <class Main>
class DipBarEnd : public engine::Controller {
 public:
  std::vector<engine::ObjRef> Meat_In_bowl, Second_Meat_In_Plate;  ///< per shape, equal length
  float X_Pos = 0, Y_Pos = 0;                                      ///< the plate spot, local
  void Cmp_Bar_Anim();
  void Cmp_Bar2_Anim();

 private:
  void ToPlate(bool enableSecond);
};
class On_Bar_Complete_AnimTamsorBurger : public DipBarEnd<Meat_Merrinate_Main_FCTamsorBurger> {};
class On_Bar_Complete_Anim_CrumsTamsorBurger : public DipBarEnd<Crums_Merrinate_Main_FCTamsorBurger> {};

/// Rotate-to-mix: while touched, the tool points at the finger (less 45 degrees) and each
/// frame it turned fills `LoadingBar` by `LoadingTime` per second. When full it makes the
/// first raw piece takeable (`Meat_in_Plate`, or the chosen shape's entry of
/// `Meat_in_Plate_P`), shows the plate hint and switches itself off.
class rotation_Drag_FCTamsorBurger : public engine::Controller {
 public:
  bool isRotating = false;
  engine::ObjRef LoadingBar;  ///< an interface image whose fill grows
  float LoadingTime = 0.3f;   ///< fill per second of turning
  float rotate_drag_x = 0, rotate_drag_y = 0, rotate_drag_z = 0, rotate_drag_w = 0;
  engine::ObjRef Meat_Anim, Loading_Bar_All_Item, Rotate_Indication, Meat_in_Plate, Main_Plate_Indication;
  std::vector<engine::ObjRef> Meat_in_Plate_P;  ///< the first raw piece of each shape
  float sensitivity = 0;

  void Start() override;
  void Update() override;
  void OnTouchDown() override;
  void OnTouchUp() override;

 private:
  void Complete();
};
