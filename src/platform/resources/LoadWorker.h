#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <stop_token>
#include <thread>
#include <vector>

#include "platform/resources/AsyncOperation.h"

namespace platform {

/// The one thread that runs asynchronous loads, away from the main thread and in the order they were asked for.
/// Finished requests wait in a list until the main thread takes them. The thread starts with the first request and
/// is stopped and joined when the worker goes; requests still queued then are dropped.
class LoadWorker {
 public:
  /// Fills in a request's result; runs on the worker thread, must touch nothing the main thread changes and must not
  /// throw.
  using Load = std::function<void(ResourceRequest& request)>;

  explicit LoadWorker(Load load) : load_(std::move(load)) {}
  LoadWorker(const LoadWorker&) = delete;
  LoadWorker& operator=(const LoadWorker&) = delete;

  void Push(std::shared_ptr<ResourceRequest> request);
  /// The requests finished since the last call, in the order they finished.
  std::vector<std::shared_ptr<ResourceRequest>> TakeFinished();
  /// Blocks until every request pushed so far has finished.
  void WaitUntilIdle();

 private:
  void Run(std::stop_token stop);

  Load load_;
  std::mutex mutex_;
  std::condition_variable_any changed_;
  std::deque<std::shared_ptr<ResourceRequest>> queued_;
  std::vector<std::shared_ptr<ResourceRequest>> finished_;
  std::size_t unfinished_ = 0;  // queued, or being loaded
  std::jthread thread_;  // last, so that it is stopped and joined before the rest goes
};

}  // namespace platform
