/*
 * Turns a language file into entries ready for display and groups the digits of numbers. Each
 * entry is split at its first delimiter, trimmed, unescaped, and for Thai adjusted to the font's
 * shifted glyphs.
 */
#include "core/text/TextFile.h"

#include <algorithm>
#include <cstdlib>

#include "core/text/ThaiFontAdjuster.h"
#include "platform/base/Strings.h"

namespace zarvo {
namespace {

constexpr char DELIMITER = '=';
constexpr char LINE_END = '\n';
constexpr std::string_view kByteOrderMark = "\uFEFF";
constexpr std::string_view kZeroWidthSpace = "\u200B";
constexpr std::string_view kNoBreakSpace = "\u00A0";

std::string_view GroupSeparator(int number, Language language) {
  using enum Language;
  switch (language) {
    case English:
    case Korean:
    case ChineseSimplified:
    case Thai:
    case ChineseTraditional:
      return ",";
    case German:
    case Indonesian:
    case Spanish:
      return ".";
    case French:
    case Russian:
      // These two group from five digits on: 1234 stays whole, while 12345 becomes 12 345.
      return std::llabs(number) >= 10000 ? kNoBreakSpace : "";
    default:
      return "";
  }
}

}  // namespace

std::vector<TextEntry> ReadTextFile(std::string_view file, Language language) {
  if (file.starts_with(kByteOrderMark)) file.remove_prefix(kByteOrderMark.size());

  std::vector<TextEntry> entries;
  for (;;) {
    const std::size_t delimiter = file.find(DELIMITER);
    // Without a delimiter this search starts at npos and also finds nothing, so the one test below
    // ends the loop in both cases. A later '=' belongs to the text: "A=b=c" gives "b=c".
    const std::size_t end = file.find(LINE_END, delimiter);
    if (end == file.npos) return entries;

    const std::string_view key = Trim(file.substr(0, delimiter));
    // Trimming comes before the escapes are replaced, so it cannot remove line breaks written as
    // "\n" at either end.
    std::string text = ReplaceAll(Trim(file.substr(delimiter + 1, end - delimiter - 1)), "\\n", "\n");
    if (language == Language::Thai && !IsLocalPushText(key)) text = ThaiFontAdjuster::Adjust(text);
    // A "|" marks where a line may wrap without a visible space.
    entries.push_back({std::string(key), ReplaceAll(text, "|", kZeroWidthSpace)});
    file.remove_prefix(end + 1);
  }
}

bool IsLocalPushText(std::string_view key) {
  constexpr std::string_view kKeys[] = {
      "STR_PN1",        "STR_COMPLETED_PN1", "STR_PN1_HEADER",    "STR_PN2",        "STR_COMPLETED_PN2",
      "STR_PN2_HEADER", "STR_PN3",           "STR_COMPLETED_PN3", "STR_PN3_HEADER",
  };
  return std::ranges::count(kKeys, key) > 0;
}

std::string GroupDigits(int number, Language language) {
  // llabs widens first, so the lowest int has a magnitude too.
  std::string digits = std::to_string(std::llabs(number));
  // Works from the right, so positions still to come do not shift: 1234567 gets a separator at 4,
  // then at 1.
  for (std::size_t end = digits.size(); end > 3;) digits.insert(end -= 3, GroupSeparator(number, language));
  return number < 0 ? "-" + digits : digits;
}

}  // namespace zarvo
