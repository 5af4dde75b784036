/*
 * Lends out copies of a template and takes them back, so that they need not be created and
 * destroyed each time. Awake fills the waiting list, Spawn lists a copy as out, and Kill moves it
 * back to the end of the waiting list. The list of those out decides what Kill may take back.
 */
#include "core/pool/Pool.h"

#include "platform/scene/Templates.h"

namespace zarvo {

void SpawnPlacement::ApplyTo(SceneObject& object) const {
  // The parent goes first, because the local values are relative to it.
  object.SetParent(parent);
  useLocalPosition ? object.SetLocalPosition(position) : object.SetPosition(position);
  useLocalRotation ? object.SetLocalRotation(rotation) : object.SetRotation(rotation);
  object.SetLocalScale(scale);
}

void Pool::Describe(Fields& fields) {
  fields.Required("templateObject", templateObject);
  fields("initialPoolsize", initialPoolsize);
}

void Pool::Awake() {
  for (int i = 0; i < initialPoolsize; ++i) PutAway(Instantiate(*templateObject, &Object()));
  aliveInstances.reserve(pooledInstances.size());
}

SceneObject& Pool::Spawn(const SpawnPlacement& placement) {
  SceneObject* reused = TakePooled();
  // With no copy waiting, the pool grows by a new one.
  SceneObject& copy = reused ? *reused : Instantiate(*templateObject, placement.parent);
  placement.ApplyTo(copy);
  // Only now, so that a reused copy does not become active at its old place.
  if (reused) copy.SetActive(true);
  aliveInstances.emplace_back(&copy);
  return copy;
}

void Pool::Kill(SceneObject& object) {
  const auto alive = std::ranges::find(aliveInstances, &object, &Handle<SceneObject>::Get);
  if (alive == aliveInstances.end()) return object.Destroy();
  aliveInstances.erase(alive);
  PutAway(object);
}

bool Pool::IsResponsibleForObject(const SceneObject& object) const {
  return std::ranges::find(aliveInstances, &object, &Handle<SceneObject>::Get) != aliveInstances.end();
}

SceneObject* Pool::TakePooled() {
  while (!pooledInstances.empty()) {
    SceneObject* next = pooledInstances.front();
    pooledInstances.erase(pooledInstances.begin());
    // A copy that was killed twice has been destroyed while it waited.
    if (next && !next->IsDoomed()) return next;
  }
  return nullptr;
}

void Pool::PutAway(SceneObject& object) {
  object.SetActive(false);
  // The copy waits under the pool with scale 1; the next Spawn overwrites all of this placement.
  SpawnPlacement{.parent = &Object(), .useLocalPosition = true, .useLocalRotation = true}.ApplyTo(object);
  pooledInstances.emplace_back(&object);
}

}  // namespace zarvo
