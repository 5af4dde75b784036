#pragma once

#include <string_view>

namespace zarvo {

// Whether the game at version `app` is too old to play. Both minimums must be given, and the one whose
// digits make the larger number counts. A text that is not made of numbers and dots forces nothing.
bool MustUpdate(std::string_view app, std::string_view minimum, std::string_view androidMinimum);

}  // namespace zarvo
