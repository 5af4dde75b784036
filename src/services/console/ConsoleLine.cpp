/*
 * Turns a log line into the rich text of the console. Shown drops lines of the wrong kind, puts
 * the prefix on, marks the first match of the tag filter in green, and last wraps a warning or an
 * error in its own colour.
 */
#include "services/console/ConsoleLine.h"

#include <fmt/core.h>

#include "platform/base/Strings.h"

namespace zarvo {
namespace {

constexpr Color kRed{1, 0, 0};
constexpr Color kYellow{1, 235.0f / 255, 4.0f / 255};
constexpr Color kGreen{0, 1, 0};

}  // namespace

std::optional<std::string> ConsoleLine::Shown(FilterType filter, std::string_view tagFilter) const {
  if (text.empty() || (filter != FilterType::All && filter != kind)) return std::nullopt;

  std::string line = (kind == FilterType::Error     ? "Error: "
                      : kind == FilterType::Warning ? "Warning: "
                                                    : "") +
                     text;
  if (!tagFilter.empty()) {
    // Searched before the colour goes on, so that a match is never a part of a tag.
    const std::size_t match = ToLower(line).find(ToLower(tagFilter));
    // The prefix is searched too, so "err" finds the lines of kind Error.
    if (match == line.npos) return std::nullopt;
    line.replace(match, tagFilter.size(), AddColorTag(kGreen, line.substr(match, tagFilter.size())));
  }
  return kind == FilterType::Log ? line : AddColorTag(kind == FilterType::Error ? kRed : kYellow, line);
}

std::string AddColorTag(Color color, std::string_view text) {
  // Rounding undoes the float division: the first three parts of kYellow come out as FF, EB and
  // 04.
  const glm::ivec4 bytes(glm::round(color.ToVec4() * 255.0f));
  return fmt::format("<color=#{:02X}{:02X}{:02X}{:02X}>{}</color>", bytes.r, bytes.g, bytes.b, bytes.a, text);
}

}  // namespace zarvo
