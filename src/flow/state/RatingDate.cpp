/*
 * Writes a moment as fixed-width UTC text and reads it back, accepting only text that the
 * formatter itself would produce.
 */
#include "flow/state/RatingDate.h"

#include <fmt/core.h>

#include "platform/base/Strings.h"

namespace zarvo {

using namespace std::chrono;

std::string FormatRatingDate(sys_seconds moment) {
  // Rounds down, not towards zero, so the time of day is never negative, even before 1970.
  const sys_days midnight = floor<days>(moment);
  const year_month_day date(midnight);
  const hh_mm_ss time(moment - midnight);
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z", static_cast<int>(date.year()),
                     static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                     time.hours().count(), time.minutes().count(), time.seconds().count());
}

std::optional<sys_seconds> ParseRatingDate(std::string_view text) {
  const auto field = [text](std::size_t at, std::size_t digits) {
    // A missing or unreadable field counts as 0, which ok() refuses for a month or day.
    return at < text.size() ? ParseNumber<int>(text.substr(at, digits)).value_or(0) : 0;
  };
  const year_month_day date = year(field(0, 4)) / field(5, 2) / field(8, 2);
  if (!date.ok()) return std::nullopt;
  // Hour 24 runs into the next day, is written as 00 and so fails the comparison.
  const sys_seconds moment =
      sys_days(date) + hours(field(11, 2)) + minutes(field(14, 2)) + seconds(field(17, 2));
  // Whatever else is wrong with the text shows when the moment is written again.
  return FormatRatingDate(moment) == text ? std::optional(moment) : std::nullopt;
}

}  // namespace zarvo
