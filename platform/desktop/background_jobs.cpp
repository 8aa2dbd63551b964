// The network worker thread and its hand-back queue.
#include "platform/desktop/background_jobs.h"

namespace platform {

// Carries jobs to one worker thread and their completions back to the thread that calls Deliver;
// mutex_ guards both queues, but jobs and completions run outside it.
BackgroundJobs::BackgroundJobs() : worker_([this] { Work(); }) {}

BackgroundJobs::~BackgroundJobs() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  worker_.join();
}

void BackgroundJobs::Submit(Job job) {
  {
    std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
  }
  wake_.notify_one();
}

void BackgroundJobs::Deliver() {
  std::deque<std::function<void()>> ready;
  {
    std::lock_guard lock(mutex_);
    // Swapping lets completions call Submit without deadlock; those finished meanwhile wait for
    // the next Deliver.
    ready.swap(done_);
  }
  for (auto& fn : ready) {
    if (fn) fn();
  }
}

void BackgroundJobs::Work() {
  for (;;) {
    Job job;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
      // Tested before the queue, so jobs not yet started are dropped at shutdown.
      if (stopping_) return;
      job = std::move(jobs_.front());
      jobs_.pop_front();
    }
    auto completion = job(stopping_);
    std::lock_guard lock(mutex_);
    done_.push_back(std::move(completion));
  }
}

}  // namespace platform
