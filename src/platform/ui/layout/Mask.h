#pragma once

#include "platform/ui/layout/Widget.h"

namespace zarvo {

// Cuts what is drawn and touched below its object to the upright screen rectangle around it.
class Mask final : public Widget {
 public:
  void Adjust(Placement& placement) const override {
    placement.clip = Overlap(placement.clip, placement.Bounds(placement.rect));
  }
};

}  // namespace zarvo
