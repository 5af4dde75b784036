#pragma once

#include "platform/render/Listed.h"

namespace zarvo {

// Shines along its object's +z on what is drawn by the cameras that see its layer. It casts no
// shadows. A mesh takes the six that are strongest on it.
class Light final : public Listed<Light> {
 public:
  enum class Kind { Directional, Point, Spot };

  Kind kind = Kind::Directional;
  Color color;
  float intensity = 1;
  float range = 10;
  float spotAngle = 40;  // the whole cone
  // The outer fraction of the cone over which it fades.
  float softness = 0.3f;

  void Describe(Fields& fields) override {
    fields("kind", kind);
    fields("color", color);
    fields("intensity", intensity);
    fields("range", range);
    fields("spotAngle", spotAngle);
    fields("softness", softness);
  }
};

}  // namespace zarvo
