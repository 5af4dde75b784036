/*
 * Checks the path from a string to glyphs: shaping, wrapping, colour tags, labels that shrink and
 * the fonts themselves. A paragraph is shaped first and wrapped after that, and the tests read its
 * lines once both are done. Shaping again replaces the earlier text, so one paragraph serves a
 * whole table of cases.
 */
#include "platform/text/Font.h"
#include "platform/ui/graphics/Text.h"
#include "support/UiTest.h"

namespace zarvo {
namespace {

using testing::ElementsAreArray;

class TextTest : public UiTest {
 protected:
  Asset<Font> font = Resources::Load<Font>(Font::kDefault);
  Paragraph paragraph;
};

TEST_F(TextTest, LinesBreakOnlyWhereTheTextAllows) {
  paragraph.Shape("0", *font, /*tags=*/true, /*tracking=*/0);
  paragraph.Wrap(10);
  // Room for five digits and a little more, so rounding does not push the fifth one out.
  const float fiveDigits = paragraph.Width() * 5.2f;

  const struct {
    std::string_view text;
    std::vector<std::size_t> glyphsByLine;
    bool wordsWhole;
  } cases[] = {
      {"", {0}, true},
      {"00 00 000", {5, 3}, true},
      {"00000   0", {5, 1}, true},
      {"000\u200B000", {3, 3}, true},
      {"00 00\u00A000", {2, 5}, true},
      {"0\n\n0", {1, 0, 1}, true},
      {"0 0000000", {1, 5, 2}, false},
  };
  // Spaces at a break are dropped from the count, a zero-width space allows a break and a no-break
  // space prevents one. Empty text still has one line. A word too long for a line is cut, and
  // Wrap() then returns false.
  for (const auto& [text, glyphsByLine, wordsWhole] : cases) {
    paragraph.Shape(text, *font, /*tags=*/true, /*tracking=*/0);
    EXPECT_EQ(paragraph.Wrap(fiveDigits), wordsWhole) << text;
    std::vector<std::size_t> counts;
    for (const Paragraph::Line& line : paragraph.Lines()) counts.push_back(line.glyphs.size());
    EXPECT_THAT(counts, ElementsAreArray(glyphsByLine)) << text;
  }
}

TEST_F(TextTest, ColourTagsNestAndMalformedOnesAreShown) {
  paragraph.Shape("a<color=#ff0000>b<color=#0000ff00>c</color>d</color>e", *font, /*tags=*/true,
                  /*tracking=*/0);
  paragraph.Wrap(100);
  std::vector<std::optional<Color>> colors;
  for (const Paragraph::Glyph& glyph : paragraph.Lines()[0].glyphs) colors.push_back(glyph.color);
  constexpr Color kRed{1, 0, 0};
  // A closing tag goes back to the colour around it, and outside all tags there is none. Eight
  // digits set the alpha too, here 0.
  EXPECT_THAT(colors, testing::ElementsAre(std::nullopt, kRed, Color{0, 0, 1, 0}, kRed, std::nullopt));

  for (const std::string_view text : {"<color=#12>", "<color=#123456", "</color>", "\xE2\xFF"}) {
    paragraph.Shape(text, *font, /*tags=*/true, /*tracking=*/0);
    paragraph.Wrap(100);
    // Nothing is swallowed: each character of a broken tag is shown, and so is each of the two
    // bytes that are not valid UTF-8.
    EXPECT_EQ(paragraph.Lines()[0].glyphs.size(), text.size()) << text;
  }
}

TEST_F(TextTest, ALabelShrinksToFitAndTellsWhenItCannot) {
  LoadCanvas(
      R"({"name": "T", "Box": {"size": [200, 60]}, "Text": {"size": 50, "minSize": 25, "text": "Hi"}})");
  Text& label = The<Text>("T");
  EXPECT_EQ(label.FittedSize(), 50);

  label.SetText("Hello, Marrowgate");
  // The size given is the upper limit and is used while the text fits. This text needs less, but
  // not less than the minimum of 25.
  EXPECT_LT(label.FittedSize(), 35);
  EXPECT_FALSE(label.Overflows());

  label.SetText("Good night, old Marrowgate");
  EXPECT_TRUE(label.Overflows());
  // At the minimum size the text is too wide for one line, but two lines fit into the height of
  // 60.
  label.wrap = true;
  EXPECT_FALSE(label.Overflows());
  EXPECT_EQ(label.LineCount(), 2);
}

TEST_F(TextTest, EveryFontDrawsEveryScriptOfTheGame) {
  for (const std::string& name : Resources::List("Fonts & Materials")) {
    const Asset<Font> each = Resources::Load<Font>("Fonts & Materials/" + name);
    // The last character is one that no font has; it shows that missing characters are reported at
    // all.
    EXPECT_EQ(each->MissingFrom("Aß\u00A0ğİ\u200BЖ あ語 한 简 ก\uF700\uF71A\n\U0010FFFD"), U"\U0010FFFD")
        << name;
    const FontFace& face = each->FaceFor(U'語');
    EXPECT_GT(face.Render(face.Shape(std::u32string_view(U"語")).front().id, 48).width, 40) << name;
  }
}

TEST_F(TextTest, ADamagedFontFileIsNamedAndDrawsNothing) {
  WriteResource("Broken.json", R"([{"file": "Broken.ttf"}])");
  WriteResource("Broken.ttf", "no font");
  const Asset<Font> broken = Resources::Load<Font>("Broken");
  paragraph.Shape("a b", *broken, /*tags=*/true, /*tracking=*/0);
  EXPECT_TRUE(broken->FaceFor('a').Render(0, 48).distances.empty());
  // Loading does not throw, and the file is logged once although it is used twice.
  EXPECT_THAT(log, testing::ElementsAre(testing::HasSubstr("Broken.ttf")));
}

}  // namespace
}  // namespace zarvo
