// Tween runner: adding, finding and stepping the running tweens.
#include "engine/tween_runner.h"

#include <algorithm>

#include "engine/runtime.h"
#include "engine/tween_data.h"

namespace engine {

// Keeps the running tweens in one id-ordered list and moves them on by a frame in each Step. Add
// stamps an id and appends, Find turns an id back into live data, and Step captures start values,
// applies eased progress and fires callbacks. Removal has two phases: a finished or orphaned tween
// is only flagged killed, and the end of Step erases it, so the indexes stay valid during the
// walk.
TweenRunner::TweenRunner(Runtime& rt) : rt_(rt) {}
TweenRunner::~TweenRunner() = default;

TweenData* TweenRunner::Find(uint32_t id) {
  // Ids rise as tweens are added and removal keeps the order: the list is sorted by id.
  auto it = std::lower_bound(tweens_.begin(), tweens_.end(), id,
                             [](const std::unique_ptr<TweenData>& t, uint32_t v) { return t->id < v; });
  return it != tweens_.end() && (*it)->id == id && !(*it)->killed ? it->get() : nullptr;
}

uint32_t TweenRunner::Add(std::unique_ptr<TweenData> t) {
  t->id = nextId_++;
  uint32_t id = t->id;
  GameObject* o = rt_.Get(t->owner);
  if (t->duration <= 0 && t->delay <= 0 && o) {
    // Duration 0 applies at once; its completion call follows on the next step.
    t->capture(o);
    t->started = true;
    t->apply(o, 1, 1);
    t->completeNow = true;
  }
  tweens_.push_back(std::move(t));
  return id;
}

void TweenRunner::Step() {
  // Tweens added by a callback lie past n and wait for the next step. The pointer t survives the
  // list growing, as each tween has its own allocation.
  size_t n = tweens_.size();
  for (size_t i = 0; i < n && i < tweens_.size(); ++i) {
    TweenData* t = tweens_[i].get();
    if (t->killed || t->paused) continue;
    GameObject* o = rt_.Get(t->owner);
    if (!o) {
      t->killed = true;  // tweens die with their object
      continue;
    }
    if (t->completeNow) {
      t->killed = true;
      if (t->onComplete) t->onComplete();
      continue;
    }
    float dt = t->unscaled ? rt_.unscaledDeltaTime() : rt_.deltaTime();
    if (t->delay > 0) {
      t->delay -= dt;
      if (t->delay > 0) continue;
      // Time left after the delay goes into the motion: delay 0.1 with a frame of 0.25 gives dt
      // 0.15.
      dt = -t->delay;
      t->delay = 0;
    }
    if (!t->started) {
      t->capture(o);
      t->started = true;
    }
    t->elapsed += dt;
    bool finished = false;
    float raw;
    if (t->duration <= 0) {
      raw = 1;
      finished = true;
    } else {
      // One long frame may cross several loops. With duration 1, loops 2 and elapsed 2.5, the
      // first pass leaves 1.5 and loopsDone 1, the second finishes; a Yoyo then ends at p 0, its
      // start.
      while (t->elapsed >= t->duration) {
        if (t->loops >= 0 && t->loopsDone + 1 >= t->loops) {
          finished = true;
          break;
        }
        t->elapsed -= t->duration;
        t->loopsDone++;
        if (t->loopType == LoopType::Restart) t->apply(o, Evaluate(t->ease, 1), 1);
      }
      raw = finished ? 1 : t->elapsed / t->duration;
    }
    bool backwards = t->loopType == LoopType::Yoyo && (t->loopsDone % 2 == 1);
    float p = backwards ? 1 - raw : raw;
    t->apply(o, Evaluate(t->ease, p), p);
    if (t->onUpdate) t->onUpdate();
    if (finished) {
      // Flagged before the callback, so Find no longer returns this tween while onComplete runs.
      t->killed = true;
      if (t->onComplete) t->onComplete();
    }
  }
  tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return t->killed; }),
                tweens_.end());
}

bool TweenRunner::HasFiniteTween() const {
  for (const auto& t : tweens_)
    if (!t->killed && !t->paused && t->loops != -1) return true;
  return false;
}

}  // namespace engine
