/*
 * Parses a text into a JSON object that keeps the order of its members, and turns the parser's own
 * exceptions into FormatError, so that callers have one type to catch.
 */
#include "core/runtime/ParseJson.h"

#include <algorithm>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "platform/base/OrderedJson.h"

namespace zarvo {

nlohmann::ordered_json ParseJsonObject(std::string_view text) {
  using Json = nlohmann::ordered_json;
  // Trees are copied recursively, so one nested without end would overflow the stack.
  constexpr int kDeepest = 32;
  const auto tooDeep = [] { throw FormatError("the JSON is nested too deeply"); };

  try {
    Json root = ParseOrderedJson(text, kDeepest, tooDeep);
    if (!root.is_object()) throw FormatError("the JSON is no object");
    return root;
  } catch (const Json::parse_error& error) {
    const auto line = std::ranges::count(text.substr(0, error.byte), '\n') + 1;
    throw FormatError(fmt::format("broken JSON in line {}", line));
  } catch (const Json::out_of_range&) {
    throw FormatError("a number in the JSON is too large");
  }
}

}  // namespace zarvo
