/*
 * Turns text into glyphs and then into lines. Shape cuts the text into runs of one face and one
 * colour, and FlushRun shapes each run and appends it to `glyphs_`. Wrap only reads the advances
 * and kinds found there, so it can be repeated for other widths without shaping again, and there
 * are no lines until it is called. Lines are views into `glyphs_`, which is why Shape clears both
 * together.
 */
#include "platform/text/Paragraph.h"

#include <charconv>

#include "platform/text/Font.h"
#include "platform/text/Utf8.h"

namespace zarvo {
namespace {

constexpr std::string_view kOpeningTag = "<color=#";
constexpr std::string_view kClosingTag = "</color>";
// Room for any number, so that a label that counts up never grows.
constexpr std::size_t kLeastCapacity = 16;

// Takes a well-formed opening tag off the front of the text.
std::optional<Color> TakeOpeningTag(std::string_view& text) {
  if (!text.starts_with(kOpeningTag)) return std::nullopt;
  const char* first = text.data() + kOpeningTag.size();
  const char* last = text.data() + text.size();
  std::uint32_t rgba = 0;
  const char* end = std::from_chars(first, last, rgba, 16).ptr;
  // Parsing stops at the first character that is not a hex digit. "<color=#f00>" has three digits,
  // so it is refused and stays in the text as letters.
  if ((end - first != 6 && end - first != 8) || end == last || *end != '>') return std::nullopt;

  // Six digits mean opaque: ff8000 becomes ff8000ff.
  if (end - first == 6) rgba = rgba << 8 | 0xFF;
  text = {end + 1, last};
  const auto channel = [rgba](int shift) { return static_cast<float>(rgba >> shift & 0xFF) / 255; };
  return Color{channel(24), channel(16), channel(8), channel(0)};
}

Paragraph::Kind KindOf(char32_t character) {
  if (HasInk(character)) return Paragraph::Kind::Ink;
  if (character == '\n') return Paragraph::Kind::LineEnd;
  return character == kNoBreakSpace ? Paragraph::Kind::Glue : Paragraph::Kind::Space;
}

}  // namespace

void Paragraph::Shape(std::string_view text, const Font& font, bool tags, float tracking) {
  run_.reserve(kLeastCapacity);
  glyphs_.reserve(kLeastCapacity);
  glyphs_.clear();
  lines_.clear();
  openTags_.clear();

  const FontFace* face = nullptr;
  std::optional<Color> color;
  while (!text.empty()) {
    if (const std::optional<Color> tag = tags ? TakeOpeningTag(text) : std::nullopt) {
      // The waiting run is flushed before the colour changes, because FlushRun gives a whole run
      // one colour.
      FlushRun(face, color, tracking);
      color = openTags_.emplace_back(*tag);
    } else if (!openTags_.empty() && text.starts_with(kClosingTag)) {
      FlushRun(face, color, tracking);
      text.remove_prefix(kClosingTag.size());
      openTags_.pop_back();
      // Tags nest: closing the inner one brings back the outer colour. A closing tag with none
      // open is drawn as text.
      color = openTags_.empty() ? std::nullopt : std::optional(openTags_.back());
    } else if (const char32_t character = TakeCharacter(text); HasInk(character)) {
      const FontFace* needed = &font.FaceFor(character);
      // For the first character `face` is still null, but the run is empty then and FlushRun
      // returns before using it.
      if (needed != face) FlushRun(face, color, tracking);
      face = needed;
      run_.push_back(character);
    } else {
      FlushRun(face, color, tracking);
      constexpr char32_t kSpace = ' ';
      const bool wide = character == kSpace || character == '\t' || character == kNoBreakSpace;
      // A tab and a no-break space are as wide as a space. Line feeds and U+200B take no room.
      const float advance = wide ? font.FaceFor(kSpace).Shape({&kSpace, 1}).front().advance + tracking : 0;
      glyphs_.push_back({.advance = advance, .kind = KindOf(character)});
    }
  }
  FlushRun(face, color, tracking);
}

bool Paragraph::Wrap(float width) {
  lines_.clear();
  bool wordsWhole = true;
  std::size_t first = 0;  // of the line
  std::size_t word = 0;   // the start of the line's last word
  float pen = 0;
  float penAtWord = 0;
  for (std::size_t i = 0; i < glyphs_.size(); ++i) {
    const Glyph& glyph = glyphs_[i];
    // A mark has no advance, so it stays with its letter.
    while (glyph.kind == Kind::Ink && glyph.advance > 0 && i > first && pen + glyph.advance > width) {
      // The line has no place to break, so the word is cut before this glyph. The loop's `i >
      // first` leaves at least one glyph on each line, so it ends even at width 0.
      if (word == first) {
        wordsWhole = false;
        word = i;
        penAtWord = pen;
      }
      AddLine(first, word);
      first = word;
      // Take "ab cd" with advances of 0.5 and a width of 2. At "d" the pen is at 2 and the last
      // word began at 1.5, so "ab" becomes a line and the pen falls to 0.5.
      pen -= std::exchange(penAtWord, 0);
    }
    pen += glyph.advance;
    // Glue does not move `word`, so the words on both sides of a no-break space stay together.
    if (glyph.kind == Kind::Space) {
      word = i + 1;
      penAtWord = pen;
    } else if (glyph.kind == Kind::LineEnd) {
      AddLine(first, i);
      first = word = i + 1;
      pen = penAtWord = 0;
    }
  }
  // An empty text, or one that ends in a line feed, gets an empty last line here.
  AddLine(first, glyphs_.size());
  return wordsWhole;
}

float Paragraph::Width() const {
  float widest = 0;
  for (const Line& line : lines_) widest = std::max(widest, line.width);
  return widest;
}

void Paragraph::FlushRun(const FontFace* face, const std::optional<Color>& color, float tracking) {
  if (run_.empty()) return;
  for (const FaceGlyph& glyph : face->Shape(run_)) {
    const float advance = glyph.advance > 0 ? glyph.advance + tracking : 0;
    // A mark is placed from the end of its letter, which the tracking has moved.
    const Vec2 offset = glyph.offset - Vec2(advance > 0 ? 0 : tracking, 0);
    glyphs_.push_back({face, glyph.id, advance, offset, color});
  }
  run_.clear();
}

void Paragraph::AddLine(std::size_t first, std::size_t end) {
  while (end > first && glyphs_[end - 1].kind == Kind::Space) --end;
  // The width is summed after the spaces at the end are trimmed, so they do not count in Width.
  Line& line = lines_.emplace_back(Line{std::span(glyphs_).subspan(first, end - first)});
  for (const Glyph& glyph : line.glyphs) line.width += glyph.advance;
}

}  // namespace zarvo
