// The awaitables of timed sequences.
#include "engine/sequence.h"

#include "engine/runtime.h"

namespace engine {

// The state goes into the awaiting coroutine's own promise, where Scheduler::ResumeSequence looks
// for it on the innermost sequence.
void detail::WaitAwaiter::await_suspend(Sequence::Handle h) noexcept {
  h.promise().wait = std::move(state);
}

detail::WaitAwaiter Wait(double seconds) {
  WaitState s;
  s.kind = WaitState::Kind::GameTime;
  // The deadline is fixed here, while `frame` makes even Wait(0) last until a later frame.
  s.until = Runtime::Current().time() + seconds;
  s.frame = Runtime::Current().frameCount();
  return {std::move(s)};
}
detail::WaitAwaiter WaitRealtime(double seconds) {
  WaitState s;
  s.kind = WaitState::Kind::RealTime;
  s.until = Runtime::Current().realTime() + seconds;
  s.frame = Runtime::Current().frameCount();
  return {std::move(s)};
}
detail::WaitAwaiter NextFrame() {
  WaitState s;
  s.kind = WaitState::Kind::NextFrame;
  s.frame = Runtime::Current().frameCount();
  return {std::move(s)};
}
detail::WaitAwaiter EndOfFrame() {
  WaitState s;
  s.kind = WaitState::Kind::EndOfFrame;
  s.frame = Runtime::Current().frameCount();
  // Here `until` is a flag: 0 lets this frame's end-of-frame pass resume the sequence, 1 (already
  // in that pass) holds it for a later frame.
  s.until = Runtime::Current().inEndOfFrame() ? 1 : 0;
  return {std::move(s)};
}
detail::WaitAwaiter WaitUntil(std::function<bool()> predicate) {
  WaitState s;
  s.kind = WaitState::Kind::Until;
  // An empty predicate counts as due at the next check.
  s.predicate = std::move(predicate);
  return {std::move(s)};
}

}  // namespace engine
