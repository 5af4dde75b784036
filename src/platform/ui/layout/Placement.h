#pragma once

#include <glm/mat2x2.hpp>

#include "platform/base/Math.h"

namespace zarvo {

// Where and how an object of the UI appears. It starts as its parent's, and its widgets change it.
struct Placement {
  // From the object's own units, in which its pivot is the origin, to screen pixels.
  glm::mat2 axes{1};
  Vec2 origin;
  Rect rect;  // in its own units
  Rect clip;  // in screen pixels
  Color tint;
  int order = 0;
  bool touchable = true;     // otherwise fingers pass through
  bool interactable = true;  // otherwise controls swallow fingers and do nothing

  Vec2 ToScreen(Vec2 point) const { return origin + axes * point; }
  Vec2 FromScreen(Vec2 pixel) const;
  // Pixels to the unit.
  float Scale() const;
  // The screen rectangle around `local`.
  Rect Bounds(const Rect& local) const;
  // Scales the object about the middle of its rectangle.
  void Swell(float factor);
};

// The part that two rectangles share; its size is negative when there is none.
inline Rect Overlap(const Rect& a, const Rect& b) { return {glm::max(a.min, b.min), glm::min(a.max, b.max)}; }
inline bool IsEmpty(const Rect& rect) { return rect.min.x >= rect.max.x || rect.min.y >= rect.max.y; }
inline Rect Grown(const Rect& rect, Vec2 by) { return {rect.min - by, rect.max + by}; }

}  // namespace zarvo
