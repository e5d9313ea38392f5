#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/resources/AsyncOperation.h"

namespace platform {

/// Runs asynchronous loads in the order they were asked for, away from the frames that ask for them. Finished
/// requests wait in a list until the main thread takes them.
///
/// On its own thread, a worker starts the thread with the first request, and stops and joins it when it goes;
/// requests still queued then are dropped. A page that is not cross-origin isolated gets no threads: there the
/// worker runs the loads on the main thread, when the next frame takes them (TakeFinished), so that they complete at
/// the start of a later frame as they would from the thread, and nobody can tell the difference.
class LoadWorker {
 public:
  /// Fills in a request's result; on the worker's thread it must touch nothing the main thread changes. Must not
  /// throw.
  using Load = std::function<void(ResourceRequest& request)>;

  enum class Mode { kOwnThread, kMainThread };
  /// Threads where the build has them.
  static constexpr Mode kDefaultMode =
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
      Mode::kMainThread;
#else
      Mode::kOwnThread;
#endif

  explicit LoadWorker(Load load, Mode mode = kDefaultMode) : load_(std::move(load)), mode_(mode) {}
  ~LoadWorker();
  LoadWorker(const LoadWorker&) = delete;
  LoadWorker& operator=(const LoadWorker&) = delete;

  void Push(std::shared_ptr<ResourceRequest> request);
  /// The requests finished since the last call, in the order they finished (on the main thread: all queued, loaded
  /// now).
  std::vector<std::shared_ptr<ResourceRequest>> TakeFinished();
  /// Blocks until every request pushed so far has finished (on the main thread: loads them now).
  void WaitUntilIdle();

 private:
  void Run();
  /// Loads every queued request on the calling thread.
  void RunQueuedHere();

  Load load_;
  Mode mode_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::shared_ptr<ResourceRequest>> queued_;
  std::vector<std::shared_ptr<ResourceRequest>> finished_;
  std::size_t unfinished_ = 0;  // queued, or being loaded
  bool stopping_ = false;
  std::thread thread_;  // last, so that it is stopped and joined before the rest goes
};

}  // namespace platform
