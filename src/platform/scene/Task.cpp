/*
 * Runs coroutines as timed tasks. Start takes the coroutine out of its Task and runs it to its
 * first wait, the wait records when it may go on, and RunDue resumes it from then on. Stopping
 * only sets a flag; the coroutine is destroyed in RunDue's final sweep or with the scheduler.
 */
#include "platform/scene/Task.h"

#include <algorithm>

namespace platform {

void Wait::await_suspend(Task::Coroutine coroutine) const {
  // Only notes the terms of the wait: Wait(0.5) at time 2 wakes at 2.5. Control then returns to
  // Resume.
  TaskState& state = *coroutine.promise().state;
  state.wakeTime = state.scheduler->Now() + seconds;
  state.suspendedFrame = state.scheduler->Frame();
}

bool TaskHandle::IsRunning() const {
  const auto state = state_.lock();
  return state && !state->finished && !state->stopped;
}

void TaskHandle::Stop() {
  if (const auto state = state_.lock()) state->stopped = true;
}

TaskScheduler::~TaskScheduler() {
  for (Entry& entry : entries_) entry.coroutine.destroy();
}

TaskHandle TaskScheduler::Start(const Component& owner, Task task) {
  // Release empties the Task, so its destructor leaves the coroutine to entries_.
  Task::Coroutine coroutine = task.Release();
  const auto& state = coroutine.promise().state;
  state->scheduler = this;
  state->suspendedFrame = frame_;
  TaskHandle handle(state);
  entries_.push_back({coroutine, &owner});
  Resume(entries_.back());
  return handle;
}

void TaskScheduler::Resume(Entry& entry) {
  Task::Coroutine coroutine = entry.coroutine;  // the entry may move if the step starts another task
  coroutine.resume();
}

bool TaskScheduler::IsOver(const Entry& entry) {
  const TaskState& state = *entry.coroutine.promise().state;
  return state.finished || state.stopped;
}

void TaskScheduler::SetClock(double now, std::uint64_t frame) {
  now_ = now;
  frame_ = frame;
}

void TaskScheduler::RunDue() {
  // Tasks started during the pass are appended after `count` and wait for a later frame.
  const std::size_t count = entries_.size();
  for (std::size_t i = 0; i < count; ++i) {
    const TaskState& state = *entries_[i].coroutine.promise().state;
    if (IsOver(entries_[i]) || state.suspendedFrame >= frame_ || state.wakeTime > now_) continue;
    Resume(entries_[i]);
  }
  // Erasing waits until the loop is done, which keeps its indices valid.
  std::erase_if(entries_, [](Entry& entry) {
    if (!IsOver(entry)) return false;
    entry.coroutine.destroy();
    return true;
  });
}

void TaskScheduler::StopOwnedBy(const Component& owner) {
  for (Entry& entry : entries_) {
    // Flagged, not destroyed, because the caller may be running inside this very task.
    if (entry.owner == &owner) entry.coroutine.promise().state->stopped = true;
  }
}

}  // namespace platform
