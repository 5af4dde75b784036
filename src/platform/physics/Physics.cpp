/*
 * Keeps a list of the enabled colliders, which ray casts walk directly and UpdateContacts tests in
 * pairs. Each update compares the new contacts with the last ones and tells both sides of the
 * differences. Positions for the contact tests are refreshed at the start of an update, while ray
 * casts ask the collider itself.
 */
#include "platform/physics/Physics.h"

namespace zarvo {
namespace {

void Tell(const Collider& own, Collider& other, bool entered) {
  // Asked for each message, since a listener told earlier in the same update may have stopped this
  // collider.
  TriggerListener* listener = own.IsRunning() ? own.Object().Get<TriggerListener>() : nullptr;
  if (listener) entered ? listener->OnTriggerEnter(other) : listener->OnTriggerExit(other);
}

}  // namespace

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask layers) {
  std::optional<RaycastHit> first;
  for (const Body& body : Global<Physics>().bodies_) {
    if (body.collider->isTrigger || !layers.Has(body.collider->Object().Layer())) continue;
    const std::optional<float> distance = body.collider->Intersect(ray);
    // The limit applies until something is hit; after that only a strictly nearer hit replaces it,
    // so on a tie the collider added earlier wins.
    if (distance && (first ? *distance < first->distance : *distance <= maxDistance)) {
      first = RaycastHit{body.collider, ray.At(*distance), *distance};
    }
  }
  return first;
}

void Physics::Add(Collider& collider) {
  bodies_.push_back({.collider = &collider, .isSphere = dynamic_cast<SphereCollider*>(&collider) != nullptr});
}

void Physics::Remove(const Collider& collider) {
  std::erase_if(bodies_, [&](const Body& body) { return body.collider == &collider; });
  // Forgetting the contacts here is what keeps the next update from reporting an exit for a
  // removed collider.
  std::erase_if(contacts_, [&](const Contact& contact) {
    return contact.first == &collider || contact.second == &collider;
  });
}

void Physics::UpdateContacts() {
  for (Body& body : bodies_) {
    body.center = body.collider->WorldCenter();
    body.radius = body.collider->BoundingRadius();
  }
  previous_.swap(contacts_);
  contacts_.clear();
  // Each pair is met once, in list order. Removal keeps that order, so a lasting contact has the
  // same first and second in both lists and compares equal.
  for (auto a = bodies_.begin(); a != bodies_.end(); ++a) {
    for (auto b = a + 1; b != bodies_.end(); ++b) {
      if (Touch(*a, *b)) contacts_.push_back({a->collider, b->collider});
    }
  }

  // Listeners may switch colliders off, so they are told only once the lists are settled.
  changes_.clear();
  for (const Contact& contact : previous_) {
    if (std::ranges::count(contacts_, contact) == 0) changes_.emplace_back(contact, false);
  }
  for (const Contact& contact : contacts_) {
    if (std::ranges::count(previous_, contact) == 0) changes_.emplace_back(contact, true);
  }
  // Remove leaves `changes_` alone, so a listener that disables a collider does not disturb this
  // loop.
  for (const auto& [contact, entered] : changes_) {
    Tell(*contact.first, *contact.second, entered);
    Tell(*contact.second, *contact.first, entered);
  }
}

bool Physics::Touch(const Body& a, const Body& b) {
  const Vec3 apart = a.center - b.center;
  const float reach = a.radius + b.radius;
  // The bounding spheres rule out distant pairs cheaply, before any closest point is sought.
  if (glm::dot(apart, apart) > reach * reach || !(a.collider->isTrigger || b.collider->isTrigger))
    return false;
  // For two spheres the test above is already exact; two boxes make no contact.
  if (a.isSphere == b.isSphere) return a.isSphere;

  const Body& sphere = a.isSphere ? a : b;
  const Body& other = a.isSphere ? b : a;
  return glm::distance(other.collider->ClosestPoint(sphere.center), sphere.center) <= sphere.radius;
}

}  // namespace zarvo
