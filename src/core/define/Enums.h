#pragma once

#include <cstddef>
#include <type_traits>

namespace zarvo {

template <class E>
requires std::is_enum_v<E>
constexpr int ToInt(E value) { return static_cast<int>(value); }

// The position of a member in a table that its enum orders.
template <class E>
requires std::is_enum_v<E>
constexpr std::size_t Index(E value) { return static_cast<std::size_t>(value); }

}  // namespace zarvo

namespace zarvo::Define {

// Marks an enum whose members are bits, and gives it the operations below.
template <class E>
inline constexpr bool kIsBitSet = false;

template <class E>
concept BitSet = kIsBitSet<E>;

template <BitSet E>
constexpr E operator|(E a, E b) {
  return static_cast<E>(ToInt(a) | ToInt(b));
}
template <BitSet E>
constexpr E operator&(E a, E b) {
  return static_cast<E>(ToInt(a) & ToInt(b));
}
template <BitSet E>
constexpr E operator~(E a) {
  return static_cast<E>(~ToInt(a));
}
template <BitSet E>
constexpr E& operator|=(E& a, E b) {
  return a = a | b;
}
template <BitSet E>
constexpr E& operator&=(E& a, E b) {
  return a = a & b;
}

template <BitSet E>
constexpr bool HasAny(E set, E bits) {
  return ToInt(set & bits) != 0;
}

}  // namespace zarvo::Define
