#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/ui/graphics/Atlas.h"

namespace zarvo {

struct Sprite;

// Turns the UI into triangles, in as few batches as their order allows. It needs no graphics card.
class Painter {
 public:
  // A pixel is `color` times the texel times `ramp.x` plus `ramp.y`, kept between 0 and 1. That one
  // rule draws pictures, distance fields and flat shapes, so they all share a batch.
  struct Vertex {
    Vec2 position;  // in screen pixels
    Vec2 uv;
    Vec2 ramp;
    std::array<std::uint8_t, 4> color;  // premultiplied
  };

  struct Source {
    enum class Kind { None, Atlas, Texture };

    Kind kind = Kind::Atlas;
    const Texture* texture = nullptr;
    bool repeat = false;
    bool mipmaps = false;

    bool operator==(const Source&) const = default;
  };

  struct Batch {
    Source source;
    Rect clip;
    std::size_t first = 0, count = 0;
  };

  struct Corner {
    Vec2 position;
    Vec2 uv;
    Color color;
  };

  // Paints all that is on show. Once its buffers have grown this allocates nothing.
  void PaintFrame();
  std::span<const Vertex> Vertices() const { return vertices_; }
  std::span<const Batch> Batches() const { return batches_; }
  Atlas& GetAtlas() { return atlas_; }

  // Widgets choose one of three paints and then fill polygons with it.
  // A flat colour, for a shape of about that many pixels.
  void UseFlat(float area, bool additive);
  // Gives the texture coordinates of the sprite, which is drawn at that many of its pixels to one
  // of the screen. Only a whole texture can repeat.
  Rect UseSprite(const Sprite& sprite, float shrink, bool repeat, bool additive);
  // The glyphs of GetAtlas(), drawn that large and `grow` em bolder.
  void UseGlyphs(float pixelsPerEm, float grow);

  // Of a convex polygon.
  void Fill(std::span<const Corner> corners);
  // Whether anything inside these screen bounds could be seen.
  bool Shows(const Rect& bounds) const;

 private:
  void PaintWidgets();

  Atlas atlas_;
  std::vector<Vertex> vertices_;
  std::vector<Batch> batches_;

  Source source_;
  Rect clip_;
  Vec2 ramp_;
  bool additive_ = false;
};

}  // namespace zarvo
