/*
 * Decides whether the running version is below the higher of two minimums. Each text is split into
 * digit strings, which are compared by length and then by content, so no number is ever converted.
 */
#include "flow/boot/ForcedUpdate.h"

#include <algorithm>
#include <compare>
#include <optional>
#include <vector>

#include "platform/base/Strings.h"

namespace zarvo {
namespace {

// The numbers of a version, each as its digits without leading zeros (0 is the empty text), so that
// numbers of any length compare without overflowing.
using Numbers = std::vector<std::string_view>;

std::optional<Numbers> NumbersOf(std::string_view version) {
  Numbers numbers;
  for (std::string_view part : Split(Trim(version), '.')) {
    if (part.empty() || !std::ranges::all_of(part, [](char c) { return c >= '0' && c <= '9'; }))
      return std::nullopt;
    // "010" becomes "10" and "0" becomes the empty text. For all zeros the search returns npos,
    // and without the min substr would throw.
    numbers.push_back(part.substr(std::min(part.find_first_not_of('0'), part.size())));
  }
  return numbers;
}

std::strong_ordering CompareNumber(std::string_view a, std::string_view b) {
  // With no leading zeros, more digits means a larger number: "10" beats "9". At equal length,
  // text order is numeric order.
  return a.size() != b.size() ? a.size() <=> b.size() : a <=> b;
}

std::strong_ordering CompareVersions(const Numbers& a, const Numbers& b) {
  for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
    const std::strong_ordering order =
        CompareNumber(i < a.size() ? a[i] : std::string_view(), i < b.size() ? b[i] : std::string_view());
    if (std::is_neq(order)) return order;
  }
  return std::strong_ordering::equal;
}

}  // namespace

bool MustUpdate(std::string_view app, std::string_view minimum, std::string_view androidMinimum) {
  const std::optional<Numbers> game = NumbersOf(app);
  const std::optional<Numbers> first = NumbersOf(minimum);
  const std::optional<Numbers> second = NumbersOf(androidMinimum);
  if (!game || !first || !second) return false;
  // For minimums 1.2 and 1.10 this takes 1.10, so a game at 1.9 must update.
  const Numbers& required = std::is_lt(CompareVersions(*first, *second)) ? *second : *first;
  return std::is_lt(CompareVersions(*game, required));
}

std::string ReplaceVersion(std::string_view version) { return ReplaceAll(version, ".", ""); }

}  // namespace zarvo
