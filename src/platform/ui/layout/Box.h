#pragma once

#include <optional>

#include "platform/ui/layout/Anchor.h"
#include "platform/ui/layout/Widget.h"

namespace zarvo {

// The rectangle of a UI object, anchored in its parent's. An object without one fills its parent.
// The object's own position, rotation and scale apply on top, about the pivot.
class Box final : public Widget {
 public:
  enum class Fit { None, Width, Height, Both };

  Anchor anchor;
  // The point of the box that lies on the anchor; by default the one that matches the anchor.
  std::optional<Anchor> pivot;
  // From the anchor to the pivot.
  Vec2 pos;
  // Added to what the anchor spans.
  Vec2 size;
  Insets margin;
  // These sides take the size of the object's Text or Layout, but never less than they would have.
  Fit fit = Fit::None;
  // Stays out of its parent's Layout.
  bool loose = false;

  // As laid out now, in the canvas's units; also right for an inactive object.
  Vec2 Size() const;
  Rect ScreenRect() const;
  // Sets `pos` so that the pivot lies on that pixel.
  void MoveToScreenPoint(Vec2 pixel);

  // For layout: its size when it is anchored in a rectangle of the size `room`.
  Vec2 SizeIn(Vec2 room) const;
  Vec2 Pivot() const { return pivot.value_or(anchor).Point(); }

  void Describe(Fields& fields) override;

 private:
  friend class Layout;
  friend class UiTree;

  mutable Rect slot_;  // what the parent's Layout last gave it, in the parent's units
};

}  // namespace zarvo
