// The one set of small verbs the game's steps are written in: show, hide, pictures, labels,
// sounds, colliders, buttons, animations, hops, drags, praise, the sound hub and the ads. Each
// name has one meaning; every verb is safe on a missing object.
#pragma once

#include <string>
#include <vector>

#include "audio/sound_effect.h"
#include "audio/sound_hub.h"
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

// ---------------------------------------------------------------- objects

/// Activates the object ("shows" it).
void Show(Target o);
/// Deactivates the object ("hides" it).
void Hide(Target o);
/// Shows the object when `shown`, else hides it.
void SetShown(Target o, bool shown);

// ---------------------------------------------------------------- pictures and labels

/// Shows or hides only the world sprite (an interface image stays as it is).
void ShowSprite(Target o, bool shown);
/// Shows or hides only the object's picture, whichever it carries: its world sprite and its
/// interface image alike; the object itself stays active.
void ShowPicture(Target o, bool shown);
/// Puts `picture` on the object's sprite and on its interface image.
void SetPicture(Target o, const std::string& picture);
/// The picture the object shows: its sprite's, else its image's ("" without either).
std::string PictureOf(Target o);
/// Sets the text of the object's label (nothing when it has none).
void SetText(Target o, const std::string& text);
/// The text of the object's label ("" when it has none).
std::string TextOf(Target o);
/// Sets the sprite's drawing order.
void SetOrder(Target o, int order);

// ---------------------------------------------------------------- sounds and particles

/// Starts what the object carries from its beginning: its sound source, its particle effect,
/// or both.
void Play(Target o);
/// Stops its sound source and its particle effect.
void Stop(Target o);
/// Starts only the object's sound source from its beginning.
void PlaySound(Target o);
/// Stops only the object's sound source.
void StopSound(Target o);
/// Plays or stops only the object's particle effect.
void PlayParticles(Target o);
void StopParticles(Target o);

// ---------------------------------------------------------------- touch

/// Switches the object's box collider.
void EnableCollider(Target o, bool enabled = true);
/// Switches the object's button (interactable).
void EnableButton(Target o, bool enabled = true);

// ---------------------------------------------------------------- animation

/// Switches the object's animation on or off. Switched on while it is not playing, it starts
/// its default clip from the beginning.
void EnableAnimation(Target o, bool enabled = true);
/// Restarts the object's animation: its default clip from the beginning.
void RestartAnimation(Target o);
/// Switches the object's animation on or off; switched on, it goes on from where it stopped
/// (an animation that never ran starts its default clip, or its only one).
void ContinueAnimation(Target o, bool enabled);
/// Plays the clip the animation is on (its default clip if none yet) again from its first frame.
void ReplayAnimation(Target o);

// ---------------------------------------------------------------- movement

/// A jump that ends where the object is: `height` world units, `hops` hops, `seconds`.
void HopInPlace(Target o, float height, int hops, float seconds);
/// The same jump in the parent's space: `height` in the parent's units (it scales with it).
engine::TweenHandle HopInPlaceLocal(Target o, float height, int hops, float seconds);
/// Slides the object's x in its parent: anchored x for interface objects, local x otherwise.
engine::TweenHandle SlideX(Target o, float x, float seconds);
/// Sets the scale to zero at once (an accepted item leaves play).
void ShrinkToZero(Target o);
/// Puts the object under the finger, in the table's plane (z = 0).
void FollowFinger(Target o);
/// Destroys the newest of a list of made pieces and forgets it (nothing when the list is empty).
void DropNewest(std::vector<engine::ObjRef>& pieces);

// ---------------------------------------------------------------- drags and controllers

/// Takes the drag controller (any `DragController`) off the object: it can never be picked
/// up again in this scene.
void RemoveDrag(Target o);
/// True when the object carries a drag controller that is still in use.
bool HasDrag(Target o);
/// Gives the object a drag controller of type `T` again (the one taken off, or a new one).
template <class T>
void RestoreDrag(Target o) {
  if (!o || HasDrag(o)) return;
  for (const auto& c : o->controllers())
    if (auto* d = dynamic_cast<T*>(c.get())) {
      d->SetEnabled(true);
      return;
    }
  o->Add<T>();
}
/// The same for another line's drag, named by a link: `RestoreDrag(o, kPizzaDrag)`.
void RestoreDrag(Target o, const SceneLink& drag);
/// Switches on the first controller of type `T` found on `root` or below it.
template <class T>
void EnableControllerIn(Target root) {
  if (!root) return;
  if (T* c = root->Get<T>()) {
    c->SetEnabled(true);
    return;
  }
  for (int i = 0; i < root->childCount(); ++i) EnableControllerIn<T>(root->GetChild(i));
}

/// The beater's mixing switched on: the hints go, the mixing animation, its sound object and
/// the bar's animation run, the mixing sound starts from its beginning.
void MixingOn(Target hint, Target meat, Target anim, Target soundObject, Target bar, Target sound);
/// Mixing paused: the animations stop, the sound object goes, the sound stops.
void MixingOff(Target anim, Target soundObject, Target bar, Target sound);

// ---------------------------------------------------------------- praise, the sound hub, the player

/// Spoken praise (`SceneCompleteCelebration_Controller.OnVoiceOverSound`).
void SpokenPraise();
/// Praise particles (`SceneCompleteCelebration_Controller.OnplayParticleVoiceOver`).
void PraiseParticles();
/// Praise: the spoken praise, then the praise particles.
void Praise();
/// A random winning sound (`SceneCompleteCelebration_Controller.OnCeleBrationSound`).
void WinningSound();
/// A winning sound, then the praise particles.
void WinningSoundAndParticles();
/// One operation of the run's sound hub: `Hub(&SoundEffect_Rovan::P_Winning_Star)`.
using HubOperation = void (SoundEffect_Rovan::*)();
void Hub(HubOperation operation);
/// One operation of the shell's sound player on "Sound_Manager":
/// `PlayerSound(&Sound_Effect::Click_SoundPlay)`.
using PlayerOperation = void (Sound_Effect::*)();
void PlayerSound(PlayerOperation operation);
/// Plays the particles of the object named "Stars From Mid".
void StarsFromMid();

// ---------------------------------------------------------------- ads

/// An interstitial for the GameEnd placement (leaving a cooking step).
void RequestGameEndAd();
/// An interstitial for the JustStatic placement.
void RequestJustStaticAd();
void ShowBanner();
void HideBanner();
/// Opens the app's store page (the ad facade's rate link).
void OpenRatePage();

}  // namespace cooking
