/*
 * Lays out a label lazily and draws it from distance fields. Shape turns the text into glyphs
 * measured in em, Fit wraps them and finds a size for the room, and Paint draws one coat of them.
 * Both results are cached in mutable members: setters that change the glyphs clear `shaped_`,
 * while public fields such as `size` and `wrap` are noticed because Fit compares its constraints.
 * Whatever reads the lines or `fittedSize_` has to call Fit first.
 */
#include "platform/ui/graphics/Text.h"

#include <limits>

#include "platform/text/Font.h"
#include "platform/ui/graphics/Painter.h"
#include "platform/ui/layout/UiTree.h"

namespace zarvo {
namespace {

constexpr float kNoLimit = std::numeric_limits<float>::max();
// Each try is 4% smaller: 40, 38.4, 36.9 and so on.
constexpr float kShrinkStep = 0.96f;
// In units; forgives the rounding of a box that fits its text.
constexpr float kSlack = 0.5f;
// In em. A line's capitals are centred in its height.
constexpr float kCapitalHeight = 0.71f;
// Pixels to the em of the two sizes of distance field. The large one keeps the corners of headlines.
constexpr int kSmallField = 48;
constexpr int kLargeField = 108;

}  // namespace

void Text::SetText(std::string_view text) {
  if (text == text_) return;
  text_ = text;
  shaped_ = false;
}

void Text::SetNumber(std::int64_t number) {
  // The longest 64-bit number takes 20 characters with its sign, so the conversion cannot run out
  // of room.
  std::array<char, 24> digits;
  SetText({digits.data(), std::to_chars(digits.begin(), digits.end(), number).ptr});
}

const Asset<Font>& Text::GetFont() const {
  if (!font_) font_ = Resources::Load<Font>(Font::kDefault);
  return font_;
}

void Text::SetFont(Asset<Font> font) {
  if (font == font_) return;
  font_ = std::move(font);
  shaped_ = false;
}

void Text::SetTags(bool tags) {
  tags_ = tags;
  shaped_ = false;
}

bool Text::Overflows() const {
  // Fits to the rectangle as it is placed now, so the answer does not depend on an earlier Draw.
  Fit(UiTree::PlacementOf(Object()).rect.Size());
  return overflows_;
}

float Text::FittedSize() const {
  Fit(UiTree::PlacementOf(Object()).rect.Size());
  return fittedSize_;
}

int Text::LineCount() const {
  Fit(UiTree::PlacementOf(Object()).rect.Size());
  return static_cast<int>(paragraph_.Lines().size());
}

Vec2 Text::EndPoint(const Rect& rect) const {
  Fit(rect.Size());
  const auto lines = paragraph_.Lines();
  return LineStart(rect, lines.size() - 1) + Vec2(lines.back().width * fittedSize_, 0);
}

float Text::ContentWidth() const {
  Shape();
  // Taken from the unwrapped line at full size, so neither wrapping nor shrinking feeds back into
  // the width asked for.
  return unwrappedWidth_ * size;
}

float Text::ContentHeight(float width) const {
  Shape();
  // A box that fits its text is measured in every frame, and has usually been fitted at that width.
  const bool known =
      fittedTo_ && fittedTo_->room.x == width && fittedTo_->wrap == wrap && fittedSize_ == size;
  if (!known) {
    // The lines are about to be wrapped for another width, so the cached fit must go, or the next
    // Fit would return early and keep them.
    fittedTo_.reset();
    paragraph_.Wrap(wrap ? (width + kSlack) / size : kNoLimit);
  }
  // Three lines at 1.2 em and a size of 40 ask for 144 units.
  return static_cast<float>(paragraph_.Lines().size()) * lineHeight * size;
}

void Text::Draw(Painter& painter, const Placement& placement) const {
  // The margin of one em lets in ink that reaches beyond the rectangle.
  if (text_.empty() || color.a <= 0 || !painter.Shows(placement.Bounds(Grown(placement.rect, Vec2(size)))))
    return;
  Fit(placement.rect.Size());

  if (shadow != Vec2(0)) {
    const Color shade = Faded(shadowColor, placement);
    // Grown by the outline, so the shadow is that of the outlined letters. Only the last coat
    // obeys colour tags, which keeps shadow and outline in their own colours.
    Paint(painter, placement, {.offset = shadow, .grow = outline, .top = shade, .bottom = shade});
  }
  if (outline > 0) {
    const Color edge = Faded(outlineColor, placement);
    Paint(painter, placement, {.grow = outline, .top = edge, .bottom = edge});
  }
  const Color top = color * placement.tint;
  Paint(painter, placement,
        {.top = top, .bottom = gradient ? Faded(*gradient, placement) : top, .obeysTags = true});
}

void Text::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields("text", text_);
  fields("font", font_);
  fields("size", size);
  fields("minSize", minSize);
  fields("align", align);
  fields("wrap", wrap);
  fields("lineHeight", lineHeight);
  fields("tracking", tracking_);
  fields("tags", tags_);
}

void Text::Shape() const {
  if (std::exchange(shaped_, true)) return;
  paragraph_.Shape(text_, *GetFont(), tags_, tracking_);
  // Wrapping without a limit measures the natural width. It also replaces the fitted lines, so the
  // fit is dropped afterwards.
  paragraph_.Wrap(kNoLimit);
  unwrappedWidth_ = paragraph_.Width();
  fittedTo_.reset();
}

void Text::Fit(Vec2 room) const {
  Shape();
  // A least size above `size` is lowered to it, so fitting never enlarges the text.
  const Constraints constraints{room, size, std::min(minSize.value_or(size / 2), size), lineHeight, wrap};
  if (fittedTo_ == constraints) return;
  fittedTo_ = constraints;

  // Tries sizes from the largest down and lands exactly on the least. From 40 down to 20 that is
  // at most 17 steps.
  for (fittedSize_ = size;; fittedSize_ = std::max(fittedSize_ * kShrinkStep, constraints.minSize)) {
    // The paragraph is measured in em, so a smaller size gives more room to a line: 400 units are
    // 10 em at 40 and 20 em at 20.
    const bool wordsWhole = paragraph_.Wrap(wrap ? (room.x + kSlack) / fittedSize_ : kNoLimit);
    // The last line counts for 1 em at most, so the gap below it does not force a smaller size.
    // Three lines at 1.2 need 3.4 em, not 3.6.
    const float height =
        static_cast<float>(paragraph_.Lines().size() - 1) * lineHeight + std::min(lineHeight, 1.0f);
    overflows_ = !wordsWhole || paragraph_.Width() * fittedSize_ > room.x + kSlack ||
                 height * fittedSize_ > room.y + kSlack;
    // On giving up, the lines and `overflows_` stay as the last try left them. The floor of 1 ends
    // the loop even for a least size of 0.
    if (!overflows_ || fittedSize_ <= std::max(constraints.minSize, 1.0f)) return;
  }
}

Vec2 Text::LineStart(const Rect& rect, std::size_t line) const {
  const auto lines = paragraph_.Lines();
  const float step = lineHeight * fittedSize_;
  // The block is as wide as this one line, so each line is aligned by itself, but as high as all
  // of them together.
  const Vec2 block(lines[line].width * fittedSize_, static_cast<float>(lines.size()) * step);
  const Vec2 corner = rect.min + (rect.Size() - block) * align.Point();
  // Lines count downwards while y grows upwards: of two lines with a step of 48, the middles lie
  // 72 and 24 above the block's bottom.
  return {corner.x, corner.y + block.y - (static_cast<float>(line) + 0.5f) * step};
}

void Text::Paint(Painter& painter, const Placement& placement, const Coat& coat) const {
  const float pixelsPerEm = fittedSize_ * placement.Scale();
  // Changes to the large field above 57.6 pixels to the em.
  const int field = pixelsPerEm > kSmallField * 1.2f ? kLargeField : kSmallField;
  // The part of a field's margin that this coat leaves clear need not be drawn.
  const Vec2 trim(std::max(FontFace::kSpread - coat.grow - 1.5f / pixelsPerEm, 0.0f));
  painter.UseGlyphs(pixelsPerEm, coat.grow);

  for (std::size_t i = 0; i < paragraph_.Lines().size(); ++i) {
    const Paragraph::Line& line = paragraph_.Lines()[i];
    Vec2 pen = LineStart(placement.rect, i);
    const Rect around = Grown({pen, pen + Vec2(line.width * fittedSize_, 0)}, Vec2(fittedSize_));
    if (!painter.Shows(placement.Bounds(around))) continue;

    // From the middle of the line down to the baseline, so that capitals are centred.
    pen += (coat.offset - Vec2(0, kCapitalHeight / 2)) * fittedSize_;
    for (const Paragraph::Glyph& glyph : line.glyphs) {
      // The pen moves on before anything is skipped, so a glyph without ink still takes up its
      // width.
      const Vec2 at = std::exchange(pen, pen + Vec2(glyph.advance * fittedSize_, 0));
      const Atlas::Glyph placed =
          glyph.face ? painter.GetAtlas().Place(*glyph.face, glyph.id, field) : Atlas::Glyph{};
      if (IsEmpty(placed.bounds)) continue;

      const auto corner = [&](float x, float y) {
        const Vec2 em(x, y);
        // Leans about half the height of a capital, so slanted text stays centred on its place.
        const Vec2 leaning = glyph.offset + em + Vec2(glyph.face->Slant() * (y - kCapitalHeight / 2), 0);
        return Painter::Corner{
            placement.ToScreen(at + leaning * fittedSize_),
            placed.uv.min + (em - placed.bounds.min) / placed.bounds.Size() * placed.uv.Size(),
            coat.obeysTags && glyph.color ? Faded(*glyph.color, placement)
                                          : Lerp(coat.bottom, coat.top, Clamp01(y / kCapitalHeight))};
      };
      // Trimmed inside the field's bounds; `corner` works out the texture coordinates from the
      // same em position, so the glyph keeps its size.
      const Rect ink = Grown(placed.bounds, -trim);
      painter.Fill(std::array{corner(ink.min.x, ink.min.y), corner(ink.max.x, ink.min.y),
                              corner(ink.max.x, ink.max.y), corner(ink.min.x, ink.max.y)});
    }
  }
}

}  // namespace zarvo
