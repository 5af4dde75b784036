#include <variant>

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/base/OrderedJson.h"

namespace zarvo {
namespace {

using Json = nlohmann::ordered_json;

struct TooDeep {};

// The tree of nlohmann's own parser, with its own count of depth, or the offset of its error.
std::variant<Json, std::size_t, TooDeep> ByTheLibrary(std::string_view text, int deepest) {
  try {
    return Json::parse(text, [deepest](int depth, Json::parse_event_t, Json&) {
      if (depth > deepest) throw TooDeep();
      return true;
    });
  } catch (const Json::parse_error& error) {
    return error.byte;
  } catch (const TooDeep& tooDeep) {
    return tooDeep;
  }
}

std::variant<Json, std::size_t, TooDeep> ByOurs(std::string_view text, int deepest) {
  try {
    return ParseOrderedJson(text, deepest, [] { throw TooDeep(); });
  } catch (const Json::parse_error& error) {
    return error.byte;
  } catch (const TooDeep& tooDeep) {
    return tooDeep;
  }
}

std::string Wide(int members, std::string_view repeated) {
  std::string json = "{";
  for (int i = 0; i < members; ++i) json += fmt::format("\"m{}\": {}, ", members - i, i);
  return json.append(repeated).append("}");
}

TEST(OrderedJson, GivesTheLibrarysTreeOrderErrorAndDepth) {
  const std::string nested = std::string(3, '[') + "1" + std::string(3, ']');
  const std::string cases[] = {
      R"({"b": 1, "a": [true, null, 2.5, -3, 18446744073709551615, "x"], "c": {"z": {}, "y": []}})",
      R"({"k": 1, "j": 2, "k": {"v": 3}})",
      Wide(15, R"("m3": "again", "m40": 1)"),
      Wide(40, R"("m3": "again", "m1": [1])"),
      Wide(300, R"("m3": "again", "m299": {"m1": 1, "m1": 2})"),
      nested,
      "[[], [[]], {}]",
      R"({"a": 1,})",
      R"({"a": 1} trailing)",
      "",
      "\"\\ud800\"",
  };
  for (const std::string& text : cases) {
    for (const int deepest : {1, 2, 3, 32}) {
      const auto expected = ByTheLibrary(text, deepest);
      const auto got = ByOurs(text, deepest);
      ASSERT_EQ(got.index(), expected.index()) << text << " at depth " << deepest;
      if (const Json* tree = std::get_if<Json>(&expected)) {
        EXPECT_EQ(std::get<Json>(got), *tree) << text;
      } else if (const std::size_t* at = std::get_if<std::size_t>(&expected)) {
        EXPECT_EQ(std::get<std::size_t>(got), *at) << text;
      }
    }
  }
}

TEST(OrderedJson, ANumberTooLargeIsOutOfRange) {
  EXPECT_THROW(ParseOrderedJson("[1e999]", 8, [] {}), Json::out_of_range);
}

TEST(OrderedJson, KeepsCommentsOutWhenAsked) {
  EXPECT_EQ(ParseOrderedJson(
                "{\"a\": /* one */ 1} // end", 8, [] {}, /*ignoreComments=*/true),
            Json::parse(R"({"a": 1})"));
}

}  // namespace
}  // namespace zarvo
