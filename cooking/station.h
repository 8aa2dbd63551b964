// The contact station and the tap station: the two ways a cooking step is carried out.
//
// A contact station sits on an object that takes part in a step (usually the dragged item).
// When a contact begins and matches (own name `_Game_Object`, other name `_Col_Game_Object`,
// exact; a station may match by tag or fixed name instead), it starts one timed sequence for
// that contact: acceptance in the same frame (hide the hint, collider off, shrink to zero,
// show the placed picture, drop sound), the timed steps, the hand-over to the next object
// (its collider and hint on, the next prompt, praise), and the count towards the Next button.
//
// A food line makes its own station in a few lines:
//
//   // lines/pizza/cheese_station.h
//   class Cheese_CollRovanPizza : public ContactStation {
//    public:
//     engine::ObjRef Active_Item, Next_item_BoxCollider;
//     static int count;
//    protected:
//     engine::Sequence Accepted(engine::ObjRef other) override {
//       Accept();                                 // hint, collider, shrink
//       cooking::Show(Active_Item);
//       co_await engine::Wait(1.0);
//       HandOver(Next_item_BoxCollider, nullptr); // next collider on, praise
//       if (++count == 2) { count = 0; FinishStep(nextButton); }
//     }
//   };
//   // lines/pizza/cheese_station.cpp
//   DINER_REGISTER(Cheese_CollRovanPizza, "Cheese_CollRovanPizza") {
//     r.Base<ContactStation>().Field("Active_Item", &Cheese_CollRovanPizza::Active_Item)...;
//   }
//
// Override `Matches` to accept by tag or by a fixed name. A tap station derives from
// `TapStation`, registers its operation by the game's name and returns its sequence from
// `Tapped`.
#pragma once

#include <string>

#include "cooking/steps.h"
#include "engine/engine.h"

class ContactStation : public engine::Controller {
 public:
  std::string _Game_Object;           ///< the name the station's own object must have
  std::string _Col_Game_Object;       ///< the name the other object must have
  engine::ObjRef Current_Indication;  ///< the hint hidden by Accept()

  /// Sets the station's hint hands up (`Hints`) as soon as the station is in play.
  void Awake() override;
  void OnContactBegin(engine::GameObject* other) override;

 protected:
  /// The station's hint hands; by default `Current_Indication` shows the drag of this pair.
  virtual void Hints();
  /// hint: drag the draggable one of the pair (this object, or the object named
  /// `_Col_Game_Object`) onto the other; `other` stands in for the named one when given.
  void HintDrag(cooking::Target hand, cooking::Target other = nullptr);
  /// True when a contact with `other` is the one this station waits for.
  virtual bool Matches(engine::GameObject* other) const;
  /// The timed sequence of one accepted contact; it starts in the contact's frame.
  virtual engine::Sequence Accepted(engine::ObjRef other);
  /// A contact with `other` ended (only the beater stations listen).
  virtual void Left(engine::GameObject* /*other*/) {}
  void OnContactEnd(engine::GameObject* other) override;

  /// The usual acceptance: hide `hint`, own collider off, own object shrunk to zero at once.
  void Accept(cooking::Target hint);
  void Accept() { Accept(Current_Indication); }
  /// The usual hand-over: the next object's collider on and its hint shown, then praise.
  void HandOver(cooking::Target nextCollider, cooking::Target nextHint);
  /// Finishes the step: shows the Next button, plays `burst` on the sound hub and a winning sound.
  void FinishStep(cooking::Target nextButton,
                  cooking::HubOperation burst = &SoundEffect_Rovan::P_Winning_Star);
};

/// A station tapped by the player: a button on its object runs a timed sequence. An interface
/// button binds the operation by name; a world object is tapped through its collider and
/// carries a `button` component too, so that the station can switch it off (a world object
/// whose button is not interactable ignores taps).
class TapStation : public engine::Controller {
 public:
  void OnTouchUp() override;

 protected:
  /// The sequence of one tap.
  virtual engine::Sequence Tapped();
};
