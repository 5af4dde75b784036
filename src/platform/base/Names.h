#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

// The names of types and enum members as they are written in the source, taken from the compiler's
// own spelling of a template argument.
namespace zarvo {
namespace detail {

constexpr std::string_view LastIdentifier(std::string_view signature) {
  const std::string_view argument = signature.substr(0, signature.rfind(']'));
  return argument.substr(argument.find_last_of(": ") + 1);
}

template <class T>
constexpr auto TypeSignature() {
  return std::string_view(__PRETTY_FUNCTION__);
}

template <auto Value>
constexpr auto ValueSignature() {
  return std::string_view(__PRETTY_FUNCTION__);
}

template <auto Value>
constexpr std::string_view MemberName() {
  // A value that is no member is spelt as a cast or as a number.
  constexpr std::string_view name = LastIdentifier(ValueSignature<Value>());
  return name.find_first_of(")-") != name.npos || (name[0] >= '0' && name[0] <= '9') ? "" : name;
}

inline constexpr int kFirstNamed = -1;
inline constexpr int kNamedCount = 66;

template <class E>
inline constexpr auto kMemberNames = []<int... I>(std::integer_sequence<int, I...>) {
  return std::array<std::string_view, kNamedCount>{MemberName<static_cast<E>(I + kFirstNamed)>()...};
}
(std::make_integer_sequence<int, kNamedCount>());

}  // namespace detail

// The name of a class without its namespace.
template <class T>
constexpr std::string_view TypeName() {
  return detail::LastIdentifier(detail::TypeSignature<T>());
}

// The name of a member of a scoped enum; empty for other values and for those outside -1 to 64.
template <class E>
constexpr std::string_view EnumName(E value) {
  const auto index = static_cast<std::size_t>(static_cast<long long>(value) - detail::kFirstNamed);
  return index < detail::kNamedCount ? detail::kMemberNames<E>[index] : std::string_view();
}

template <class E>
constexpr std::optional<E> EnumFromName(std::string_view name) {
  for (int i = 0; i < detail::kNamedCount && !name.empty(); ++i) {
    if (detail::kMemberNames<E>[i] == name) return static_cast<E>(i + detail::kFirstNamed);
  }
  return std::nullopt;
}

}  // namespace zarvo
