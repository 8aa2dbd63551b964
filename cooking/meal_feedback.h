// The praise, sound-hub, vibration and ad calls of a meal's cooking steps, in one place.
#pragma once

#include <string>

#include "engine/engine.h"

namespace meal {

/// Spoken praise then praise particles of the scene's celebration controller.
void Praise();
/// A random spoken praise only.
void SpokenPraise();
/// A random praise particle effect only.
void PraiseParticles();
/// A random winning sound of the scene's celebration controller.
void WinningSound();

/// Sound hub: a random celebration clip.
void HubCelebration();
/// Sound hub particle bursts.
void HubWinningStar();
void HubConfetty();
void HubNewConfetty();

/// The meat machine's buzzing while its button is held.
void StartMachineVibration();
void StopMachineVibration();

/// Requests an interstitial for the GameEnd placement.
void RequestGameEndAd();

/// Plays the sound source of `o` (nothing when the reference is empty).
void PlaySound(const engine::ObjRef& o);
void StopSound(const engine::ObjRef& o);
/// Restarts the object's animation from its first frame and lets it run.
void RestartAnimation(const engine::ObjRef& o);
/// Switches the object's animation on or off.
void EnableAnimation(const engine::ObjRef& o, bool on);
/// Shows or hides the object (nothing when the reference is empty).
void Show(const engine::ObjRef& o, bool on = true);
/// Enables or disables the object's box collider.
void EnableCollider(const engine::ObjRef& o, bool on = true);
/// Sets the object's button interactable or not.
void EnableButton(const engine::ObjRef& o, bool on = true);
/// Slides an object's x in its parent: anchored x for interface objects, local x otherwise.
engine::TweenHandle SlideX(engine::GameObject* o, float x, float seconds);
/// Hop in place: a jump whose end point is the object's current position.
engine::TweenHandle HopInPlace(engine::GameObject* o, float height, int hops, float seconds);

/// Switches on the first controller of class `cls` found on `root` or below it.
void EnableControllerIn(engine::GameObject* root, const char* cls);
/// The picture an object shows (its sprite, else its image).
std::string PictureOf(const engine::GameObject* o);

}  // namespace meal
