/*
 * Reads arbitrary input into a fresh catalogue; FormatError is the one exception accepted as a
 * refusal.
 */
#include "core/catalogue/ReadCatalogue.h"
#include "core/runtime/ParseJson.h"
#include "fuzz/Fuzz.h"

namespace zarvo {

void Fuzz(std::string_view input) {
  try {
    Catalogue catalogue;
    ReadCatalogue(ParseSheets(input), catalogue);
  } catch (const FormatError&) {
  }
}

}  // namespace zarvo
