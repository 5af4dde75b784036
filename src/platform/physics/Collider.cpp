/*
 * Gives boxes and spheres their ray, nearest-point and bounding tests, and enters each collider in
 * the global Physics while it is enabled. Sizes are in the object's space and results in the
 * world's, so each test goes through the object's transform.
 */
#include "platform/physics/Collider.h"

#include <limits>

#include "platform/physics/Physics.h"

namespace zarvo {

void Collider::Describe(Fields& fields) {
  fields("center", center);
  fields("isTrigger", isTrigger);
}

void Collider::OnEnable() { Global<Physics>().Add(*this); }

void Collider::OnDisable() { Global<Physics>().Remove(*this); }

float Collider::LargestScale() const {
  // The columns are the object's axes in the world, so their lengths are its scales: 1, 2 and 3
  // give 3.
  const glm::mat3 axes(Object().LocalToWorld());
  return std::sqrt(
      std::max({glm::dot(axes[0], axes[0]), glm::dot(axes[1], axes[1]), glm::dot(axes[2], axes[2])}));
}

std::optional<float> BoxCollider::Intersect(const Ray& ray) const {
  // The direction is not made unit again in the box's space, so distances stay the world's.
  const glm::mat3 toLocal = glm::inverse(glm::mat3(Object().LocalToWorld()));
  // Measured from the box's centre, so each pair of faces lies at plus and minus half the size.
  const Vec3 origin = toLocal * (ray.origin - WorldCenter());
  const Vec3 direction = toLocal * ray.direction;

  // The ray is inside the box where its spans between all three pairs of faces overlap. For size
  // 2, seen from 5 in front, one axis gives 4 to 6.
  float enter = 0;
  float leave = std::numeric_limits<float>::max();
  for (int axis = 0; axis < 3; ++axis) {
    const float half = size[axis] / 2;
    // A ray parallel to these faces would divide by zero; it misses if it runs outside them and is
    // otherwise unlimited by them.
    if (direction[axis] == 0) {
      if (std::abs(origin[axis]) > half) return std::nullopt;
      continue;
    }
    const float a = (-half - origin[axis]) / direction[axis];
    const float b = (half - origin[axis]) / direction[axis];
    enter = std::max(enter, std::min(a, b));
    leave = std::min(leave, std::max(a, b));
  }
  // A ray that starts inside, or has the box behind it, leaves `enter` at 0 and so hits nothing.
  return enter > 0 && enter <= leave ? std::optional(enter) : std::nullopt;
}

Vec3 BoxCollider::ClosestPoint(Vec3 point) const {
  const Vec3 half = size / 2.0f;
  return Object().TransformPoint(
      glm::clamp(Object().InverseTransformPoint(point), center - half, center + half));
}

void BoxCollider::Describe(Fields& fields) {
  Collider::Describe(fields);
  fields("size", size);
}

std::optional<float> SphereCollider::Intersect(const Ray& ray) const {
  const Vec3 toCenter = WorldCenter() - ray.origin;
  const float along = glm::dot(toCenter, ray.direction);
  const float reach = BoundingRadius();
  // Pythagoras, which needs a unit direction: with radius 1 and the centre 5 straight ahead, this
  // is 1 and the ray enters at 4.
  const float halfChordSquared = reach * reach - (glm::dot(toCenter, toCenter) - along * along);
  if (halfChordSquared < 0) return std::nullopt;
  const float enter = along - std::sqrt(halfChordSquared);
  return enter > 0 ? std::optional(enter) : std::nullopt;
}

Vec3 SphereCollider::ClosestPoint(Vec3 point) const {
  const Vec3 offset = point - WorldCenter();
  const float distance = glm::length(offset);
  // A point at the very centre takes the first branch, so the division never meets a distance of
  // 0.
  return distance <= BoundingRadius() ? point : WorldCenter() + offset * (BoundingRadius() / distance);
}

void SphereCollider::Describe(Fields& fields) {
  Collider::Describe(fields);
  fields("radius", radius);
}

}  // namespace zarvo
