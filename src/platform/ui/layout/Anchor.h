#pragma once

#include "platform/base/Math.h"

namespace zarvo {

class DataNode;

// A point or a stretch of a rectangle, in fractions of it from the bottom-left corner. It is written
// as [x, y], as [x0, y0, x1, y1] or by name: "Center", "Top", "BottomLeft" and the like, "Fill", or
// "FillTop", "FillMiddle", "FillBottom", "FillLeft", "FillCenter", "FillRight" for a full side.
struct Anchor {
  Vec2 min{0.5f};
  Vec2 max{0.5f};

  Vec2 Point() const { return (min + max) * 0.5f; }
  Vec2 Span() const { return max - min; }
};

void Read(const DataNode& node, Anchor& anchor);

// Distances inwards from the sides of a rectangle. They are written as one number, as
// [left and right, top and bottom] or as [left, top, right, bottom].
struct Insets {
  float left = 0, top = 0, right = 0, bottom = 0;

  Vec2 Size() const { return {left + right, top + bottom}; }
  Rect Inside(const Rect& rect) const { return {rect.min + Vec2(left, bottom), rect.max - Vec2(right, top)}; }
};

void Read(const DataNode& node, Insets& insets);

}  // namespace zarvo
