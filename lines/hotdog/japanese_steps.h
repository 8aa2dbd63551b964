// The few verbs the Japanese hot-dog stations add to cooking/steps.h: tweens worded as the steps
// say them (local moves and turns about z), a picture from a list, a tint, hidden particles
// played, and the ads asked for when a step ends.
#pragma once

#include <string>
#include <vector>

#include "cooking/steps.h"
#include "engine/engine.h"

namespace japanese {

/// Local move to (x, y), z kept, over `seconds` (the tween library's default easing).
engine::TweenHandle MoveXY(engine::GameObject* o, float x, float y, float seconds);
/// Puts the object at local (x, y), z kept, at once.
void PlaceXY(engine::GameObject* o, float x, float y);
/// Local rotation about z to `degrees` over `seconds`.
engine::TweenHandle TurnZ(engine::GameObject* o, float degrees, float seconds);
/// Local scale to (x, y, z) over `seconds`.
engine::TweenHandle ScaleTo(engine::GameObject* o, engine::Vec3 to, float seconds);

/// Entry `i` of a picture list ("" when the list is shorter: a scene fault, logged once by the
/// caller's scene check, never a crash).
const std::string& PictureAt(const std::vector<std::string>& pictures, int i);
/// Tints the sprite white with alpha `a` at once.
void TintWhite(engine::GameObject* o, float a);
/// Plays the object's particle effect, activating it first when it waits hidden.
void PlayParticles(engine::GameObject* o);

/// Asks the ad layer for an interstitial at placement GameEnd (leaving a cooking step).
void RequestGameEndAd();
/// Asks the ad layer to show the banner.
void ShowBanner();
/// Loads the next scene of the line and asks for the GameEnd interstitial.
void LeaveFor(const std::string& scene);

}  // namespace japanese
