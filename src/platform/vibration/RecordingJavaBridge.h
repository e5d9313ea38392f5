#pragma once

#include <vector>

#include "platform/vibration/JavaBridge.h"

namespace platform {

/// One request made of the bridge.
struct JavaCall {
  enum class Kind { kFindClass, kGetStaticObjectField, kCall, kCallObject };

  Kind kind = Kind::kCall;
  JavaRef target;    // the class or object asked; none for kFindClass
  std::string name;  // the class, field or method
  std::vector<JavaArg> args;
  JavaRef result;  // what was handed back; none for kCall
};

/// The bridge where there is no Java side: every look-up hands out a fresh object, and every request is recorded.
class RecordingJavaBridge final : public JavaBridge {
 public:
  JavaRef FindClass(std::string_view className) override;
  JavaRef GetStaticObjectField(JavaRef javaClass, std::string_view field) override;
  void Call(JavaRef object, std::string_view method, std::vector<JavaArg> args) override;
  JavaRef CallObject(JavaRef object, std::string_view method, std::vector<JavaArg> args) override;

  /// Every request so far, in order.
  const std::vector<JavaCall>& Calls() const { return calls_; }

 private:
  JavaRef Record(JavaCall::Kind kind, JavaRef target, std::string_view name, std::vector<JavaArg> args);

  std::vector<JavaCall> calls_;
  std::uint64_t lastId_ = 0;
};

}  // namespace platform
