#pragma once

#include <compare>
#include <cstdint>
#include <type_traits>

namespace platform {

/// Which object a handle points at: a slot of the object table and the generation the slot was at when the object
/// took it. When the object goes, its slot's generation moves on, so no id of it ever matches again, whoever takes
/// the slot next. The null id's slot 0 never holds an object.
struct ObjectId {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;

  friend auto operator<=>(ObjectId, ObjectId) = default;
};

/// The generations of the slots that nodes and components take. It belongs to the main thread, where the engine
/// makes, uses and destroys every node and component (the worker that parses templates makes none).
class ObjectTable {
 public:
  /// A free slot for a new object.
  static ObjectId Take();
  /// Frees the slot of an object that is going; every id of it is stale from now on.
  static void Release(ObjectId id);
  /// Whether the object of `id` still exists: one compare, in every build.
  static bool IsAlive(ObjectId id) { return generations_[id.index] == id.generation; }

 private:
  // Slot 0 is at generation 1 for good, so the null id {0, 0} is never alive. The table grows into storage of its
  // own and never gives it back: objects may outlive every other static of the program.
  static constinit inline std::uint32_t nullSlot_[1] = {1};
  static constinit inline std::uint32_t* generations_ = nullSlot_;
};

/// Reports, in every build, a handle dereferenced after its target was destroyed or before it was set, and ends the
/// program: going on would read freed memory.
[[noreturn]] void ReportStaleHandle();

/// Base of everything a handle can point at: it holds a slot of the object table for as long as it exists.
class Object {
 public:
  Object() : id_(ObjectTable::Take()) {}
  // A copy is a new object with a slot of its own.
  Object(const Object&) : Object() {}
  Object& operator=(const Object&) = delete;
  virtual ~Object() { ObjectTable::Release(id_); }

  ObjectId Id() const { return id_; }

 private:
  ObjectId id_;
};

/// A non-owning reference to a node or component (or an interface one implements) that knows when its target is gone.
/// It is the target's address and id: asking whether the target exists costs one compare and no allocation.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}

  /// A handle to an object; for an interface type, pass the object that implements it as `owner`.
  Handle(T* target, const Object& owner) : target_(target), id_(target ? owner.Id() : ObjectId{}) {}

  /// A handle to an object. The pointer's type is deduced, so that the check runs on a type actually passed and
  /// never on T itself: a class may hold a Handle<T> while T is only declared.
  template <class U, std::enable_if_t<std::is_convertible_v<U*, T*> && std::is_base_of_v<Object, U>, int> = 0>
  Handle(U* target) : target_(target), id_(target ? static_cast<const Object*>(target)->Id() : ObjectId{}) {}

  template <class U, std::enable_if_t<std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>, int> = 0>
  Handle(const Handle<U>& other) : target_(other.target_), id_(other.id_) {}

  /// The target, or nullptr once it has been destroyed.
  T* Get() const { return ObjectTable::IsAlive(id_) ? target_ : nullptr; }
  bool Exists() const { return ObjectTable::IsAlive(id_); }
  explicit operator bool() const { return Exists(); }
  /// The target, which must exist: a stale handle is reported and ends the program, in every build.
  T* operator->() const {
    if (!Exists()) [[unlikely]]
      ReportStaleHandle();
    return target_;
  }
  T& operator*() const { return *operator->(); }
  /// The target's id; stale once the target is gone.
  ObjectId Id() const { return id_; }

  friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }

 private:
  template <class U>
  friend class Handle;

  T* target_ = nullptr;
  ObjectId id_;
};

/// A handle to `target`, also when T is an interface that a node or component implements.
template <class T>
Handle<T> HandleTo(T* target) {
  if constexpr (std::is_base_of_v<Object, T>) {
    return Handle<T>(target);
  } else {
    if (!target) return {};
    return Handle<T>(target, *dynamic_cast<const Object*>(target));
  }
}

}  // namespace platform
