// The mixing spoon of the egg and crumb bowls: carried to the bowl, where it becomes the
// stirring tool. The two bowls' spoons are twins of one base.
#pragma once

#include <string>

#include "cooking/hint_hand.h"
#include "engine/engine.h"

/// A spoon dropped into its bowl (its own name `Game_Object`, the bowl's `Col_Game_Object`)
/// takes the look of `Spoon_Sprite`, hides its hint and stays: its carrying drag gives way to
/// its stirring drag (scene-configured off until then), so it is not put back at release.
class SpoonInBowl : public engine::Controller {
 public:
  std::string Game_Object, Col_Game_Object;
  engine::ObjRef Hand, Spoon_Sprite;
  /// hint: the spoon into the bowl (once it is on the table)
  void Awake() override { cooking::Hint(Hand).Drag(gameObject(), engine::RT().Find(Col_Game_Object)); }
  void OnContactBegin(engine::GameObject* other) override;
  void OnContactEnd(engine::GameObject* other) override;

 protected:
  /// The bowl's own reaction the first time the spoon arrives.
  virtual void Arrived() = 0;
  /// Every time the spoon touches the bowl, and every time it leaves it.
  virtual void Touching(bool /*on*/) {}
  /// Tells the carrying drag from the stirring drag among the spoon's controllers.
  virtual bool IsStirring(const engine::Controller& c) const = 0;

 private:
  bool Matches(engine::GameObject* other) const;
  bool arrived_ = false;
};
