/*
 * Draws an image in up to three coats, laid back to front: shadow, body, outline. Each coat breaks
 * its shape into quads in the object's units, cuts them to the filled amount, leans them, moves
 * them to the screen and fills them through the painter. The painter remembers the current paint,
 * so a coat chooses it with UseFlat or UseSprite before its first polygon. Cutting and colouring
 * come before leaning, so fills and gradients are measured on the upright rectangle.
 */
#include "platform/ui/graphics/Image.h"

#include "platform/ui/graphics/Painter.h"

namespace zarvo {
namespace {

using Corner = Painter::Corner;

// A convex polygon. A quad that is cut twice has six corners at most.
struct Polygon {
  // Cutting a convex polygon with a line adds at most one corner, so 4 + 1 + 1 are enough.
  std::array<Corner, 6> corners;
  std::size_t count = 0;

  void Add(const Corner& corner) {
    if (count < corners.size()) corners[count++] = corner;
  }

  // What lies on the side of the line through `point` that `normal` points to.
  Polygon Cut(Vec2 point, Vec2 normal) const {
    Polygon kept;
    for (std::size_t i = 0; i < count; ++i) {
      const Corner& a = corners[i];
      const Corner& b = corners[(i + 1) % count];
      const float sideA = glm::dot(a.position - point, normal);
      const float sideB = glm::dot(b.position - point, normal);
      if (sideA >= 0) kept.Add(a);
      // Only an edge that crosses the line adds a corner. One side is then negative and the other
      // is not, so the division cannot be by zero; sides of 3 and -1 give t = 0.75.
      if ((sideA >= 0) == (sideB >= 0)) continue;
      const float t = sideA / (sideA - sideB);
      kept.Add({Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t), Lerp(a.color, b.color, t)});
    }
    return kept;
  }
};

// Anticlockwise from the bottom left, with y upwards. Quad and Band match the corners of two
// rectangles by index, so both must come in this order.
std::array<Vec2, 4> CornersOf(const Rect& rect) {
  return {rect.min, Vec2(rect.max.x, rect.min.y), rect.max, Vec2(rect.min.x, rect.max.y)};
}

bool IsRadial(Image::Fill fill) {
  return fill == Image::Fill::Clockwise || fill == Image::Fill::Anticlockwise;
}

// The part of the rectangle that an image which fills from a side has reached.
Rect FilledPart(const Image& image, Rect rect) {
  // At an amount of 0.25 and a width of 200, 150 are missing and Left keeps the first 50. Radial
  // fills match no case below and keep the whole rectangle, which Paint cuts instead.
  const Vec2 missing = rect.Size() * (1 - Clamp01(image.amount));
  if (image.fill == Image::Fill::Left) rect.max.x -= missing.x;
  if (image.fill == Image::Fill::Right) rect.min.x += missing.x;
  if (image.fill == Image::Fill::Bottom) rect.max.y -= missing.y;
  if (image.fill == Image::Fill::Top) rect.min.y += missing.y;
  return rect;
}

// One coat of an image, its shadow or its outline: colours its quads, cuts them to the amount that is
// filled, leans them and hands them to the painter.
struct Coat {
  const Image& image;
  Painter& painter;
  const Placement& placement;
  Color near, far;  // the ends of the gradient
  Vec2 offset;

  Corner CornerAt(Vec2 point, Vec2 uv = {}, float coverage = 1) const {
    // Measured over the whole rectangle rather than the filled part, so the gradient stays in
    // place as the amount changes. The clamp is for feathered corners that lie just outside.
    const Vec2 fraction = (point - placement.rect.min) / placement.rect.Size();
    const Color color = Lerp(near, far, Clamp01(image.sideways ? fraction.x : 1 - fraction.y));
    return {point, uv, color.WithAlpha(color.a * coverage)};
  }

  void Emit(Polygon polygon) const {
    for (std::size_t i = 0; i < polygon.count; ++i) {
      Vec2& point = polygon.corners[i].position;
      // The lean depends on the height before the offset, so a shadow leans just as its body does.
      // At a slant of 0.2, a point 50 above the centre moves 10 to the right.
      point =
          placement.ToScreen(point + offset + Vec2(image.slant * (point.y - placement.rect.Center().y), 0));
    }
    painter.Fill({polygon.corners.data(), polygon.count});
  }

  // Cuts a radial fill as two wedges of up to half a turn each.
  void Paint(const Polygon& quad) const {
    if (!IsRadial(image.fill) || image.amount >= 1) return Emit(quad);
    const float sweep = 360 * image.amount;
    // An anticlockwise fill is a clockwise one that ends at fillStart: from 0, with an amount of
    // 0.75, it runs from -270 to 0.
    const float first = image.fill == Image::Fill::Clockwise ? image.fillStart : image.fillStart - sweep;
    const auto clockwiseOf = [](float degrees) {
      // The normal that points clockwise from the ray at this angle: at 0 the ray points up and
      // the normal to the right.
      return Vec2(std::cos(glm::radians(degrees)), -std::sin(glm::radians(degrees)));
    };
    const Vec2 center = placement.rect.Center();
    // Two half planes through the centre never share more than half a turn, so a sweep of 270 is
    // drawn as 0 to 135 and 135 to 270.
    for (const float from : {first, first + sweep / 2}) {
      Emit(quad.Cut(center, clockwiseOf(from)).Cut(center, -clockwiseOf(from + sweep / 2)));
    }
  }

  void Quad(const Rect& rect, const Rect& uv = {}) const {
    if (IsEmpty(rect)) return;
    Polygon quad;
    for (int i = 0; i < 4; ++i) quad.Add(CornerAt(CornersOf(rect)[i], CornersOf(uv)[i]));
    Paint(quad);
  }

  // A piece of a picture, as far as it is filled.
  void Piece(const Rect& rect, const Rect& uv) const {
    // The texture coordinates are cut in proportion, so a partly filled picture is cropped, not
    // squashed. This also trims what a covering picture has beyond the rectangle.
    const Rect part = Overlap(rect, FilledPart(image, placement.rect));
    const auto uvAt = [&](Vec2 point) { return uv.min + (point - rect.min) / rect.Size() * uv.Size(); };
    if (!IsEmpty(part)) Quad(part, {uvAt(part.min), uvAt(part.max)});
  }

  void Band(const Rect& outer, float outerCoverage, const Rect& inner, float innerCoverage) const {
    const auto out = CornersOf(outer);
    const auto in = CornersOf(inner);
    // Four quads, one to a side; `last` starts at 3 to close the ring. Without feathering the two
    // rectangles of a fading band are equal and nothing is drawn.
    for (int i = 0, last = 3; i < 4 && outer != inner; last = i++) {
      Paint({{CornerAt(out[last], {}, outerCoverage), CornerAt(out[i], {}, outerCoverage),
              CornerAt(in[i], {}, innerCoverage), CornerAt(in[last], {}, innerCoverage)},
             4});
    }
  }

  // Half the width over which a flat shape's edge fades; upright edges need no smoothing.
  float Feather() const {
    const bool upright = image.slant == 0 && placement.axes[0].y == 0 && placement.axes[1].x == 0;
    // In units, so that the fade reaches 0.6 screen pixels to each side of the edge at any scale.
    return upright ? 0 : 0.6f / placement.Scale();
  }

  static Rect Shrunk(const Rect& rect, float by) {
    // Stops at half the size, so a rectangle shrinks to nothing but never turns inside out. A
    // negative `by` grows it.
    return Grown(rect, -glm::min(Vec2(by), rect.Size() / 2.0f));
  }

  void Flat(const Rect& rect) const {
    const Vec2 pixels = rect.Size() * placement.Scale();
    painter.UseFlat(pixels.x * pixels.y, image.additive);
    // A solid core, then a ring that fades from 1 to 0 across the true edge.
    Quad(Shrunk(rect, Feather()));
    Band(Shrunk(rect, -Feather()), 0, Shrunk(rect, Feather()), 1);
  }

  void Outline(const Rect& rect, float width) const {
    // An area of 0 never counts as large, so the outline keeps the source of the batch before it.
    painter.UseFlat(0, image.additive);
    Band(Shrunk(rect, -Feather()), 0, Shrunk(rect, Feather()), 1);
    Band(Shrunk(rect, Feather()), 1, Shrunk(rect, width - Feather()), 1);
    Band(Shrunk(rect, width - Feather()), 1, Shrunk(rect, width + Feather()), 0);
  }

  void Sliced(const Sprite& sprite) const {
    const Rect& rect = placement.rect;
    const Vec2 low(sprite.border.x, sprite.border.y), high(sprite.border.z, sprite.border.w);
    // Borders that do not fit shrink together.
    const Vec2 most = rect.Size() / glm::max(low + high, Vec2(1e-3f));
    // Units to a pixel of the sprite. Borders of 20 + 20 pixels in a width of 30 allow 0.75, which
    // makes each 15 wide and leaves no middle.
    const float unit = std::min({image.pixelSize, most.x, most.y});
    const Rect uv =
        painter.UseSprite(sprite, 1 / (unit * placement.Scale()), /*repeat=*/false, image.additive);
    const Vec2 texel = uv.Size() / sprite.PixelSize();

    // The lines that bound the nine pieces. Corners keep their proportions, sides stretch one way
    // and the middle stretches both ways.
    const std::array at = {rect.min, rect.min + low * unit, rect.max - high * unit, rect.max};
    const std::array uvAt = {uv.min, uv.min + low * texel, uv.max - high * texel, uv.max};
    for (int y = 0; y < 3; ++y) {
      for (int x = 0; x < 3; ++x) {
        Piece({{at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y}},
              {{uvAt[x].x, uvAt[y].y}, {uvAt[x + 1].x, uvAt[y + 1].y}});
      }
    }
  }

  void Picture(const Sprite& sprite) const {
    if (image.mode == Image::Mode::Stretch && sprite.border != Vec4(0)) return Sliced(sprite);
    const Rect& rect = placement.rect;
    // A sprite of 100 by 50 in a square of 200 gives units of 2 and 4: Contain takes 2 and draws
    // 200 by 100, Cover takes 4 and draws 400 by 200.
    Vec2 unit = rect.Size() / sprite.PixelSize();
    if (image.mode == Image::Mode::Contain) unit = Vec2(std::min(unit.x, unit.y));
    if (image.mode == Image::Mode::Cover) unit = Vec2(std::max(unit.x, unit.y));
    const bool tiled = image.mode == Image::Mode::Tile;
    if (tiled) unit = Vec2(image.pixelSize);

    const float shrink = 1 / (std::max(unit.x, unit.y) * placement.Scale());
    const Rect uv = painter.UseSprite(sprite, shrink, tiled, image.additive);
    const Vec2 size = sprite.PixelSize() * unit;
    // The coordinates count tiles from the bottom-left corner: 300 units over tiles of 100 run
    // from 0 to 3.
    if (tiled) return Piece(rect, {{}, rect.Size() / size});
    // For Cover the spare room is negative, so the alignment decides which part is cropped.
    const Vec2 corner = rect.min + (rect.Size() - size) * image.align.Point();
    Piece({corner, corner + size}, uv);
  }

  void Body(float inset) const {
    image.sprite ? Picture(*image.sprite) : Flat(Shrunk(FilledPart(image, placement.rect), inset));
  }
};

}  // namespace

void Image::Draw(Painter& painter, const Placement& placement) const {
  const Rect& rect = placement.rect;
  // Generous on purpose: a point leans by at most half of slant times height.
  const Vec2 overhang = glm::abs(shadow) + Vec2(std::abs(slant) * rect.Size().y, 0);
  if (color.a <= 0 || amount <= 0 || IsEmpty(rect) || !painter.Shows(placement.Bounds(Grown(rect, overhang))))
    return;

  if (shadow != Vec2(0)) {
    const Color shade = Faded(shadowColor, placement);
    Coat{*this, painter, placement, shade, shade, shadow}.Body(/*inset=*/0);
  }
  // The body ends under its outline, or it would show through the smoothed edge.
  const Color near = color * placement.tint;
  Coat{*this, painter, placement, near, gradient ? Faded(*gradient, placement) : near}.Body(outline / 2);
  // The outline follows the filled part of the rectangle, not the shapes within a picture.
  if (outline > 0 && (!sprite || mode == Mode::Cover)) {
    const Color edge = Faded(outlineColor, placement);
    Coat{*this, painter, placement, edge, edge}.Outline(FilledPart(*this, rect), outline);
  }
}

void Image::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields("sprite", sprite);
  fields("mode", mode);
  fields("align", align);
  fields("pixelSize", pixelSize);
  fields("amount", amount);
  fields("fill", fill);
  fields("fillStart", fillStart);
  fields("slant", slant);
  fields("sideways", sideways);
  fields("additive", additive);
}

}  // namespace zarvo
