#pragma once

#include <array>
#include <vector>

#include "platform/render/Atmosphere.h"
#include "platform/render/Bounds.h"

namespace zarvo {

class Camera;

// A light in the one form that the shaders know: a directional light is a very distant spot.
struct ShaderLight {
  Vec4 position;   // w: 1 / range squared
  Vec4 direction;  // with w, the plane whose value at a unit vector from the light is the cone's strength
  Vec4 color{0};
};

// The lights and the atmosphere of one camera in one frame.
class Lighting {
 public:
  static constexpr std::size_t kLightsPerMesh = 6;
  using Chosen = std::array<ShaderLight, kLightsPerMesh>;

  void Gather(const Camera& camera);
  const Atmosphere::Look& Look() const { return look_; }
  // Fills `chosen` with the lights that are strongest on the box, then black ones; returns how many shine.
  std::size_t Choose(const Bounds& box, Chosen& chosen) const;

 private:
  Atmosphere::Look look_;
  std::vector<ShaderLight> lights_;
};

}  // namespace zarvo
