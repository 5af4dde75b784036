/*
 * Computes a canvas's scale and keeps it listed in UiTree while enabled.
 */
#include "platform/ui/layout/Canvas.h"

#include "platform/ui/layout/UiTree.h"

namespace zarvo {

float Canvas::ScaleFor(Vec2 screen) const {
  const Vec2 ratio = screen / reference;
  // A 960 x 1080 screen has ratios 0.5 and 1 to the default reference: without `match` the scale
  // is 0.5.
  return match ? std::pow(ratio.x, 1 - *match) * std::pow(ratio.y, *match) : std::min(ratio.x, ratio.y);
}

void Canvas::Describe(Fields& fields) {
  fields("order", order);
  fields("reference", reference);
  fields("match", match);
}

void Canvas::OnEnable() { Global<UiTree>().canvases_.push_back(this); }

void Canvas::OnDisable() { std::erase(Global<UiTree>().canvases_, this); }

}  // namespace zarvo
