// Tweens: values moved over time, owned by an object (they die with it).
#pragma once

#include <cstdint>
#include <functional>

#include "engine/handle.h"
#include "engine/math.h"

namespace engine {

class GameObject;

enum class Ease {
  Default,
  Linear,
  OutQuad,
  InQuad,
  InOutQuad,
  OutBounce,
  InOutBounce,
  OutElastic,
  OutSine,
  InSine,
  InOutSine,
  OutBack
};
enum class LoopType { Restart, Yoyo };

/// Eased progress for t in [0, 1]; every easing maps 0 to 0 and 1 to 1.
float Evaluate(Ease ease, float t);

/// A running tween. Setters chain: `tween::Move(o, p, 1).SetEase(Ease::OutBounce).OnComplete(f)`.
class TweenHandle {
 public:
  TweenHandle() = default;
  explicit TweenHandle(uint32_t id) : id_(id) {}
  TweenHandle& SetEase(Ease ease);
  /// `loops` repetitions in all (-1: forever).
  TweenHandle& SetLoops(int loops, LoopType type = LoopType::Restart);
  TweenHandle& SetDelay(float seconds);
  /// Runs on real time instead of game time.
  TweenHandle& SetUnscaled(bool unscaled = true);
  TweenHandle& OnComplete(std::function<void()> fn);
  TweenHandle& OnUpdate(std::function<void()> fn);
  /// End value relative to the start value.
  TweenHandle& SetRelative(bool relative = true);
  void Kill(bool complete = false);
  bool IsActive() const;
  uint32_t id() const { return id_; }

 private:
  uint32_t id_ = 0;
};

namespace tween {
TweenHandle Move(GameObject* o, Vec3 to, float seconds);
TweenHandle MoveX(GameObject* o, float to, float seconds);
TweenHandle MoveY(GameObject* o, float to, float seconds);
TweenHandle LocalMove(GameObject* o, Vec3 to, float seconds);
TweenHandle LocalMoveX(GameObject* o, float to, float seconds);
TweenHandle LocalMoveY(GameObject* o, float to, float seconds);
TweenHandle LocalMoveZ(GameObject* o, float to, float seconds);
/// Moves to `to` in `jumps` hops of height `power` (world units).
TweenHandle Jump(GameObject* o, Vec3 to, float power, int jumps, float seconds);
TweenHandle LocalJump(GameObject* o, Vec3 to, float power, int jumps, float seconds);
TweenHandle Scale(GameObject* o, Vec3 to, float seconds);
TweenHandle Scale(GameObject* o, float to, float seconds);
/// Local euler angles, degrees.
TweenHandle Rotate(GameObject* o, Vec3 to, float seconds);
TweenHandle LocalRotate(GameObject* o, Vec3 to, float seconds);
/// Interface anchored position, canvas units.
TweenHandle AnchorMove(GameObject* o, Vec2 to, float seconds);
TweenHandle AnchorMoveX(GameObject* o, float to, float seconds);
TweenHandle AnchorMoveY(GameObject* o, float to, float seconds);
/// Alpha of the sprite, image or label.
TweenHandle Fade(GameObject* o, float alpha, float seconds);
TweenHandle Tint(GameObject* o, Color to, float seconds);
/// Image fill amount.
TweenHandle Fill(GameObject* o, float amount, float seconds);
/// Any float: `set` receives the value each frame.
TweenHandle Float(GameObject* owner, float from, float to, float seconds, std::function<void(float)> set);
/// Punch: scale out by `amount` and back.
TweenHandle PunchScale(GameObject* o, Vec3 amount, float seconds);

/// Stops every tween of the object (with `complete`, they jump to their end first).
int Kill(GameObject* o, bool complete = false);
void Pause(GameObject* o);
void Resume(GameObject* o);
int CountOf(GameObject* o);
}  // namespace tween

}  // namespace engine
