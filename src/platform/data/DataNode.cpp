/*
 * Wraps JSON values as nodes that check their kind on access, and converts them into the basic
 * field types. The Read overloads pull numbers, texts and entries out of a node, and any mismatch
 * ends in Fail, which throws with the place of the value. That place is not stored: each entry
 * points to the node it came from, and Where walks this chain back to the root. Values are written
 * as they are read, so a failure midway can leave a vector or colour partly filled.
 */
#include "platform/data/DataNode.h"

#include <charconv>

#include <nlohmann/json.hpp>

#include "platform/base/Error.h"

namespace zarvo {
namespace {

template <class Vector>
void ReadVector(const DataNode& node, Vector& value) {
  // One number fills all components: 2 read into a Vec3 gives (2, 2, 2).
  if (node.IsNumber()) {
    value = Vector(static_cast<float>(node.Number()));
    return;
  }
  constexpr std::size_t kLength = Vector::length();
  if (node.ListSize() != kLength) node.Fail(fmt::format("expected {} numbers", kLength));
  for (std::size_t i = 0; i < kLength; ++i) Read(node[i], value[static_cast<int>(i)]);
}

Color HexColor(const DataNode& node) {
  const std::string_view text = node.Text();
  std::uint32_t bits = 0;
  // The length is tested first, so that text[0] is not reached for an empty text. from_chars stops
  // at the first character that is no hex digit, so "#12345g" is refused because its end was not
  // reached.
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#' ||
      std::from_chars(text.begin() + 1, text.end(), bits, 16).ptr != text.end()) {
    node.Fail(fmt::format("\"{}\" is no colour", text));
  }
  // Six digits carry no opacity, so full opacity is appended: "#ff8000" becomes 0xff8000ff, which
  // gives red 1, green 128/255, blue 0 and alpha 1.
  if (text.size() == 7) bits = bits << 8 | 0xff;
  const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
  return {channel(24), channel(16), channel(8), channel(0)};
}

}  // namespace

bool DataNode::IsNull() const { return json_->is_null(); }
bool DataNode::IsBool() const { return json_->is_boolean(); }
bool DataNode::IsNumber() const { return json_->is_number(); }
bool DataNode::IsText() const { return json_->is_string(); }
bool DataNode::IsList() const { return json_->is_array(); }
bool DataNode::IsTable() const { return json_->is_object(); }

bool DataNode::Bool() const {
  if (!IsBool()) Fail("expected true or false");
  return json_->get<bool>();
}

double DataNode::Number() const {
  if (!IsNumber()) Fail("expected a number");
  return json_->get<double>();
}

std::string_view DataNode::Text() const {
  if (!IsText()) Fail("expected a text");
  // The view points into the JSON's own string, so it is valid only while that document lives and
  // stays unchanged.
  return json_->get_ref<const std::string&>();
}

std::size_t DataNode::ListSize() const {
  if (!IsList()) Fail("expected a list");
  return json_->size();
}

std::size_t DataNode::TableSize() const {
  if (!IsTable()) Fail("expected a table");
  return json_->size();
}

DataNode DataNode::operator[](std::size_t index) const {
  // For a value that is neither table nor list, ListSize throws before the index is compared.
  if (index >= (IsTable() ? TableSize() : ListSize()))
    Fail(fmt::format("expected at least {} values", index + 1));
  DataNode entry(*json_, {}, links_);
  entry.parent_ = this;
  entry.index_ = index;
  if (IsList()) {
    entry.json_ = &(*json_)[index];
  } else {
    // The object of an ordered_json is a vector of pairs, so it can be indexed by position. The
    // key is viewed, not copied.
    const auto& [key, value] = json_->get_ref<const Json::object_t&>().data()[index];
    entry.key_ = key;
    entry.json_ = &value;
  }
  return entry;
}

std::string DataNode::Where() const {
  // The root's key is the file name. For entry 1 of the list "speed" in a.json, the parts join to
  // "a.json: speed[1]": the colon follows the root, and deeper keys get a dot.
  if (!parent_) return std::string(key_);
  if (parent_->IsList()) return fmt::format("{}[{}]", parent_->Where(), index_);
  return fmt::format("{}{}{}", parent_->Where(), parent_->parent_ ? "." : ": ", key_);
}

void DataNode::Fail(std::string_view what) const { throw ContentError(Where(), what); }

Links& DataNode::GetLinks() const {
  if (!links_) Fail("only scenes and templates can refer to objects");
  return *links_;
}

void Read(const DataNode& node, bool& value) { value = node.Bool(); }

void Read(const DataNode& node, int& value) {
  const double number = node.Number();
  // 2.0 passes and 2.5 does not. The range test must come before the cast, which is undefined for
  // a double that an int cannot hold.
  if (number != std::floor(number) || std::abs(number) > std::numeric_limits<int>::max()) {
    node.Fail("expected a whole number");
  }
  value = static_cast<int>(number);
}

void Read(const DataNode& node, float& value) { value = static_cast<float>(node.Number()); }
void Read(const DataNode& node, double& value) { value = node.Number(); }
void Read(const DataNode& node, std::string& value) { value = node.Text(); }
void Read(const DataNode& node, Vec2& value) { ReadVector(node, value); }
void Read(const DataNode& node, Vec3& value) { ReadVector(node, value); }
void Read(const DataNode& node, Vec4& value) { ReadVector(node, value); }

void Read(const DataNode& node, Color& value) {
  if (!node.IsList()) {
    value = HexColor(node);
  } else if (node.ListSize() == 2) {
    Read(node[0], value);
    // This must follow the first read, which sets the alpha too: ["#ff000080", 1] ends with alpha
    // 1.
    Read(node[1], value.a);
  } else {
    if (node.ListSize() > 4) node.Fail("expected a colour");
    // The reset gives a list of three the default alpha of Color, not whatever the field held
    // before. Lists that are too short fail in operator[].
    value = {};
    Read(node[0], value.r);
    Read(node[1], value.g);
    Read(node[2], value.b);
    if (node.ListSize() == 4) Read(node[3], value.a);
  }
}

}  // namespace zarvo
