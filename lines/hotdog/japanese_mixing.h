// "1-japanes_hotDog_mixing": the batter bowl. Flour, cabbage, two eggs and water go into the
// bowl in that order, each by a drag to the object named "bowl"; then the spoon stirs.
#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"

/// The scene's main controller: only the flour is in play when the scene starts.
class japanies_hot_dog_mixing : public engine::Controller {
 public:
  engine::ObjRef flour, cabbage_bowl, egg1, egg2, water_jug, spoon;  ///< the pieces
  engine::ObjRef flour_in_bowl, cabbage_in_bowl, egg1_in_bowl, egg2_in_bowl, water_in_bowl;
  engine::ObjRef four_hand, cabbage_hand, egg_hand, water_hand, spoon_hand;  ///< hints
  std::vector<std::string> spoon_sprite;  ///< empty spoon, spoon ready to mix
  engine::ObjRef Next;
  engine::ObjRef gabbage_vo, egg_vo, water_vo, mix_the_doug;  ///< spoken prompts
  static engine::CRef<japanies_hot_dog_mixing> ins;

  void Start() override;
  /// The Next button: on to "2-fry_dough".
  void Next_func();
};

/// One piece of the batter. While held it is drawn on top (order 20) without its shadow; let
/// go, it goes back to its resting order with it. Touching "bowl" takes it out
/// of play (hint picture, shadow, collider and drag off) and runs its pouring steps.
class BatterPiece : public engine::Controller {
 public:
  engine::ObjRef shadow;  ///< may be empty

  void OnTouchDown() override;
  void OnTouchUp() override;
  void OnContactBegin(engine::GameObject* other) override;
  /// hint: this piece into the bowl
  void HintInto(engine::GameObject* bowl);

 protected:
  /// The hint that points at this piece.
  virtual engine::GameObject* Hint() const = 0;
  /// Drawing order once let go.
  virtual int RestingOrder() const { return 2; }
  /// What the piece does in the bowl, ending with the hand-over to the next piece.
  virtual engine::Sequence Pour() = 0;
  /// True while the piece is still waiting to be put in the bowl.
  bool InPlay() const;
};

/// The flour bag: tips into the bowl and leaves.
class flour_script : public BatterPiece {
 public:
  engine::ObjRef flour_particle;

 protected:
  engine::GameObject* Hint() const override;
  engine::Sequence Pour() override;
};

/// The cabbage bowl: tips its leaves into the bowl and leaves.
class cabbage_script : public BatterPiece {
 public:
  engine::ObjRef cabbage_particle;
  engine::ObjRef cabbage;  ///< the leaves in the piece

 protected:
  engine::GameObject* Hint() const override;
  engine::Sequence Pour() override;
};

/// The first egg: cracks into the bowl.
class egg1_script : public BatterPiece {
 protected:
  engine::GameObject* Hint() const override;
  int RestingOrder() const override { return 4; }
  engine::Sequence Pour() override;
};

/// The second egg: cracks into the bowl, then the egg dish leaves.
class egg2_script : public BatterPiece {
 public:
  engine::ObjRef egg_bowl;  ///< the dish the eggs came in

 protected:
  engine::GameObject* Hint() const override;
  int RestingOrder() const override { return 4; }
  engine::Sequence Pour() override;
};

/// The water jug: pours, leaves, and brings the spoon in.
class jug_script : public BatterPiece {
 public:
  std::vector<std::string> jug_Sprite;  ///< upright, pouring
  engine::ObjRef water_layer;           ///< the water stream

  /// Scheduled when the spoon has arrived: the spoon comes into play.
  void spone_work();

 protected:
  engine::GameObject* Hint() const override;
  int RestingOrder() const override { return 20; }
  engine::Sequence Pour() override;
};

/// The end of the bowl's mixing animation (a scene event on the bowl): the spoon leaves and
/// the Next button comes.
class ending_mixing_scene : public engine::Controller {
 public:
  engine::ObjRef spoon, next;
  void Ending();
};
