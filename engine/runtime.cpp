// Runtime: object table, scene loading and the frame step.
#include "engine/runtime.h"

#include <algorithm>
#include <cmath>
#include <iostream>

#include "engine/json_text.h"
#include "engine/reflect.h"
#include "engine/scene_builder.h"

namespace engine {

namespace {
// Keeps game objects in a table of slots, builds and replaces scenes in it, and advances the game
// one frame at a time. An object is addressed by slot index plus generation: destroying it raises
// the generation, so old ids stop matching at once, while its memory stays until FlushDestroyed.
// Copies, prefabs and scenes are built switched off or not yet activated, and ActivateTree then
// runs their Awake and OnEnable. Step fixes the order in which loads, input, controllers, tweens,
// media, contacts and deferred destruction see the shared state, so moving a call there changes
// what later passes observe.
Runtime* g_current = nullptr;
}

Runtime& Runtime::Current() {
  // Dereferences without a check, so a Runtime must exist by now. Code that can run before or
  // after one uses CurrentOrNull.
  return *g_current;
}
Runtime* Runtime::CurrentOrNull() {
  return g_current;
}

Runtime::Runtime(SceneLibrary library, uint64_t seed) : library_(std::move(library)), rng_(seed) {
  slots_.emplace_back();  // index 0 is never used
  // The runtime built last becomes the current one; the destructor clears the pointer only if it
  // still refers to itself.
  g_current = this;
}

Runtime::~Runtime() {
  destroyingAll_ = true;
  // Iterates over a copy because destroying a root erases its id from sceneRoots_ during the loop.
  for (ObjectId id : std::vector<ObjectId>(sceneRoots_))
    if (GameObject* o = Get(id)) MarkDestroyed(o);
  for (ObjectId id : std::vector<ObjectId>(persistentRoots_))
    if (GameObject* o = Get(id)) MarkDestroyed(o);
  FlushDestroyed();
  if (g_current == this) g_current = nullptr;
}

// ---------------------------------------------------------------- objects

GameObject* Runtime::Create(const std::string& name, GameObject* parent) {
  uint32_t index;
  if (!freeSlots_.empty()) {
    // A reused slot keeps the generation raised by the last destroy. If slot 5 held id {5, 1}, the
    // next object there gets {5, 2}, and a stored {5, 1} does not reach it.
    index = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    index = static_cast<uint32_t>(slots_.size());
    slots_.emplace_back();
  }
  // Taken after the table may have grown, since emplace_back can move the slots. GameObject
  // pointers survive such growth because each object has its own heap allocation.
  Slot& slot = slots_[index];
  ++treeVersion_;
  slot.object = std::make_unique<GameObject>();
  GameObject* o = slot.object.get();
  o->runtime_ = this;
  o->id_ = ObjectId{index, slot.generation};
  o->name = name;
  // A null or destroyed parent makes the new object a scene root. Under a parent with a rect or
  // canvas it gets a UIRect straight away.
  if (parent && parent->alive()) {
    o->parent_ = parent->id_;
    parent->children_.push_back(o->id_);
    if (parent->rect || parent->canvas) o->rect = std::make_unique<UIRect>();
  } else {
    sceneRoots_.push_back(o->id_);
  }
  return o;
}

std::vector<GameObject*> Runtime::Roots() const {
  std::vector<GameObject*> out;
  for (ObjectId id : sceneRoots_)
    if (GameObject* o = Get(id)) out.push_back(o);
  for (ObjectId id : persistentRoots_)
    if (GameObject* o = Get(id)) out.push_back(o);
  return out;
}

// Walks with an explicit stack, pushing roots and children in reverse so the first one is popped
// first. Children are read after fn returns, so ones that fn adds under the visited object are
// visited too.
void Runtime::ForEach(const std::function<void(GameObject*)>& fn) const {
  std::vector<GameObject*> stack;
  auto roots = Roots();
  for (auto it = roots.rbegin(); it != roots.rend(); ++it) stack.push_back(*it);
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    fn(o);
    for (int i = o->childCount() - 1; i >= 0; --i)
      if (GameObject* c = o->GetChild(i)) stack.push_back(c);
  }
}

GameObject* Runtime::Find(const std::string& nameOrPath) const {
  // A leading '@' is dropped. For "@Canvas/Panel/Title" the head is "Canvas" and FindChild gets
  // "Panel/Title"; each root named "Canvas" is tried in turn. If no path matches, the whole string
  // is still compared with plain object names.
  std::string n = !nameOrPath.empty() && nameOrPath[0] == '@' ? nameOrPath.substr(1) : nameOrPath;
  if (n.find('/') != std::string::npos) {
    size_t slash = n.find('/');
    std::string head = n.substr(0, slash);
    for (GameObject* r : Roots())
      if (r->name == head)
        if (GameObject* c = r->FindChild(n.substr(slash + 1))) return c;
  }
  GameObject* found = nullptr;
  ForEach([&](GameObject* o) {
    // ForEach cannot stop early, so the test on found keeps the first match in tree order and lets
    // the rest of the walk pass by.
    if (!found && o->name == n) found = o;
  });
  return found;
}

// Compares the plain name only, without the '@' and path handling of Find, and requires the object
// and its ancestors to be active.
GameObject* Runtime::FindActive(const std::string& name) const {
  GameObject* found = nullptr;
  ForEach([&](GameObject* o) {
    if (!found && o->name == name && o->activeInHierarchy()) found = o;
  });
  return found;
}

GameObject* Runtime::FindWithTag(const std::string& tag) const {
  GameObject* found = nullptr;
  ForEach([&](GameObject* o) {
    if (!found && o->tag == tag && o->activeInHierarchy()) found = o;
  });
  return found;
}

std::vector<GameObject*> Runtime::FindAllWithTag(const std::string& tag) const {
  std::vector<GameObject*> out;
  ForEach([&](GameObject* o) {
    if (o->tag == tag && o->activeInHierarchy()) out.push_back(o);
  });
  return out;
}

namespace {
template <class T>
std::unique_ptr<T> CopyOf(const std::unique_ptr<T>& p) {
  return p ? std::make_unique<T>(*p) : nullptr;
}
}  // namespace

// Works in passes: copy the tree with its components, redirect component references, copy the
// controllers, then restore the active flags and activate. A reference may point to an object that
// comes later in the subtree, so the id map has to be complete before any reference is translated.
GameObject* Runtime::Instantiate(GameObject* original, GameObject* parent, bool keepWorld) {
  if (!original || !original->alive()) {
    Error("Instantiate: the template object is missing");
    return nullptr;
  }
  std::map<uint64_t, ObjectId> remap;
  // Packs both halves of an id into one map key, index in the upper 32 bits. Index 3 with
  // generation 2 gives 3 * 4294967296 + 2 = 12884901890.
  auto key = [](ObjectId id) { return (uint64_t(id.index) << 32) | id.generation; };
  std::vector<std::pair<GameObject*, GameObject*>> pairs;  // original, copy
  std::function<GameObject*(GameObject*, GameObject*)> copyTree = [&](GameObject* src,
                                                                      GameObject* dstParent) {
    GameObject* o = Create(src->name, dstParent);
    o->tag = src->tag;
    // Copies stay switched off until their references and controllers are in place; the flags are
    // restored from pairs near the end.
    o->activeSelf_ = false;
    o->position_ = src->position_;
    o->rotation_ = src->rotation_;
    o->scale_ = src->scale_;
// Expanded once per entry of DINER_COMPONENTS, so a component type added to that list is copied
// here too. A component the source lacks stays null.
#define DINER_COPY_COMPONENT(Type, member, key) \
  o->member = CopyOf(src->member);              \
  if (o->member) ResetCopied(*o->member);
    DINER_COMPONENTS(DINER_COPY_COMPONENT)
#undef DINER_COPY_COMPONENT
    remap[key(src->id_)] = o->id_;
    pairs.emplace_back(src, o);
    for (int i = 0; i < src->childCount(); ++i)
      if (GameObject* c = src->GetChild(i)) copyTree(c, o);
    return o;
  };
  Vec3 worldPos = original->position();
  Vec3 worldRot = original->rotation();
  GameObject* root = copyTree(original, parent);
  // The copied position and rotation are relative to a parent, so a new parent would shift the
  // copy. A rootless template at x = 2 placed under an unrotated, unscaled parent at x = 10 would
  // land at 12; this puts it back at 2. UI objects keep their copied values.
  if (keepWorld && !root->IsUI()) {
    root->SetPosition(worldPos);
    root->SetRotation(worldRot);
  }
  auto mapId = [&](ObjectId id) {
    auto it = remap.find(key(id));
    // Ids outside the copied subtree are returned unchanged, so a button that targets an outside
    // object still targets that object in the copy.
    return it == remap.end() ? id : it->second;
  };
  for (auto& [src, dst] : pairs) {
    if (dst->button)
      for (auto& b : dst->button->onClick) b.target = mapId(b.target);
    if (dst->scroll) dst->scroll->content = mapId(dst->scroll->content);
    if (dst->touchButton) dst->touchButton->target = mapId(dst->touchButton->target);
  }
  // Controllers: copy every registered field; references into the copied subtree follow it.
  for (auto& [src, dst] : pairs) {
    for (const auto& c : src->controllers()) {
      const ClassInfo* info = c->classInfo();
      if (!info || !info->create) {
        Error("Instantiate: cannot copy an unregistered controller on " + src->Path());
        continue;
      }
      // The copy is a fresh instance. Only registered fields, enabled_ and the links set here are
      // carried over, not awoken_ or started_, so the copy goes through Awake and Start itself.
      auto copy = info->create();
      copy->class_ = info;
      copy->enabled_ = c->enabled_;
      copy->object_ = dst;
      DecodeContext ctx;
      ctx.owner = dst->id_;
      // Clone mode passes object references as a "$id" pair of index and generation; this turns
      // the pair back into an id and redirects it when it lies in the copied subtree.
      ctx.resolve = [&](const Value& v, std::string& err) -> ObjectId {
        if (v.is_object() && v.contains("$id")) {
          ObjectId id{v["$id"][0].get<uint32_t>(), v["$id"][1].get<uint32_t>()};
          return mapId(id);
        }
        err = "unexpected reference";
        return {};
      };
      for (const auto& f : info->fields) {
        std::string err;
        ctx.field = f.name.c_str();
        f.set(*copy, f.get(*c, EncodeMode::Clone), ctx, err);
      }
      dst->controllers_.push_back(std::move(copy));
      // The object owns the controller, and the runtime's list gets a plain pointer. That pointer
      // stays valid when controllers_ grows, as only the owning pointers move.
      Register(dst->controllers_.back().get());
    }
  }
  // Written directly to the field, so no callback runs here. ActivateTree does that below, once
  // all flags are right, and only if the parents are active as well.
  for (auto& [src, dst] : pairs) dst->activeSelf_ = src->activeSelf_;
  if (root->activeInHierarchy()) ActivateTree(root);
  return root;
}

GameObject* Runtime::InstantiatePrefab(const std::string& prefab, GameObject* parent) {
  auto text = library_.readPrefab ? library_.readPrefab(prefab) : std::nullopt;
  if (!text) {
    Error("no prefab named \"" + prefab + "\"");
    return nullptr;
  }
  const auto parsed = ParseSceneFile(*text);
  const std::string& tooDeep = parsed->tooDeep;
  std::vector<GameObject*> roots;
  std::vector<std::string> errors;
  if (!tooDeep.empty()) errors.push_back("prefabs/" + prefab + ".json: (file): " + tooDeep);
  // The build is skipped when the file nests too deeply. Any of the three failures logs the
  // collected errors and returns null.
  if (!tooDeep.empty() ||
      !BuildFromTemplate("prefabs/" + prefab + ".json", TemplateOf(*parsed), roots, errors) ||
      roots.empty()) {
    for (auto& e : errors) Error(e);
    return nullptr;
  }
  GameObject* root = roots.front();
  if (parent) {
    bool active = root->activeSelf_;
    // The root counts as inactive while it moves, so its controllers are first woken by the
    // ActivateTree call below, already under the final parent.
    root->activeSelf_ = false;
    root->SetParent(parent, false);
    root->activeSelf_ = active;
  }
  if (root->activeInHierarchy()) ActivateTree(root);
  return root;
}

void Runtime::MarkDestroyed(GameObject* o) {
  DestroyTree(o, false);
}

// parentGoes is true for the recursive calls: the parent then clears its child list in one pass,
// and the child skips searching it. Destroying an object that is already gone does nothing, so
// repeated requests are harmless.
void Runtime::DestroyTree(GameObject* o, bool parentGoes) {
  if (!o || !o->alive_) return;
  ++treeVersion_;
  // Children first, so a parent's OnDestroy still sees a consistent tree above it.
  if (!o->children_.empty()) {
    // Uses a copy of the list, since OnDisable and OnDestroy of the children may change the
    // original while it is being walked.
    for (ObjectId cid : std::vector<ObjectId>(o->children_))
      if (GameObject* c = Get(cid)) DestroyTree(c, true);
    // The children leave the list in one pass, not one search each.
    auto& ch = o->children_;
    ch.erase(std::remove_if(ch.begin(), ch.end(), [&](ObjectId id) { return !Get(id); }), ch.end());
  }
  for (auto& c : o->controllers_) {
    if (c->destroyed_) continue;
    // OnDisable runs only to match an earlier OnEnable, and OnDestroy only after Awake. An object
    // that was never activated therefore goes without callbacks. The flag is cleared first so a
    // nested call cannot run OnDisable twice.
    if (c->onEnableCalled_) {
      c->onEnableCalled_ = false;
      c->OnDisable();
    }
    if (c->awoken_) c->OnDestroy();
    // Its calls, sequences and place in the update list go at the next sweep.
    c->destroyed_ = true;
  }
  media_.Forget(o);
  GameObject* parent = parent_of(o);
  if (parent && !parentGoes && !destroyingAll_) {
    auto& ch = parent->children_;
    ch.erase(std::remove(ch.begin(), ch.end(), o->id_), ch.end());
  }
  // Only objects without a parent are roots; a batch of roots leaves in one pass.
  if (!parent && !batchRoots_) {
    auto drop = [&](std::vector<ObjectId>& list) {
      list.erase(std::remove(list.begin(), list.end(), o->id_), list.end());
    };
    drop(sceneRoots_);
    drop(persistentRoots_);
  }
  o->alive_ = false;
  // From here ids with the old generation no longer match, yet the object stays allocated, so
  // pointers held further up the call stack remain readable. The slot is not offered for reuse
  // until FlushDestroyed.
  slots_[o->id_.index].generation++;
  toFree_.push_back(o->id_);
}

// Checks range, liveness and generation, so a parent that was destroyed, or whose slot now holds
// another object, reads as no parent.
GameObject* Runtime::parent_of(GameObject* o) const {
  if (!o->parent_ || o->parent_.index >= slots_.size()) return nullptr;
  const Slot& s = slots_[o->parent_.index];
  return s.object && s.object->alive_ && s.generation == o->parent_.generation ? s.object.get() : nullptr;
}

void Runtime::DestroyRoots(const std::vector<ObjectId>& roots) {
  // While set, destroyed roots stay in the root lists as dead ids, which Roots skips through Get.
  // The two sweeps below then remove them in one pass per list instead of one search per root.
  batchRoots_ = true;
  for (ObjectId id : roots)
    if (GameObject* o = Get(id)) MarkDestroyed(o);
  batchRoots_ = false;
  auto sweep = [&](std::vector<ObjectId>& list) {
    list.erase(std::remove_if(list.begin(), list.end(), [&](ObjectId id) { return !Get(id); }), list.end());
  };
  sweep(sceneRoots_);
  sweep(persistentRoots_);
}

void Runtime::DestroyImmediate(GameObject* o) {
  MarkDestroyed(o);
}

// Only records the request; Step carries it out after the controllers have run. With time_ at 10,
// a delay of 2 is due at 12, and a negative delay counts as 0. The clock is scaled game time, so a
// delay does not run down while timeScale is 0.
void Runtime::Destroy(GameObject* o, double delay) {
  if (!o || !o->alive_ || o == RefLog::StandIn()) return;
  o->pendingDestroy_ = true;
  delayedDestroy_.push_back({o->id_, time_ + std::max(0.0, delay)});
}

void Runtime::DontDestroyOnLoad(GameObject* o) {
  if (!o || !o->alive_) return;
  ++treeVersion_;
  // Only roots can be persistent, so a child is first detached with its world placement kept.
  // LoadSceneNow destroys the ids in sceneRoots_ alone, which is why moving the id to the other
  // list lets the object outlive a scene change.
  if (o->parent()) o->SetParent(nullptr, true);
  sceneRoots_.erase(std::remove(sceneRoots_.begin(), sceneRoots_.end(), o->id_), sceneRoots_.end());
  if (std::find(persistentRoots_.begin(), persistentRoots_.end(), o->id_) == persistentRoots_.end())
    persistentRoots_.push_back(o->id_);
  o->persistent = true;
}

// Must run where no controller code is on the stack, because it frees the objects and the
// controllers they own. The scheduler and the update list let go of destroyed controllers first:
// both steps come before the memory is released, and the list test reads destroyed_ through the
// pointer.
void Runtime::FlushDestroyed() {
  scheduler_.Sweep();
  controllers_.erase(std::remove_if(controllers_.begin(), controllers_.end(),
                                    [](Controller* c) { return !c || c->destroyed_; }),
                     controllers_.end());
  for (ObjectId id : toFree_) {
    Slot& s = slots_[id.index];
    s.object.reset();
    freeSlots_.push_back(id.index);
  }
  toFree_.clear();
}

// ---------------------------------------------------------------- scenes

bool Runtime::SceneExists(const std::string& name) const {
  // The direct check is preferred when the library has one; otherwise the full name list is
  // searched, and a library with neither has no scenes.
  if (library_.exists) return library_.exists(name);
  if (!library_.names) return false;
  auto names = library_.names();
  return std::find(names.begin(), names.end(), name) != names.end();
}

void Runtime::LoadScene(const std::string& name) {
  if (!SceneExists(name)) {
    Error("LoadScene: no scene named \"" + name + "\"");
    return;
  }
  // Only the name is kept until the next Step, so a second request in the same frame replaces the
  // first.
  pendingLoad_ = name;
}

std::shared_ptr<AsyncLoad> Runtime::LoadSceneAsync(const std::string& name) {
  auto op = std::make_shared<AsyncLoad>();
  op->scene = name;
  if (!SceneExists(name)) {
    Error("LoadSceneAsync: no scene named \"" + name + "\"");
    // An unknown scene yields a finished operation, so code waiting on isDone does not wait
    // forever.
    op->isDone = true;
    return op;
  }
  asyncLoads_.push_back(op);
  return op;
}

void Runtime::StepAsyncLoads() {
  for (auto& op : asyncLoads_) {
    if (op->isDone) continue;
    // Progress goes 0.3, 0.6, 0.9, so a load allowed to activate does so on its third step. It
    // then only sets pendingLoad_: the scene itself is swapped at the start of the next Step,
    // after isDone has turned true.
    op->progress = std::min(0.9f, op->progress + 0.3f);
    if (op->progress >= 0.9f && op->allowSceneActivation) {
      pendingLoad_ = op->scene;
      op->progress = 1;
      op->isDone = true;
    }
  }
  asyncLoads_.erase(
      std::remove_if(asyncLoads_.begin(), asyncLoads_.end(), [](const auto& op) { return op->isDone; }),
      asyncLoads_.end());
}

bool Runtime::LoadSceneNow(const std::string& name, std::string* error) {
  auto text = library_.read ? library_.read(name) : std::nullopt;
  if (!text) {
    std::string e = "no scene named \"" + name + "\"";
    if (error) *error = e;
    Error(e);
    return false;
  }
  const auto parsed = ParseSceneFile(*text);
  const std::string& tooDeep = parsed->tooDeep;
  // Taken before the build, because new roots join sceneRoots_ as they are created. The old scene
  // is destroyed only after a successful build, so a broken file leaves it running.
  std::vector<ObjectId> oldRoots = sceneRoots_;
  std::vector<GameObject*> roots;
  std::vector<std::string> errors;
  if (!tooDeep.empty()) errors.push_back(name + ".json: (file): " + tooDeep);
  if (!tooDeep.empty() || !BuildFromTemplate(name + ".json", TemplateOf(*parsed), roots, errors)) {
    std::string all;
    for (auto& e : errors) {
      Error(e);
      all += (all.empty() ? "" : "; ") + e;
    }
    if (error) *error = all;
    return false;
  }
  // The old scene goes; what it held is released at the next safe point.
  DestroyRoots(oldRoots);
  // A due time of -1 marks an entry as finished; Step skips and erases it.
  for (auto& d : delayedDestroy_)
    if (!Get(d.object)) d.due = -1;
  // These resets come after the old objects are gone and before any new controller wakes, so Awake
  // code already sees cleared input, the new scene name and the raised load count.
  input_.Reset();
  contacts_.Reset();
  view_.Reset();
  scene_ = name;
  ++sceneLoads_;
  // Activating one root may destroy a later one, hence the alive test. The pointer can still be
  // read because memory is not released before FlushDestroyed.
  for (GameObject* r : roots)
    if (r->alive() && r->activeInHierarchy()) ActivateTree(r);
  return true;
}

void Runtime::DoLoad(const std::string& name) {
  // Cleared before loading, so a LoadScene call made from Awake in the new scene is kept for the
  // next frame.
  pendingLoad_.reset();
  LoadSceneNow(name);
  FlushDestroyed();
}

// ---------------------------------------------------------------- lifecycle

void Runtime::Register(Controller* c) {
  ++controllersAdded_;
  // Registration order is the order in which Start and Update run.
  controllers_.push_back(c);
}

// The stack holds ids, not pointers, and each is looked up again when popped, since callbacks may
// destroy or switch off objects still waiting. Children are pushed after their parent's callbacks,
// so they reflect changes made there.
void Runtime::ActivateTree(GameObject* root) {
  // Parent first, each object's controllers in order: Awake (once) then OnEnable.
  std::vector<ObjectId> stack{root->id_};
  while (!stack.empty()) {
    GameObject* o = Get(stack.back());
    stack.pop_back();
    if (!o || !o->activeInHierarchy()) continue;
    // The size is read again on each pass because Awake or OnEnable may add controllers to this
    // same object.
    for (size_t i = 0; i < o->controllers_.size(); ++i) {
      Controller* c = o->controllers_[i].get();
      if (c->destroyed_ || !o->activeInHierarchy()) continue;
      RunningScope scope(*this, c);
      if (!c->awoken_) {
        // Set before the call, so a nested activation of the same tree does not run Awake again.
        c->awoken_ = true;
        c->Awake();
      }
      // Everything is tested again after Awake, which may have disabled or destroyed the
      // controller or switched its object off.
      if (c->enabled_ && !c->onEnableCalled_ && !c->destroyed_ && o->activeInHierarchy()) {
        c->onEnableCalled_ = true;
        c->OnEnable();
      }
    }
    if (!o->alive() || !o->activeInHierarchy()) continue;
    if (o->animation && !o->animation->defaultClip.empty())
      media_.PlayAnimation(o, o->animation->defaultClip);
    if (o->particles && o->particles->playOnAwake) media_.PlayParticles(o);
    if (o->audio && o->audio->playOnAwake) media_.Play(o);
    for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(*it);
  }
}

void Runtime::RunStarts() {
  // The bound is live, so controllers registered during a Start are started in this same pass. One
  // that is inactive or disabled keeps started_ false and is tried again next frame.
  for (size_t i = 0; i < controllers_.size(); ++i) {
    Controller* c = controllers_[i];
    if (c && !c->started_ && c->isActiveAndEnabled()) {
      c->started_ = true;
      RunningScope scope(*this, c);
      c->Start();
    }
  }
}

void Runtime::RunUpdates() {
  // The count is fixed up front, so controllers added during an Update are left for the next
  // frame, where RunStarts reaches them first.
  size_t n = controllers_.size();
  for (size_t i = 0; i < n && i < controllers_.size(); ++i) {
    Controller* c = controllers_[i];
    if (c && c->started_ && c->isActiveAndEnabled()) {
      RunningScope scope(*this, c);
      c->Update();
    }
  }
}

void Runtime::Step(float dt, float realDt) {
  ++frame_;
  // Only game time is scaled. With dt and realDt both 0.02 and timeScale 0.5, time_ grows by 0.01
  // and realTime_ by 0.02.
  deltaTime_ = dt * timeScale;
  realDelta_ = realDt;
  time_ += deltaTime_;
  realTime_ += realDt;
  if (onFrameStart) onFrameStart(realTime_);
  if (pendingLoad_) {
    // DoLoad clears the pending name first; it must not read the string it just freed.
    std::string name = *pendingLoad_;
    DoLoad(name);
  }
  input_.Handle();
  if (onInputHandled) onInputHandled();
  RunStarts();
  RunUpdates();
  scheduler_.RunInvokes();
  scheduler_.RunSequences(false);
  tweens_.Step();
  // Gathered after controllers, sequences and tweens have had their turn, so objects they created
  // or switched on are in the lists for the media and contact passes below.
  CollectFrameLists();
  media_.Step(withAnimation_);
  contacts_.MoveBodies(withBody_);
  contacts_.Step(withCollider_, listsCollected_);
  scheduler_.RunSequences(true);
  for (auto& d : delayedDestroy_) {
    if (d.due >= 0 && d.due <= time_ + 1e-9) {
      if (GameObject* o = Get(d.object)) MarkDestroyed(o);
      d.due = -1;
    }
  }
  delayedDestroy_.erase(std::remove_if(delayedDestroy_.begin(), delayedDestroy_.end(),
                                       [](const Delayed& d) { return d.due < 0; }),
                        delayedDestroy_.end());
  FlushDestroyed();
  StepAsyncLoads();
}

void Runtime::CollectFrameLists() {
  // The lists stand while no object was made, destroyed, moved in the tree or switched on or
  // off, and no collider, body, animation or particles came or went. Switched-off colliders
  // stay listed: the contact pass skips them.
  uint64_t components = FrameListStamp::changes.load(std::memory_order_relaxed);
  // treeVersion_ starts at 1 and listsTreeVersion_ at 0, so the first call collects.
  if (treeVersion_ == listsTreeVersion_ && components == listsComponents_) return;
  listsTreeVersion_ = treeVersion_;
  listsComponents_ = components;
  ++listsCollected_;
  withBody_.clear();
  withCollider_.clear();
  withAnimation_.clear();
  // One walk over the active tree; inactive subtrees are skipped whole.
  walk_.clear();
  // Persistent roots are pushed first and thus popped last, which gives scene objects before
  // persistent ones, as in ForEach.
  for (auto it = persistentRoots_.rbegin(); it != persistentRoots_.rend(); ++it)
    if (GameObject* o = Get(*it)) walk_.push_back(o);
  for (auto it = sceneRoots_.rbegin(); it != sceneRoots_.rend(); ++it)
    if (GameObject* o = Get(*it)) walk_.push_back(o);
  while (!walk_.empty()) {
    GameObject* o = walk_.back();
    walk_.pop_back();
    // Testing the object's own flag is enough, because children are pushed only from active
    // parents.
    if (!o->activeSelf_) continue;
    if (o->body) withBody_.push_back(o->id_);
    if (o->collider) withCollider_.push_back(o->id_);
    if (o->animation || o->particles) withAnimation_.push_back(o->id_);
    for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it)
      if (GameObject* c = Get(*it)) walk_.push_back(c);
  }
}

// ---------------------------------------------------------------- randomness and logging

int Runtime::RandomRange(int min, int max) {
  if (max <= min) return min;
  // The distribution includes both ends, so 1 is taken off max: a range of 1 to 4 yields 1, 2 or
  // 3. An empty range returns above without drawing, which leaves the random sequence where it
  // was.
  std::uniform_int_distribution<int> d(min, max - 1);
  return d(rng_);
}

float Runtime::RandomRange(float min, float max) {
  if (max <= min) return min;
  std::uniform_real_distribution<float> d(min, max);
  return d(rng_);
}

void Runtime::Log(const std::string& text) {
  if (logSink)
    logSink(text);
  else
    std::cerr << text << "\n";
}

void Runtime::Error(const std::string& text) {
  ++errorCount_;
  Log("error: " + text);
}

bool Runtime::HasPendingWork() const {
  if (pendingLoad_ || !delayedDestroy_.empty() || scheduler_.HasPendingWork() || tweens_.HasFiniteTween())
    return true;
  // A background load held back by allowSceneActivation still counts as pending until it is done.
  for (const auto& a : asyncLoads_)
    if (a && !a->isDone) return true;
  return false;
}

}  // namespace engine
