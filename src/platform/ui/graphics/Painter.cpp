/*
 * Collects the triangles of all widgets into one vertex list, divided into batches by source and
 * clip. For each widget PaintWidgets sets the clip and calls its Draw, which chooses a paint and
 * then calls Fill; the paint stays in force until the next is chosen. Fill joins the last batch
 * where it can, so the order of drawing is kept.
 */
#include "platform/ui/graphics/Painter.h"

#include "platform/render/Sprite.h"
#include "platform/text/FontFace.h"
#include "platform/ui/layout/UiTree.h"

namespace zarvo {
namespace {

// Without a graphics card, a flat shape of more pixels is worth a draw call that reads no texture.
constexpr float kLargeArea = 150 * 150;
constexpr int kDeepestLevel = 3;
constexpr std::size_t kUsualVertices = 16384;
constexpr std::size_t kUsualBatches = 64;

// Additive colours get an alpha of 0, which under premultiplied blending leaves the background
// undimmed. The choice sits in the vertex, so additive and ordinary shapes can share a batch.
std::array<std::uint8_t, 4> Premultiplied(Color color, bool additive) {
  const float alpha = Clamp01(color.a);
  const auto byte = [](float value) { return static_cast<std::uint8_t>(Clamp01(value) * 255 + 0.5f); };
  return {byte(color.r * alpha), byte(color.g * alpha), byte(color.b * alpha), byte(additive ? 0 : alpha)};
}

}  // namespace

void Painter::PaintFrame() {
  vertices_.reserve(kUsualVertices);
  batches_.reserve(kUsualBatches);
  PaintWidgets();
  if (!atlas_.IsFull()) return;
  // Starting afresh leaves only what this frame shows.
  atlas_.Clear();
  // The whole frame is painted again, since the vertices made so far point to places in the atlas
  // that are gone.
  PaintWidgets();
}

void Painter::UseFlat(float area, bool additive) {
  const Source last = batches_.empty() ? Source{} : batches_.back().source;
  source_ = area > kLargeArea ? Source{Source::Kind::None} : last;
  // This ramp ignores the texel, so any source will do and the last one avoids a new batch.
  ramp_ = {0, 1};
  additive_ = additive;
}

Rect Painter::UseSprite(const Sprite& sprite, float shrink, bool repeat, bool additive) {
  ramp_ = {1, 0};
  additive_ = additive;
  const Rect uv = sprite.Uv();
  // Halvings before drawing: a shrink of 5 gives level 2, and 8 or more gives 3.
  const int level = shrink >= 2 ? std::min(std::ilogb(shrink), kDeepestLevel) : 0;
  if (const std::optional<Rect> place = repeat ? std::nullopt : atlas_.Place(*sprite.texture, level)) {
    source_ = {};
    // The atlas holds the whole texture, so the sprite's part of it is scaled into that place.
    return {place->min + uv.min * place->Size(), place->min + uv.max * place->Size()};
  }
  source_ = {Source::Kind::Texture, sprite.texture.get(), repeat, /*mipmaps=*/level > 0};
  return uv;
}

void Painter::UseGlyphs(float pixelsPerEm, float grow) {
  constexpr float kOutlineValue = 128.0f / 255;
  // Turns a step in the field's value into pixels. With no growth, a value of 128 / 255 comes out
  // as 0.5, a half-covered edge.
  const float slope = 2 * FontFace::kSpread * pixelsPerEm;
  source_ = {};
  // The far edge of a field stays clear, however small the text or thick its outline.
  ramp_ = {slope, std::min(0.5f + grow * pixelsPerEm - slope * kOutlineValue, 0.0f)};
  additive_ = false;
}

void Painter::Fill(std::span<const Corner> corners) {
  if (batches_.empty() || batches_.back().source != source_ || batches_.back().clip != clip_) {
    batches_.push_back({source_, clip_, vertices_.size()});
  }
  // A fan round the first corner: four corners give the triangles 0 1 2 and 0 2 3. Fewer than
  // three add nothing.
  for (std::size_t i = 2; i < corners.size(); ++i) {
    for (const Corner* corner : {&corners[0], &corners[i - 1], &corners[i]}) {
      vertices_.push_back({corner->position, corner->uv, ramp_, Premultiplied(corner->color, additive_)});
    }
  }
  batches_.back().count = vertices_.size() - batches_.back().first;
}

bool Painter::Shows(const Rect& bounds) const { return !IsEmpty(Overlap(bounds, clip_)); }

void Painter::PaintWidgets() {
  vertices_.clear();
  batches_.clear();
  for (const PlacedWidget& item : UiTree::Collect()) {
    if (item.placement.tint.a <= 0 || item.placement.Scale() <= 0 || IsEmpty(item.placement.clip)) continue;
    clip_ = item.placement.clip;
    item.widget->Draw(*this, item.placement);
  }
}

}  // namespace zarvo
