/*
 * Works out a statement's operands in order and its options by name, each when a caller asks for
 * it. `next_` counts the operands taken and `asked_` holds the option names looked up, so
 * RefuseRest makes sense only once all the asking is done.
 */
#include "models/language/Arguments.h"

#include <fmt/format.h>

namespace zarvo::models {

// A list of lists is spread out, so `(0, 0) (1, 0)` and `((0, 0), (1, 0))` both give two points,
// and `fewest` is checked after that.
std::vector<Vec4> Arguments::Points(std::size_t fewest, std::size_t least, std::size_t most, Vec4 rest) {
  std::vector<Vec4> points;
  while (HasMore()) {
    const Value value = Next();
    for (const Value& point : value.IsListOfLists() ? value.Items() : Value::List(1, value))
      points.push_back(point.Numbers(least, most, rest));
  }
  if (points.size() < fewest)
    throw Mistake(fmt::format("{} needs at least {} points", statement_.word, fewest));
  return points;
}

// Evaluates anew at each call, so asking twice for an option that uses `rand` draws twice.
std::optional<Value> Arguments::Option(std::string_view name) {
  const Expression* given = Find(name);
  return given ? std::optional(scope_.Evaluate(*given)) : std::nullopt;
}

float Arguments::Number(std::string_view name, float otherwise) {
  return Option(name).value_or(otherwise).Number();
}

int Arguments::Count(std::string_view name, int otherwise, int least) {
  constexpr int kMost = 10000;
  // Rounding comes first, so 2.6 counts as 3; the default passes the same range check as a given
  // value.
  const float count = std::round(Number(name, static_cast<float>(otherwise)));
  if (count < static_cast<float>(least) || count > kMost)
    throw Mistake(fmt::format("{} must be from {} to {}", name, least, kMost));
  return static_cast<int>(count);
}

Vec3 Arguments::Vector(std::string_view name, Vec3 otherwise) {
  const std::optional<Value> given = Option(name);
  return given ? given->Vector() : otherwise;
}

std::vector<std::string> Arguments::Names(std::string_view name) {
  const Expression* given = Find(name);
  if (!given) return {};
  const Value value = scope_.EvaluateNames(*given);
  std::vector<std::string> names;
  for (const Value& item : value.IsList() ? value.Items() : Value::List(1, value))
    names.push_back(item.Text());
  return names;
}

// With the choices x, y and z, `y` gives 1.
std::optional<int> Arguments::Choice(std::string_view name, std::initializer_list<std::string_view> choices) {
  const std::vector<std::string> names = Names(name);
  if (names.empty()) return std::nullopt;
  const auto found = std::ranges::find(choices, names.front());
  if (names.size() > 1 || found == choices.end())
    throw Mistake(fmt::format("{} must be one of {}", name, fmt::join(choices, ", ")));
  return static_cast<int>(found - choices.begin());
}

void Arguments::RefuseRest() const {
  if (HasMore()) throw Mistake(fmt::format("{} takes only {} values", statement_.word, next_));
  // A hidden option passes only if it was asked for earlier or allowed, since Find does not note
  // it.
  for (const auto& [name, value] : statement_.options) {
    if (!asked_.contains(name)) throw Mistake(fmt::format("{} has no option \"{}\"", statement_.word, name));
  }
}

const Expression& Arguments::NextOperand() {
  if (!HasMore()) throw Mistake(statement_.word + " needs more values");
  return statement_.operands[next_++];
}

const Expression* Arguments::Find(std::string_view name) {
  for (const auto& [given, value] : statement_.options) {
    if (given != name || hidden_.contains(name)) continue;
    // Keeps a view of the statement's own string, which outlives this call; `name` may view a
    // temporary.
    asked_.insert(given);
    return &value;
  }
  return nullptr;
}

}  // namespace zarvo::models
