// Looping effects that draw the eye to what to touch next: jelly wobble, pulsing buttons,
// swinging, bobbing arrows, blinking; plus the scale-in helper. They run by themselves while
// their object is active.
#pragma once

#include <vector>

#include "effects/ease_names.h"
#include "engine/engine.h"

/// Squash to (0.9, 1) over 0.3 s, then back and forth to (1, 0.9) over 0.8 s, out-elastic.
class jellyeffectRovan : public engine::Controller {
 public:
  void OnEnable() override;
  void OnDisable() override;

 protected:
  /// The two legs: a quick first squash, then the endless wobble.
  void Run(engine::Vec3 first, float firstSeconds, engine::Vec3 second, float secondSeconds);
  engine::TweenHandle tween_;
};
class jellyeffectRovanPizza : public jellyeffectRovan {};
class jellyeffect_BurgerFriedTamsor : public jellyeffectRovan {};

/// The same wobble with uniform scales `Scale_1` (0.15 s) and `Scale_2` (0.5 s).
class Jelly_Effect_Topping_Items : public jellyeffectRovan {
 public:
  float Scale_1 = 0.9f, Scale_2 = 1.1f;
  void OnEnable() override;
};
class Jelly_Effect_Topping_ItemsTamsorBurger : public Jelly_Effect_Topping_Items {};
class Jelly_Effect_Topping_Items_BurgerFriedTamsor : public Jelly_Effect_Topping_Items {};

/// A tween that starts when the object becomes active and stops when it goes.
class LoopingTween : public engine::Controller {
 public:
  void OnDisable() override;

 protected:
  engine::TweenHandle tween_;
};

/// Pulses to (1.1, 1.1) over 0.5 s, out-elastic, back and forth.
class ScaleBtnEffectRovan : public LoopingTween {
 public:
  void OnEnable() override;
};
class ScaleBtnEffect_BurgerFriedTamsor : public ScaleBtnEffectRovan {};

/// Pulses to (1.1, 1.1) over 0.5 s, in-out-bounce, back and forth.
class scale_btn_effectRovanPizza : public LoopingTween {
 public:
  void OnEnable() override;
};

/// Swings between +5 and -5 degrees at 45 degrees per second.
class ButtonEffectRovan : public LoopingTween {
 public:
  void OnEnable() override;
};
class ButtonEffectRovanPIzza : public ButtonEffectRovan {};

/// Nods between -1 and 1 degree over 0.7 s.
class headEffect : public LoopingTween {
 public:
  void OnEnable() override;
};

/// Breathes to (x, y) over a random 0.5..1.1 s, out-elastic, back and forth.
class NoseEffect : public LoopingTween {
 public:
  float x = 1.1f, y = 1.1f;
  void OnEnable() override;
  /// The nose scene's finish: the "next" button drops in, sparkles and two sounds.
  void endscene();
};

/// Bobs 0.2 down from where it starts over 0.5 s, out-sine, back and forth.
class DownArrowEffectRovanPizza : public LoopingTween {
 public:
  void OnEnable() override;
};

/// Bobs in local y towards (its world x - 0.01), z = -1, over 0.5 s, back and forth.
class DownArrowEffect1 : public LoopingTween {
 public:
  void OnEnable() override;
};

/// Blinks its sprite on and off at random moments.
class BlinkEffectRovanPizza : public engine::Controller {
 public:
  float time_ = 0;  ///< the current random wait, seconds
  void OnEnable() override;
  engine::Sequence Blink();
};

/// For 5 s after the scene starts, nudges a random item of `obj` up and down.
class DownArrowEffect1RovanPizza : public engine::Controller {
 public:
  std::vector<engine::ObjRef> obj;
  void Start() override;
  engine::Sequence Nudge();
  void RemoveSelf();
};

/// Scales in from 0.7 each time its object is activated; goes to zero size when hidden.
class ScaleInHelper : public engine::Controller {
 public:
  engine::Ease EaseType = engine::Ease::Linear;
  int loopType = 0;     ///< 0 none, 1 restart, 2 back and forth (endless)
  int toTransform = 0;  ///< 1: from 0.7 to the current scale; else to 0.7
  float time_ = 1;      ///< seconds
  float delay = 0;      ///< seconds
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Vec3 restScale_ = engine::Vec3::One();
};
