#pragma once

#include <map>
#include <random>

#include "models/language/Syntax.h"

namespace zarvo::models {

// The variables of a block, and the meaning of expressions in it.
class Scope {
 public:
  // The outermost scope.
  explicit Scope(std::mt19937& random);
  Scope(const Scope&) = delete;
  Scope Inner() const { return {this, random_}; }

  void Define(const std::string& name, Value value) { variables_[name] = std::move(value); }
  Value Evaluate(const Expression& expression) const;
  // Where names are expected, a bare word stands for itself unless it is a variable that holds names.
  Value EvaluateNames(const Expression& expression) const;
  // From 0 up to 1; the same on every machine.
  float Random() const { return static_cast<float>(random_() >> 8) * 0x1p-24f; }

 private:
  Scope(const Scope* outer, std::mt19937& random) : outer_(outer), random_(random) {}

  const Value* Find(const std::string& name) const;
  std::string Interpolated(const std::string& text) const;
  Value Call(const std::string& function, const Value::List& values) const;

  const Scope* outer_ = nullptr;
  std::mt19937& random_;
  std::map<std::string, Value> variables_;
};

}  // namespace zarvo::models
