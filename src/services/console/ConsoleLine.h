#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/base/Math.h"

namespace zarvo {

enum class FilterType { All, Log, Warning, Error, Count };

// One line of the log console.
struct ConsoleLine {
  std::string text;
  FilterType kind = FilterType::Log;

  // As the console shows it, with colour tags; nothing when a filter drops it.
  std::optional<std::string> Shown(FilterType filter, std::string_view tagFilter) const;
};

std::string AddColorTag(Color color, std::string_view text);

}  // namespace zarvo
