#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/FieldCodec.h"
#include "platform/scene/Node.h"

namespace platform {

/// Puts a value read from a file into a freshly made component.
using FieldSetter = std::function<void(Component&)>;

/// One field a component type exposes to scene and template files.
struct FieldInfo {
  std::string name;
  /// A value field: reads the file's value into a setter, or returns an error text saying what was expected.
  std::function<std::string(const Json& value, FieldSetter& setter)> read;
  /// A reference field (a path from the root): points the field at `target`; false when `target` lacks the component.
  std::function<bool(Component& component, Node& target)> bind;

  bool IsReference() const { return static_cast<bool>(bind); }
};

/// A component type that files can name: how to make one and which fields it has.
struct ComponentType {
  std::string name;
  ComponentTraits traits;
  std::function<std::unique_ptr<Component>()> create;
  std::vector<FieldInfo> fields;

  const FieldInfo* Field(std::string_view fieldName) const;
};

template <class T>
struct IsHandle : std::false_type {};
template <class T>
struct IsHandle<Handle<T>> : std::true_type {
  using Target = T;
};

/// The whole numbers a field accepts, both ends included.
struct IntRange {
  int min;
  int max;
};

/// Declares the fields of component type T; a component's static `Describe(Fields<T>&)` receives one.
template <class T>
class Fields {
 public:
  explicit Fields(ComponentType& type) : type_(type) {}

  /// A whole-number field whose file value must lie in `range`.
  Fields& Field(std::string name, int T::*member, IntRange range) {
    Field(std::move(name), member);
    auto& read = type_.fields.back().read;
    read = [unbounded = std::move(read), range](const Json& value, FieldSetter& setter) -> std::string {
      const auto number = FieldCodec<int>::Read(value);
      if (number && (*number < range.min || *number > range.max)) {
        return "expected a whole number from " + std::to_string(range.min) + " to " + std::to_string(range.max);
      }
      return unbounded(value, setter);
    };
    return *this;
  }

  template <class V>
  Fields& Field(std::string name, V T::*member) {
    FieldInfo info{std::move(name), {}, {}};
    if constexpr (IsHandle<V>::value) {
      using Target = typename IsHandle<V>::Target;
      info.bind = [member](Component& component, Node& target) {
        Target* found = nullptr;
        if constexpr (std::is_same_v<Target, Node>) {
          found = &target;
        } else {
          found = target.GetComponent<Target>();
        }
        if (!found) return false;
        static_cast<T&>(component).*member = HandleTo(found);
        return true;
      };
    } else {
      info.read = [member](const Json& value, FieldSetter& setter) -> std::string {
        auto read = FieldCodec<V>::Read(value);
        if (!read) return std::string("expected ") + FieldCodec<V>::kExpected;
        setter = [member, read = std::move(*read)](Component& component) {
          static_cast<T&>(component).*member = read;
        };
        return {};
      };
    }
    type_.fields.push_back(std::move(info));
    return *this;
  }

 private:
  ComponentType& type_;
};

template <class T>
concept DescribesFields = requires(Fields<T>& fields) { T::Describe(fields); };

/// The component types that scene and template files may name.
class ComponentRegistry {
 public:
  template <class T>
  void Add(std::string name) {
    ComponentType type{name, TraitsOf<T>(), [] { return std::make_unique<T>(); }, {}};
    if constexpr (DescribesFields<T>) {
      Fields<T> fields(type);
      T::Describe(fields);
    }
    types_.insert_or_assign(std::move(name), std::move(type));
  }

  const ComponentType* Find(std::string_view name) const;

 private:
  std::map<std::string, ComponentType, std::less<>> types_;
};

}  // namespace platform
