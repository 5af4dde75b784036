#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "platform/base/Math.h"

namespace zarvo {

using Json = nlohmann::ordered_json;

class Links;

// A value in a data file that knows where it stands, so that every complaint names file and key.
// A node must not outlive the node that it was taken from.
class DataNode {
 public:
  // `links` collects references to scene objects; without it the data may hold none.
  DataNode(const Json& json, std::string_view where, Links* links = nullptr)
      : json_(&json), key_(where), links_(links) {}

  bool IsNull() const;
  bool IsBool() const;
  bool IsNumber() const;
  bool IsText() const;
  bool IsList() const;
  bool IsTable() const;

  // These throw ContentError for a value of another kind.
  bool Bool() const;
  double Number() const;
  std::string_view Text() const;
  std::size_t ListSize() const;
  std::size_t TableSize() const;

  // Entry `index` of a list or a table, in the file's order.
  DataNode operator[](std::size_t index) const;
  // The key under which this value stands in its table.
  std::string_view Key() const { return key_; }

  // Such as "Scenes/Base.json: Menu/Play: Button.onClick[0]".
  std::string Where() const;
  [[noreturn]] void Fail(std::string_view what) const;

  Links& GetLinks() const;

 private:
  const Json* json_;
  const DataNode* parent_ = nullptr;
  std::string_view key_;
  std::size_t index_ = 0;
  Links* links_;
};

// A type can be a field when there is a Read for it; see Fields.h for lists, enums and records.
void Read(const DataNode& node, bool& value);
void Read(const DataNode& node, int& value);
void Read(const DataNode& node, float& value);
void Read(const DataNode& node, double& value);
void Read(const DataNode& node, std::string& value);
// [x, y, ...], or one number for all.
void Read(const DataNode& node, Vec2& value);
void Read(const DataNode& node, Vec3& value);
void Read(const DataNode& node, Vec4& value);
// "#rrggbb", "#rrggbbaa", [r, g, b], [r, g, b, a] or [colour, opacity].
void Read(const DataNode& node, Color& value);

}  // namespace zarvo
