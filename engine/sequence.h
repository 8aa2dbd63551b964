// Timed sequences as C++20 coroutines: `co_await Wait(1.2)` and friends.
// A sequence belongs to a controller and stops when its object is deactivated or destroyed.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>

namespace engine {

class Controller;

/// What a suspended sequence waits for.
struct WaitState {
  enum class Kind { None, GameTime, RealTime, NextFrame, EndOfFrame, Until, Child } kind = Kind::None;
  double until = 0;   ///< game or real seconds
  int64_t frame = 0;  ///< frame number it was suspended on
  std::function<bool()> predicate;
  std::coroutine_handle<> child;  ///< awaited sub-sequence
};

/// A coroutine returned by a controller method; start it with Controller::StartSequence.
class Sequence {
 public:
  struct promise_type {
    WaitState wait;
    std::coroutine_handle<> parent;  ///< resumed when this child ends
    bool done = false;
    Sequence get_return_object() {
      return Sequence(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept {
      done = true;
      return {};
    }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Sequence() = default;
  explicit Sequence(Handle h) : h_(h) {}
  Sequence(Sequence&& o) noexcept : h_(o.h_) { o.h_ = {}; }
  Sequence& operator=(Sequence&& o) noexcept {
    if (this != &o) {
      if (h_) h_.destroy();
      h_ = o.h_;
      o.h_ = {};
    }
    return *this;
  }
  Sequence(const Sequence&) = delete;
  ~Sequence() {
    if (h_) h_.destroy();
  }
  Handle Release() {
    Handle h = h_;
    h_ = {};
    return h;
  }

  // Awaiting a sequence inside another runs it as a step of the outer one.
  bool await_ready() const noexcept { return !h_ || h_.promise().done; }
  void await_suspend(Handle outer) noexcept {
    outer.promise().wait.kind = WaitState::Kind::Child;
    outer.promise().wait.child = h_;
    h_.promise().parent = outer;
  }
  void await_resume() const noexcept {}

 private:
  Handle h_;
};

namespace detail {
/// Sets the wait state of the awaiting sequence; the runtime resumes it when due.
struct WaitAwaiter {
  WaitState state;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) noexcept;
  void await_resume() const noexcept {}
};
}  // namespace detail

/// Waits `seconds` of game time (scaled by the time scale).
detail::WaitAwaiter Wait(double seconds);
/// Waits `seconds` of real time.
detail::WaitAwaiter WaitRealtime(double seconds);
/// Resumes on the next frame.
detail::WaitAwaiter NextFrame();
/// Resumes at the end of this frame, after contacts and tweens.
detail::WaitAwaiter EndOfFrame();
/// Resumes on the first frame on which `predicate` is true (checked every frame).
detail::WaitAwaiter WaitUntil(std::function<bool()> predicate);

/// Identifies a running sequence for StopSequence.
struct SequenceId {
  uint64_t value = 0;
  explicit operator bool() const { return value != 0; }
};

}  // namespace engine
