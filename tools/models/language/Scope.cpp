/*
 * Evaluates expression trees against a chain of variable scopes. For a call, Evaluate works out
 * the operands first and hands their values to Call, which looks through the arithmetic table and
 * then the special functions, matching both name and number of operands. EvaluateNames is the
 * variant for places where bare words are names. Scopes made by Inner share one random generator,
 * so the order of evaluation decides which draw goes where.
 */
#include "models/language/Scope.h"

#include <fmt/core.h>

namespace zarvo::models {
namespace {

// A function of numbers. Given lists, it works on them entry by entry.
struct Arithmetic {
  std::string_view name;
  std::size_t operands;
  float (*apply)(Vec3);
};

// Comparisons and logic give 1 or 0, angles are in degrees, and `%` takes the sign of the divisor,
// so -1 % 4 is 3. Nothing is short-circuited: both sides of `&&` and `||` are already evaluated.
constexpr Arithmetic kArithmetic[] = {
    {"+", 2, [](Vec3 v) { return v.x + v.y; }},
    {"-", 2, [](Vec3 v) { return v.x - v.y; }},
    {"*", 2, [](Vec3 v) { return v.x * v.y; }},
    {"/", 2, [](Vec3 v) { return v.x / v.y; }},
    {"%", 2, [](Vec3 v) { return glm::mod(v.x, v.y); }},
    {"<", 2, [](Vec3 v) -> float { return v.x < v.y; }},
    {">", 2, [](Vec3 v) -> float { return v.x > v.y; }},
    {"<=", 2, [](Vec3 v) -> float { return v.x <= v.y; }},
    {">=", 2, [](Vec3 v) -> float { return v.x >= v.y; }},
    {"&&", 2, [](Vec3 v) -> float { return v.x != 0 && v.y != 0; }},
    {"||", 2, [](Vec3 v) -> float { return v.x != 0 || v.y != 0; }},
    {"sin", 1, [](Vec3 v) { return std::sin(glm::radians(v.x)); }},
    {"cos", 1, [](Vec3 v) { return std::cos(glm::radians(v.x)); }},
    {"tan", 1, [](Vec3 v) { return std::tan(glm::radians(v.x)); }},
    {"atan", 2, [](Vec3 v) { return glm::degrees(std::atan2(v.x, v.y)); }},
    {"sqrt", 1, [](Vec3 v) { return std::sqrt(v.x); }},
    {"pow", 2, [](Vec3 v) { return std::pow(v.x, v.y); }},
    {"abs", 1, [](Vec3 v) { return std::abs(v.x); }},
    {"floor", 1, [](Vec3 v) { return std::floor(v.x); }},
    {"min", 2, [](Vec3 v) { return std::min(v.x, v.y); }},
    {"max", 2, [](Vec3 v) { return std::max(v.x, v.y); }},
    {"clamp", 3, [](Vec3 v) { return std::min(std::max(v.x, v.y), v.z); }},
    {"mix", 3, [](Vec3 v) { return Lerp(v.x, v.y, v.z); }},
};

// Recurses until no operand is a list, then applies the function to up to three numbers. `(1, 2) *
// 3` calls it with (1, 3) and (2, 3) and gives (3, 6).
template <class Function>
Value EntryByEntry(const Value::List& values, const Function& apply) {
  const auto list = std::ranges::find_if(values, &Value::IsList);
  if (list == values.end()) return apply(Vec3(Value(values).Numbers(1, 3)));
  Value::List results;
  for (std::size_t i = 0; i < list->Items().size(); ++i) {
    Value::List entries;
    for (const Value& value : values) {
      // A point goes with each point of a list of points.
      const bool shared = !value.IsList() || (list->IsListOfLists() && !value.IsListOfLists());
      if (!shared && value.Items().size() != list->Items().size())
        throw Mistake("the lists differ in length");
      entries.push_back(shared ? value : value.Items()[i]);
    }
    results.push_back(EntryByEntry(entries, apply));
  }
  return results;
}

const Value& Entry(const Value& list, float index) {
  if (list.Items().empty()) throw Mistake("the list is empty");
  const auto size = std::ssize(list.Items());
  // Indices round down and wrap round: in a list of three, 4 gives entry 1 and -1 gives entry 2.
  // Adding `size` is needed because the remainder of a negative number is negative or zero in C++.
  return list.Items()[(static_cast<long>(std::floor(index)) % size + size) % size];
}

Value FromColor(Vec4 color) { return Value::List{color.r, color.g, color.b, color.a}; }

}  // namespace

Scope::Scope(std::mt19937& random) : random_(random) {
  Define("true", 1.0f);
  Define("false", 0.0f);
  Define("side", 1.0f);
}

Value Scope::Evaluate(const Expression& expression) const {
  using enum Expression::Kind;
  if (expression.kind == Constant) return expression.constant;
  if (expression.kind == Text) return Interpolated(expression.word);
  if (expression.kind == Word) {
    if (const Value* value = Find(expression.word)) return *value;
    throw Mistake(fmt::format("there is no variable \"{}\"", expression.word));
  }
  Value::List values;
  for (const Expression& operand : expression.operands) values.push_back(Evaluate(operand));
  return expression.kind == List ? Value(std::move(values)) : this->Call(expression.word, values);
}

Value Scope::EvaluateNames(const Expression& expression) const {
  if (expression.kind == Expression::Kind::Word) {
    const Value* value = Find(expression.word);
    // A variable holding a number does not count: `side` is predefined as 1, yet as a name it
    // stays `side`.
    const bool holdsNames = value && (value->IsText() || (value->IsList() && Entry(*value, 0).IsText()));
    return holdsNames ? *value : Value(expression.word);
  }
  if (expression.kind != Expression::Kind::List) return Evaluate(expression);
  Value::List names;
  for (const Expression& operand : expression.operands) names.push_back(EvaluateNames(operand));
  return names;
}

// The innermost definition wins. An inner scope only points to its outer one, which must outlive
// it.
const Value* Scope::Find(const std::string& name) const {
  const auto found = variables_.find(name);
  return found != variables_.end() ? &found->second : outer_ ? outer_->Find(name) : nullptr;
}

std::string Scope::Interpolated(const std::string& text) const {
  const std::size_t open = text.find('{'), close = text.find('}', open);
  if (close == text.npos) return text;
  const Value value =
      Evaluate({.kind = Expression::Kind::Word, .word = text.substr(open + 1, close - open - 1)});
  return text.substr(0, open) + value.Spelling() + Interpolated(text.substr(close + 1));
}

Value Scope::Call(const std::string& function, const Value::List& values) const {
  const auto is = [&](std::string_view name, std::size_t operands) {
    return function == name && values.size() == operands;
  };
  for (const Arithmetic& entry : kArithmetic) {
    if (is(entry.name, entry.operands)) return EntryByEntry(values, entry.apply);
  }
  // Compares whole values and gives one number, unlike the table's functions, so lists of
  // different length are simply unequal. For `!=` the inner result is compared with false, which
  // inverts it.
  if (is("==", 2) || is("!=", 2)) return static_cast<float>((values[0] == values[1]) == (function == "=="));
  if (is("[]", 2)) return Entry(values[0], values[1].Number());
  // Both branches were evaluated before this, so a mistake or a `rand` in the branch not chosen
  // still takes effect.
  if (is("if", 3)) return values[values[0].Number() != 0 ? 1 : 2];
  if (is("count", 1)) return static_cast<float>(values[0].Items().size());
  if (is("length", 1)) return glm::length(values[0].Numbers(2, 3));
  // Draws once for each resulting number, so the entries of a list vary independently.
  if (is("rand", 2)) return EntryByEntry(values, [this](Vec3 v) { return Lerp(v.x, v.y, Random()); });
  // Random stays below 1, so with three items 0.5 gives index 1.5, which Entry rounds down to 1.
  if (is("pick", 1)) return Entry(values[0], Random() * static_cast<float>(values[0].Items().size()));
  if (is("shade", 2)) return FromColor(values[0].Rgba() * Vec4(Vec3(values[1].Number()), 1));
  if (is("alpha", 2)) return FromColor({Vec3(values[0].Rgba()), values[1].Number()});
  throw Mistake(fmt::format("there is no function \"{}\" of {} values", function, values.size()));
}

}  // namespace zarvo::models
