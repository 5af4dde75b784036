#pragma once

#include "platform/ui/layout/Widget.h"

namespace zarvo {

// Fades, tints or switches off an object and all below it together.
class Group final : public Widget {
 public:
  float alpha = 1;
  Color tint;
  bool interactable = true;
  bool touchable = true;

  void Adjust(Placement& placement) const override {
    placement.tint = placement.tint * tint.WithAlpha(tint.a * alpha);
    placement.interactable &= interactable;
    placement.touchable &= touchable;
  }

  void Describe(Fields& fields) override {
    fields("alpha", alpha);
    fields("tint", tint);
    fields("interactable", interactable);
    fields("touchable", touchable);
  }
};

}  // namespace zarvo
