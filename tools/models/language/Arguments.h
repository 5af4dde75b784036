#pragma once

#include <optional>
#include <set>

#include "models/language/Scope.h"

namespace zarvo::models {

// The operands and options of a statement, worked out as they are asked for. It notes which were.
class Arguments {
 public:
  Arguments(const Statement& statement, const Scope& scope) : statement_(statement), scope_(scope) {}

  const Scope& Variables() const { return scope_; }

  bool HasMore() const { return next_ < statement_.operands.size(); }
  Value Next() { return scope_.Evaluate(NextOperand()); }
  float NextNumber() { return Next().Number(); }
  std::string NextName() { return scope_.EvaluateNames(NextOperand()).Text(); }
  // The remaining operands as at least `fewest` points; an operand may be a list of them.
  std::vector<Vec4> Points(std::size_t fewest, std::size_t least, std::size_t most, Vec4 rest = {});

  std::optional<Value> Option(std::string_view name);
  float Number(std::string_view name, float otherwise);
  int Count(std::string_view name, int otherwise, int least = 1);
  Vec3 Vector(std::string_view name, Vec3 otherwise);
  // One name or a list of them.
  std::vector<std::string> Names(std::string_view name);
  // The place of the option's name among the choices.
  std::optional<int> Choice(std::string_view name, std::initializer_list<std::string_view> choices);
  // From now on the option counts as not given, because a part has taken it for a parameter.
  void Hide(std::string_view name) { hidden_.insert(name); }
  void Allow(std::string_view name) { asked_.insert(name); }

  // Throws Mistake for what was not asked for.
  void RefuseRest() const;

 private:
  const Expression& NextOperand();
  const Expression* Find(std::string_view name);

  const Statement& statement_;
  const Scope& scope_;
  std::size_t next_ = 0;
  std::set<std::string_view> asked_, hidden_;
};

}  // namespace zarvo::models
