#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace zarvo {

// The moment of the rating popup as the profile keeps it: "2012-06-30T21:05:00Z".
std::string FormatRatingDate(std::chrono::sys_seconds moment);
std::optional<std::chrono::sys_seconds> ParseRatingDate(std::string_view text);

}  // namespace zarvo
