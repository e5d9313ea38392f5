/*
 * Keeps one entry per finger and advances its phase as changes arrive. BeginFrame comes first in a
 * frame: it drops finished touches and resets the rest. Apply then alters an entry, or returns
 * false without touching it, and the caller has to offer that change again after the next
 * BeginFrame.
 */
#include "platform/input/TouchTracker.h"

#include <algorithm>

namespace platform {
namespace {

bool IsOver(TouchPhase phase) { return phase == TouchPhase::kEnded || phase == TouchPhase::kCanceled; }

}  // namespace

void TouchTracker::BeginFrame() {
  // Finished touches go first; the loop below would otherwise turn them stationary and keep them.
  std::erase_if(touches_, [](const Touch& touch) { return IsOver(touch.phase); });
  for (Touch& touch : touches_) touch.phase = TouchPhase::kStationary;
}

bool TouchTracker::Apply(const TouchChange& change) {
  Touch* touch = Find(change.fingerId);
  if (!touch) {
    // A move or lift of a finger never seen down (it went down before the window had focus) is dropped.
    if (change.kind == TouchChange::Kind::kDown) {
      touches_.push_back({change.fingerId, TouchPhase::kBegan, change.position});
    }
    return true;
  }
  // The finished entry stays until BeginFrame, so a new press with the same id waits for it to go.
  if (IsOver(touch->phase)) return false;
  switch (change.kind) {
    case TouchChange::Kind::kDown:  // pressed again without a lift (one lost outside the window): it moves
    case TouchChange::Kind::kMove:
      if (touch->position != change.position) {
        touch->position = change.position;
        // A press and a move in one frame stay kBegan, at the new position.
        if (touch->phase != TouchPhase::kBegan) touch->phase = TouchPhase::kMoved;
      }
      return true;
    case TouchChange::Kind::kUp:
      if (touch->phase == TouchPhase::kBegan) return false;
      touch->phase = TouchPhase::kEnded;
      touch->position = change.position;
      return true;
    case TouchChange::Kind::kCancel:
      if (touch->phase == TouchPhase::kBegan) return false;
      touch->phase = TouchPhase::kCanceled;
      return true;
  }
  return true;
}

std::vector<std::int64_t> TouchTracker::FingersDown() const {
  std::vector<std::int64_t> fingers;
  for (const Touch& touch : touches_) {
    if (!IsOver(touch.phase)) fingers.push_back(touch.fingerId);
  }
  return fingers;
}

Touch* TouchTracker::Find(std::int64_t fingerId) {
  const auto found =
      std::find_if(touches_.begin(), touches_.end(), [&](const Touch& touch) { return touch.fingerId == fingerId; });
  return found == touches_.end() ? nullptr : &*found;
}

}  // namespace platform
