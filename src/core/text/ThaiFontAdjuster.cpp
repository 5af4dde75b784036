#include "core/text/ThaiFontAdjuster.h"

#include <algorithm>

#include "platform/text/Utf8.h"

namespace zarvo::ThaiFontAdjuster {
namespace {

constexpr char32_t kSaraAa = 0x0E32;
constexpr char32_t kSaraAm = 0x0E33;
constexpr char32_t kNikhahit = 0x0E4D;
constexpr char32_t kFirstTop = 0x0E48;
constexpr char32_t kFirstLower = 0x0E38;

// Where the shifted forms of the tone marks and of the lower vowels begin.
constexpr char32_t kTopDownLeft = 0xF705;
constexpr char32_t kTopDown = 0xF70A;
constexpr char32_t kTopLeft = 0xF713;
constexpr char32_t kLowerDown = 0xF718;

// The upper vowels and marks, and the same moved left.
constexpr std::u32string_view kUpper = U"\u0E31\u0E34\u0E35\u0E36\u0E37\u0E47\u0E4D";
constexpr std::u32string_view kUpperLeft = U"\uF710\uF701\uF702\uF703\uF704\uF712\uF711";
// The letters that lose their tail over a lower vowel, and the same without it.
constexpr std::u32string_view kTailed = U"\u0E10\u0E0D";
constexpr std::u32string_view kTailless = U"\uF700\uF70F";

bool IsIn(std::u32string_view set, char32_t c) { return set.find(c) != set.npos; }
bool IsTop(char32_t c) { return c >= kFirstTop && c <= 0x0E4C; }
bool IsLower(char32_t c) { return c >= kFirstLower && c <= 0x0E3A; }
bool IsBase(char32_t c) { return (c >= 0x0E01 && c <= 0x0E30) || c == 0x0E40 || c == 0x0E41; }
bool HasAscender(char32_t c) { return IsIn(U"\u0E1B\u0E1D\u0E1F\u0E2C", c); }
bool HasDescender(char32_t c) { return IsIn(U"\u0E0E\u0E0F", c); }
char32_t MovedLeft(char32_t upper) { return kUpperLeft[kUpper.find(upper)]; }

}  // namespace

std::string Adjust(std::string_view text) {
  const std::u32string in = DecodeUtf8(text);
  // A position before the start wraps round to one beyond the end.
  const auto at = [&in](std::size_t i) { return i < in.size() ? in[i] : U'\0'; };

  std::u32string out;
  for (std::size_t i = 0; i < in.size(); ++i) {
    const char32_t c = in[i];
    const char32_t before = at(i - 1);
    const char32_t after = at(i + 1);

    if (IsTop(c)) {
      const char32_t tone = c - kFirstTop;
      const char32_t letter = IsLower(before) ? at(i - 2) : before;
      const bool overRing = after == kSaraAm || after == kNikhahit;
      if (HasAscender(letter) && overRing) {
        out += {MovedLeft(kNikhahit), kTopLeft + tone};
        if (after == kSaraAm) out += kSaraAa;
        ++i;
      } else if (IsBase(letter) && !overRing) {
        out += (HasAscender(letter) ? kTopDownLeft : kTopDown) + tone;
      } else {
        out += IsIn(kUpper, before) && HasAscender(at(i - 2)) ? kTopLeft + tone : c;
      }
    } else if (IsIn(kUpper, c) && HasAscender(before)) {
      out += MovedLeft(c);
    } else if (IsLower(c) && HasDescender(before)) {
      out += kLowerDown + (c - kFirstLower);
    } else {
      out += IsIn(kTailed, c) && IsLower(after) ? kTailless[kTailed.find(c)] : c;
    }
  }
  return EncodeUtf8(out);
}

bool IsThaiString(std::string_view text) {
  return std::ranges::any_of(DecodeUtf8(text), [](char32_t c) { return c >= 0x0E00 && c <= 0x0E7F; });
}

}  // namespace zarvo::ThaiFontAdjuster
