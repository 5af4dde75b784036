#pragma once

#include "platform/render/Sprite.h"
#include "platform/ui/graphics/Graphic.h"
#include "platform/ui/layout/Anchor.h"

namespace zarvo {

// A picture, or without one a flat shape, that covers its object's rectangle.
class Image final : public Graphic {
 public:
  // How the picture meets a rectangle of another shape. Stretching keeps the size of its border.
  enum class Mode { Stretch, Contain, Cover, Tile };
  // From where it fills: a side, or round the middle from `fillStart`.
  enum class Fill { Left, Right, Bottom, Top, Clockwise, Anticlockwise };

  Asset<Sprite> sprite;
  Mode mode = Mode::Stretch;
  // Where a picture lies that is contained or covers.
  Anchor align;
  // Units to a pixel of the picture, for borders and tiles.
  float pixelSize = 1;

  // How much of it is drawn, from 0 to 1.
  float amount = 1;
  Fill fill = Fill::Left;
  float fillStart = 0;  // degrees clockwise from the top

  // How far it leans to the right for each unit of height.
  float slant = 0;
  // The gradient runs from left to right.
  bool sideways = false;
  // Adds its light to what is behind it.
  bool additive = false;

  void Draw(Painter& painter, const Placement& placement) const override;
  void Describe(Fields& fields) override;
};

}  // namespace zarvo
