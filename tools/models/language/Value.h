#pragma once

#include <span>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "platform/base/Math.h"

namespace zarvo::models {

// Something wrong with the statement that is running. The interpreter adds the file and the line.
struct Mistake : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A number, a text or a list. A point is a list of numbers, and so is a colour.
class Value {
 public:
  using List = std::vector<Value>;

  Value(float number = 0) : content_(number) {}
  Value(std::string text) : content_(std::move(text)) {}
  Value(List list) : content_(std::move(list)) {}

  bool IsNumber() const { return content_.index() == 0; }
  bool IsText() const { return content_.index() == 1; }
  bool IsList() const { return content_.index() == 2; }
  bool IsListOfLists() const { return IsList() && !Items().empty() && Items().front().IsList(); }

  // These throw Mistake for a value of another kind.
  float Number() const;
  const std::string& Text() const;
  const List& Items() const;
  // From a list of `least` to `most` numbers; those that are missing are taken from `rest`.
  Vec4 Numbers(std::size_t least, std::size_t most, Vec4 rest = {}) const;
  // One number stands for all three.
  Vec3 Vector() const { return IsNumber() ? Vec3(Number()) : Vec3(Numbers(3, 3)); }
  Vec4 Rgba() const { return Numbers(3, 4, Vec4(1)); }

  std::string Spelling() const;
  friend bool operator==(const Value&, const Value&) = default;

 private:
  std::variant<float, std::string, List> content_;
};

}  // namespace zarvo::models
