// Tween runner: the running tweens of every object and their frame step.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Runtime;
struct TweenData;

class TweenRunner {
 public:
  explicit TweenRunner(Runtime& rt);
  ~TweenRunner();
  TweenRunner(const TweenRunner&) = delete;
  TweenRunner& operator=(const TweenRunner&) = delete;

  /// A live tween by id (null once it finished or was killed).
  TweenData* Find(uint32_t id);
  /// Adds a tween and gives it its id; a tween of no duration applies at once.
  uint32_t Add(std::unique_ptr<TweenData> t);
  /// Advances every running tween by the frame's time; finished ones go.
  void Step();
  bool empty() const { return tweens_.empty(); }
  /// A running tween that will finish (not killed, not paused, not looping forever).
  bool HasFiniteTween() const;
  /// Every tween still held, killed or not (killed ones go at the next step).
  const std::vector<std::unique_ptr<TweenData>>& all() const { return tweens_; }

 private:
  Runtime& rt_;
  std::vector<std::unique_ptr<TweenData>> tweens_;
  uint32_t nextId_ = 1;
};

}  // namespace engine
