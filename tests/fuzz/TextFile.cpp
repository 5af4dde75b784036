/*
 * Reads the input as a text file in two languages and requires that the separators are gone from
 * what comes out.
 */
#include "core/text/TextFile.h"

#include "fuzz/Fuzz.h"
#include "platform/base/Strings.h"

namespace zarvo {

void Fuzz(std::string_view input) {
  for (const Language language : {Language::English, Language::Thai}) {
    for (const TextEntry& entry : ReadTextFile(input, language)) {
      Require(!Contains(entry.key, "=") && !Contains(entry.text, "|"), "no mark of the format is left");
    }
  }
}

}  // namespace zarvo
