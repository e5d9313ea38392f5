#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/scene/Coroutine.h"

namespace platform {

class Component;
class TaskScheduler;

/// What a running task waits for, shared with the handles that can stop it.
struct TaskState {
  TaskScheduler* scheduler = nullptr;
  double wakeTime = 0;               // scaled game time at which a Wait ends
  std::uint64_t suspendedFrame = 0;  // a task never resumes in the frame it suspended in
  bool finished = false;
  bool stopped = false;
};

/// A timed task: a coroutine that waits in scaled game time (`co_await Wait(s)`) or a frame (`co_await NextFrame()`)
/// between its steps. Start it with Component::StartTask.
class Task {
 public:
  struct promise_type {
    std::shared_ptr<TaskState> state = std::make_shared<TaskState>();

    Task get_return_object() { return Task(coro::coroutine_handle<promise_type>::from_promise(*this)); }
    coro::suspend_always initial_suspend() noexcept { return {}; }
    coro::suspend_always final_suspend() noexcept { return {}; }
    void return_void() { state->finished = true; }
    void unhandled_exception() { throw; }
  };
  using Coroutine = coro::coroutine_handle<promise_type>;

  Task(Task&& other) noexcept : coroutine_(std::exchange(other.coroutine_, {})) {}
  Task& operator=(Task&&) = delete;
  ~Task() {
    if (coroutine_) coroutine_.destroy();
  }

  /// Hands the coroutine over to the scheduler.
  Coroutine Release() { return std::exchange(coroutine_, {}); }

 private:
  explicit Task(Coroutine coroutine) : coroutine_(coroutine) {}
  Coroutine coroutine_;
};

/// Suspends a task for `seconds` of scaled game time; at time scale 0 it does not end.
struct Wait {
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Task::Coroutine coroutine) const;
  void await_resume() const noexcept {}
};

/// Suspends a task until the next frame's task pass.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Task::Coroutine coroutine) const { Wait{0}.await_suspend(coroutine); }
  void await_resume() const noexcept {}
};

/// Stops a task, or asks whether it still runs. Outliving the task is harmless.
class TaskHandle {
 public:
  TaskHandle() = default;
  explicit TaskHandle(std::weak_ptr<TaskState> state) : state_(std::move(state)) {}

  bool IsRunning() const;
  void Stop();

 private:
  std::weak_ptr<TaskState> state_;
};

/// The timed tasks of one scene, keyed by their owning component.
class TaskScheduler {
 public:
  TaskScheduler() = default;
  TaskScheduler(const TaskScheduler&) = delete;
  TaskScheduler& operator=(const TaskScheduler&) = delete;
  ~TaskScheduler();

  /// Registers the task and runs its first step at once.
  TaskHandle Start(const Component& owner, Task task);
  /// Sets the scaled game time and the frame number at the start of a frame.
  void SetClock(double now, std::uint64_t frame);
  /// Resumes every task whose wait is over. A task suspended during this frame waits for a later one.
  void RunDue();
  void StopOwnedBy(const Component& owner);

  double Now() const { return now_; }
  std::uint64_t Frame() const { return frame_; }
  std::size_t Count() const { return entries_.size(); }

 private:
  struct Entry {
    Task::Coroutine coroutine;
    const Component* owner;
  };
  static bool IsOver(const Entry& entry);
  void Resume(Entry& entry);

  std::vector<Entry> entries_;
  double now_ = 0;
  std::uint64_t frame_ = 0;
};

}  // namespace platform
