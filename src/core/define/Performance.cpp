/*
 * Reads a difficulty from text.
 */
#include "core/define/Performance.h"

#include "platform/base/Names.h"
#include "platform/base/Strings.h"

namespace zarvo::Define {

GAME_MODE GetDifficultBy(std::string_view text) {
  const std::string word = ToUpper(text);
  // No member is called NORMAL, so it is mapped by hand; an unknown word gives NONE.
  return word == "NORMAL" ? GAME_MODE::MEDIUM : EnumFromName<GAME_MODE>(word).value_or(GAME_MODE::NONE);
}

}  // namespace zarvo::Define
