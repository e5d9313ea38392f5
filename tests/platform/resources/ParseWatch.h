#pragma once

#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/scene/ComponentRegistry.h"

namespace testing_support {

/// A field value that notes, as the file naming it is parsed, which file it was (its label) and on which thread;
/// the label "Held" keeps the parse waiting until the test opens the gate.
struct ParseMark {
  std::string label;
};

/// What the parses of marked files did, shared by every thread that parses.
class ParseWatch {
 public:
  static ParseWatch& Get() {
    static ParseWatch watch;
    return watch;
  }

  void Reset() {
    const std::lock_guard lock(mutex_);
    parses_.clear();
    threads_.clear();
    open_ = false;
  }
  void Open() {
    {
      const std::lock_guard lock(mutex_);
      open_ = true;
    }
    changed_.notify_all();
  }

  /// Called by the parser, on whichever thread parses.
  void Noted(const std::string& label) {
    std::unique_lock lock(mutex_);
    ++parses_[label];
    threads_[label] = std::this_thread::get_id();
    if (label == "Held") changed_.wait(lock, [this] { return open_; });
  }

  /// How often the file of a label was parsed, and on which thread last.
  int Parses(const std::string& label) {
    const std::lock_guard lock(mutex_);
    return parses_[label];
  }
  std::thread::id Thread(const std::string& label) {
    const std::lock_guard lock(mutex_);
    return threads_[label];
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  std::map<std::string, int> parses_;
  std::map<std::string, std::thread::id> threads_;
  bool open_ = false;
};

}  // namespace testing_support

template <>
struct platform::FieldCodec<testing_support::ParseMark> {
  static constexpr const char* kExpected = "a label";
  static std::optional<testing_support::ParseMark> Read(const Json& value) {
    if (!value.is_string()) return std::nullopt;
    testing_support::ParseWatch::Get().Noted(value.get<std::string>());
    return testing_support::ParseMark{value.get<std::string>()};
  }
};

namespace testing_support {

/// A component whose one field is a parse mark.
struct Marked : platform::Component {
  ParseMark Mark;
  static void Describe(platform::Fields<Marked>& fields) { fields.Field("Mark", &Marked::Mark); }
};

}  // namespace testing_support
