#include "core/define/Sounds.h"

#include <algorithm>

#include "platform/base/Strings.h"

namespace zarvo::Define {

std::optional<SFX> GetEnumValue(std::string_view name, bool ignoreCase) {
  // The names are unique and in lower case.
  const auto found = std::ranges::find(kSoundNames, ignoreCase ? ToLower(name) : std::string(name));
  if (found == kSoundNames.end()) return std::nullopt;
  return static_cast<SFX>(found - kSoundNames.begin());
}

}  // namespace zarvo::Define
