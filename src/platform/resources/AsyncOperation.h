#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Handle.h"

namespace platform {

class Template;

/// Work that finishes on a later frame. The engine completes it on the main thread, at the start of a frame, and then
/// calls its completion handlers in the order they were added, skipping every handler whose owner is gone.
class AsyncOperation {
 public:
  using Handler = std::function<void(AsyncOperation& operation)>;

  AsyncOperation() = default;
  AsyncOperation(const AsyncOperation&) = delete;
  AsyncOperation& operator=(const AsyncOperation&) = delete;
  virtual ~AsyncOperation() = default;

  /// True once the engine has completed the operation, whether it succeeded or failed.
  bool IsDone() const { return done_; }

  /// Calls `handler` when the operation completes, provided `owner` (a node or a component) still exists then.
  /// Add handlers in the frame that started the operation: it cannot complete before the next one.
  void AddCompletedHandler(const Object& owner, Handler handler);

 protected:
  /// Marks the operation done and calls the handlers of the owners still there. Main thread, once.
  void Complete();

 private:
  struct Entry {
    ObjectId owner;
    Handler handler;
  };

  std::vector<Entry> handlers_;
  bool done_ = false;
};

/// An asynchronous template load. The worker thread writes its result; the main thread reads it once it is done.
class ResourceRequest : public AsyncOperation {
 public:
  explicit ResourceRequest(std::string resourcePath) : resourcePath_(std::move(resourcePath)) {}

  const std::string& ResourcePath() const { return resourcePath_; }
  /// The loaded template, shared with the synchronous loads of the same path; nullptr when the load failed.
  const std::shared_ptr<Template>& Asset() const { return asset_; }
  /// Why the load failed, naming the file; empty when it succeeded.
  const std::string& Error() const { return error_; }

 private:
  friend class Resources;

  std::string resourcePath_;
  std::shared_ptr<Template> asset_;
  std::string error_;
};

}  // namespace platform
