#pragma once

#include <string_view>

namespace zarvo {

// Takes the first character off a text that is not empty. A malformed byte reads as U+FFFD.
char32_t TakeCharacter(std::string_view& text);

}  // namespace zarvo
