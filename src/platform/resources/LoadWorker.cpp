#include "platform/resources/LoadWorker.h"

#include <utility>

namespace platform {

void LoadWorker::Push(std::shared_ptr<ResourceRequest> request) {
  {
    const std::lock_guard lock(mutex_);
    queued_.push_back(std::move(request));
    ++unfinished_;
  }
  if (!thread_.joinable()) thread_ = std::jthread([this](std::stop_token stop) { Run(stop); });
  changed_.notify_all();
}

std::vector<std::shared_ptr<ResourceRequest>> LoadWorker::TakeFinished() {
  const std::lock_guard lock(mutex_);
  return std::exchange(finished_, {});
}

void LoadWorker::WaitUntilIdle() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return unfinished_ == 0; });
}

void LoadWorker::Run(std::stop_token stop) {
  for (;;) {
    std::shared_ptr<ResourceRequest> request;
    {
      std::unique_lock lock(mutex_);
      changed_.wait(lock, stop, [this] { return !queued_.empty(); });
      if (stop.stop_requested()) return;
      request = std::move(queued_.front());
      queued_.pop_front();
    }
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
