#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/data/Fields.h"

namespace zarvo {

// One glyph of a shaped run. Lengths are in em.
struct FaceGlyph {
  std::uint32_t id = 0;
  std::uint32_t character = 0;  // the index in the run of the first character that it stands for
  float advance = 0;
  Vec2 offset;
};

// A glyph as a distance field: 128 on the outline and more inside, top row first.
struct GlyphField {
  int width = 0, height = 0;
  int left = 0, top = 0;  // of the top-left pixel, from the pen, y up
  std::vector<std::uint8_t> distances;
};

// One face of a font file. The file is mapped when it is first asked about, on the main thread.
class FontFace {
 public:
  // How far a distance field reaches from the outline, in em. Outlines of text must be thinner.
  static constexpr float kSpread = 1.0f / 6;

  FontFace();
  FontFace(FontFace&&) noexcept;
  ~FontFace();

  // The same for all faces that read the same outlines.
  std::uint64_t Id() const;
  // How far to the right a glyph leans for each unit of height.
  float Slant() const { return slant_; }

  bool Has(char32_t character) const;
  // Good until the next call.
  std::span<const FaceGlyph> Shape(std::span<const char32_t> run) const;
  // Empty for a glyph without ink.
  GlyphField Render(std::uint32_t glyph, int pixelsPerEm) const;

  void Describe(Fields& fields);

 private:
  struct Opened;
  Opened& Open() const;

  std::string file_;
  int index_ = 0;
  float slant_ = 0;
  mutable std::unique_ptr<Opened> opened_;
};

}  // namespace zarvo
