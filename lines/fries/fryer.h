// Frying: the raw fries go into the fryer, fry for 7.3 s, and are dragged onto the tray.
#pragma once

#include <string>

#include "engine/engine.h"

/// The frying scene's main controller.
class Fries_Making_2_MainFriesMakeTamsor : public engine::Controller {
 public:
  engine::ObjRef Next_Btn;
  static engine::CRef<Fries_Making_2_MainFriesMakeTamsor> inst;
  void Start() override;
};

/// On the raw fries: accepted by the fryer.
class Fry_Fries_CollFriesMakeTamsor : public engine::Controller {
 public:
  std::string Game_Object;      ///< the name of its own object
  std::string Col_Game_Object;  ///< the name of the fryer object it must touch
  engine::ObjRef Active_Item;   ///< fries in the fryer
  engine::ObjRef Fries_Anim, Current_Indication, Next_Indication, Loading_Bar_Panel, Loading_Bar_Front,
      Ready_Trey_Coll;
  engine::ObjRef Fry_S, Drag_s, Vo_Fries_In_Trey;  ///< frying loop, drop sound, voice line
  void Awake() override;  ///< hint: the fries into the fryer
  void OnContactBegin(engine::GameObject* other) override;
  engine::Sequence Frying();
};

/// On the fried fries: accepted by the tray.
class Ready_Fries_CollFriesMakeTamsor : public engine::Controller {
 public:
  std::string Game_Object, Col_Game_Object;
  engine::ObjRef Active_Item;  ///< fries lying on the tray
  engine::ObjRef Current_Indication;
  engine::ObjRef Next_Btn;  ///< carried; the frying scene's own Next button is shown
  engine::ObjRef Drag_s;
  void Awake() override;  ///< hint: the fried fries onto the tray
  void OnContactBegin(engine::GameObject* other) override;
  engine::Sequence OnTray();
};
