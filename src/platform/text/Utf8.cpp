/*
 * Converts between UTF-8 and code points. A sequence that is cut off on the way in, or an invalid
 * code point on the way out, becomes U+FFFD instead of an error.
 */
#include "platform/text/Utf8.h"

#include <bit>

namespace zarvo {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

}  // namespace

char32_t TakeCharacter(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);

  // The leading one bits give the length: 0xE2 is 11100010, so 3 bytes.
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return kReplacement;

  char32_t character = lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    // The byte that breaks a sequence stays in the text: E2 41 reads as U+FFFD and then "A".
    if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
    character = character << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  return character;
}

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) characters += TakeCharacter(text);
  return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
  constexpr unsigned char kLeads[] = {0x00, 0xC0, 0xE0, 0xF0};
  std::string text;
  for (char32_t character : characters) {
    if (character > 0x10FFFF || (character >= 0xD800 && character <= 0xDFFF)) character = kReplacement;
    int following = character < 0x80 ? 0 : character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
    // U+20AC has two following bytes and becomes E2 82 AC.
    text += static_cast<char>(kLeads[following] | character >> 6 * following);
    while (following-- > 0) text += static_cast<char>(0x80 | (character >> 6 * following & 0x3F));
  }
  return text;
}

}  // namespace zarvo
