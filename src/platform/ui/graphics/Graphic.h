#pragma once

#include <optional>

#include "platform/ui/layout/Widget.h"

namespace zarvo {

// What images and texts have in common. The colour's opacity also fades the outline and the shadow.
class Graphic : public Widget {
 public:
  Color color;
  // The colour at the far end of a gradient: the bottom, unless an image says otherwise.
  std::optional<Color> gradient;
  // How thick: in units for an image, in em for a text.
  float outline = 0;
  Color outlineColor{0, 0, 0};
  // Where a hard shadow lies, in the same measure; [0, 0] for none.
  Vec2 shadow;
  Color shadowColor{0, 0, 0};

  void Describe(Fields& fields) override {
    fields("color", color);
    fields("gradient", gradient);
    fields("outline", outline);
    fields("outlineColor", outlineColor);
    fields("shadow", shadow);
    fields("shadowColor", shadowColor);
  }

 protected:
  // One of its other colours as it is drawn.
  Color Faded(Color other, const Placement& placement) const {
    return other.WithAlpha(other.a * color.a) * placement.tint;
  }
};

}  // namespace zarvo
