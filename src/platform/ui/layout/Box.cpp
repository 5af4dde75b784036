/*
 * Finds a box's place by having UiTree compute it afresh on each call, and works out the size that
 * the layout code uses.
 */
#include "platform/ui/layout/Box.h"

#include "platform/ui/layout/UiTree.h"

namespace zarvo {

Vec2 Box::Size() const { return UiTree::PlacementOf(Object()).rect.Size(); }

Rect Box::ScreenRect() const {
  const Placement placement = UiTree::PlacementOf(Object());
  return placement.Bounds(placement.rect);
}

void Box::MoveToScreenPoint(Vec2 pixel) {
  const Placement parent = UiTree::PlacementOf(*Object().Parent());
  // Both points are converted to the parent's units, so their difference can be added to `pos`
  // whatever the parent's scale or rotation.
  pos += parent.FromScreen(pixel) - parent.FromScreen(UiTree::PlacementOf(Object()).origin);
}

Vec2 Box::SizeIn(Vec2 room) const {
  Vec2 result = glm::max(anchor.Span() * room - margin.Size() + size, Vec2(0));
  if (const Measurable* content = fit == Fit::None ? nullptr : Object().Get<Measurable>()) {
    // Width is settled first, because the content's height is asked for at that width.
    if (fit != Fit::Height) result.x = std::max(result.x, content->ContentWidth());
    if (fit != Fit::Width) result.y = std::max(result.y, content->ContentHeight(result.x));
  }
  return result;
}

void Box::Describe(Fields& fields) {
  fields("anchor", anchor);
  fields("pivot", pivot);
  fields("pos", pos);
  fields("size", size);
  fields("margin", margin);
  fields("fit", fit);
  fields("loose", loose);
}

}  // namespace zarvo
