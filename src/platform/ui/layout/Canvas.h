#pragma once

#include <optional>

#include "platform/ui/layout/Widget.h"

namespace zarvo {

// The root of a UI, which covers the screen. Below another canvas it only gives its object and all
// under it a sort order of their own.
class Canvas final : public Widget {
 public:
  // Higher is drawn later and touched first; within one order the scene tree decides.
  int order = 0;
  // The screen size, in the canvas's units, that the layouts are made for.
  Vec2 reference{1920, 1080};
  // 0 keeps the reference width on every screen and 1 the reference height. Without a value, whichever
  // of the two shows all of the reference area.
  std::optional<float> match;

  // Pixels to the unit on a screen of that size.
  float ScaleFor(Vec2 screen) const;

  void Adjust(Placement& placement) const override { placement.order = order; }
  void Describe(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace zarvo
