// Fries decoration: pick a box, place fries sticks into it, pick a sauce, hand it to packing.
#pragma once

#include <vector>

#include "engine/engine.h"

/// The decoration scene's main controller.
class Fries_Deco_MainFriesMakeTamsor : public engine::Controller {
 public:
  std::vector<engine::ObjRef> Box_Active;  ///< the box shown for each box kind, in order menu order
  engine::ObjRef Ok_Btn, Box_Grid, Souce_Grid, Fries_grid, Template_Generated_Items, Souce_Btn, Dell_Btn,
      Next_Btn, Fries_Ind, packing;
  std::vector<engine::ObjRef> Change_Sprite_Souce;  ///< fries-with-that-sauce picture per sauce
  engine::ObjRef Click_1, Click_2, Click_3, vo_box, vo_fries, vo_sauce;
  engine::ObjRef Template_Object_Btn, Template_Object;  ///< carried, never used
  int boxvalue = 0;                                     ///< chosen box, from 0
  engine::ObjRef confetty;
  engine::ObjRef Choice_Hand;  ///< hint on the box and sauce the order asks for, Ok and a style
  static engine::CRef<Fries_Deco_MainFriesMakeTamsor> inst;

  void Start() override;
  engine::Sequence BoxGridIn();
  void Boxes_Btn(int btn);
  void Ok_Btn_F(int btn);
  void Souce_Btn_();
  void Souce_Btn_Grid(int btn);
  void OnCheckNextbtn();
  void Fries_Grid_Vo();
  void Souce_Grid_Scroll();
  void wait();

 private:
  void ChoiceHints();
  bool boxChosen_ = false, boxConfirmed_ = false, sauceOpened_ = false, sauceChosen_ = false;
};

/// The fries source "Fries_generated": each touch makes one stick that follows the finger.
class Fries_Generator_TemplatesFriesMakeTamsor : public engine::Controller {
 public:
  engine::ObjRef template_obj;  ///< one fries stick (tag "Fries")
  engine::ObjRef Fries_Box_Parent;
  std::vector<engine::ObjRef> templates_List;  ///< created sticks, oldest first
  engine::ObjRef active_object, lastObject;
  bool isMouseDown = false, instantiateObj = false;
  int fries_rotation = 0;  ///< slant style 1..3; 0 until a style is picked
  float offset_x = 0, offset_y = 0, offset_z = 0, temp_x = 0, temp_y = 0, temp_z = 0;
  std::vector<float> Rotation_value;  ///< carried, never used
  engine::ObjRef Souce_Btn, Ok_Btn;   ///< carried, never used
  int count = 0;                      ///< carried, never used
  static bool insideToping;           ///< the stick being placed touches the box
  static engine::CRef<Fries_Generator_TemplatesFriesMakeTamsor> inst;

  void Start() override;
  void OnTouchDown() override;
  void Update() override;
  void Fries_Change_Sprite(int btn);
  void RemoveLastItem();
};

/// On each fries stick: reports stick-in-box contact.
class Topping_Collider_FriesFriesMakeTamsor : public engine::Controller {
 public:
  void OnContactBegin(engine::GameObject* other) override;
  void OnContactEnd(engine::GameObject* other) override;
};

/// A one-shot up-and-down hint on a list.
class Scroll_Move_ScriptFriesMakeTamsor : public engine::Controller {
 public:
  engine::ObjRef Container;
  int upperValue = 0, lowerValue = 0;
  float timeToMove = 0.5f, stopValue = 0;
  void Start() override;
  engine::Sequence Hint();
};

/// A fries piece in the eating scene.
class Fries_Eat_ScriptFriesMakeTamsor : public engine::Controller {
 public:
  void OnTouchDown() override { Fries_Deactive(); }
  void Fries_Deactive();
};
