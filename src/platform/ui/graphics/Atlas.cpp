/*
 * Packs small textures and glyph fields into one square picture. Both Place methods look in their
 * cache first, then let Add reserve room on a shelf and copy the pixels. Space is never given back
 * singly: when Reserve fails, the atlas counts as full until Clear empties shelves and caches
 * together. Written rows are gathered in changed_ until TakeChangedRows hands them out.
 */
#include "platform/ui/graphics/Atlas.h"

#include <cstring>

#include <glm/ext/vector_uint4_sized.hpp>

#include "platform/render/Texture.h"
#include "platform/text/FontFace.h"

namespace zarvo {
namespace {

constexpr int kLargestArea = 320 * 320;
constexpr int kLongestSide = 1024;

// The mean of the square of `step` pixels a side that pixel (x, y) of a reduced copy stands for.
glm::u8vec4 Reduced(const Texture& texture, int step, int x, int y) {
  const std::vector<std::uint8_t>& pixels = texture.Pixels();
  glm::ivec4 sum(0);
  int count = 0;
  for (int row = y * step; row < std::min((y + 1) * step, texture.Height()); ++row) {
    for (int column = x * step; column < std::min((x + 1) * step, texture.Width()); ++column, ++count) {
      const std::uint8_t* pixel = &pixels[static_cast<std::size_t>(row * texture.Width() + column) * 4];
      sum += glm::ivec4(pixel[0], pixel[1], pixel[2], pixel[3]);
    }
  }
  // At the far edges a square may be cut short, so the divisor is the number of pixels really
  // read.
  return sum / count;
}

}  // namespace

// Reserves one more pixel on each side and fills it with the nearest edge pixel, so that filtering
// at the border does not pick up a neighbour. The returned rectangle leaves that border out: a
// 10-pixel width reserved at x = 32 spans 33/2048 to 43/2048.
template <class PixelAt>
std::optional<Rect> Atlas::Add(glm::ivec2 size, PixelAt pixelAt) {
  const std::optional<glm::ivec2> corner = Reserve(size + 2);
  if (!corner) return std::nullopt;
  for (int y = 0; y < size.y + 2; ++y) {
    for (int x = 0; x < size.x + 2; ++x) {
      const glm::u8vec4 pixel = pixelAt(std::clamp(x - 1, 0, size.x - 1), std::clamp(y - 1, 0, size.y - 1));
      std::memcpy(&pixels_[static_cast<std::size_t>((corner->y + y) * kSide + corner->x + x) * 4], &pixel, 4);
    }
  }
  changed_ = {std::min(changed_.first, corner->y), std::max(changed_.second, corner->y + size.y + 2)};
  return Rect{Vec2(*corner + 1) / float{kSide}, Vec2(*corner + 1 + size) / float{kSide}};
}

std::optional<Rect> Atlas::Place(const Texture& texture, int level) {
  const int step = 1 << level;
  // Rounds up so that no edge is lost: 5 by 3 at level 1 becomes 3 by 2. The limits below apply to
  // this reduced size.
  const glm::ivec2 size = (glm::ivec2(texture.Width(), texture.Height()) + step - 1) / step;
  if (texture.Pixels().empty() || texture.GetFormat() != Texture::Format::Rgba ||
      size.x * size.y > kLargestArea || std::max(size.x, size.y) > kLongestSide) {
    return std::nullopt;
  }

  const std::pair key(&texture, level);
  // An expired owner means another texture now has the same address, so the entry is replaced. A
  // live one whose revision has moved on gets nothing, rather than a new copy at every change.
  if (const auto found = pictures_.find(key); found != pictures_.end() && !found->second.owner.expired()) {
    return found->second.revision == texture.Revision() ? std::optional(found->second.uv) : std::nullopt;
  }
  const std::optional<Rect> uv = Add(size, [&](int x, int y) { return Reduced(texture, step, x, y); });
  if (uv) pictures_[key] = {texture.weak_from_this(), texture.Revision(), *uv};
  return uv;
}

Atlas::Glyph Atlas::Place(const FontFace& face, std::uint32_t glyph, int pixelsPerEm) {
  const std::tuple key(face.Id(), glyph, pixelsPerEm);
  if (const auto found = glyphs_.find(key); found != glyphs_.end()) return found->second;

  const GlyphField field = face.Render(glyph, pixelsPerEm);
  // A glyph without ink is remembered as empty. One that found no room is not remembered, so it is
  // tried again after Clear.
  if (field.distances.empty()) return glyphs_[key] = {};
  const std::optional<Rect> uv = Add({field.width, field.height}, [&field](int x, int y) {
    // Flips the rows to run from the bottom up, and puts the distance into all four channels.
    return glm::u8vec4(field.distances[(field.height - 1 - y) * field.width + x]);
  });
  if (!uv) return {};
  const auto em = static_cast<float>(pixelsPerEm);
  return glyphs_[key] = {*uv,
                         {Vec2(field.left, field.top - field.height) / em,
                          Vec2(field.left + field.width, field.top) / em}};
}

// Pixels stay and are overwritten later, but rectangles handed out before no longer hold.
void Atlas::Clear() {
  shelves_.clear();
  pictures_.clear();
  glyphs_.clear();
  full_ = false;
}

// The reset value is an empty range, with first above second, which the min and max in Add then
// widen.
std::pair<int, int> Atlas::TakeChangedRows() { return std::exchange(changed_, {kSide, 0}); }

std::optional<glm::ivec2> Atlas::Reserve(glm::ivec2 size) {
  constexpr int kShelfStep = 16;
  // Rounding lets similar heights share shelves. A height of 22 becomes 32 and accepts shelves of
  // 32 to 48; taller ones would waste too much.
  const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
  auto shelf = std::ranges::find_if(shelves_, [&](const Shelf& open) {
    return open.height >= height && open.height <= height * 3 / 2 && open.used + size.x <= kSide;
  });
  if (shelf == shelves_.end()) {
    const int bottom = shelves_.empty() ? 0 : shelves_.back().bottom + shelves_.back().height;
    if (bottom + height > kSide) {
      full_ = true;
      return std::nullopt;
    }
    // Here shelf is the end, so this appends, and the last shelf stays the topmost, on which the
    // next one's bottom relies.
    shelf = shelves_.insert(shelf, {bottom, height});
  }
  return glm::ivec2(std::exchange(shelf->used, shelf->used + size.x), shelf->bottom);
}

}  // namespace zarvo
