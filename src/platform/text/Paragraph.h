#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/base/Math.h"

namespace zarvo {

class Font;
class FontFace;

inline constexpr char32_t kNoBreakSpace = 0xA0;
inline constexpr char32_t kZeroWidthSpace = 0x200B;

constexpr bool HasInk(char32_t character) {
  return character > ' ' && character != kNoBreakSpace && character != kZeroWidthSpace;
}

// A text as glyphs in lines. Lengths are in em, so one shaping serves every size. It keeps its
// memory, so that a changing number allocates nothing.
class Paragraph {
 public:
  enum class Kind : std::uint8_t { Ink, Glue, Space, LineEnd };

  struct Glyph {
    const FontFace* face = nullptr;  // of the font given to Shape, which the caller keeps
    std::uint32_t id = 0;
    float advance = 0;
    Vec2 offset;
    std::optional<Color> color;  // from a tag
    Kind kind = Kind::Ink;
  };

  struct Line {
    std::span<const Glyph> glyphs;
    float width = 0;
  };

  // With `tags`, "<color=#rrggbb>" or "<color=#rrggbbaa>" colours the text up to "</color>".
  // `tracking` is added after every letter.
  void Shape(std::string_view text, const Font& font, bool tags, float tracking);

  // Breaks the lines at line feeds and, to keep within `width`, at spaces and U+200B. False when a
  // word is wider than that and had to be cut.
  bool Wrap(float width);
  std::span<const Line> Lines() const { return lines_; }
  // Of the widest line.
  float Width() const;

 private:
  void FlushRun(const FontFace* face, const std::optional<Color>& color, float tracking);
  void AddLine(std::size_t first, std::size_t end);

  std::vector<char32_t> run_;
  std::vector<Color> openTags_;
  std::vector<Glyph> glyphs_;
  std::vector<Line> lines_;
};

}  // namespace zarvo
