#pragma once

#include <array>
#include <type_traits>

namespace platform {

class Component;

/// The component classes a component class is found by, besides its own, in a class's `Kinds` alias: the class
/// itself, then the classes it derives from whose own lists it takes whole. A class that other components derive
/// from declares one, so that looking for it finds them too:
///
///     class Renderer : public Component { public: using Kinds = KindList<Renderer>; ... };
///     class Platform : public BaseObjectScene { public: using Kinds = KindList<Platform, BaseObjectScene>; ... };
///
/// A subclass that declares nothing inherits its base's list.
template <class... Types>
struct KindList {};

/// A component class's identity, compared in one instruction: the address of a variable of its own.
using KindTag = const void*;

namespace kinds {

template <class T>
inline constexpr char kTag = 0;

template <class T>
constexpr KindTag TagOf() {
  return &kTag<std::remove_cv_t<T>>;
}

template <class... Lists>
struct Concat;
template <class... A>
struct Concat<KindList<A...>> {
  using type = KindList<A...>;
};
template <class... A, class... B, class... Rest>
struct Concat<KindList<A...>, KindList<B...>, Rest...> {
  using type = typename Concat<KindList<A..., B...>, Rest...>::type;
};

/// Every class a declared list names, with the lists of the bases it names.
template <class List>
struct Flatten;
template <>
struct Flatten<KindList<>> {
  using type = KindList<>;
};
template <class Self, class... Bases>
struct Flatten<KindList<Self, Bases...>> {
  static_assert((std::is_base_of_v<Bases, Self> && ...), "a kind list names bases of its first class");
  using type = typename Concat<KindList<Self>, typename Flatten<typename Bases::Kinds>::type...>::type;
};

template <class C, class... K>
constexpr auto TagsOf(KindList<K...>) {
  static_assert((std::is_base_of_v<K, C> && ...), "a component class is found only by its own bases");
  return std::array<KindTag, sizeof...(K)>{TagOf<K>()...};
}

}  // namespace kinds

/// The tags of every class a component of class C is found by: C's first, then its declared kinds'.
template <class C>
inline constexpr auto kKindsOf =
    kinds::TagsOf<C>(typename kinds::Concat<KindList<C>, typename kinds::Flatten<typename C::Kinds>::type>::type{});

}  // namespace platform
