#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

#include "platform/base/Math.h"

namespace zarvo {

class FontFace;
class Texture;

// One large picture into which small pictures and glyphs are copied when they are first drawn, so
// that a whole screen takes a few draw calls. Rows run from the bottom up; colours are premultiplied.
class Atlas {
 public:
  static constexpr int kSide = 2048;

  struct Glyph {
    Rect uv;
    Rect bounds;  // of its field, in em from the pen; empty for a glyph without ink
  };

  // Where the texture lies, halved `level` times. Nothing for one that is large or keeps changing.
  std::optional<Rect> Place(const Texture& texture, int level);
  Glyph Place(const FontFace& face, std::uint32_t glyph, int pixelsPerEm);

  // Whether something found no room since the last Clear.
  bool IsFull() const { return full_; }
  void Clear();

  const std::uint8_t* Row(int y) const { return &pixels_[static_cast<std::size_t>(y) * kSide * 4]; }
  // The first row written since the last call, and the one after the last.
  std::pair<int, int> TakeChangedRows();

 private:
  struct Picture {
    std::weak_ptr<const Texture> owner;
    unsigned revision = 0;
    Rect uv;
  };

  struct Shelf {
    int bottom = 0, height = 0, used = 0;
  };

  // Copies a block whose pixels are `pixelAt(x, y)`, repeating its edge once around it.
  template <class PixelAt>
  std::optional<Rect> Add(glm::ivec2 size, PixelAt pixelAt);
  std::optional<glm::ivec2> Reserve(glm::ivec2 size);

  std::vector<std::uint8_t> pixels_ = std::vector<std::uint8_t>(std::size_t{kSide} * kSide * 4);
  std::vector<Shelf> shelves_;
  std::map<std::pair<const Texture*, int>, Picture> pictures_;
  std::map<std::tuple<std::uint64_t, std::uint32_t, int>, Glyph> glyphs_;
  std::pair<int, int> changed_{kSide, 0};
  bool full_ = false;
};

}  // namespace zarvo
