// Runtime: object table, scene loading and the frame loop.
#include "engine/runtime.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <iterator>

#include "engine/reflect.h"
#include "engine/tween_data.h"

namespace engine {

namespace {
Runtime* g_current = nullptr;
}

Runtime& Runtime::Current() {
  return *g_current;
}
Runtime* Runtime::CurrentOrNull() {
  return g_current;
}

Runtime::Runtime(SceneLibrary library, uint64_t seed) : library_(std::move(library)), rng_(seed) {
  slots_.emplace_back();  // index 0 is never used
  g_current = this;
  clipLength = [](const std::string&) { return 1.0f; };
}

Runtime::~Runtime() {
  destroyingAll_ = true;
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
    index = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    index = static_cast<uint32_t>(slots_.size());
    slots_.emplace_back();
  }
  Slot& slot = slots_[index];
  slot.object = std::make_unique<GameObject>();
  GameObject* o = slot.object.get();
  o->runtime_ = this;
  o->id_ = ObjectId{index, slot.generation};
  o->name = name;
  if (parent && parent->alive()) {
    o->parent_ = parent->id_;
    parent->children_.push_back(o->id_);
    if (parent->rect || parent->canvas) o->rect = std::make_unique<UIRect>();
  } else {
    sceneRoots_.push_back(o->id_);
  }
  return o;
}

GameObject* Runtime::Get(ObjectId id) const {
  if (!id || id.index >= slots_.size()) return nullptr;
  const Slot& s = slots_[id.index];
  if (s.generation != id.generation || !s.object || !s.object->alive_) return nullptr;
  return s.object.get();
}

std::vector<GameObject*> Runtime::Roots() const {
  std::vector<GameObject*> out;
  for (ObjectId id : sceneRoots_)
    if (GameObject* o = Get(id)) out.push_back(o);
  for (ObjectId id : persistentRoots_)
    if (GameObject* o = Get(id)) out.push_back(o);
  return out;
}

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
    if (!found && o->name == n) found = o;
  });
  return found;
}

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

GameObject* Runtime::Instantiate(GameObject* original, GameObject* parent, bool keepWorld) {
  if (!original || !original->alive()) {
    Error("Instantiate: the template object is missing");
    return nullptr;
  }
  std::map<uint64_t, ObjectId> remap;
  auto key = [](ObjectId id) { return (uint64_t(id.index) << 32) | id.generation; };
  std::vector<std::pair<GameObject*, GameObject*>> pairs;  // original, copy
  std::function<GameObject*(GameObject*, GameObject*)> copyTree = [&](GameObject* src,
                                                                      GameObject* dstParent) {
    GameObject* o = Create(src->name, dstParent);
    o->tag = src->tag;
    o->activeSelf_ = false;
    o->localPosition = src->localPosition;
    o->localRotation = src->localRotation;
    o->localScale = src->localScale;
    o->sprite = CopyOf(src->sprite);
    o->spriteMask = CopyOf(src->spriteMask);
    o->collider = CopyOf(src->collider);
    o->body = CopyOf(src->body);
    o->camera = CopyOf(src->camera);
    o->canvas = CopyOf(src->canvas);
    o->rect = CopyOf(src->rect);
    o->image = CopyOf(src->image);
    o->label = CopyOf(src->label);
    o->button = CopyOf(src->button);
    o->scroll = CopyOf(src->scroll);
    o->touchButton = CopyOf(src->touchButton);
    o->audio = CopyOf(src->audio);
    if (o->audio) o->audio->playing = false;
    o->animation = CopyOf(src->animation);
    o->particles = CopyOf(src->particles);
    remap[key(src->id_)] = o->id_;
    pairs.emplace_back(src, o);
    for (int i = 0; i < src->childCount(); ++i)
      if (GameObject* c = src->GetChild(i)) copyTree(c, o);
    return o;
  };
  Vec3 worldPos = original->position();
  Vec3 worldRot = original->rotation();
  GameObject* root = copyTree(original, parent);
  if (keepWorld && !root->IsUI()) {
    root->SetPosition(worldPos);
    root->SetRotation(worldRot);
  }
  auto mapId = [&](ObjectId id) {
    auto it = remap.find(key(id));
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
      auto copy = info->create();
      copy->class_ = info;
      copy->enabled_ = c->enabled_;
      copy->object_ = dst;
      DecodeContext ctx;
      ctx.owner = dst->id_;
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
      Register(dst->controllers_.back().get());
    }
  }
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
  Value doc = Value::parse(*text, nullptr, false);
  std::vector<GameObject*> roots;
  std::vector<std::string> errors;
  if (!BuildFromJson("prefabs/" + prefab + ".json", doc, roots, errors) || roots.empty()) {
    for (auto& e : errors) Error(e);
    return nullptr;
  }
  GameObject* root = roots.front();
  if (parent) {
    bool active = root->activeSelf_;
    root->activeSelf_ = false;
    root->SetParent(parent, false);
    root->activeSelf_ = active;
  }
  if (root->activeInHierarchy()) ActivateTree(root);
  return root;
}

void Runtime::MarkDestroyed(GameObject* o) {
  if (!o || !o->alive_) return;
  // Children first, so a parent's OnDestroy still sees a consistent tree above it.
  for (ObjectId cid : std::vector<ObjectId>(o->children_))
    if (GameObject* c = Get(cid)) MarkDestroyed(c);
  for (auto& c : o->controllers_) {
    if (c->destroyed_) continue;
    if (c->onEnableCalled_) {
      c->onEnableCalled_ = false;
      c->OnDisable();
    }
    if (c->awoken_) c->OnDestroy();
    c->destroyed_ = true;
    CancelInvokes(c.get(), nullptr);
    StopSequences(c.get());
    for (auto& slot : controllers_)
      if (slot == c.get()) slot = nullptr;
  }
  if (o->audio && audioOut_) {
    auto it = voices_.find(o->id_.index);
    if (it != voices_.end()) {
      audioOut_->Stop(it->second);
      voices_.erase(it);
    }
  }
  if (!destroyingAll_) {
    if (GameObject* p = parent_of(o)) {
      auto& ch = p->children_;
      ch.erase(std::remove(ch.begin(), ch.end(), o->id_), ch.end());
    }
  }
  auto drop = [&](std::vector<ObjectId>& list) {
    list.erase(std::remove(list.begin(), list.end(), o->id_), list.end());
  };
  drop(sceneRoots_);
  drop(persistentRoots_);
  o->alive_ = false;
  slots_[o->id_.index].generation++;
  toFree_.push_back(o->id_);
}

GameObject* Runtime::parent_of(GameObject* o) const {
  if (!o->parent_ || o->parent_.index >= slots_.size()) return nullptr;
  const Slot& s = slots_[o->parent_.index];
  return s.object && s.object->alive_ && s.generation == o->parent_.generation ? s.object.get() : nullptr;
}

void Runtime::DestroyImmediate(GameObject* o) {
  MarkDestroyed(o);
}

void Runtime::Destroy(GameObject* o, double delay) {
  if (!o || !o->alive_ || o == RefLog::StandIn()) return;
  o->pendingDestroy_ = true;
  delayedDestroy_.push_back({o->id_, time_ + std::max(0.0, delay)});
}

void Runtime::DontDestroyOnLoad(GameObject* o) {
  if (!o || !o->alive_) return;
  if (o->parent()) o->SetParent(nullptr, true);
  sceneRoots_.erase(std::remove(sceneRoots_.begin(), sceneRoots_.end(), o->id_), sceneRoots_.end());
  if (std::find(persistentRoots_.begin(), persistentRoots_.end(), o->id_) == persistentRoots_.end())
    persistentRoots_.push_back(o->id_);
  o->persistent = true;
}

void Runtime::FlushDestroyed() {
  // Sequence frames first: they may point at controllers that are about to go.
  sequences_.erase(std::remove_if(sequences_.begin(), sequences_.end(),
                                  [&](SequenceEntry& e) {
                                    if (!e.dead || e.id == runningSequence_) return false;
                                    if (e.root) e.root.destroy();
                                    return true;
                                  }),
                   sequences_.end());
  invokes_.erase(
      std::remove_if(invokes_.begin(), invokes_.end(), [](const InvokeEntry& e) { return e.cancelled; }),
      invokes_.end());
  controllers_.erase(std::remove(controllers_.begin(), controllers_.end(), nullptr), controllers_.end());
  for (ObjectId id : toFree_) {
    Slot& s = slots_[id.index];
    s.object.reset();
    freeSlots_.push_back(id.index);
  }
  toFree_.clear();
}

// ---------------------------------------------------------------- scenes

bool Runtime::SceneExists(const std::string& name) const {
  if (!library_.names) return false;
  auto names = library_.names();
  return std::find(names.begin(), names.end(), name) != names.end();
}

void Runtime::LoadScene(const std::string& name) {
  if (!SceneExists(name)) {
    Error("LoadScene: no scene named \"" + name + "\"");
    return;
  }
  pendingLoad_ = name;
}

std::shared_ptr<AsyncLoad> Runtime::LoadSceneAsync(const std::string& name) {
  auto op = std::make_shared<AsyncLoad>();
  op->scene = name;
  if (!SceneExists(name)) {
    Error("LoadSceneAsync: no scene named \"" + name + "\"");
    op->isDone = true;
    return op;
  }
  asyncLoads_.push_back(op);
  return op;
}

void Runtime::StepAsyncLoads() {
  for (auto& op : asyncLoads_) {
    if (op->isDone) continue;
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
  Value doc = Value::parse(*text, nullptr, false);
  std::vector<ObjectId> oldRoots = sceneRoots_;
  std::vector<GameObject*> roots;
  std::vector<std::string> errors;
  if (!BuildFromJson(name + ".json", doc, roots, errors)) {
    std::string all;
    for (auto& e : errors) {
      Error(e);
      all += (all.empty() ? "" : "; ") + e;
    }
    if (error) *error = all;
    return false;
  }
  // The old scene goes; what it held is released at the next safe point.
  for (ObjectId id : oldRoots)
    if (GameObject* o = Get(id)) MarkDestroyed(o);
  for (auto& d : delayedDestroy_)
    if (!Get(d.object)) d.due = -1;
  pointer_ = {};
  touchTarget_ = uiPress_ = dragScroll_ = {};
  uiDragging_ = false;
  contacts_.clear();
  cameraFrame_ = -1;
  scene_ = name;
  for (GameObject* r : roots)
    if (r->alive() && r->activeInHierarchy()) ActivateTree(r);
  return true;
}

void Runtime::DoLoad(const std::string& name) {
  pendingLoad_.reset();
  LoadSceneNow(name);
  FlushDestroyed();
}

// ---------------------------------------------------------------- lifecycle

void Runtime::Register(Controller* c) {
  controllers_.push_back(c);
}

void Runtime::ActivateTree(GameObject* root) {
  // Parent first, each object's controllers in order: Awake (once) then OnEnable.
  std::vector<ObjectId> stack{root->id_};
  while (!stack.empty()) {
    GameObject* o = Get(stack.back());
    stack.pop_back();
    if (!o || !o->activeInHierarchy()) continue;
    for (size_t i = 0; i < o->controllers_.size(); ++i) {
      Controller* c = o->controllers_[i].get();
      if (c->destroyed_ || !o->activeInHierarchy()) continue;
      RunningScope scope(*this, c);
      if (!c->awoken_) {
        c->awoken_ = true;
        c->Awake();
      }
      if (c->enabled_ && !c->onEnableCalled_ && !c->destroyed_ && o->activeInHierarchy()) {
        c->onEnableCalled_ = true;
        c->OnEnable();
      }
    }
    if (!o->alive() || !o->activeInHierarchy()) continue;
    if (o->animation && !o->animation->defaultClip.empty()) PlayAnimation(o, o->animation->defaultClip);
    if (o->particles && o->particles->playOnAwake) PlayParticles(o);
    if (o->audio && o->audio->playOnAwake) Play(o);
    for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(*it);
  }
}

void Runtime::RunStarts() {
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
  HandleInput();
  RunStarts();
  RunUpdates();
  RunInvokes();
  RunSequences(false);
  RunTweens();
  CollectFrameLists();
  RunAnimations();
  RunPhysics();
  RunContacts();
  RunSequences(true);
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

// ---------------------------------------------------------------- timers

void Runtime::AddInvoke(Controller* c, const std::string& method, double delay, double rate) {
  if (!c->classInfo() || !c->classInfo()->FindMethod(method)) {
    Error("Invoke: " + c->className() + " has no method \"" + method + "\"");
    return;
  }
  invokes_.push_back({c, c->gameObject()->id(), method, time_ + std::max(0.0, delay), rate});
}

void Runtime::CancelInvokes(Controller* c, const std::string* method) {
  for (auto& e : invokes_)
    if (e.controller == c && (!method || e.method == *method)) e.cancelled = true;
}

bool Runtime::HasInvoke(const Controller* c, const std::string& method) const {
  return std::any_of(invokes_.begin(), invokes_.end(), [&](const InvokeEntry& e) {
    return !e.cancelled && e.controller == c && e.method == method;
  });
}

void Runtime::RunInvokes() {
  // Calls made by an invoked method are due no earlier than the next frame.
  size_t n = invokes_.size();
  for (size_t i = 0; i < n && i < invokes_.size(); ++i) {
    if (invokes_[i].cancelled || invokes_[i].due > time_ + 1e-9) continue;
    InvokeEntry e = invokes_[i];
    if (!Get(e.object) || e.controller->destroyed_) {
      invokes_[i].cancelled = true;
      continue;
    }
    if (e.rate > 0)
      invokes_[i].due += e.rate;
    else
      invokes_[i].cancelled = true;
    CallMethod(*e.controller, e.method);
  }
}

SequenceId Runtime::AddSequence(Controller* c, Sequence s) {
  Sequence::Handle h = s.Release();
  if (!h) return {};
  uint64_t id = nextSequence_++;
  sequences_.push_back({id, c, c->gameObject()->id(), h});
  // A sequence runs its first steps at once, as a started coroutine does.
  size_t idx = sequences_.size() - 1;
  uint64_t prevRunning = runningSequence_;
  runningSequence_ = id;
  bool finished = ResumeSequence(sequences_[idx], inEndOfFrame_);
  runningSequence_ = prevRunning;
  // The vector may have grown meanwhile; find the entry again.
  for (auto& e : sequences_)
    if (e.id == id && finished) e.dead = true;
  return {id};
}

void Runtime::StopSequences(Controller* c, SequenceId only) {
  for (auto& e : sequences_)
    if (e.controller == c && (!only || e.id == only.value)) e.dead = true;
}

void Runtime::StopSequencesOf(GameObject* o) {
  for (auto& e : sequences_)
    if (e.object == o->id()) e.dead = true;
}

namespace {
Sequence::Handle AsSeq(std::coroutine_handle<> h) {
  return Sequence::Handle::from_address(h.address());
}
}  // namespace

bool Runtime::ResumeSequence(SequenceEntry& entry, bool endOfFrame) {
  // Returns true when the root sequence has finished.
  uint64_t id = entry.id;
  Sequence::Handle root = entry.root;
  for (int guard = 0; guard < 10000; ++guard) {
    Sequence::Handle leaf = root;
    while (leaf.promise().wait.kind == WaitState::Kind::Child) leaf = AsSeq(leaf.promise().wait.child);
    WaitState& w = leaf.promise().wait;
    bool due = false;
    switch (w.kind) {
      case WaitState::Kind::None:
        due = true;
        break;
      case WaitState::Kind::GameTime:
        due = frame_ > w.frame && time_ + 1e-9 >= w.until;
        break;
      case WaitState::Kind::RealTime:
        due = frame_ > w.frame && realTime_ + 1e-9 >= w.until;
        break;
      case WaitState::Kind::NextFrame:
        due = frame_ > w.frame;
        break;
      case WaitState::Kind::EndOfFrame:
        due = endOfFrame && (frame_ > w.frame || w.until == 0);
        break;
      case WaitState::Kind::Until:
        due = !w.predicate || w.predicate();
        break;
      case WaitState::Kind::Child:
        break;
    }
    if (!due) return false;
    w = WaitState{};
    leaf.resume();
    // Stopped from inside (its object was deactivated): do not touch it further.
    for (auto& e : sequences_)
      if (e.id == id && e.dead) return root.promise().done;
    if (leaf.promise().done) {
      if (leaf == root) return true;
      Sequence::Handle parent = AsSeq(leaf.promise().parent);
      parent.promise().wait = WaitState{};  // resume the outer sequence now
      continue;
    }
    if (leaf.promise().wait.kind != WaitState::Kind::Child) return false;
    // It awaits a fresh sub-sequence: run that now.
  }
  Error("a sequence kept resuming without waiting");
  return false;
}

void Runtime::RunSequences(bool endOfFrame) {
  inEndOfFrame_ = endOfFrame;
  size_t n = sequences_.size();
  for (size_t i = 0; i < n && i < sequences_.size(); ++i) {
    SequenceEntry& e = sequences_[i];
    if (e.dead) continue;
    Controller* c = e.controller;
    if (!Get(e.object) || c->destroyed_ || !c->isActiveAndEnabled()) {
      e.dead = true;
      continue;
    }
    uint64_t id = e.id;
    runningSequence_ = id;
    RunningScope scope(*this, c);
    bool finished = ResumeSequence(sequences_[i], endOfFrame);
    runningSequence_ = 0;
    if (finished)
      for (auto& s : sequences_)
        if (s.id == id) s.dead = true;
  }
  inEndOfFrame_ = false;
  // Frames of stopped sequences go now (none of them is running).
  sequences_.erase(std::remove_if(sequences_.begin(), sequences_.end(),
                                  [](SequenceEntry& e) {
                                    if (!e.dead) return false;
                                    if (e.root) e.root.destroy();
                                    return true;
                                  }),
                   sequences_.end());
}

// ---------------------------------------------------------------- physics and contacts

void Runtime::CollectFrameLists() {
  withBody_.clear();
  withCollider_.clear();
  withAnimation_.clear();
  // One walk over the active tree; inactive subtrees are skipped whole.
  std::vector<GameObject*> stack;
  auto roots = Roots();
  for (auto it = roots.rbegin(); it != roots.rend(); ++it) stack.push_back(*it);
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    if (!o->activeSelf_) continue;
    if (o->body) withBody_.push_back(o->id_);
    if (o->collider && o->collider->enabled) withCollider_.push_back(o->id_);
    if (o->animation || o->particles) withAnimation_.push_back(o->id_);
    for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it)
      if (GameObject* c = Get(*it)) stack.push_back(c);
  }
}

void Runtime::RunPhysics() {
  for (ObjectId id : withBody_) {
    GameObject* o = Get(id);
    if (!o || !o->body || !o->body->simulated || o->body->kinematic || !o->activeInHierarchy()) continue;
    o->body->velocity.y -= 9.81f * o->body->gravityScale * deltaTime_;
    o->SetPosition(o->position() + o->body->velocity * deltaTime_);
  }
}

namespace {
struct Box {
  ObjectId id;
  bool is3D;
  Vec3 lo, hi;
};
uint64_t Key(ObjectId id) {
  return (uint64_t(id.index) << 32) | id.generation;
}
}  // namespace

void Runtime::RunContacts() {
  std::vector<Box> boxes;
  boxes.reserve(withCollider_.size());
  for (ObjectId id : withCollider_) {
    GameObject* o = Get(id);
    if (!o || !o->collider || !o->collider->enabled || !o->activeInHierarchy()) continue;
    const Collider& c = *o->collider;
    if (c.size == Vec3{}) continue;
    Vec3 s = o->lossyScale();
    Vec3 half{std::abs(c.size.x * s.x) / 2, std::abs(c.size.y * s.y) / 2, std::abs(c.size.z * s.z) / 2};
    Vec3 center = o->TransformPoint(c.center);
    boxes.push_back({o->id(), c.is3D, center - half, center + half});
  }
  // Sweep along x: only boxes whose x ranges meet are compared.
  std::sort(boxes.begin(), boxes.end(), [](const Box& a, const Box& b) { return a.lo.x < b.lo.x; });
  std::vector<std::pair<uint64_t, uint64_t>> now;
  for (size_t i = 0; i < boxes.size(); ++i) {
    for (size_t j = i + 1; j < boxes.size() && boxes[j].lo.x <= boxes[i].hi.x; ++j) {
      const Box& a = boxes[i];
      const Box& b = boxes[j];
      if (a.is3D != b.is3D) continue;
      // Closed intervals: a box flat along an axis still overlaps what it crosses.
      bool hit = a.lo.y <= b.hi.y && b.lo.y <= a.hi.y;
      if (hit && a.is3D) hit = a.lo.z <= b.hi.z && b.lo.z <= a.hi.z;
      if (!hit) continue;
      uint64_t ka = Key(a.id), kb = Key(b.id);
      now.push_back({std::min(ka, kb), std::max(ka, kb)});
    }
  }
  std::sort(now.begin(), now.end());
  auto idOf = [](uint64_t k) { return ObjectId{uint32_t(k >> 32), uint32_t(k & 0xffffffffu)}; };
  auto deliver = [&](uint64_t ka, uint64_t kb, int kind) {
    GameObject* a = Get(idOf(ka));
    GameObject* b = Get(idOf(kb));
    if (!a || !b) return;
    auto tell = [&](GameObject* self, ObjectId otherId) {
      std::vector<Controller*> list;
      for (auto& c : self->controllers()) list.push_back(c.get());
      for (Controller* c : list) {
        GameObject* other = Get(otherId);
        if (!other || c->destroyed_ || !c->isActiveAndEnabled()) continue;
        RunningScope scope(*this, c);
        if (kind == 0)
          c->OnContactBegin(other);
        else if (kind == 1)
          c->OnContactStay(other);
        else
          c->OnContactEnd(other);
      }
    };
    ObjectId ida = a->id(), idb = b->id();
    tell(a, idb);
    if (GameObject* b2 = Get(idb)) tell(b2, ida);
  };
  std::vector<std::pair<uint64_t, uint64_t>> ended;
  std::set_difference(contacts_.begin(), contacts_.end(), now.begin(), now.end(), std::back_inserter(ended));
  std::vector<std::pair<uint64_t, uint64_t>> previous = std::move(contacts_);
  contacts_ = now;
  for (const auto& p : ended) deliver(p.first, p.second, 2);
  for (const auto& p : now)
    deliver(p.first, p.second, std::binary_search(previous.begin(), previous.end(), p) ? 1 : 0);
}

// ---------------------------------------------------------------- sound, animation, particles

void Runtime::SetMasterVolume(float v) {
  masterVolume_ = Clamp01(v);
  if (audioOut_) audioOut_->SetMasterVolume(masterVolume_);
}

void Runtime::Play(GameObject* o) {
  if (!o || !o->audio) return;
  AudioSource& a = *o->audio;
  StopSound(o);
  a.playing = true;
  a.startedAt = realTime_;
  if (audioOut_ && !a.mute && !a.clip.empty()) {
    uint64_t v = nextVoice_++;
    voices_[o->id().index] = v;
    audioOut_->Play(a, a.clip, a.volume, a.loop, v);
  }
}

void Runtime::PlayOneShot(GameObject* o, const std::string& clip, float volume) {
  if (!o || !o->audio || clip.empty()) return;
  if (audioOut_ && !o->audio->mute)
    audioOut_->Play(*o->audio, clip, o->audio->volume * volume, false, nextVoice_++);
}

void Runtime::StopSound(GameObject* o) {
  if (!o || !o->audio) return;
  o->audio->playing = false;
  auto it = voices_.find(o->id().index);
  if (it != voices_.end()) {
    if (audioOut_) audioOut_->Stop(it->second);
    voices_.erase(it);
  }
}

bool Runtime::IsPlaying(const GameObject* o) const {
  if (!o || !o->audio || !o->audio->playing) return false;
  const AudioSource& a = *o->audio;
  return a.loop || realTime_ - a.startedAt < (clipLength ? clipLength(a.clip) : 1.0f);
}

void Runtime::PlayAnimation(GameObject* o, const std::string& clip) {
  if (!o || !o->animation) return;
  Animation& an = *o->animation;
  auto it = std::find_if(an.clips.begin(), an.clips.end(), [&](const AnimClip& c) { return c.name == clip; });
  if (it == an.clips.end()) {
    Error("animation on " + o->Path() + " has no clip \"" + clip + "\"");
    return;
  }
  an.current = clip;
  an.time = 0;
  an.playing = true;
  // Events at time 0 fire as the clip starts.
  for (const auto& ev : it->events)
    if (ev.time <= 0) SendMessage(o, ev.method, ev.arg);
  if (!it->frames.empty() && o->sprite) o->sprite->picture = it->frames.front();
}

void Runtime::SetTrigger(GameObject* o, const std::string& trigger) {
  if (!o || !o->animation) return;
  auto it = o->animation->triggers.find(trigger);
  if (it == o->animation->triggers.end()) return;  // a trigger nothing listens to is harmless
  PlayAnimation(o, it->second);
}

void Runtime::Rebind(GameObject* o) {
  if (!o || !o->animation) return;
  Animation& an = *o->animation;
  an.time = 0;
  an.playing = false;
  if (!an.defaultClip.empty()) PlayAnimation(o, an.defaultClip);
}

void Runtime::RunAnimations() {
  for (ObjectId id : withAnimation_) {
    GameObject* o = Get(id);
    if (!o || !o->activeInHierarchy()) continue;
    if (o->particles && o->particles->playing) {
      o->particles->elapsed += deltaTime_;
      if (!o->particles->loop && o->particles->elapsed >= o->particles->duration)
        o->particles->playing = false;
    }
    if (!o->animation || !o->animation->playing || !o->animation->enabled) continue;
    Animation& an = *o->animation;
    auto it = std::find_if(an.clips.begin(), an.clips.end(),
                           [&](const AnimClip& c) { return c.name == an.current; });
    if (it == an.clips.end()) {
      an.playing = false;
      continue;
    }
    AnimClip clip = *it;  // a handler may change the clips
    float before = an.time;
    float after = before + deltaTime_ * an.speed;
    float len = std::max(clip.length, 1e-4f);
    std::string current = an.current;
    for (const auto& ev : clip.events)
      if (ev.time > before && ev.time <= std::min(after, len)) SendMessage(o, ev.method, ev.arg);
    o = Get(id);
    if (!o || !o->animation || o->animation->current != current || o->animation->time != before) continue;
    Animation& a2 = *o->animation;
    if (after >= len) {
      if (clip.loop) {
        a2.time = std::fmod(after, len);
        for (const auto& ev : clip.events)
          if (ev.time <= a2.time) SendMessage(o, ev.method, ev.arg);
      } else {
        a2.time = len;
        a2.playing = false;
      }
    } else {
      a2.time = after;
    }
    if (o->sprite && !clip.frames.empty()) {
      size_t f = std::min(clip.frames.size() - 1, size_t(a2.time / len * clip.frames.size()));
      o->sprite->picture = clip.frames[f];
    }
  }
}

void Runtime::PlayParticles(GameObject* o) {
  if (!o || !o->particles) return;
  o->particles->playing = true;
  o->particles->elapsed = 0;
}
void Runtime::StopParticles(GameObject* o) {
  if (o && o->particles) o->particles->playing = false;
}
bool Runtime::ParticlesPlaying(const GameObject* o) const {
  return o && o->particles && o->particles->playing;
}

// ---------------------------------------------------------------- buttons

bool Runtime::Click(GameObject* o) {
  if (!o || !o->button || !o->activeInHierarchy() || !o->button->interactable) return false;
  Button copy = *o->button;  // a handler may rebind or destroy the button
  for (const auto& b : copy.onClick) {
    GameObject* target = Get(b.target);
    if (!target) {
      Error("button " + o->Path() + ": bound object " + b.targetPath + " is gone");
      continue;
    }
    if (b.className.empty()) {
      SendMessage(target, b.method, b.arg);
      continue;
    }
    Controller* c = target->GetByClass(b.className);
    if (!c) {
      Error("button " + o->Path() + ": " + target->Path() + " has no " + b.className);
      continue;
    }
    if (!CallMethod(*c, b.method, b.arg))
      Error("button " + o->Path() + ": " + b.className + " has no method " + b.method);
  }
  for (const auto& fn : copy.listeners)
    if (fn) fn();
  return true;
}

// ---------------------------------------------------------------- randomness and logging

int Runtime::RandomRange(int min, int max) {
  if (max <= min) return min;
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

}  // namespace engine
