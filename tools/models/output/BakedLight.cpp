#include "models/output/BakedLight.h"

#include "models/output/Obstacles.h"

namespace zarvo::models {
namespace {

constexpr int kOcclusionRays = 48;
constexpr int kShadowRays = 8;
constexpr float kSunDistance = 500;
// A lamp's size over its distance, which is how soft its shadows are.
constexpr float kPenumbra = 0.08f;
// Rays stop this far short of a lamp, so that its own housing does not hide it.
constexpr float kHousing = 0.3f;

// One of `count` points spread evenly over the unit disc.
Vec2 Sunflower(int index, int count) {
  constexpr float kGoldenAngle = 2.3999632f;
  const auto i = static_cast<float>(index);
  return Vec2(std::cos(i * kGoldenAngle), std::sin(i * kGoldenAngle)) *
         std::sqrt((i + 0.5f) / static_cast<float>(count));
}

float Openness(const Obstacles& obstacles, Vec3 origin, Vec3 normal, float distance) {
  const Quat facing = LookRotation(normal);
  float sum = 0;
  for (int i = 0; i < kOcclusionRays; ++i) {
    const Vec2 aside = Sunflower(i, kOcclusionRays);
    sum += obstacles.Reach({origin, facing * Vec3(aside, std::sqrt(1 - glm::dot(aside, aside)))}, distance);
  }
  return sum / (kOcclusionRays * distance);
}

// The same falling off as the game's own lights have.
Vec3 LightFrom(const Lamp& lamp, const Obstacles& obstacles, Vec3 origin, Vec3 normal) {
  const Vec3 way = lamp.range > 0 ? lamp.position - origin : lamp.direction * -kSunDistance;
  const float distance = std::max(glm::length(way), 1e-4f);
  const float facing = std::max(glm::dot(way, normal) / distance, 0.0f);
  float strength = facing * (2 - facing);
  if (lamp.range > 0) strength *= std::pow(Clamp01(1 - std::pow(distance / lamp.range, 2.0f)), 2.0f);
  if (lamp.angle < 360) {
    const float half = glm::radians(lamp.angle) / 2;
    strength *=
        glm::smoothstep(std::cos(half), std::cos(half * 0.6f), -glm::dot(way, lamp.direction) / distance);
  }
  if (strength <= 0 || distance <= kHousing) return lamp.color * strength;

  const Quat towards = LookRotation(way);
  int clear = 0;
  for (int i = 0; i < kShadowRays; ++i) {
    const Vec3 direction = towards * glm::normalize(Vec3(Sunflower(i, kShadowRays) * kPenumbra, 1));
    clear += obstacles.Reach({origin, direction}, distance - kHousing) >= distance - kHousing;
  }
  return lamp.color * strength * static_cast<float>(clear) / static_cast<float>(kShadowRays);
}

// Rays start a little off each vertex and towards its faces, clear of what merely touches it.
std::vector<Vec3> RayOrigins(const Surface& surface, float margin) {
  std::vector<Vec3> origins(surface.vertices.size());
  for (std::size_t i = 0; i < surface.indices.size(); ++i) {
    const std::uint32_t own = surface.indices[i];
    for (std::size_t other = i / 3 * 3; other < i / 3 * 3 + 3; ++other)
      origins[own] += surface.vertices[surface.indices[other]].position - surface.vertices[own].position;
  }
  for (std::size_t i = 0; i < origins.size(); ++i) {
    const Vertex& vertex = surface.vertices[i];
    const Vec3 inwards = origins[i] - vertex.normal * glm::dot(origins[i], vertex.normal);
    origins[i] =
        vertex.position + (vertex.normal + inwards / std::max(glm::length(inwards), margin)) * margin;
  }
  return origins;
}

}  // namespace

void BakeLight(const Design& design, std::vector<Surface>& surfaces) {
  const Occlusion& occlusion = design.occlusion;
  if (design.lamps.empty() && occlusion.distance <= 0) return;
  const Obstacles obstacles(design);
  for (Surface& surface : surfaces) {
    if (!design.materials[surface.material].opaque) continue;
    const std::vector<Vec3> origins =
        RayOrigins(surface, occlusion.distance > 0 ? occlusion.distance / 40 : 0.03f);
    for (std::size_t i = 0; i < origins.size(); ++i) {
      Vertex& vertex = surface.vertices[i];
      if (vertex.glow >= 1) continue;
      if (occlusion.distance > 0) {
        const float closed = 1 - Openness(obstacles, origins[i], vertex.normal, occlusion.distance);
        vertex.color *= Vec4(Vec3(1 - occlusion.strength * closed * (1 - vertex.glow)), 1);
      }
      for (const Lamp& lamp : design.lamps)
        vertex.light += LightFrom(lamp, obstacles, origins[i], vertex.normal);
      // No red at all would tell the unlit shader that nothing was baked.
      if (!design.lamps.empty()) vertex.light.r = std::max(vertex.light.r, 2.0f / 255);
    }
  }
}

}  // namespace zarvo::models
