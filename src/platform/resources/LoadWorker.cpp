/*
 * Requests move from queued_ through load_ to finished_, and unfinished_ counts those not yet
 * through. On the worker's own thread, mutex_ guards all three, and changed_ signals both new and
 * finished work. In main-thread mode no thread starts, so TakeFinished or WaitUntilIdle does the
 * loading.
 */
#include "platform/resources/LoadWorker.h"

#include <utility>

namespace platform {

LoadWorker::~LoadWorker() {
  if (!thread_.joinable()) return;
  {
    // Set under the lock, so the worker cannot miss the wake-up between testing its condition and
    // going to sleep.
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  thread_.join();
}

void LoadWorker::Push(std::shared_ptr<ResourceRequest> request) {
  {
    const std::lock_guard lock(mutex_);
    queued_.push_back(std::move(request));
    ++unfinished_;
  }
  if (mode_ == Mode::kMainThread) return;
  if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
  changed_.notify_all();
}

std::vector<std::shared_ptr<ResourceRequest>> LoadWorker::TakeFinished() {
  if (mode_ == Mode::kMainThread) RunQueuedHere();
  const std::lock_guard lock(mutex_);
  return std::exchange(finished_, {});
}

void LoadWorker::WaitUntilIdle() {
  if (mode_ == Mode::kMainThread) {
    RunQueuedHere();
    return;
  }
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return unfinished_ == 0; });
}

void LoadWorker::RunQueuedHere() {
  for (; !queued_.empty(); queued_.pop_front()) {
    load_(*queued_.front());
    finished_.push_back(std::move(queued_.front()));
    --unfinished_;
  }
}

void LoadWorker::Run() {
  for (;;) {
    std::shared_ptr<ResourceRequest> request;
    {
      std::unique_lock lock(mutex_);
      changed_.wait(lock, [this] { return stopping_ || !queued_.empty(); });
      if (stopping_) return;
      request = std::move(queued_.front());
      queued_.pop_front();
    }
    // Runs unlocked, so that Push and TakeFinished need not wait out a load.
    load_(*request);
    {
      const std::lock_guard lock(mutex_);
      finished_.push_back(std::move(request));
      --unfinished_;
    }
    changed_.notify_all();
  }
}

}  // namespace platform
