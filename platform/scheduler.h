// Callbacks due at a real time, delivered by Services::Poll on the main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace platform {

/// Queue of delayed callbacks. A callback never runs inside the call that queued it: it waits
/// at least for the next Poll, and until its due time.
class Scheduler {
 public:
  /// Real seconds at the last Poll (the time requests are stamped with).
  double Now() const { return now_; }

  /// Runs `fn` on a later Poll, once `delay` real seconds passed since the last Poll.
  void After(double delay, std::function<void()> fn) {
    pending_.push_back({now_ + delay, polls_, next_id_++, std::move(fn)});
  }

  /// Runs everything due, in order of due time then of queueing. Callbacks queued meanwhile wait.
  void Poll(double real_seconds) {
    if (real_seconds > now_) now_ = real_seconds;
    const uint64_t this_poll = polls_++;
    for (;;) {
      size_t best = pending_.size();
      for (size_t i = 0; i < pending_.size(); ++i) {
        const Entry& e = pending_[i];
        if (e.queued_at_poll > this_poll || e.due > now_) continue;
        if (best == pending_.size() || e.due < pending_[best].due ||
            (e.due == pending_[best].due && e.id < pending_[best].id)) {
          best = i;
        }
      }
      if (best == pending_.size()) return;
      std::function<void()> fn = std::move(pending_[best].fn);
      pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(best));
      fn();
    }
  }

  bool Empty() const { return pending_.empty(); }

 private:
  struct Entry {
    double due;
    uint64_t queued_at_poll;  // runs only on a Poll after this one
    uint64_t id;
    std::function<void()> fn;
  };
  std::vector<Entry> pending_;
  double now_ = 0.0;
  uint64_t polls_ = 0;
  uint64_t next_id_ = 0;
};

}  // namespace platform
