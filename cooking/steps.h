// The small verbs cooking steps are written in: show, hide, play, hop, switch a collider or an
// animation, take a drag away or give it back, praise.
#pragma once

#include <string>
#include <vector>

#include "cooking/scene_link.h"
#include "engine/engine.h"

namespace cooking {

/// What a verb acts on: an object or a reference. Every verb is safe on a missing object (it
/// does nothing), because many of a step's references are optional.
struct Target {
  engine::GameObject* o;
  Target(engine::GameObject* g) : o(g) {}          // NOLINT: implicit on purpose
  Target(const engine::ObjRef& r) : o(r.get()) {}  // NOLINT
  template <class T>
  Target(const engine::CRef<T>& r) : o(r.object().get()) {}  // NOLINT
  engine::GameObject* operator->() const { return o; }
  explicit operator bool() const { return o != nullptr; }
};

/// Activates the object ("shows" it).
void Show(Target o);
/// Deactivates the object ("hides" it).
void Hide(Target o);

/// Shows or hides only the sprite.
void ShowSprite(Target o, bool shown);
/// Starts the object's sound source from its beginning.
void Play(Target o);
void Stop(Target o);

/// Switches the object's box collider.
void EnableCollider(Target o, bool enabled = true);
/// Switches the object's button (interactable).
void EnableButton(Target o, bool enabled = true);
/// Switches the object's animation on or off (it goes on where it was).
void EnableAnimation(Target o, bool enabled = true);
/// Restarts the object's animation from its beginning.
void RestartAnimation(Target o);
/// A jump tween that ends where the object is: `height` world units, `hops` hops, `seconds`.
void HopInPlace(Target o, float height, int hops, float seconds);
/// Sets the scale to zero at once (an accepted item leaves play).
void ShrinkToZero(Target o);
/// Sets the sprite's drawing order.
void SetOrder(Target o, int order);
/// Puts the object under the finger, in the table's plane (z = 0).
void FollowFinger(Target o);
/// Destroys the newest of a list of made pieces and forgets it (nothing when the list is empty).
void DropNewest(std::vector<engine::ObjRef>& pieces);

/// Takes the drag controller (any `DragController`) off the object: it can never be picked
/// up again in this scene.
void RemoveDrag(Target o);
/// True when the object carries a drag controller that is still in use.
bool HasDrag(Target o);
/// Gives the object a drag controller of the registered class `className` again (the one
/// taken off, or a new one).
void RestoreDrag(Target o, const std::string& className);

/// The beater's mixing switched on: the hints go, the mixing animation, its sound object and
/// the bar's animation run, the mixing sound starts from its beginning.
void MixingOn(Target hint, Target meat, Target anim, Target soundObject, Target bar, Target sound);
/// Mixing paused: the animations stop, the sound object goes, the sound stops.
void MixingOff(Target anim, Target soundObject, Target bar, Target sound);

// --- praise and sounds: the scene's celebration controller and the sound hub ---
/// Spoken praise (`SceneCompleteCelebration_Controller.OnVoiceOverSound`).
void SpokenPraise();
/// Praise particles (`SceneCompleteCelebration_Controller.OnplayParticleVoiceOver`).
void PraiseParticles();
/// Praise: the spoken praise, then the praise particles.
void Praise();
/// A random winning sound (`SceneCompleteCelebration_Controller.OnCeleBrationSound`).
void WinningSound();
/// Calls an operation of the sound hub `SoundEffect_Rovan` (`P_Winning_Star`, `P_Confetty`,
/// `New_P_Confetty`, `Celebration_s`, `New_P_star_Side`, ...).
void Hub(const std::string& operation);

}  // namespace cooking
