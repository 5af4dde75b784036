/*
 * Checks the reader of language files, the grouping of digits and the shifting of Thai marks, each
 * by inputs paired with exact results. Read flattens the entries into one string, so their order,
 * keys and texts are compared at once.
 */
#include <gtest/gtest.h>

#include "core/text/TextFile.h"
#include "core/text/ThaiFontAdjuster.h"

namespace zarvo {
namespace {

// The entries as "[key]text".
std::string Read(std::string_view file, Language language = Language::English) {
  std::string entries;
  for (const TextEntry& entry : ReadTextFile(file, language)) entries += "[" + entry.key + "]" + entry.text;
  return entries;
}

TEST(TextFile, AnEntryRunsFromItsKeyToTheLineFeed) {
  EXPECT_EQ(Read("KEY = Hello = World\r\n\n\nEMPTY=\n"), "[KEY]Hello = World[EMPTY]");
  EXPECT_EQ(Read("\uFEFFK=A\\nB|C\n"), "[K]A\nB\u200BC");
  // A line without an equals sign becomes part of the next key, and an entry that no line feed
  // ends is dropped.
  EXPECT_EQ(Read("junk\nKEY=Text\nLAST=lost"), "[junk\nKEY]Text");
  // Texts read as Thai are adjusted on the way, except the one under STR_PN2_HEADER.
  EXPECT_EQ(Read("K=ป่\nSTR_PN2_HEADER=ป่\n", Language::Thai), "[K]ป\uF705[STR_PN2_HEADER]ป่");
}

TEST(TextFile, DigitsAreGroupedByLanguage) {
  using enum Language;
  const std::tuple<Language, int, const char*> cases[] = {
      {English, 0, "0"},
      {English, 999, "999"},
      {Thai, 1234567, "1,234,567"},
      {English, -100000, "-100,000"},
      {German, 1000, "1.000"},
      {French, 9999, "9999"},
      {Russian, 10000, "10\u00A0000"},
      {Japanese, 1000000, "1000000"},
  };
  for (const auto& [language, number, text] : cases) EXPECT_EQ(GroupDigits(number, language), text);
}

TEST(ThaiFontAdjuster, MovesMarksClearOfAscendersAndTails) {
  // The consonant decides what happens to the marks: after the tall U+0E1B, U+0E48 and U+0E33
  // become two shifted marks and U+0E32, while after U+0E01 the same pair stays as it is.
  const std::pair<const char*, const char*> cases[] = {
      {"\u0E1B\u0E48", "\u0E1B\uF705"},
      {"\u0E01\u0E49", "\u0E01\uF70B"},
      {"\u0E01\u0E38\u0E48", "\u0E01\u0E38\uF70A"},
      {"\u0E01\u0E34\u0E48", "\u0E01\u0E34\u0E48"},
      {"\u0E01\u0E48\u0E33", "\u0E01\u0E48\u0E33"},
      {"\u0E1B\u0E48\u0E33x", "\u0E1B\uF711\uF713\u0E32x"},
      {"\u0E1B\u0E48\u0E4D", "\u0E1B\uF711\uF713"},
      {"\u0E1B\u0E34\u0E48", "\u0E1B\uF701\uF713"},
      {"\u0E0E\u0E39", "\u0E0E\uF719"},
      {"\u0E10\u0E38\u0E0D", "\uF700\u0E38\u0E0D"},
      {"\u0E48", "\u0E48"},
  };
  for (const auto& [text, adjusted] : cases) EXPECT_EQ(ThaiFontAdjuster::Adjust(text), adjusted);
  EXPECT_TRUE(ThaiFontAdjuster::IsThaiString("a\u0E01"));
  EXPECT_FALSE(ThaiFontAdjuster::IsThaiString("日本語"));
}

}  // namespace
}  // namespace zarvo
