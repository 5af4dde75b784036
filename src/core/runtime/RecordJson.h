#pragma once

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/runtime/ParseJson.h"

// Records as JSON. A record has `VisitMembers(visit)`, which calls `visit(name, member)` for each
// member: a switch, number, enum, text or record, or a vector or array of those.
namespace zarvo::RecordJson {

using Tree = nlohmann::ordered_json;

template <class T>
concept Record = requires(T record) {
  record.VisitMembers([](const char*, auto&) {});
};

template <class T>
concept List = !std::is_same_v<T, std::string> && requires(T list) {
  list.begin();
};

template <class T>
Tree ToTree(const T& value) {
  if constexpr (Record<T>) {
    Tree object = Tree::object();
    // One list of members serves both ways; this visitor only reads them.
    const_cast<T&>(value).VisitMembers(
        [&](const char* name, const auto& member) { object[name] = ToTree(member); });
    return object;
  } else if constexpr (List<T>) {
    Tree list = Tree::array();
    for (const auto& entry : value) list.push_back(ToTree(entry));
    return list;
  } else {
    return value;
  }
}

// What is absent or null keeps its default, and unknown members are ignored. Throws FormatError.
template <class T>
void FromTree(const Tree& tree, T& value, const char* name = "the record") {
  const auto expect = [name](bool fits) {
    if (!fits) throw FormatError(std::string(name) + " has the wrong kind or size");
  };
  if (tree.is_null()) return;

  if constexpr (Record<T>) {
    expect(tree.is_object());
    value.VisitMembers([&tree](const char* key, auto& member) {
      if (const auto found = tree.find(key); found != tree.end()) FromTree(*found, member, key);
    });
  } else if constexpr (List<T>) {
    if constexpr (requires { value.resize(0); }) value.resize(tree.size());
    expect(tree.is_array() && tree.size() == value.size());
    for (std::size_t i = 0; i < value.size(); ++i) FromTree(tree[i], value[i], name);
  } else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, bool>) {
    expect(std::is_same_v<T, bool> ? tree.is_boolean() : tree.is_string());
    value = tree.get<T>();
  } else {
    using Number = std::conditional_t<std::is_same_v<T, float>, float, int>;
    using Limits = std::numeric_limits<Number>;
    expect(tree.is_number() && tree.get<double>() >= Limits::lowest() && tree.get<double>() <= Limits::max());
    value = static_cast<T>(tree.get<Number>());
  }
}

template <Record T>
std::string Write(const T& record) {
  return ToTree(record).dump(-1, ' ', false, Tree::error_handler_t::replace);
}

template <Record T>
T Parse(std::string_view json) {
  T record;
  FromTree(ParseJsonObject(json), record);
  return record;
}

}  // namespace zarvo::RecordJson

namespace zarvo::DeepClone {

// A copy of the stored members, made by writing them out and reading them back.
template <class T>
T Clone(const T& value) {
  T copy{};
  RecordJson::FromTree(RecordJson::ToTree(value), copy);
  return copy;
}

}  // namespace zarvo::DeepClone
