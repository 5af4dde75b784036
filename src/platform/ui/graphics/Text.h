#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/text/Paragraph.h"
#include "platform/ui/graphics/Graphic.h"
#include "platform/ui/layout/Anchor.h"

namespace zarvo {

// A label, drawn from distance fields and so sharp at any size.
class Text final : public Graphic, public Measurable {
 public:
  // The height of an em, in units. It shrinks as far as `minSize` to stay in its rectangle; without
  // one, to half.
  float size = 40;
  std::optional<float> minSize;
  Anchor align;
  bool wrap = false;
  // From one baseline to the next, in em.
  float lineHeight = 1.2f;

  const std::string& GetText() const { return text_; }
  // UTF-8. Neither allocates for a text no longer than an earlier one.
  void SetText(std::string_view text);
  void SetNumber(std::int64_t number);
  const Asset<Font>& GetFont() const;
  // Null means the default font.
  void SetFont(Asset<Font> font);
  // Whether colour tags are obeyed or shown; on by default.
  void SetTags(bool tags);

  // Whether it leaves its rectangle, or has a word cut in two, even at its least size.
  bool Overflows() const;
  // The size that it is drawn at, and in how many lines.
  float FittedSize() const;
  int LineCount() const;
  // Where the next character would go, in the object's units: the middle of the line's height.
  Vec2 EndPoint(const Rect& rect) const;

  float ContentWidth() const override;
  float ContentHeight(float width) const override;
  void Draw(Painter& painter, const Placement& placement) const override;
  void Describe(Fields& fields) override;

 private:
  // What a fitting depends on besides the glyphs.
  struct Constraints {
    Vec2 room;
    float size = 0, minSize = 0, lineHeight = 0;
    bool wrap = false;

    bool operator==(const Constraints&) const = default;
  };

  // One pass over the glyphs: the shadow, the outline or the letters.
  struct Coat {
    Vec2 offset;
    float grow = 0;
    Color top, bottom;
    bool obeysTags = false;
  };

  void Shape() const;
  void Fit(Vec2 room) const;
  // The left end of a line's middle height.
  Vec2 LineStart(const Rect& rect, std::size_t line) const;
  void Paint(Painter& painter, const Placement& placement, const Coat& coat) const;

  std::string text_;
  mutable Asset<Font> font_;
  float tracking_ = 0;
  bool tags_ = true;

  mutable Paragraph paragraph_;
  mutable bool shaped_ = false;
  mutable float unwrappedWidth_ = 0;  // in em
  mutable std::optional<Constraints> fittedTo_;
  mutable float fittedSize_ = 0;
  mutable bool overflows_ = false;
};

}  // namespace zarvo
