// Small helpers the counter's controllers share: showing objects, labels, sounds, and the calls
// into the shell's sound player, celebration controller and ad facade.
#pragma once

#include <string>

#include "engine/engine.h"

namespace counter {

/// Shows or hides the object (nothing when the reference is empty).
void Show(const engine::ObjRef& o, bool on = true);
/// Sets the text of the object's label (nothing when it has none).
void SetText(const engine::ObjRef& o, const std::string& text);
/// The text of the object's label ("" when it has none).
std::string TextOf(const engine::ObjRef& o);
/// Plays the object's sound source.
void PlaySound(const engine::ObjRef& o);
/// Shows or hides only the picture of the object.
void ShowPicture(const engine::ObjRef& o, bool on = true);
/// Sets the picture of the object's sprite, or of its image on the canvas.
void SetPicture(const engine::ObjRef& o, const std::string& picture);
/// Enables or disables the object's box collider.
void EnableCollider(const engine::ObjRef& o, bool on = true);
/// Makes the object's button interactable or not.
void EnableButton(const engine::ObjRef& o, bool on = true);
/// Plays or stops the object's particle effect.
void PlayParticles(const engine::ObjRef& o);
void StopParticles(const engine::ObjRef& o);

/// The object held in field `field` of the first controller of `className` (null when there is
/// no such controller or the field is empty); for lines this folder only reads.
engine::GameObject* FieldObject(const std::string& className, const std::string& field);

/// The sound player on "Sound_Manager": "Click_SoundPlay", "effect_SoundPlay", "Box_SoundPlay",
/// "Drag_SoundPlay", "DrinkEating_Sound".
void SoundManager(const std::string& operation);
/// The scene's celebration controller: winning sound, then the praise particles.
void CelebrationSoundAndParticles();
/// Hides the banner through the ad facade.
void HideBanner();
/// Requests an interstitial for the JustStatic placement.
void RequestJustStaticAd();
/// Opens the app's store page (the ad facade's rate link).
void OpenRatePage();
/// Plays the particles of the object named "Stars From Mid".
void StarsFromMid();

}  // namespace counter
