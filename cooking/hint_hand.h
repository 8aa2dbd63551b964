// Hint hands: the pointing hand that shows a child what to touch next, told once for every
// cooking scene. A line says `cooking::Hint(hand).Drag(flour, bowl)` and the hand does the rest.
//
// The hand rests with its fingertip on the thing to touch (a tap), slides from it to where it
// goes (a drag), or, while the thing is carried, rests where to let it go (a drop); it follows
// both while they move. Its picture shows only while all of these hold:
//  - the line has shown the hand: its object is active and its picture on (the step's turn
//    comes and goes with the line's own show and hide calls, in the step's own order);
//  - the thing to touch is in play and can be touched: active, on the screen, not shrunk to
//    nothing, its collider or button switched on (the steps are chained by switching those on
//    and off, so a hand never points at something that cannot be done yet, or any more), no
//    pop-up or panel lies over it, and a thing to drag still has its drag controller;
//  - the finger is off the screen, and has been a moment (the child is doing something), or
//    for a drop the finger is carrying the thing;
//  - the step's own "done" test, when it has one, does not hold, and its "turn" test, when it
//    has one, holds;
//  - no hand that came into play before it is showing: one hand at a time.
// When any of them stops holding the picture turns clear; when they hold again (the item came
// back, the step was undone) it shows again. The hand hides by clearing its picture's alpha, so
// the line's show and hide calls keep their meaning.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "cooking/steps.h"
#include "engine/engine.h"

namespace cooking {

class HintHand : public engine::Controller {
 public:
  /// One step the hand shows. A hand may serve several steps (one "drop it here" hand for
  /// every jar); it shows the first of them that is wanted now.
  struct Use {
    enum Kind { Tap, Drag, Drop, Swipe } kind = Tap;
    engine::ObjRef what;         ///< the thing to tap or pick up
    engine::ObjRef to;           ///< where it goes (drags and drops)
    engine::Vec3 by;             ///< a swipe's way across the thing, world units
    std::function<bool()> when;  ///< the step's turn (empty: whenever the hand is shown)
    std::function<bool()> done;
  };
  std::vector<Use> uses;
  engine::ObjRef At;  ///< what the hand points at now (empty while it is clear)
  engine::ObjRef To;  ///< where it slides to now (empty: it rests on `At`)

  ~HintHand() override;
  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnDestroy() override;
  /// Puts the hand in place and shows or clears it now (after its steps changed).
  void Refresh();

  /// True while the hand's picture is drawn (active, picture on, not cleared).
  static bool Drawn(const engine::GameObject* hand);
  /// The world point the hand's fingertip is on.
  static engine::Vec3 Fingertip(const engine::GameObject* hand);
  /// True when `o` is in play and can be touched now: active, not shrunk to nothing, on the
  /// screen, not under a panel that takes the touch instead, and its collider, button or
  /// touch-taking image switched on (a touch area may have no picture).
  static bool Touchable(const engine::GameObject* o);
  /// True while the finger is down on `o`.
  static bool Held(const engine::GameObject* o);

 private:
  const Use* Wanted() const;
  void Place(const Use& u);
  void SetClear(bool clear);
  float clock_ = 0;   ///< seconds into the drag's loop
  float alpha_ = -1;  ///< the picture's own alpha (-1: not read yet)
  float quiet_ = 0;   ///< seconds the hand still keeps away after the finger lifted
  bool clear_ = false;
  bool listed_ = false;  ///< in the list of hands in play
  int last_ = -1;        ///< the step shown last (-1: none)
};

/// A hint hand being set up in a line's words: `Hint(hand).Tap(button)`,
/// `Hint(hand).Drag(item, bowl)`, `Hint(hand).Drop(item, bowl)` (shown while the item is
/// carried: "let go here"), each optionally `.Until([&] { return poured; })` and
/// `.When([&] { return baseIsOn; })`. Every call adds
/// one step to the hand. Safe on a missing hand (does nothing).
class HintSetup {
 public:
  explicit HintSetup(HintHand* h) : h_(h) {}
  HintSetup& Tap(Target at);
  HintSetup& Drag(Target what, Target to);
  HintSetup& Drop(Target what, Target to);
  /// Slides across `what` along `by` (world units), centred on it: a cut, a wipe.
  HintSetup& Swipe(Target what, engine::Vec3 by);
  /// The last step's own "done" test.
  HintSetup& Until(std::function<bool()> done);
  /// The last step's turn, where the hand serves several steps: shown only while it holds.
  HintSetup& When(std::function<bool()> when);
  HintHand* hand() const { return h_; }

 private:
  HintSetup& Add(HintHand::Use::Kind kind, Target what, Target to);
  HintHand* h_;
};

/// The hint hand on `hand` (made the first time it is asked for).
HintSetup Hint(Target hand);

/// The scene's touch button that sends `message` to `target` (a dispenser, a knob), or null.
engine::GameObject* TouchButtonSending(Target target, const std::string& message);

/// The scene's buttons whose click calls `method` (with the number `arg`, when given: a grid's
/// choice buttons pass their number), in scene order. With `target`, only calls on it.
std::vector<engine::GameObject*> ButtonsCalling(const std::string& method, std::optional<int> arg = {},
                                                Target target = nullptr);
/// The first of them, or null.
engine::GameObject* ButtonCalling(const std::string& method, std::optional<int> arg = {},
                                  Target target = nullptr);

/// The first button at or below `o` (the first choice of a grid), or null.
engine::GameObject* FirstButtonIn(Target o);

}  // namespace cooking
