#pragma once

#include <optional>

#include "platform/scene/Component.h"

namespace zarvo {

// A shape that rays can hit while it is running. Nothing is pushed or falls.
class Collider : public Component {
 public:
  Vec3 center;  // in the object's space
  // A trigger zone reports the spheres that enter and leave it, and rays pass through it.
  bool isTrigger = false;

  // How far along the ray it is first met.
  virtual std::optional<float> Intersect(const Ray& ray) const = 0;
  // The point of the shape that is nearest to `point`, in the world.
  virtual Vec3 ClosestPoint(Vec3 point) const = 0;
  // The radius in the world of a sphere around its centre that holds all of it.
  virtual float BoundingRadius() const = 0;
  Vec3 WorldCenter() const { return Object().TransformPoint(center); }

  void Describe(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;

 protected:
  float LargestScale() const;
};

class BoxCollider final : public Collider {
 public:
  Vec3 size{1};

  std::optional<float> Intersect(const Ray& ray) const override;
  Vec3 ClosestPoint(Vec3 point) const override;
  float BoundingRadius() const override { return glm::length(size) / 2 * LargestScale(); }
  void Describe(Fields& fields) override;
};

class SphereCollider final : public Collider {
 public:
  float radius = 0.5f;

  std::optional<float> Intersect(const Ray& ray) const override;
  Vec3 ClosestPoint(Vec3 point) const override;
  float BoundingRadius() const override { return radius * LargestScale(); }
  void Describe(Fields& fields) override;
};

// For a component that wants to hear, after each fixed step, of the contacts of the collider on its
// object. A contact is between a sphere and another collider, one of them a trigger. A collider that
// stops running leaves its contacts without a word.
class TriggerListener {
 public:
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}

 protected:
  ~TriggerListener() = default;
};

}  // namespace zarvo
