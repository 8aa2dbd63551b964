// Runtime: the object table, scene loading and the frame step, with its parts (scheduler,
// tweens, contacts, media, input router, view). One runtime is current at a time.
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

#include "engine/contacts.h"
#include "engine/controller.h"
#include "engine/input.h"
#include "engine/media.h"
#include "engine/object.h"
#include "engine/scheduler.h"
#include "engine/sequence.h"
#include "engine/tween.h"
#include "engine/tween_runner.h"
#include "engine/view.h"

namespace engine {

using Value = nlohmann::json;
struct SceneTemplate;

/// Where scene files come from: names and their JSON text.
struct SceneLibrary {
  std::function<std::vector<std::string>()> names;                           ///< scene names (no prefabs)
  std::function<std::optional<std::string>(const std::string&)> read;        ///< scene JSON by name
  std::function<std::optional<std::string>(const std::string&)> readPrefab;  ///< prefab JSON by name
  /// Whether a scene of that name exists, without listing them all (optional: else `names` is searched).
  std::function<bool(const std::string&)> exists;
  /// A library over a folder of files: <dir>/<Name>.json, prefabs in <dir>/prefabs.
  static SceneLibrary Folder(const std::string& dir);
};

/// A background scene load.
struct AsyncLoad {
  std::string scene;
  float progress = 0;                ///< rises to 0.9, then 1 once activated
  bool allowSceneActivation = true;  ///< while false the load holds at 0.9
  bool isDone = false;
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
  /// Visits every object active in the hierarchy, in the order of ForEach; switched-off
  /// subtrees are skipped whole.
  template <class F>
  void ForEachActive(F&& fn) const;
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;

  // --- scenes ---
  const std::string& sceneName() const { return scene_; }
  /// Scenes loaded since start, the same scene again included.
  int sceneLoads() const { return sceneLoads_; }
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
  /// Rises whenever an object is created or destroyed, changes parent or sibling place, or is
  /// switched on or off (what cached lookups such as the main camera depend on).
  uint64_t treeVersion() const { return treeVersion_; }
  /// Rises whenever a controller is added anywhere (what cached looks at an object's controllers
  /// depend on).
  uint64_t controllersAdded() const { return controllersAdded_; }
  /// Something the game is waiting for: a due one-off call, a running sequence, a tween that will
  /// finish, a scene load or a delayed destroy. Idle loops (repeating calls, endless tweens) are not.
  bool HasPendingWork() const;
  bool inEndOfFrame() const { return scheduler_.inEndOfFrame(); }

  // --- time ---
  float timeScale = 1;
  double time() const { return time_; }           ///< game seconds since start
  double realTime() const { return realTime_; }   ///< real seconds since start
  float deltaTime() const { return deltaTime_; }  ///< scaled frame time
  float unscaledDeltaTime() const { return realDelta_; }

  // --- parts ---
  Scheduler& scheduler() { return scheduler_; }
  TweenRunner& tweens() { return tweens_; }
  Contacts& contacts() { return contacts_; }
  Media& media() { return media_; }
  const Media& media() const { return media_; }
  InputRouter& input() { return input_; }
  const InputRouter& input() const { return input_; }
  const View& view() const { return view_; }

  // --- input (queued, handled at the start of the next frame) ---
  void PointerDown(Vec3 world) { input_.PointerDown(world); }
  void PointerMove(Vec3 world) { input_.PointerMove(world); }
  /// Releases where the last queued press or move was.
  void PointerUp() { input_.PointerUp(); }
  /// Releases at a world point.
  void PointerUp(Vec3 world) { input_.PointerUp(world); }
  void BackKey() { input_.BackKey(); }
  const PointerState& pointer() const { return input_.pointer(); }
  bool backPressed() const { return input_.backPressed(); }
  Vec3 accelerometer;  ///< in g
  GameObject* HitTest(Vec3 world) const { return input_.HitTest(world); }
  GameObject* HitTestUI(Vec2 canvasPoint) const { return input_.HitTestUI(canvasPoint); }
  /// Clicks a button as a player would (see InputRouter::Click).
  bool Click(GameObject* o) { return input_.Click(o); }

  // --- camera and screen ---
  int screenWidth = 1280, screenHeight = 720;
  float aspect() const { return float(screenWidth) / float(screenHeight); }
  GameObject* mainCamera() const { return view_.mainCamera(); }
  float orthographicSize() const { return view_.orthographicSize(); }
  float cameraAspect() const { return view_.cameraAspect(); }
  Vec3 cameraPosition() const { return view_.cameraPosition(); }
  Vec2 WorldToScreen(Vec3 world) const { return view_.WorldToScreen(world); }
  Vec3 ScreenToWorld(Vec2 screen) const { return view_.ScreenToWorld(screen); }
  Vec2 ScreenToCanvas(Vec2 screen) const { return view_.ScreenToCanvas(screen); }
  Vec2 CanvasToScreen(Vec2 canvas) const { return view_.CanvasToScreen(canvas); }
  float canvasScale() const { return view_.canvasScale(); }
  Vec2 RectCenter(const GameObject* o) const { return view_.RectCenter(o); }
  Vec2 RectSize(const GameObject* o) const { return view_.RectSize(o); }
  Vec3 WorldPointOf(const GameObject* o) const { return view_.WorldPointOf(o); }

  // --- sound, animation and particles ---
  void SetAudioOut(AudioOut* out) { media_.SetAudioOut(out); }
  float masterVolume() const { return media_.masterVolume(); }
  void SetMasterVolume(float v) { media_.SetMasterVolume(v); }
  void Play(GameObject* o) { media_.Play(o); }
  void PlayOneShot(GameObject* o, const std::string& clip, float volume = 1) {
    media_.PlayOneShot(o, clip, volume);
  }
  void StopSound(GameObject* o) { media_.StopSound(o); }
  bool IsPlaying(const GameObject* o) const { return media_.IsPlaying(o); }
  void PlayAnimation(GameObject* o, const std::string& clip) { media_.PlayAnimation(o, clip); }
  void SetTrigger(GameObject* o, const std::string& trigger) { media_.SetTrigger(o, trigger); }
  void Rebind(GameObject* o) { media_.Rebind(o); }
  void PlayParticles(GameObject* o) { media_.PlayParticles(o); }
  void StopParticles(GameObject* o) { media_.StopParticles(o); }
  bool ParticlesPlaying(const GameObject* o) const { return media_.ParticlesPlaying(o); }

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
  /// Called once per frame after input, before the scene's controllers run (the back key).
  std::function<void()> onInputHandled;

  /// Builds a scene's objects from JSON (inactive roots; activate with ActivateTree).
  /// Returns false and every error line when the file is broken; nothing is kept then.
  bool BuildFromJson(const std::string& file, const Value& doc, std::vector<GameObject*>& roots,
                     std::vector<std::string>& errors);
  /// Builds from a file read into a template (see BuildFromJson).
  bool BuildFromTemplate(const std::string& file, const SceneTemplate& t, std::vector<GameObject*>& roots,
                         std::vector<std::string>& errors);
  /// Activates a built tree: Awake (once) then OnEnable, parent first.
  void ActivateTree(GameObject* root);

 private:
  friend class GameObject;
  friend class Controller;
  friend class SceneBuilder;
  struct Slot {
    std::unique_ptr<GameObject> object;
    uint32_t generation = 1;
  };
  struct Delayed {
    ObjectId object;
    double due;
  };

  void Register(Controller* c);
  void DoLoad(const std::string& name);
  void RunStarts();
  void RunUpdates();
  void CollectFrameLists();
  void FlushDestroyed();
  void StepAsyncLoads();
  GameObject* parent_of(GameObject* o) const;
  void MarkDestroyed(GameObject* o);
  void DestroyTree(GameObject* o, bool parentGoes);
  /// Destroys these roots and sweeps the root lists once.
  void DestroyRoots(const std::vector<ObjectId>& roots);

  SceneLibrary library_;
  std::vector<Slot> slots_;
  std::vector<uint32_t> freeSlots_;
  std::vector<ObjectId> sceneRoots_, persistentRoots_;
  std::vector<ObjectId> toFree_;
  std::vector<Delayed> delayedDestroy_;
  std::vector<Controller*> controllers_;  ///< in creation order; null once destroyed
  std::string scene_;
  std::optional<std::string> pendingLoad_;
  std::vector<std::shared_ptr<AsyncLoad>> asyncLoads_;
  int64_t frame_ = 0;
  double time_ = 0, realTime_ = 0;
  int sceneLoads_ = 0;
  float deltaTime_ = 0, realDelta_ = 0;
  // what this frame's passes visit (collected once per frame)
  std::vector<ObjectId> withBody_, withCollider_, withAnimation_;
  std::vector<GameObject*> walk_;
  mutable std::vector<GameObject*> visitStack_;  ///< ForEachActive's
  // the tree and the component count the lists were collected at (they stand until either moves)
  uint64_t listsTreeVersion_ = 0, listsComponents_ = 0;
  uint64_t listsCollected_ = 0;  ///< rises each time the lists are collected anew
  std::mt19937_64 rng_;
  int errorCount_ = 0;
  bool destroyingAll_ = false;
  bool batchRoots_ = false;
  uint64_t controllersAdded_ = 0;
  uint64_t treeVersion_ = 1;  ///< roots being destroyed leave the root lists in one sweep
  Controller* running_ = nullptr;
  // The parts (after the object table: they are built last and go first).
  Scheduler scheduler_{*this};
  TweenRunner tweens_{*this};
  Contacts contacts_{*this};
  Media media_{*this};
  InputRouter input_{*this};
  View view_{*this};
};

}  // namespace engine

#include "engine/runtime_inl.h"
