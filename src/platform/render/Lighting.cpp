/*
 * Finds the atmosphere and the lights that one camera sees, and picks from them the few that light
 * a mesh. Gather comes first and turns the Light components into ShaderLights; Choose then ranks
 * these by Strength for a box and can run for many boxes, since it changes nothing that was
 * gathered.
 */
#include "platform/render/Lighting.h"

#include "platform/render/Camera.h"
#include "platform/render/Light.h"

namespace zarvo {
namespace {

ShaderLight ForShader(const Light& light) {
  constexpr float kFarAway = 1e5f;
  const Vec3 forward = light.Object().Forward();
  ShaderLight result{.position = {light.Object().Position(), 1 / std::max(light.range * light.range, 1e-6f)},
                     .direction = {0, 0, 0, 1},
                     .color = light.color.ToVec4() * light.intensity};
  // With w at 0 the distance takes nothing away, and the direction left as it is gives 1
  // everywhere, so there is no cone.
  if (light.kind == Light::Kind::Directional) result.position = {forward * -kFarAway, 0};
  if (light.kind == Light::Kind::Spot) {
    const float half = glm::radians(light.spotAngle) / 2;
    const float outer = std::cos(half), inner = std::cos(half * (1 - light.softness));
    // The value is 0 at the outer edge and 1 at the inner one. An angle of 40 with a softness of
    // 0.3 puts them at 20 and 14 degrees: (cosine - 0.940) / 0.031.
    result.direction = Vec4(forward, -outer) / std::max(inner - outer, 1e-4f);
  }
  return result;
}

// About the most that the light can do for any point of the box.
float Strength(const ShaderLight& light, const Bounds& box) {
  const Vec3 position(light.position);
  const Vec3 toNearest = glm::clamp(position, box.min, box.max) - position;
  const float reach = Clamp01(1 - glm::dot(toNearest, toNearest) * light.position.w);

  const Vec3 toCenter = box.Center() - position;
  const float distance = glm::length(toCenter), radius = glm::length(box.Extent());
  // A light without a cone has a scale of 0. Within the box's radius asin would have no answer, so
  // the cone is not tested there.
  if (const float scale = glm::length(Vec3(light.direction)); scale > 0 && distance > radius) {
    const auto angle = [](float cosine) { return std::acos(std::clamp(cosine, -1.0f, 1.0f)); };
    const float offAxis = angle(glm::dot(Vec3(light.direction), toCenter) / (scale * distance));
    if (offAxis - std::asin(radius / distance) > angle(-light.direction.w / scale)) return 0;
  }
  return reach * (light.color.r + light.color.g + light.color.b);
}

}  // namespace

void Lighting::Gather(const Camera& camera) {
  const Atmosphere* latest = nullptr;
  for (const Atmosphere* atmosphere : Atmosphere::Running()) {
    if (camera.layers.Has(atmosphere->Object().Layer()) &&
        (!latest || atmosphere->Serial() > latest->Serial()))
      latest = atmosphere;
  }
  look_ = latest ? latest->look : Atmosphere::Look();

  lights_.clear();
  lights_.reserve(Light::Running().size());
  for (const Light* light : Light::Running()) {
    if (camera.layers.Has(light->Object().Layer())) lights_.push_back(ForShader(*light));
  }
}

std::size_t Lighting::Choose(const Bounds& box, Chosen& chosen) const {
  chosen.fill({.position = {0, 1e5f, 0, 0}});
  std::array<float, kLightsPerMesh> strengths{};
  for (const ShaderLight& light : lights_) {
    const auto weakest = std::ranges::min_element(strengths);
    // Strengths start at 0 and must be beaten, so a light that adds nothing takes no slot. The
    // first of equal minima is replaced, which fills slots from the front: three lights leave 3 to
    // 5 black.
    if (const float strength = Strength(light, box); strength > *weakest) {
      *weakest = strength;
      chosen[weakest - strengths.begin()] = light;
    }
  }
  return kLightsPerMesh - std::ranges::count(strengths, 0.0f);
}

}  // namespace zarvo
