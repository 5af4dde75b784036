/*
 * Finds the venue that a text names.
 */
#include "core/define/Tours.h"

#include "platform/base/Strings.h"

namespace zarvo::Define {

std::string_view GetVenueRequirement(std::string_view text) {
  const std::string lower = ToLower(text);
  // The first match in this order wins: a text naming venues 2 and 0 gives CV001.
  for (const std::size_t venue : {0, 1, 3, 4, 5, 6, 8, 9, 7, 2}) {
    if (Contains(lower, kVenueMatchWords[venue])) return kVenueIds[venue];
  }
  return "";
}

}  // namespace zarvo::Define
