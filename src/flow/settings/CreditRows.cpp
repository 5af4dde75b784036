/*
 * Works out how high a row of the credits must be in a given language. The laid-out height is
 * turned into a number of lines, which is multiplied by the line height of that language's font;
 * long rows have their own values.
 */
#include "flow/settings/CreditRows.h"

#include <array>

namespace zarvo {
namespace {

constexpr float kLineHeight = 64;
constexpr float FONT_HIEGHT_RU = 50;

// The long rows at the end, whose heights are set one by one.
constexpr int QA_5_INDEX = 18;
constexpr int LIB_1_INDEX = 22;
constexpr int LIB_2_INDEX = 23;
constexpr int FONT_1_INDEX = 26;
constexpr int FONT_2_INDEX = FONT_1_INDEX + 1;
constexpr int FONT_6_INDEX = FONT_1_INDEX + 5;
constexpr int FONT_7_INDEX = FONT_1_INDEX + 6;

using LineHeights = std::array<float, FONT_7_INDEX - QA_5_INDEX + 1>;
// The first entry belongs to row 18 and the last to row 32. A Russian row 18 laid out 128 high has
// 2 lines and becomes 2 * 56 = 112.
constexpr LineHeights kRussian = {56, 50, 50, 50, 52, 48, 50, 50, 49, 48, 48, 48, 48, 48, 49};
constexpr LineHeights kEastAsian = {62, 64, 64, 64, 64, 60, 64, 64, 62, 58, 62, 64, 62, 58, 60};

float LineHeight(const LineHeights& longRows, int row, float otherwise) {
  return row >= QA_5_INDEX && row <= FONT_7_INDEX ? longRows[row - QA_5_INDEX] : otherwise;
}

// Five long rows have fixed heights whatever their line count. Elsewhere 2 lines in row 3 give 2 *
// (64 + 11) = 150, and in row 25 they give 2 * (64 + 15) = 158.
float ThaiHeight(int row, float lines) {
  if (row == QA_5_INDEX || row == LIB_1_INDEX) return 1738;
  if (row == LIB_2_INDEX) return 2499;
  if (row == FONT_2_INDEX || row == FONT_6_INDEX) return 1106;
  return lines * (kLineHeight + (lines < 20 && row < 21 ? 11 : 15));
}

}  // namespace

float CreditRowHeight(Language language, int row, float laidOut) {
  const float lines = laidOut / kLineHeight;
  switch (language) {
    case Language::Thai:
      return ThaiHeight(row, lines);
    case Language::Russian:
      return lines * LineHeight(kRussian, row, FONT_HIEGHT_RU);
    case Language::Japanese:
    case Language::Korean:
    case Language::ChineseSimplified:
    case Language::ChineseTraditional:
      return lines * LineHeight(kEastAsian, row, kLineHeight);
    default:
      return laidOut;
  }
}

}  // namespace zarvo
