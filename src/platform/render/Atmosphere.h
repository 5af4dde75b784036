#pragma once

#include "platform/render/Listed.h"

namespace zarvo {

// The light that comes from no lamp, and the fog. A camera takes the latest on a layer that it sees.
class Atmosphere final : public Listed<Atmosphere> {
 public:
  struct Look {
    // The ambient light on faces that look up, and down.
    Color sky{0.5f, 0.5f, 0.55f};
    Color ground{0.25f, 0.22f, 0.28f};
    // The light along the outlines of lit shapes, and the side it comes from as the camera sees it.
    Color rim{0, 0, 0};
    Vec2 rimFrom{0.5f, 0.7f};
    // Its opacity is that of the fog at `fogEnd` and beyond.
    Color fog{0, 0, 0, 0};
    float fogStart = 10;
    float fogEnd = 80;
  };

  Look look;

  void Describe(Fields& fields) override {
    fields("sky", look.sky);
    fields("ground", look.ground);
    fields("rim", look.rim);
    fields("rimFrom", look.rimFrom);
    fields("fog", look.fog);
    fields("fogStart", look.fogStart);
    fields("fogEnd", look.fogEnd);
  }
};

}  // namespace zarvo
