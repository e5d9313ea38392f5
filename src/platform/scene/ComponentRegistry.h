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

/// Something a component cannot do without: another component in the scene, or below its own node. Checked as a scene
/// or template is made, before any component of it is created, so that a file that lacks it is refused naming the file,
/// the node and what is missing, rather than failing in a later frame.
struct ComponentNeed {
  std::string what;  // as the refusal says it: "an active Main in the scene"
  std::function<bool(const Component& component, const Node& sceneRoot)> met;
};

/// A component type that files can name: how to make one, which fields it has and what it needs.
struct ComponentType {
  std::string name;
  ComponentTraits traits;
  std::function<std::unique_ptr<Component>()> create;
  std::vector<FieldInfo> fields;
  std::vector<ComponentNeed> needs;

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
        setter = [member, read = std::move(*read)](Component& component) { static_cast<T&>(component).*member = read; };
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
concept DescribesFields = requires(Fields<T>& fields) {
  T::Describe(fields);
};

/// Declares what a component type needs of the scene it is in; a component class's static `Needs` receives one:
///
///     static void Needs(platform::ComponentNeeds& needs) { needs.InScene<Main>("Main"); }
class ComponentNeeds {
 public:
  explicit ComponentNeeds(ComponentType& type) : type_(type) {}

  /// A component of kind U on an active node anywhere in the scene (a component on an inactive node is not created).
  template <class U>
  ComponentNeeds& InScene(const std::string& kind) {
    type_.needs.push_back({"an active " + kind + " in the scene", [](const Component&, const Node& root) {
                             return root.GetComponentInChildren<U>() != nullptr;
                           }});
    return *this;
  }
  /// A component of kind U on the component's own node or below it.
  template <class U>
  ComponentNeeds& Below(const std::string& kind) {
    type_.needs.push_back({"a " + kind + " on its node or below it", [](const Component& component, const Node&) {
                             return component.GetNode().GetComponentInChildren<U>(true) != nullptr;
                           }});
    return *this;
  }

 private:
  ComponentType& type_;
};

template <class T>
concept DeclaresNeeds = requires(ComponentNeeds& needs) {
  T::Needs(needs);
};

/// The component types that scene and template files may name.
class ComponentRegistry {
 public:
  template <class T>
  void Add(std::string name) {
    ComponentType type{name, TraitsOf<T>(), [] { return std::make_unique<T>(); }, {}, {}};
    if constexpr (DescribesFields<T>) {
      Fields<T> fields(type);
      T::Describe(fields);
    }
    if constexpr (DeclaresNeeds<T>) {
      ComponentNeeds needs(type);
      T::Needs(needs);
    }
    types_.insert_or_assign(std::move(name), std::move(type));
  }

  const ComponentType* Find(std::string_view name) const;

 private:
  std::map<std::string, ComponentType, std::less<>> types_;
};

}  // namespace platform
