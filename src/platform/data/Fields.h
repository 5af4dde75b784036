#pragma once

#include <array>
#include <optional>
#include <span>
#include <type_traits>
#include <vector>

#include "platform/assets/Resources.h"
#include "platform/base/Names.h"
#include "platform/base/Strings.h"
#include "platform/data/DataNode.h"

namespace zarvo {

// Where an animation writes a field: the floats of a number, vector or colour, or a switch.
struct FieldAddress {
  std::span<float> numbers;
  bool* flag = nullptr;
};

// The visitor through which a component or record names its fields, once:
//
//   void Describe(Fields& fields) {
//     fields("speed", speed_);             // keeps its default when the data leave it out
//     fields.Required("target", target_);
//   }
//
// Describe may run on the loading thread, and more than once, so it does nothing else.
class Fields {
 public:
  // Fills the fields of `record` from a table. A key that no field takes is an error.
  template <class T>
  static void Fill(const DataNode& table, T& record) {
    Fields fields(table);
    record.Describe(fields);
    fields.RefuseUntaken();
  }

  // Empty when `record` has no such field or it is of a kind that cannot be animated.
  template <class T>
  static FieldAddress Find(T& record, std::string_view key) {
    Fields fields(key);
    record.Describe(fields);
    return fields.found_;
  }

  template <class T>
  void operator()(std::string_view key, T& value) {
    Visit(key, value, /*required=*/false);
  }

  template <class T>
  void Required(std::string_view key, T& value) {
    Visit(key, value, /*required=*/true);
  }

 private:
  explicit Fields(const DataNode& table) : table_(&table), taken_(table.TableSize()) {}
  explicit Fields(std::string_view sought) : sought_(sought) {}

  template <class T>
  void Visit(std::string_view key, T& value, bool required) {
    if (table_) {
      if (const std::optional<DataNode> node = Take(key, required)) Read(*node, value);
    } else if (key == sought_) {
      if constexpr (std::is_same_v<T, bool>) {
        found_.flag = &value;
      } else if constexpr (kIsAnyOf<T, float, Vec2, Vec3, Vec4, Color>) {
        found_.numbers = {reinterpret_cast<float*>(&value), sizeof(T) / sizeof(float)};
      }
    }
  }

  template <class T, class... Kinds>
  static constexpr bool kIsAnyOf = (std::is_same_v<T, Kinds> || ...);

  std::optional<DataNode> Take(std::string_view key, bool required);
  void RefuseUntaken() const;

  const DataNode* table_ = nullptr;
  std::vector<bool> taken_;
  std::string_view sought_;
  FieldAddress found_;
};

// A record is a table of its fields.
template <class T>
requires requires(T& record, Fields& fields) { record.Describe(fields); }
void Read(const DataNode& node, T& record) { Fields::Fill(node, record); }

// An enum is the name of a member or, as bit sets need, a number.
template <class E>
requires std::is_enum_v<E>
void Read(const DataNode& node, E& value) {
  if (node.IsNumber()) {
    int number = 0;
    Read(node, number);
    value = static_cast<E>(number);
  } else if (const std::optional<E> member = EnumFromName<E>(node.Text())) {
    value = *member;
  } else {
    node.Fail(std::string(node.Text()).append(" is no ").append(TypeName<E>()));
  }
}

// An asset is its resource path without the extension.
template <class T>
void Read(const DataNode& node, Asset<T>& asset) {
  if (node.IsNull()) return asset.reset();
  const std::string_view path = node.Text();
  try {
    asset = Resources::Load<T>(path);
  } catch (const std::exception& error) {
    node.Fail(error.what());
  }
}

template <class T>
void Read(const DataNode& node, std::optional<T>& value) {
  if (node.IsNull()) return value.reset();
  Read(node, value.emplace());
}

// Containers get their final size before they are read, since references are filled in later.
template <class T>
void Read(const DataNode& node, std::vector<T>& list) {
  list.clear();
  list.resize(node.ListSize());
  for (std::size_t i = 0; i < list.size(); ++i) Read(node[i], list[i]);
}

template <class T, std::size_t N>
void Read(const DataNode& node, std::array<T, N>& list) {
  if (node.ListSize() != N) node.Fail("expected " + std::to_string(N) + " values");
  for (std::size_t i = 0; i < N; ++i) Read(node[i], list[i]);
}

template <class T>
void Read(const DataNode& node, StringMap<T>& table) {
  table.clear();
  for (std::size_t i = 0; i < node.TableSize(); ++i) Read(node[i], table[std::string(node[i].Key())]);
}

}  // namespace zarvo
