#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/base/Math.h"

namespace zarvo {

class ParticleSystem;
class SpriteRenderer;

// A corner of a sprite or a particle, in the world. The colour is premultiplied, and has no opacity
// when it is to be added, so both kinds of blending go into one draw call.
struct QuadVertex {
  Vec3 position;
  Vec2 uv;
  std::array<std::uint8_t, 4> color;
};

// These add two triangles for each quad. `eye` is the camera's rotation.
void AddQuads(const SpriteRenderer& renderer, Quat eye, std::vector<QuadVertex>& vertices);
void AddQuads(ParticleSystem& system, Quat eye, std::vector<QuadVertex>& vertices);

}  // namespace zarvo
