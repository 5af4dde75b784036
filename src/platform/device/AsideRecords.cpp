/*
 * Finds, adds and trims aside records, which lie among the ordinary rows of a store. No counter is
 * stored: the next number is one above the highest found in the keys.
 */
#include "platform/device/AsideRecords.h"

#include <algorithm>
#include <vector>

#include <fmt/core.h>

#include "platform/base/Strings.h"

namespace zarvo {
namespace {

constexpr std::string_view kMark = ".damaged-";

// The n of an aside key; nothing for any other key.
std::optional<long long> NumberOf(std::string_view key) {
  const std::size_t mark = key.rfind(kMark);
  if (mark == std::string_view::npos || mark == 0) return std::nullopt;
  const std::string_view digits = key.substr(mark + kMark.size());
  // Fifteen digits fit a long long with room to spare, so newest + 1 cannot overflow.
  if (digits.empty() || digits.size() > 15 || digits.find_first_not_of("0123456789") != digits.npos)
    return std::nullopt;
  return ParseNumber<long long>(digits);
}

}  // namespace

bool IsAsideKey(std::string_view key) { return NumberOf(key).has_value(); }

std::string KeepAside(StoreRows& rows, std::string_view key, std::string value) {
  long long newest = 0;
  for (const auto& [name, kept] : rows) {
    const std::optional<long long> number = NumberOf(name);
    if (!number) continue;
    // The mark must follow the key directly: for key "a", the row "a.b.damaged-3" belongs to "a.b"
    // and is no match.
    if (kept == value && name.starts_with(key) && name.size() > key.size() &&
        std::string_view(name).substr(key.size()).starts_with(kMark))
      return name;
    newest = std::max(newest, *number);
  }
  std::string aside = fmt::format("{}{}{}", key, kMark, newest + 1);
  rows.insert_or_assign(aside, std::move(value));
  TrimAside(rows);
  return aside;
}

void TrimAside(StoreRows& rows) {
  std::vector<std::pair<long long, std::string>> asides;
  for (const auto& [name, kept] : rows) {
    if (const std::optional<long long> number = NumberOf(name)) asides.emplace_back(*number, name);
  }
  if (asides.size() <= kAsideRecords) return;
  std::ranges::sort(asides);
  // Pairs sort by number first, so the oldest lead: of ten records, those at 0 and 1 go. The names
  // are copies, so erasing rows does not disturb them.
  for (std::size_t i = 0; i + kAsideRecords < asides.size(); ++i) rows.erase(asides[i].second);
}

}  // namespace zarvo
