/*
 * Measures and places the children of a row, column or grid. A fitting Box asks for ContentWidth
 * and then for ContentHeight at the resulting width, while UiTree calls Arrange, which writes
 * slots into the children's boxes for UiTree to read when it places them. Length and GridShape
 * serve both paths, so measuring and arranging follow the same rules.
 */
#include "platform/ui/layout/Layout.h"

#include <limits>

#include "platform/ui/layout/Box.h"
#include "platform/ui/layout/Reveal.h"

namespace zarvo {
namespace {

// The room in which a child is measured: none along the line and `breadth` across it.
Vec2 Across(int axis, float breadth) { return axis == 0 ? Vec2(0, breadth) : Vec2(breadth, 0); }

}  // namespace

template <class Visit>
void Layout::ForEachChild(Visit visit) const {
  for (const auto& child : Object().Children()) {
    // Goes by the child's own active flag, so a layout below an inactive object can still measure
    // its children.
    const Box* box = child->IsActiveSelf() && !child->IsDoomed() ? child->Get<Box>() : nullptr;
    if (box && !box->loose) visit(*box);
  }
}

float Layout::ContentWidth() const {
  float width = 0;
  if (kind == Kind::Row) width = Length(0, 0);
  if (kind == Kind::Grid) width = GridSize(GridShape(std::numeric_limits<float>::max())).x;
  if (kind == Kind::Column) {
    // Measured with no room, an anchor that spans the parent adds nothing, so the column's width
    // does not depend on itself.
    ForEachChild([&width](const Box& box) { width = std::max(width, box.SizeIn(Vec2(0)).x); });
  }
  return width + padding.Size().x;
}

float Layout::ContentHeight(float width) const {
  const float innerWidth = width - padding.Size().x;
  float height = 0;
  if (kind == Kind::Column) height = Length(1, innerWidth);
  if (kind == Kind::Grid) height = GridSize(GridShape(innerWidth)).y;
  if (kind == Kind::Row) {
    ForEachChild([&height](const Box& box) { height = std::max(height, box.SizeIn(Vec2(0)).y); });
  }
  return height + padding.Size().y;
}

void Layout::Arrange(const Rect& rect) const {
  const Rect inner = padding.Inside(rect);
  // An inactive child takes no room, but can still be measured. One that is easing out stays put.
  for (const auto& child : Object().Children()) {
    const Box* box = child->IsActiveSelf() || Reveal::IsLeaving(*child) ? nullptr : child->Get<Box>();
    if (box) box->slot_ = kind == Kind::Grid ? Rect{inner.min, inner.min + cell} : inner;
  }
  if (kind == Kind::Grid) return ArrangeGrid(inner);
  ArrangeLine(kind == Kind::Row ? 0 : 1, inner);
}

void Layout::Describe(Fields& fields) {
  fields("kind", kind);
  fields("spacing", spacing);
  fields("padding", padding);
  fields("align", align);
  fields("cell", cell);
  fields("columns", columns);
}

int Layout::ChildCount() const {
  int count = 0;
  ForEachChild([&count](const Box&) { ++count; });
  return count;
}

float Layout::Length(int axis, float breadth) const {
  float length = 0;
  float gap = 0;
  ForEachChild([&](const Box& box) {
    // The first child adds no gap: three of width 50 with a spacing of 10 give 50 + 10 + 50 + 10 +
    // 50 = 170. A stretching child adds its gap but no length.
    length += std::exchange(gap, spacing[axis]);
    if (box.anchor.Span()[axis] == 0) length += box.SizeIn(Across(axis, breadth))[axis];
  });
  return length;
}

glm::ivec2 Layout::GridShape(float width) const {
  const int count = ChildCount();
  // One spacing is added because n cells have n - 1 gaps: width 320 with cells of 100 and spacing
  // 10 gives 330 / 110 = 3. The cap at the child count keeps the value within int range when
  // ContentWidth passes the largest float.
  const float fitting = std::min((width + spacing.x) / (cell.x + spacing.x), static_cast<float>(count));
  const int across = columns > 0 ? columns : std::max(static_cast<int>(fitting), 1);
  return {across, (count + across - 1) / across};
}

Vec2 Layout::GridSize(glm::ivec2 shape) const {
  return glm::max(Vec2(shape) * (cell + spacing) - spacing, Vec2(0));
}

void Layout::ArrangeLine(int axis, const Rect& inner) const {
  const float breadth = inner.Size()[1 - axis];
  const float spare = inner.Size()[axis] - Length(axis, breadth);
  float stretching = 0;
  ForEachChild([&](const Box& box) { stretching += box.anchor.Span()[axis] > 0 ? 1 : 0; });

  // A row runs rightwards and a column downwards.
  const float before = axis == 0 ? align.Point().x : 1 - align.Point().y;
  // If nothing stretches, `align` decides how much of the spare room comes first. When the
  // children overflow, that room is negative and the line hangs over by the same shares.
  float reached = stretching > 0 ? 0 : spare * before;
  ForEachChild([&](const Box& box) {
    const float length = box.anchor.Span()[axis] > 0 ? std::max(spare, 0.0f) / stretching
                                                     : box.SizeIn(Across(axis, breadth))[axis];
    box.slot_ = inner;
    box.slot_.min[axis] = axis == 0 ? inner.min.x + reached : inner.max.y - reached - length;
    box.slot_.max[axis] = box.slot_.min[axis] + length;
    reached += length + spacing[axis];
  });
}

void Layout::ArrangeGrid(const Rect& inner) const {
  const glm::ivec2 shape = GridShape(inner.Size().x);
  const Vec2 corner = inner.min + (inner.Size() - GridSize(shape)) * align.Point();
  int index = 0;
  ForEachChild([&](const Box& box) {
    // Rows fill from the top although y grows upwards: with 3 columns and 2 rows, index 4 lands in
    // column 1 and, counted from the bottom, row 2 - 1 - 1 = 0.
    const Vec2 place = corner + Vec2(index % shape.x, shape.y - 1 - index / shape.x) * (cell + spacing);
    box.slot_ = {place, place + cell};
    ++index;
  });
}

}  // namespace zarvo
