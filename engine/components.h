// The optional parts of a scene object: sprite, colliders, interface widgets, sound,
// animation and particles. Plain data; the runtime and the player act on them.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/handle.h"
#include "engine/math.h"

namespace engine {

using Value = nlohmann::json;

enum class MaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

struct Sprite {
  std::string picture;  ///< name in the sprite table
  Color color;
  bool flipX = false, flipY = false;
  int order = 0;    ///< drawing order; higher draws on top
  Vec2 size{1, 1};  ///< world units at scale 1
  MaskInteraction mask = MaskInteraction::None;
  bool enabled = true;
  bool wobble = false;  ///< the jelly shader effect
};

/// Shapes what sprites with a mask interaction show.
struct SpriteMask {
  std::string picture;
  Vec2 size{1, 1};
  bool enabled = true;
};

/// Counts the colliders, bodies, animations and particles made and dropped, so the runtime
/// knows when its per-frame lists of the objects that carry them may be stale.
struct FrameListStamp {
  static inline std::atomic<uint64_t> changes{0};
  FrameListStamp() { changes.fetch_add(1, std::memory_order_relaxed); }
  FrameListStamp(const FrameListStamp&) : FrameListStamp() {}
  FrameListStamp& operator=(const FrameListStamp&) { return *this; }
  ~FrameListStamp() { changes.fetch_add(1, std::memory_order_relaxed); }
};

/// Box collider; 2D boxes only touch 2D boxes and 3D only 3D. A box sized (0, 0, 0) or
/// disabled touches nothing and catches no touch.
class Collider {
  bool is3D_ = false;
  Vec3 size_{1, 1, 0};
  Vec3 center_;
  bool enabled_ = true;

 public:
  /// Rises whenever a collider's kind, box or switch is set to something new (the contact pass
  /// then looks at every box again).
  static inline std::atomic<uint64_t> edits{0};

  Collider() = default;
  Collider(const Collider& o) : is3D_(o.is3D_), size_(o.size_), center_(o.center_), enabled_(o.enabled_) {}
  Collider& operator=(const Collider& o) {
    is3D_ = o.is3D_;
    size_ = o.size_;
    center_ = o.center_;
    enabled_ = o.enabled_;
    Edited();
    return *this;
  }

  /// Read like plain fields; written through the setters below.
  const bool& is3D = is3D_;
  const Vec3& size = size_;  ///< world units at scale 1
  const Vec3& center = center_;
  const bool& enabled = enabled_;
  void Set3D(bool v) { Write(is3D_, v); }
  void SetSize(Vec3 v) { Write(size_, v); }
  void SetCenter(Vec3 v) { Write(center_, v); }
  void SetEnabled(bool v) { Write(enabled_, v); }

  FrameListStamp stamp;

 private:
  static void Edited() { edits.fetch_add(1, std::memory_order_relaxed); }
  template <class T>
  void Write(T& field, T v) {
    bool same = field == v;
    field = v;
    if (!same) Edited();
  }
};

/// A simple physics body: gravity and forces.
struct Body {
  Vec3 velocity;
  float gravityScale = 1;
  float mass = 1;
  bool simulated = true;
  bool kinematic = false;
  void AddForce(Vec3 force) { velocity = velocity + force * (1.0f / (mass > 0 ? mass : 1)); }
  FrameListStamp stamp;
};

struct Camera {
  float orthographicSize = 3.6f;
  /// Width / height the camera projects with, stretched over the screen; 0: the screen's own.
  float aspect = 0;
};

/// Interface canvas: children are laid out in canvas units (reference 1920 x 1080, scaled to
/// match the screen's height).
struct Canvas {
  int sortOrder = 0;
};

/// Interface rectangle in canvas units, laid out against the parent rectangle.
struct UIRect {
  Vec2 anchoredPosition;
  Vec2 size{100, 100};  ///< size delta: the size itself when the anchors meet
  Vec2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
};

struct Image {
  std::string picture;
  Color color;
  float fillAmount = 1;  ///< 0..1
  bool enabled = true;
  bool raycastTarget = false;  ///< blocks touches below it
};

struct Label {
  std::string text;
  float fontSize = 40;  ///< canvas units (world labels: 1/100 world units)
  Color color{0, 0, 0, 1};
  bool enabled = true;
};

/// A button's bound call: a method of a controller class on a target object, with an
/// optional argument (buttons pass their number from 1).
struct ClickBinding {
  ObjectId target;
  std::string className;
  std::string method;
  Value arg;               ///< null: no argument
  std::string targetPath;  ///< as written in the scene (for messages)
};

struct Button {
  bool interactable = true;
  std::vector<ClickBinding> onClick;
  std::vector<std::function<void()>> listeners;  ///< added by code
  std::string pressedPicture, disabledPicture;
  bool pressed = false;  ///< pointer is down on it
  void AddListener(std::function<void()> fn) { listeners.push_back(std::move(fn)); }
  void RemoveAllListeners() { listeners.clear(); }
};

/// Drag-scrolled content; the content child moves with the finger along the enabled axes.
struct ScrollView {
  ObjectId content;
  bool horizontal = true, vertical = false;
  bool dragging = false;
};

/// Sprite button with pressed and released pictures that sends `message` to `target` on click.
struct TouchButton {
  std::string normalPicture, pressedPicture;
  ObjectId target;
  std::string message;
  bool pressed = false;
};

struct AudioSource {
  std::string clip;
  float volume = 1;
  bool loop = false;
  bool playOnAwake = false;
  bool mute = false;
  bool playing = false;
  double startedAt = 0;  ///< real seconds
};

struct AnimEvent {
  float time = 0;  ///< seconds into the clip
  std::string method;
  Value arg;
};

struct AnimClip {
  std::string name;
  float length = 1;  ///< seconds
  bool loop = false;
  std::vector<AnimEvent> events;
  std::vector<std::string> frames;  ///< optional sprite pictures shown in turn
};

struct Animation {
  std::vector<AnimClip> clips;
  std::map<std::string, std::string> triggers;  ///< trigger name -> clip it starts
  std::string defaultClip;
  std::string current;
  float time = 0;
  bool enabled = true;
  bool playing = false;
  float speed = 1;
  FrameListStamp stamp;
};

struct Particles {
  bool playing = false;
  bool playOnAwake = false;
  bool loop = false;
  float duration = 1;  ///< seconds
  float elapsed = 0;
  Color color{1, 0.9f, 0.3f, 1};
  FrameListStamp stamp;
};

/// Every component a scene object can carry, once: X(type, member of GameObject, scene-file key).
/// The object's members, copying on Instantiate and the scene readers all follow this list.
#define DINER_COMPONENTS(X)                  \
  X(Sprite, sprite, "sprite")                \
  X(SpriteMask, spriteMask, "spriteMask")    \
  X(Collider, collider, "collider")          \
  X(Body, body, "body")                      \
  X(Camera, camera, "camera")                \
  X(Canvas, canvas, "canvas")                \
  X(UIRect, rect, "rect")                    \
  X(Image, image, "image")                   \
  X(Label, label, "label")                   \
  X(Button, button, "button")                \
  X(ScrollView, scroll, "scroll")            \
  X(TouchButton, touchButton, "touchButton") \
  X(AudioSource, audio, "audio")             \
  X(Animation, animation, "animation")       \
  X(Particles, particles, "particles")

/// What a copied component forgets (a copied sound is not playing yet); nothing by default.
template <class T>
void ResetCopied(T&) {}
inline void ResetCopied(AudioSource& a) {
  a.playing = false;
}

}  // namespace engine
