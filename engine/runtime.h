// Runtime: the object table, scenes, the frame loop, time, timers, sequences, tweens,
// contacts, input, sound and randomness. One runtime is current at a time.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/controller.h"
#include "engine/object.h"
#include "engine/sequence.h"
#include "engine/tween.h"

namespace engine {

using Value = nlohmann::json;

/// Where scene files come from: names and their JSON text.
struct SceneLibrary {
  std::function<std::vector<std::string>()> names;                           ///< scene names (no prefabs)
  std::function<std::optional<std::string>(const std::string&)> read;        ///< scene JSON by name
  std::function<std::optional<std::string>(const std::string&)> readPrefab;  ///< prefab JSON by name
  /// A library over a folder of files: <dir>/<Name>.json, prefabs in <dir>/prefabs.
  static SceneLibrary Folder(const std::string& dir);
};

/// Sound output; the desktop player plays the clips, headless runs need none.
class AudioOut {
 public:
  virtual ~AudioOut() = default;
  virtual void Play(const AudioSource& src, const std::string& clip, float volume, bool loop,
                    uint64_t voice) = 0;
  virtual void Stop(uint64_t voice) = 0;
  virtual void SetMasterVolume(float volume) = 0;
};

/// A background scene load.
struct AsyncLoad {
  std::string scene;
  float progress = 0;                ///< rises to 0.9, then 1 once activated
  bool allowSceneActivation = true;  ///< while false the load holds at 0.9
  bool isDone = false;
};

/// Pointer state of the current frame (one pointer).
struct PointerState {
  bool down = false;  ///< went down this frame
  bool held = false;  ///< is down
  bool up = false;    ///< went up this frame
  Vec3 world;         ///< world units
};

class Runtime {
 public:
  explicit Runtime(SceneLibrary library, uint64_t seed = 1);
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  static Runtime& Current();
  static Runtime* CurrentOrNull();

  // --- objects ---
  GameObject* Create(const std::string& name, GameObject* parent = nullptr);
  GameObject* Get(ObjectId id) const;
  /// Copies a template object (and its subtree); references inside the subtree point at the
  /// copies. The copy is active when the template is (or when `forceActive`).
  GameObject* Instantiate(GameObject* original, GameObject* parent = nullptr, bool keepWorld = true);
  /// Creates an object from a prefab file; null (and a log line) when it does not exist.
  GameObject* InstantiatePrefab(const std::string& prefab, GameObject* parent = nullptr);
  /// Destroys now: the object and its subtree read as gone at once; memory is freed at a
  /// safe point of the frame.
  void DestroyImmediate(GameObject* o);
  /// Destroys at the end of the frame, or after `delay` game seconds.
  void Destroy(GameObject* o, double delay = 0);
  void DontDestroyOnLoad(GameObject* o);
  /// Every live root object: scene roots, then persistent ones.
  std::vector<GameObject*> Roots() const;
  /// Object by name or '/' path, active or not; scene first, then persistent objects.
  GameObject* Find(const std::string& nameOrPath) const;
  /// Active object by name (as the game's "find the object named" lookups).
  GameObject* FindActive(const std::string& name) const;
  GameObject* FindWithTag(const std::string& tag) const;
  std::vector<GameObject*> FindAllWithTag(const std::string& tag) const;
  /// Visits every live object depth-first in tree order (persistent objects after the scene).
  void ForEach(const std::function<void(GameObject*)>& fn) const;
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;

  // --- scenes ---
  const std::string& sceneName() const { return scene_; }
  bool SceneExists(const std::string& name) const;
  /// Loads the scene at the start of the next frame (the old scene's objects are destroyed).
  void LoadScene(const std::string& name);
  /// Loads now (used by tools and at start-up); false with `error` on a broken scene file.
  bool LoadSceneNow(const std::string& name, std::string* error = nullptr);
  /// Background load; progress rises over a few frames and holds at 0.9 while activation
  /// is held back.
  std::shared_ptr<AsyncLoad> LoadSceneAsync(const std::string& name);
  const SceneLibrary& library() const { return library_; }

  // --- frame ---
  /// Runs one frame of `dt` game seconds (before the time scale) and `realDt` real seconds.
  void Step(float dt, float realDt);
  int64_t frameCount() const { return frame_; }
  bool inEndOfFrame() const { return inEndOfFrame_; }

  // --- time ---
  float timeScale = 1;
  double time() const { return time_; }           ///< game seconds since start
  double realTime() const { return realTime_; }   ///< real seconds since start
  float deltaTime() const { return deltaTime_; }  ///< scaled frame time
  float unscaledDeltaTime() const { return realDelta_; }

  // --- input (queued, handled at the start of the next frame) ---
  void PointerDown(Vec3 world);
  void PointerMove(Vec3 world);
  void PointerUp();
  void BackKey();
  const PointerState& pointer() const { return pointer_; }
  bool backPressed() const { return backPressed_; }
  Vec3 accelerometer;  ///< in g
  /// The object that is topmost under a world point and catches touches (null: none).
  GameObject* HitTest(Vec3 world) const;
  /// The interface object (button, scroll view, raycast image, or one with touch controllers)
  /// topmost under a canvas point.
  GameObject* HitTestUI(Vec2 canvasPoint) const;

  // --- camera and screen ---
  int screenWidth = 1280, screenHeight = 720;
  GameObject* mainCamera() const;
  float aspect() const { return float(screenWidth) / float(screenHeight); }
  float orthographicSize() const;
  Vec3 cameraPosition() const;
  Vec2 WorldToScreen(Vec3 world) const;  ///< pixels, origin bottom-left
  Vec3 ScreenToWorld(Vec2 screen) const;
  Vec2 ScreenToCanvas(Vec2 screen) const;  ///< canvas units, origin at the centre
  Vec2 CanvasToScreen(Vec2 canvas) const;
  float canvasScale() const { return float(screenHeight) / 1080.0f; }
  /// Centre of an interface object's rectangle in canvas units, and its size.
  Vec2 RectCenter(const GameObject* o) const;
  Vec2 RectSize(const GameObject* o) const;
  /// Where an object is in world units (interface objects converted from the canvas).
  Vec3 WorldPointOf(const GameObject* o) const;

  // --- sound ---
  void SetAudioOut(AudioOut* out) { audioOut_ = out; }
  /// Clip lengths in seconds (from the sound table); unknown clips last 1 s.
  std::function<float(const std::string&)> clipLength;
  float masterVolume() const { return masterVolume_; }
  void SetMasterVolume(float v);
  void Play(GameObject* o);
  void PlayOneShot(GameObject* o, const std::string& clip, float volume = 1);
  void StopSound(GameObject* o);
  bool IsPlaying(const GameObject* o) const;

  // --- animation and particles ---
  void PlayAnimation(GameObject* o, const std::string& clip);
  void SetTrigger(GameObject* o, const std::string& trigger);
  void Rebind(GameObject* o);
  void PlayParticles(GameObject* o);
  void StopParticles(GameObject* o);
  bool ParticlesPlaying(const GameObject* o) const;

  // --- buttons ---
  /// Clicks a button as a player would: bindings then listeners. False when it is hidden or
  /// not interactable.
  bool Click(GameObject* o);

  // --- randomness (deterministic for a seed) ---
  void Seed(uint64_t seed) { rng_.seed(seed); }
  /// Integer in [min, max) (max exclusive; returns min when max <= min).
  int RandomRange(int min, int max);
  /// Float in [min, max] inclusive.
  float RandomRange(float min, float max);

  // --- diagnostics ---
  /// A diagnostic line (forwarded to the platform log).
  void Log(const std::string& text);
  /// An engine error: logged and counted (the monkey fails on any).
  void Error(const std::string& text);
  int errorCount() const { return errorCount_; }
  std::function<void(const std::string&)> logSink;
  /// The controller whose code is running now (for diagnostics); null between calls.
  Controller* running() const { return running_; }
  /// Marks `c` as running for the guard's lifetime.
  struct RunningScope {
    Runtime& rt;
    Controller* previous;
    RunningScope(Runtime& r, Controller* c) : rt(r), previous(r.running_) { r.running_ = c; }
    ~RunningScope() { rt.running_ = previous; }
    RunningScope(const RunningScope&) = delete;
    RunningScope& operator=(const RunningScope&) = delete;
  };
  /// Called once per frame with the real time, before input (the platform's Poll).
  std::function<void(double)> onFrameStart;

  // --- internals used by Controller, tweens and the loader ---
  void AddInvoke(Controller* c, const std::string& method, double delay, double rate);
  void CancelInvokes(Controller* c, const std::string* method);
  bool HasInvoke(const Controller* c, const std::string& method) const;
  SequenceId AddSequence(Controller* c, Sequence s);
  void StopSequences(Controller* c, SequenceId only = {});
  void StopSequencesOf(GameObject* o);
  void Register(Controller* c);
  void ActivateTree(GameObject* root);
  struct TweenData;
  std::vector<std::unique_ptr<TweenData>>& tweens() { return tweens_; }
  TweenData* FindTween(uint32_t id);
  uint32_t AddTween(std::unique_ptr<TweenData> t);
  /// Builds a scene's objects from JSON (inactive roots; activate with ActivateTree).
  /// Returns false and every error line when the file is broken; nothing is kept then.
  bool BuildFromJson(const std::string& file, const Value& doc, std::vector<GameObject*>& roots,
                     std::vector<std::string>& errors);

 private:
  friend class GameObject;
  friend class Controller;
  struct Slot {
    std::unique_ptr<GameObject> object;
    uint32_t generation = 1;
  };
  struct InvokeEntry {
    Controller* controller;
    ObjectId object;
    std::string method;
    double due;
    double rate;  ///< <= 0: once
    bool cancelled = false;
  };
  struct SequenceEntry {
    uint64_t id;
    Controller* controller;
    ObjectId object;
    Sequence::Handle root;
    bool dead = false;
  };
  struct Delayed {
    ObjectId object;
    double due;
  };

  void DoLoad(const std::string& name);
  void HandleInput();
  void RunStarts();
  void RunUpdates();
  void RunInvokes();
  void RunSequences(bool endOfFrame);
  void RunTweens();
  void CollectFrameLists();
  void RunAnimations();
  void RunPhysics();
  void RunContacts();
  void FlushDestroyed();
  void StepAsyncLoads();
  GameObject* parent_of(GameObject* o) const;
  void MarkDestroyed(GameObject* o);
  bool ResumeSequence(SequenceEntry& e, bool endOfFrame);

  SceneLibrary library_;
  std::vector<Slot> slots_;
  std::vector<uint32_t> freeSlots_;
  std::vector<ObjectId> sceneRoots_, persistentRoots_;
  std::vector<ObjectId> toFree_;
  std::vector<Delayed> delayedDestroy_;
  std::vector<Controller*> controllers_;  ///< in creation order; null once destroyed
  std::vector<InvokeEntry> invokes_;
  std::vector<SequenceEntry> sequences_;
  uint64_t nextSequence_ = 1;
  std::vector<std::unique_ptr<TweenData>> tweens_;
  uint32_t nextTween_ = 1;
  std::string scene_;
  std::optional<std::string> pendingLoad_;
  std::vector<std::shared_ptr<AsyncLoad>> asyncLoads_;
  int64_t frame_ = 0;
  double time_ = 0, realTime_ = 0;
  float deltaTime_ = 0, realDelta_ = 0;
  // input
  struct InputEvent {
    enum Kind { Down, Move, Up, Back } kind;
    Vec3 world;
  };
  std::deque<InputEvent> inputQueue_;
  PointerState pointer_;
  bool backPressed_ = false;
  ObjectId touchTarget_;  ///< object the pointer went down on
  ObjectId uiPress_;      ///< interface object the pointer went down on
  ObjectId dragScroll_;   ///< scroll view being dragged
  Vec2 pressCanvas_, lastCanvas_;
  bool uiDragging_ = false;
  // contacts: sorted pairs of object keys touching last frame
  std::vector<std::pair<uint64_t, uint64_t>> contacts_;
  // what this frame's passes visit (collected once per frame)
  std::vector<ObjectId> withBody_, withCollider_, withAnimation_;
  // sound
  AudioOut* audioOut_ = nullptr;
  float masterVolume_ = 1;
  uint64_t nextVoice_ = 1;
  std::map<uint32_t, uint64_t> voices_;  ///< object slot -> looping voice
  std::mt19937_64 rng_;
  int errorCount_ = 0;
  bool destroyingAll_ = false;
  bool inEndOfFrame_ = false;
  Controller* running_ = nullptr;
  // The main camera found this frame (the drawer asks for it once per sprite).
  mutable ObjectId cameraCache_;
  mutable int64_t cameraFrame_ = -1;
  uint64_t runningSequence_ = 0;
};

}  // namespace engine

#include "engine/runtime_inl.h"
