// The dough bowl: three pourers (flour, salt, water) and the mixer go into the bowl one after
// the other; and the spoon that stirs a sauce bowl.
#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"

/// How one pourer moves and pours (local positions in world units, seconds, degrees).
struct PourerMoves {
  engine::Vec2 tilt;     ///< pouring position
  bool grows;            ///< scales itself to 1.3 while pouring
  bool tilts;            ///< turns to `angle` while pouring
  float angle;           ///< tilt angle about z
  float settle;          ///< wait before pouring starts
  float pourDelay;       ///< wait before the contents grow (< 0: one frame)
  bool uniformTarget;    ///< contents grow to scale 1 (else to scale_x, scale_y, scale_z)
  float pourTime;        ///< how long the contents grow
  float pourWait;        ///< wait after the growth starts
  engine::Vec2 rest;     ///< where it goes back to
  float leaveDelay;      ///< wait before it leaves
  engine::Vec2 exit;     ///< where it leaves to
  bool hasStream;        ///< shows and hides the pour stream `hit`
  bool startsWithDelay;  ///< pour sound and animation start only after the pour delay
};

/// A pourer: when it touches the bowl (tag "Player") it tilts, pours, goes back, leaves and
/// brings in the next tool. The three pourers differ only by their `PourerMoves`.
class PizzaPourer : public engine::Controller {
 public:
  engine::ObjRef hand1, hand2;  ///< hints: before and while carried
  engine::ObjRef scaleitem;     ///< the contents growing in the bowl
  float scale_x = 1, scale_y = 1, scale_z = 1;
  engine::ObjRef nextobj, table, hit, part;
  engine::ObjRef pourSound, closingSound;

  void Awake() override;
  void OnContactBegin(engine::GameObject* other) override;
  engine::Sequence Pour();

 protected:
  virtual const PourerMoves& Moves() const = 0;
  virtual void StartPouring() {}
  virtual void StopPouring() {}
};

/// The flour jug: also swaps its resting and pouring pictures.
class Bowel_CoollisionRovanPizza : public PizzaPourer {
 public:
  engine::ObjRef nextitem;
  std::vector<std::string> jug_sprites;  ///< resting, pouring

 protected:
  const PourerMoves& Moves() const override;
  void StartPouring() override;
  void StopPouring() override;
};

/// The salt pot.
class Bowel_Coollision1RovanPizza : public PizzaPourer {
 protected:
  const PourerMoves& Moves() const override;
};

/// The water jug: its pour is an animation.
class Bowel_Coollision2RovanPizza : public PizzaPourer {
 public:
  engine::ObjRef anim;

 protected:
  const PourerMoves& Moves() const override;
  void StartPouring() override;
  void StopPouring() override;
};

/// The mixer: stirs the bowl's contents into dough at once on contact.
class Bowel_Coollision3RovanPizza : public engine::Controller {
 public:
  engine::ObjRef hand1, hand2, scaleitem, anim, nextobj, table, water, dough, flour, part, audio, outer,
      MIXTURE;

  void Awake() override;
  void OnContactBegin(engine::GameObject* other) override;
  engine::Sequence Mix();
};

/// The stirring spoon ("spone"): shows its stirring picture and wobbles the sauce while it
/// touches the bowl.
class spone_triggerRovanpizza : public engine::Controller {
 public:
  std::vector<std::string> spone_sprite;  ///< stirring, resting
  engine::ObjRef souce, final_souce;
  void OnContactBegin(engine::GameObject* other) override;
  void OnContactEnd(engine::GameObject* other) override;
};

/// Ends the stirring (a scene event): the spoon leaves and the Next button comes.
class end_scneRovanPizza : public engine::Controller {
 public:
  engine::ObjRef spone, next, particle;
  void End();
};
