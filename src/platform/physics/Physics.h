#pragma once

#include <optional>
#include <vector>

#include "platform/physics/Collider.h"
#include "platform/scene/LayerMask.h"

namespace zarvo {

struct RaycastHit {
  Collider* collider;
  Vec3 point;
  float distance;
};

// Ray casts and trigger contacts among the running colliders.
class Physics {
 public:
  // The first collider on those layers that the ray meets from outside, triggers aside.
  static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers = {});

  void Add(Collider& collider);
  void Remove(const Collider& collider);
  // Tells the listeners of the contacts that began and ended since the last call.
  void UpdateContacts();

 private:
  struct Body {
    Collider* collider;
    bool isSphere;
    Vec3 center;
    float radius = 0;
  };

  struct Contact {
    Collider* first;
    Collider* second;

    friend bool operator==(const Contact&, const Contact&) = default;
  };

  static bool Touch(const Body& a, const Body& b);

  std::vector<Body> bodies_;
  std::vector<Contact> contacts_;
  // Kept between steps only for their memory.
  std::vector<Contact> previous_;
  std::vector<std::pair<Contact, bool>> changes_;
};

}  // namespace zarvo
