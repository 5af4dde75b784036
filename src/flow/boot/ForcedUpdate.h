#pragma once

#include <string>
#include <string_view>

namespace zarvo {

// Whether the game at version `app` is too old to play. Both minimums must be given, and the newer of
// them counts. Versions are numbers separated by dots, compared number by number from the left, a
// missing number counting as 0 (1.2 is 1.2.0), so 1.10 is newer than 1.9. A text that is not numbers
// and dots forces nothing.
bool MustUpdate(std::string_view app, std::string_view minimum, std::string_view androidMinimum);

// The version text with every dot removed.
std::string ReplaceVersion(std::string_view version);

}  // namespace zarvo
