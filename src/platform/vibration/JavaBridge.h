#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

/// A Java class or object reached through the bridge; id 0 is Java's null.
struct JavaRef {
  std::uint64_t id = 0;

  explicit operator bool() const { return id != 0; }
  friend bool operator==(const JavaRef&, const JavaRef&) = default;
};

/// A boxed argument of a Java call: int, long, String or long[].
using JavaArg = std::variant<std::int32_t, std::int64_t, std::string, std::vector<std::int64_t>>;

/// The engine's bridge into the Java side of a phone build: classes by name, static object fields, and method
/// calls on objects with boxed arguments. Outcomes are not reported; a failed look-up gives null.
class JavaBridge {
 public:
  virtual ~JavaBridge() = default;

  /// The class of a fully qualified name ("org.example.Player").
  virtual JavaRef FindClass(std::string_view className) = 0;
  /// A class's static field that holds an object.
  virtual JavaRef GetStaticObjectField(JavaRef javaClass, std::string_view field) = 0;
  /// Calls a method for its effect.
  virtual void Call(JavaRef object, std::string_view method, std::vector<JavaArg> args) = 0;
  /// Calls a method that returns an object.
  virtual JavaRef CallObject(JavaRef object, std::string_view method, std::vector<JavaArg> args) = 0;
};

/// The bridge of this build. The desktop has no Java side: its bridge records what it is asked
/// (RecordingJavaBridge); a phone build supplies its own definition.
JavaBridge& GetJavaBridge();

}  // namespace platform
