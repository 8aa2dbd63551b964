// One worker thread for blocking network calls; their results come back through Poll.
#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace platform {

class BackgroundJobs {
 public:
  /// A job runs on the worker and returns what to run on the main thread afterwards.
  using Job = std::function<std::function<void()>(const std::atomic<bool>& stopping)>;

  BackgroundJobs();
  /// Stops the worker; a job in flight sees `stopping` and gives up; no completion runs.
  ~BackgroundJobs();
  BackgroundJobs(const BackgroundJobs&) = delete;
  BackgroundJobs& operator=(const BackgroundJobs&) = delete;

  void Submit(Job job);
  /// Runs the completions of finished jobs, on the calling (main) thread.
  void Deliver();

 private:
  void Work();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Job> jobs_;
  std::deque<std::function<void()>> done_;
  std::atomic<bool> stopping_{false};
  std::thread worker_;
};

}  // namespace platform
