/*
 * Answers Java calls without any Java: each method hands its request to Record, which makes up the
 * result, stores both together and returns the result.
 */
#include "platform/vibration/RecordingJavaBridge.h"

#include <utility>

namespace platform {

JavaRef RecordingJavaBridge::FindClass(std::string_view className) {
  return Record(JavaCall::Kind::kFindClass, {}, className, {});
}

JavaRef RecordingJavaBridge::GetStaticObjectField(JavaRef javaClass, std::string_view field) {
  return Record(JavaCall::Kind::kGetStaticObjectField, javaClass, field, {});
}

void RecordingJavaBridge::Call(JavaRef object, std::string_view method, std::vector<JavaArg> args) {
  Record(JavaCall::Kind::kCall, object, method, std::move(args));
}

JavaRef RecordingJavaBridge::CallObject(JavaRef object, std::string_view method, std::vector<JavaArg> args) {
  return Record(JavaCall::Kind::kCallObject, object, method, std::move(args));
}

JavaRef RecordingJavaBridge::Record(JavaCall::Kind kind, JavaRef target, std::string_view name,
                                    std::vector<JavaArg> args) {
  // Counting up before use makes the first id 1, as 0 means null. FindClass, Call, CallObject hand
  // out 1, nothing and 2; asking twice for one class gives two different ids.
  const JavaRef result = kind == JavaCall::Kind::kCall ? JavaRef{} : JavaRef{++lastId_};
  calls_.push_back({kind, target, std::string(name), std::move(args), result});
  return result;
}

}  // namespace platform
