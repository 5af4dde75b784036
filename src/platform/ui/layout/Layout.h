#pragma once

#include "platform/ui/layout/Anchor.h"
#include "platform/ui/layout/Widget.h"

namespace zarvo {

class Box;

// Lines up the active children that have a Box. Each gets a slot, in which it is anchored as if the
// slot were its parent: so its anchor aligns it across the line, and those that stretch along the
// line share the room that is left.
class Layout final : public Widget, public Measurable {
 public:
  enum class Kind { Row, Column, Grid };

  Kind kind = Kind::Row;
  Vec2 spacing;
  Insets padding;
  // Where the children go when there is room to spare.
  Anchor align;
  // The slots of a grid, which fills row by row. With 0 columns it has as many as fit.
  Vec2 cell{100};
  int columns = 0;

  float ContentWidth() const override;
  float ContentHeight(float width) const override;

  // Gives the children their slots in `rect`.
  void Arrange(const Rect& rect) const;

  void Describe(Fields& fields) override;

 private:
  template <class Visit>
  void ForEachChild(Visit visit) const;
  int ChildCount() const;
  // Of a row or a column that is `breadth` across, without the children that stretch.
  float Length(int axis, float breadth) const;
  // The columns and rows of a grid that is `width` wide.
  glm::ivec2 GridShape(float width) const;
  Vec2 GridSize(glm::ivec2 shape) const;
  void ArrangeLine(int axis, const Rect& inner) const;
  void ArrangeGrid(const Rect& inner) const;
};

}  // namespace zarvo
