#pragma once

#include <stdexcept>
#include <string_view>

#include <fmt/core.h>

namespace zarvo {

// A file that is missing or cannot be understood. The message begins with the place: "file: what".
class ContentError : public std::runtime_error {
 public:
  ContentError(std::string_view where, std::string_view what)
      : std::runtime_error(fmt::format("{}: {}", where, what)) {}
};

}  // namespace zarvo
