// Input router: queued pointer and back-key events, hit-testing, and delivery to controllers
// and buttons at the start of a frame.
#pragma once

#include <deque>

#include "engine/handle.h"
#include "engine/math.h"

namespace engine {

class GameObject;
class Runtime;

/// Pointer state of the current frame (one pointer).
struct PointerState {
  bool down = false;  ///< went down this frame
  bool held = false;  ///< is down
  bool up = false;    ///< went up this frame
  Vec3 world;         ///< world units
};

class InputRouter {
 public:
  explicit InputRouter(Runtime& rt) : rt_(rt) {}
  InputRouter(const InputRouter&) = delete;
  InputRouter& operator=(const InputRouter&) = delete;

  // --- events (queued, handled at the start of the next frame) ---
  void PointerDown(Vec3 world);
  void PointerMove(Vec3 world);
  /// Releases where the last queued press or move was.
  void PointerUp();
  /// Releases at a world point.
  void PointerUp(Vec3 world);
  void BackKey();
  /// Whether the pointer will be down once the queued events are handled.
  bool heldOnceQueued() const;
  const PointerState& pointer() const { return pointer_; }
  bool backPressed() const { return backPressed_; }

  /// The object that is topmost under a world point and catches touches (null: none).
  GameObject* HitTest(Vec3 world) const;
  /// The interface object (button, scroll view, raycast image, or one with touch controllers)
  /// topmost under a canvas point.
  GameObject* HitTestUI(Vec2 canvasPoint) const;
  /// Clicks a button as a player would: bindings then listeners. False when it is hidden or
  /// not interactable.
  bool Click(GameObject* o);

  /// Delivers the queued events, then a drag to what the held pointer went down on.
  void Handle();
  /// Forgets the pointer and what it pressed (a new scene).
  void Reset();

 private:
  struct InputEvent {
    enum Kind { Down, Move, Up, Back } kind;
    Vec3 world;
  };
  Runtime& rt_;
  std::deque<InputEvent> queue_;
  Vec3 queuedWorld_;  ///< position of the newest queued pointer event
  PointerState pointer_;
  bool backPressed_ = false;
  ObjectId touchTarget_;  ///< object the pointer went down on
  ObjectId uiPress_;      ///< interface object the pointer went down on
  ObjectId dragScroll_;   ///< scroll view being dragged
  Vec2 pressCanvas_, lastCanvas_;
  bool uiDragging_ = false;
};

}  // namespace engine
