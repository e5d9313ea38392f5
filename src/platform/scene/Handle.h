#pragma once

#include <cassert>
#include <memory>
#include <type_traits>

namespace platform {

/// The shared record of whether a node or component still exists. Handles keep it; the object clears it when it dies.
struct Lifeline {
  bool alive = true;
};

/// Base of everything a handle can point at: it owns the lifeline and clears it on destruction.
class Object {
 public:
  Object() = default;
  // A copy is a new object with a lifeline of its own (templates are instantiated by copying).
  Object(const Object&) : lifeline_(std::make_shared<Lifeline>()) {}
  Object& operator=(const Object&) = delete;
  virtual ~Object() { lifeline_->alive = false; }

  const std::shared_ptr<Lifeline>& GetLifeline() const { return lifeline_; }

 private:
  std::shared_ptr<Lifeline> lifeline_ = std::make_shared<Lifeline>();
};

/// A non-owning reference to a node or component (or an interface one implements) that knows when its target is gone.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}

  /// A handle to an object; for an interface type, pass the object that implements it as `owner`.
  Handle(T* target, const Object& owner) : lifeline_(target ? owner.GetLifeline() : nullptr), target_(target) {}

  /// A handle to an object. The pointer's type is deduced, so that the check runs on a type actually passed and
  /// never on T itself: a class may hold a Handle<T> while T is only declared.
  template <class U, std::enable_if_t<std::is_convertible_v<U*, T*> && std::is_base_of_v<Object, U>, int> = 0>
  Handle(U* target)
      : lifeline_(target ? static_cast<const Object*>(target)->GetLifeline() : nullptr), target_(target) {}

  template <class U, std::enable_if_t<std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>, int> = 0>
  Handle(const Handle<U>& other) : lifeline_(other.lifeline_), target_(other.target_) {}

  /// The target, or nullptr once it has been destroyed.
  T* Get() const { return lifeline_ && lifeline_->alive ? target_ : nullptr; }
  bool Exists() const { return Get() != nullptr; }
  explicit operator bool() const { return Exists(); }
  T* operator->() const {
    assert(Exists() && "a handle was used after its target was destroyed");
    return target_;
  }
  T& operator*() const { return *operator->(); }

  friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }

 private:
  template <class U>
  friend class Handle;

  std::shared_ptr<Lifeline> lifeline_;
  T* target_ = nullptr;
};

}  // namespace platform

namespace platform {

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
